// Recovery files: a running program's file is never taken for an orphan, a killed
// program's file is found, held by one program at a time and read back whole; names that
// are not recovery files (a safe save's temporary file, a file set aside) are not offered,
// and a damaged image is told from a whole one.
//
// Run with KQ83_RECOVERY_OWNER=<folder> the executable is the owner in those tests: it
// writes its recovery file there, says so on its output and runs until it is killed.

#include "settings/recoveryfiles.h"
#include "formats/imagefile.h"
#include "image/imagesave.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

namespace {
const char kOwnerVariable[] = "KQ83_RECOVERY_OWNER";

ImageList defaultLines()
{
    ImageList lines;
    readImageSection(QStringLiteral(KQ83_DEFAULT_IMAGE), lines);
    return lines;
}

// The lines a save writes from the default image.
ImageList savedLines()
{
    return imageForSave(defaultLines(), defaultLines());
}

bool writeBytes(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The files of a folder, hidden ones too.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

int runOwner(const QString &folder)
{
    OwnRecoveryFile file(folder);
    if (!file.write(savedLines()).ok)
        return 1;
    std::fputs("written\n", stdout);
    std::fflush(stdout);
    return QCoreApplication::exec();
}
} // namespace

class TestRecoveryFiles : public QObject
{
    Q_OBJECT

private slots:
    // This program's file: written on demand, not an orphan while it is held, and gone
    // with its lock after remove() or a normal end.
    void ownFileIsNeverOfferedAndLeavesNothing()
    {
        QTemporaryDir dir;
        {
            OwnRecoveryFile own(dir.path());
            QVERIFY(own.fileName().isEmpty());
            QVERIFY(filesIn(dir.path()).isEmpty());
            QVERIFY(own.write(savedLines()).ok);
            QCOMPARE(own.fileName(), recoveryFileName(dir.path(), QCoreApplication::applicationPid(), 1));
            QVERIFY(QFile::exists(own.fileName()));
            QVERIFY(OrphanedRecoveryFile::find(dir.path()).empty());

            own.remove();
            QVERIFY(filesIn(dir.path()).isEmpty());
            QVERIFY(own.write(savedLines()).ok);
            QVERIFY(QFile::exists(own.fileName()));
        }
        QVERIFY(filesIn(dir.path()).isEmpty());
    }

    // A file left under this process's id (an earlier program with the same id) is not
    // overwritten: it waits to be offered, and this program takes the next name.
    void leftFileWithTheSameProcessIdIsKept()
    {
        QTemporaryDir dir;
        const QString left = recoveryFileName(dir.path(), QCoreApplication::applicationPid(), 1);
        QVERIFY(writeBytes(left, "left"));
        OwnRecoveryFile own(dir.path());
        QVERIFY(own.write(savedLines()).ok);
        QCOMPARE(own.fileName(), recoveryFileName(dir.path(), QCoreApplication::applicationPid(), 2));
        QFile file(left);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("left"));
        QCOMPARE(int(OrphanedRecoveryFile::find(dir.path()).size()), 1);
    }

