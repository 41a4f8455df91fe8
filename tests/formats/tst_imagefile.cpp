// Reading image sections and text lines, and writing image files safely.
#include "settings/qtdialogtranslation.h"
#include "formats/fileproblem.h"
#include "formats/imagefile.h"

#include <QTemporaryDir>
#include <unistd.h>
#include <QtTest>

// Every slot works inside m_dir, one temporary folder shared by all the tests of this object, so
// each test picks its own file name or overwrites a file deliberately.
class TestImageFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Writes the bytes exactly as given, with no line-ending conversion, and returns the full
    // path. WriteOnly truncates, so reusing a name replaces the earlier content.
    QString writeRaw(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }

private slots:
    // The rows show the section rules. Line endings, CRLF or LF, are stripped. Lines before a
    // start marker are kept and every start marker is dropped. Reading stops at the first exact
    // "[default end]". An end marker followed by a blank is an ordinary line. Blank and padded
    // lines stay as they are.
    void sections_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("section");
        QTest::newRow("no markers") << QByteArray("A\r\nB\r\n") << QStringList{"A", "B"};
        QTest::newRow("LF and no last end") << QByteArray("A\nB") << QStringList{"A", "B"};
        QTest::newRow("lines before start") << QByteArray("A\n[default start]\nB\n[default end]\nC\n")
                                            << QStringList{"A", "B"};
        QTest::newRow("two start markers") << QByteArray("[default start]\nA\n[default start]\nB\n")
                                           << QStringList{"A", "B"};
        QTest::newRow("end marker with blank is a line")
            << QByteArray("A\n[default end] \nB\n[default end]\nC") << QStringList{"A", "[default end] ", "B"};
        QTest::newRow("blank lines kept") << QByteArray("A\n\n  B \n") << QStringList{"A", "", "  B "};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        // Characters 8-39 are the data whatever follows: a trailing blank, a radio read's checksum.
        const QByteArray line = "57001010FFFFFFFFFFFFFFFFFFFFFFFFFFFFDCFF";
        // The expected line is the 40-character prefix, so each of the next three rows proves that
        // whatever follows those 40 characters is cut off.
        const QString text = QString::fromLatin1(line);
        QTest::newRow("trailing blank") << line + " \r\n" << QStringList{text};
        QTest::newRow("checksum digits") << line + "C1\r\n" << QStringList{text};
        QTest::newRow("text after a blank") << line + "\t; channel 1\n" << QStringList{text};
        // A 30-character line is too short to cut, so it comes back whole.
        QTest::newRow("short line kept") << line.left(30) + "\n" << QStringList{text.left(30)};
        // The fifth character here is a blank, so the first 40 characters are not all hex. The
        // 42-character line is then kept whole, not cut to 40.
        QTest::newRow("long line without 40 hex digits kept")
            << QByteArray("5700 1010FFFFFFFFFFFFFFFFFFFFFFFFFFFFDCFF00\n")
            << QStringList{QStringLiteral("5700 1010FFFFFFFFFFFFFFFFFFFFFFFFFFFFDCFF00")};
    }

    void sections()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, section);
        // The list starts with "old", so each row also proves that a successful read replaces the
        // list instead of appending to it. For the empty file the result is an empty list and the
        // read still returns true.
        ImageList lines{QStringLiteral("old")};
        QVERIFY(readImageSection(writeRaw(QStringLiteral("s.ini"), content), lines));
        QCOMPARE(lines, section);
    }

    // A missing path and a folder both return false, and the list keeps its earlier content in
    // both cases.
    void unreadableFileLeavesTargetUnchanged()
    {
        ImageList lines{QStringLiteral("old")};
        QVERIFY(!readImageSection(m_dir.filePath(QStringLiteral("missing.ini")), lines));
        QCOMPARE(lines, ImageList{QStringLiteral("old")});
        QVERIFY(!readImageSection(m_dir.path(), lines)); // a folder
        QCOMPARE(lines, ImageList{QStringLiteral("old")});
    }

    void writesCrLfAndReadsBack()
    {
        const QString path = m_dir.filePath(QStringLiteral("w.ini"));
        // Each line is 8 + 32 = 40 characters.
        const ImageList lines{QStringLiteral("57001010") + QString(32, 'F'), QStringLiteral("57002010") + QString(32, '0')};
        const FileWriteResult r = writeImageFile(path, lines);
        QVERIFY2(r.ok, qPrintable(r.error));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The bytes on disk are each line followed by CRLF, with a final CRLF as well, in Latin-1.
        QCOMPARE(f.readAll(), (lines[0] + "\r\n" + lines[1] + "\r\n").toLatin1());
        ImageList back;
        QVERIFY(readImageSection(path, back));
        QCOMPARE(back, lines);
    }

    // This test uses one file for several failures. An empty image is refused. A folder that has
    // lost its write bit refuses the new file. A path whose parent folders do not exist is also
    // refused.
    void failedWritesKeepTheOldFile()
    {
        const QString path = writeRaw(QStringLiteral("keep.ini"), "OLD\r\n");
        // An empty image never truncates an existing file.
        QVERIFY(!writeImageFile(path, {}).ok);
        // A read-only folder cannot take the new file; the old one stays as it was.
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        const FileWriteResult r = writeImageFile(path, {QStringLiteral("NEW")});
        // Write permission is restored at once, before any check can return early, so the
        // temporary folder can still be removed and the later steps can create files.
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Root ignores permission bits and may succeed, so the failure is checked only for other
        // users. The content check below then accepts either outcome.
        if (::geteuid() != 0) // root may write anywhere
            QVERIFY(!r.ok && !r.error.isEmpty());
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray(r.ok ? "NEW\r\n" : "OLD\r\n"));
        QVERIFY(!writeImageFile(m_dir.filePath(QStringLiteral("no/such/dir/x.ini")), {QStringLiteral("A")}).ok);
    }

    void problemReasons_data()
    {
        // An empty file column means none.ini, which does not exist. "." names the temporary
        // folder itself.
        QTest::addColumn<QString>("file"); // in the test folder; empty: a file that does not exist
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("chinese");
        QTest::newRow("permission denied") << "" << "Permission denied" << "没有访问权限";
        QTest::newRow("not permitted") << "" << "Operation not permitted" << "没有访问权限";
        QTest::newRow("read-only") << "" << "Read-only file system" << "磁盘或文件夹是只读的";
        QTest::newRow("disk full") << "" << "No space left on device" << "磁盘空间已满";
        QTest::newRow("quota") << "" << "Disk quota exceeded" << "磁盘空间已满";
        QTest::newRow("not found") << "" << "No such file or directory" << "找不到该文件或文件夹";
        QTest::newRow("is a folder") << "" << "Is a directory" << "这是一个文件夹，不是文件";
        // Because the path is a folder, the folder reason wins even though "Unknown error" matches
        // no known text.
        QTest::newRow("a folder, however worded") << "." << "Unknown error" << "这是一个文件夹，不是文件";
        // Unrecognised system text passes through unchanged, even in Chinese.
        QTest::newRow("other causes keep the system text") << "" << "Input/output error" << "Input/output error";
    }

    void problemReasons()
    {
        QFETCH(QString, file);
        QFETCH(QString, system);
        QFETCH(QString, chinese);
        // Each row is checked in both languages against the same path.
        const QString path = m_dir.filePath(file.isEmpty() ? QStringLiteral("none.ini") : file);
        QCOMPARE(fileProblemReason(path, system, Language::Chinese), chinese);
        // English messages keep the system's own words.
        QCOMPARE(fileProblemReason(path, system, Language::English), system);
    }

    // Qt gives some system texts in the words of its installed catalogue: with the Chinese
    // interface, Qt's Chinese.
    void problemReasonsInQtsChinese_data()
    {
        // Each row gives Qt's English source text. The test translates it through Qt's "QIODevice"
        // context, so the recognition must also work on Qt's own Chinese wording.
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        QTest::newRow("permission denied") << "Permission denied" << "没有访问权限";
        QTest::newRow("disk full") << "No space left on device" << "磁盘空间已满";
        QTest::newRow("not found") << "No such file or directory" << "找不到该文件或文件夹";
    }

    void problemReasonsInQtsChinese()
    {
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        // The destructor runs on every exit from the slot, including a failed QVERIFY returning
        // early, so later tests never run with Qt's Chinese catalogue loaded.
        struct ChineseWhileHere
        {
            ~ChineseWhileHere() { setQtDialogsLanguage(Language::English); }
        } chineseWhileHere;
        QVERIFY2(setQtDialogsLanguage(Language::Chinese),
                 "Qt's Chinese catalogue is missing: install qt6-translations-l10n");
        const QString system = QCoreApplication::translate("QIODevice", english.toLatin1().constData());
        // Checks that the catalogue really translated the text. Otherwise this test would only
        // repeat the English case above.
        QVERIFY(system != english);
        QCOMPARE(fileProblemReason(m_dir.filePath(QStringLiteral("none.ini")), system, Language::Chinese), chinese);
    }

    void hugeFileIsRefused()
    {
        // 17 × 1024 × 1024 = 17,825,792 bytes in a single line. The read is refused, and the list
        // still holds only its "old" entry.
        const QString path = writeRaw(QStringLiteral("big.ini"), QByteArray(17 * 1024 * 1024, 'A'));
        ImageList lines{QStringLiteral("old")};
        QVERIFY(!readImageSection(path, lines));
        QCOMPARE(lines.size(), 1);
    }

    void severalMegabytesRead()
    {
        QByteArray bytes;
        // 100,000 lines of 42 bytes each (40 characters plus CRLF) make 4,200,000 bytes. A file of
        // this size is read in full.
        for (int i = 0; i < 100000; ++i)
            bytes += "57001010FFFFFFFFFFFFFFFFFFFFFFFFFFFFDCFF\r\n";
        ImageList lines;
        QVERIFY(readImageSection(writeRaw(QStringLiteral("mb.ini"), bytes), lines));
        QCOMPARE(lines.size(), 100000);
    }
};

// This creates a QCoreApplication with no GUI. QCoreApplication::translate and the catalogue
// switch above rely on it.
QTEST_GUILESS_MAIN(TestImageFile)
#include "tst_imagefile.moc"