    // Another process owns a file: not offered while it runs; once it is killed the file is
    // found, read back whole, held by one finder at a time, kept when not removed.
    void killedOwnersFileIsFoundOnce()
    {
        QTemporaryDir dir;
        QProcess owner;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kOwnerVariable), dir.path());
        owner.setProcessEnvironment(environment);
        owner.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(owner.waitForStarted());
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT((said += owner.readAllStandardOutput()).contains("written")
                                     || owner.state() == QProcess::NotRunning,
                                 30000);
        QCOMPARE(owner.state(), QProcess::Running);
        const QString fileName = recoveryFileName(dir.path(), owner.processId(), 1);
        QVERIFY(QFile::exists(fileName));
        QVERIFY(OrphanedRecoveryFile::find(dir.path()).empty());

        owner.kill(); // SIGKILL: nothing is cleaned up
        QVERIFY(owner.waitForFinished());
        {
            auto found = OrphanedRecoveryFile::find(dir.path());
            QCOMPARE(int(found.size()), 1);
            QCOMPARE(found.front()->fileName(), fileName);
            ImageList lines;
            QVERIFY(found.front()->read(defaultLines(), lines));
            QCOMPARE(lines, savedLines());
            // Held while it is being offered: another finder does not see it.
            QVERIFY(OrphanedRecoveryFile::find(dir.path()).empty());
        }
        auto again = OrphanedRecoveryFile::find(dir.path());
        QCOMPARE(int(again.size()), 1);
        QVERIFY(again.front()->remove());
        again.clear();
        QVERIFY(OrphanedRecoveryFile::find(dir.path()).empty());
    }

    // Only recovery files are offered: not a safe save's temporary file a kill left, not a
    // file set aside, not a name of another form.
    void otherNamesAreNotOffered_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("offered");
        QTest::newRow("recovery file") << ".kq83-recovery-4242-1.ini" << true;
        QTest::newRow("temporary file of a safe save") << ".kq83-recovery-4242-1.ini.aB3dE9" << false;
        QTest::newRow("set aside") << ".kq83-recovery-4242-1.damaged" << false;
        QTest::newRow("lock file") << ".kq83-recovery-4242-1.lock" << false;
        QTest::newRow("no serial") << ".kq83-recovery-4242.ini" << false;
        QTest::newRow("image file") << "kq83-recovery-4242-1.ini" << false;
    }

    void otherNamesAreNotOffered()
    {
        QFETCH(QString, name);
        QFETCH(bool, offered);
        QTemporaryDir dir;
        QVERIFY(writeBytes(dir.filePath(name), "x"));
        QCOMPARE(OrphanedRecoveryFile::find(dir.path()).size() == 1, offered);
    }

    // A damaged file is set aside under a name never offered again.
    void damagedFileIsSetAside()
    {
        QTemporaryDir dir;
        const QString fileName = recoveryFileName(dir.path(), 4242, 1);
        QVERIFY(writeBytes(fileName, "0000"));
        auto found = OrphanedRecoveryFile::find(dir.path());
        QCOMPARE(int(found.size()), 1);
        ImageList lines{QStringLiteral("left over")};
        QVERIFY(!found.front()->read(defaultLines(), lines));
        QVERIFY(lines.isEmpty());
        const QString aside = found.front()->setAside();
        QCOMPARE(QFileInfo(aside).fileName(), QStringLiteral(".kq83-recovery-4242-1.damaged"));
        found.clear();
        QVERIFY(OrphanedRecoveryFile::find(dir.path()).empty());
        QVERIFY(QFile::exists(aside));
    }

    void wholeImage_data()
    {
        QTest::addColumn<ImageList>("lines");
        QTest::addColumn<bool>("whole");
        const ImageList saved = savedLines();
        QVERIFY(saved.size() > 4);
        ImageList cut = saved;
        cut.last().chop(7);
        ImageList badDigit = saved;
        badDigit[saved.size() / 2][20] = QLatin1Char('x');
        ImageList swapped = saved;
        swapped.swapItemsAt(1, 2);
        QTest::newRow("saved image") << saved << true;
        QTest::newRow("last line missing") << saved.mid(0, saved.size() - 1) << false;
        QTest::newRow("last line cut") << cut << false;
        QTest::newRow("a line with a non-hex digit") << badDigit << false;
        QTest::newRow("blocks out of order") << swapped << false;
        QTest::newRow("a line too many") << (ImageList(saved) << saved.last()) << false;
        QTest::newRow("empty") << ImageList() << false;
    }

    void wholeImage()
    {
        QFETCH(ImageList, lines);
        QFETCH(bool, whole);
        QCOMPARE(isWholeImage(lines, defaultLines()), whole);
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString ownerFolder = qEnvironmentVariable(kOwnerVariable);
    if (!ownerFolder.isEmpty())
        return runOwner(ownerFolder);
    TestRecoveryFiles test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recoveryfiles.moc"
