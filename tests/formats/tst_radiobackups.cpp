// Radio backups in the core: their names, the file (an ordinary image file with its record
// after the end marker), the folder that never overwrites and keeps the newest, the list.
#include "formats/fileproblem.h"
#include "formats/imagefile.h"
#include "formats/radiobackuplist.h"
#include "image/fieldvaluestore.h"
#include "image/imagecodec.h"
#include "permissionbits.h"
#include "radiobackupfixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QDateTime kTime(QDate(2026, 12, 13), QTime(9, 15, 2, 345));

RadioBackupRecord record(RadioBackupKind kind, const QDateTime &time = kTime,
                         const QString &port = QStringLiteral("COM1 (/dev/ttyUSB0)"))
{
    return {kind, port, time};
}

QStringList fileNames(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}
} // namespace

class TestRadioBackups : public QObject
{
    Q_OBJECT

private slots:
    void names_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("isBackup");
        QTest::addColumn<bool>("read");
        QTest::addColumn<int>("sequence");
        QTest::newRow("read") << "2026-12-13 091502 read.ini" << true << true << 1;
        QTest::newRow("write") << "2026-12-13 091502 write.ini" << true << false << 1;
        QTest::newRow("second of its second") << "2026-12-13 091502 write (2).ini" << true << false << 2;
        QTest::newRow("twelfth") << "2026-12-13 091502 read (12).ini" << true << true << 12;
        QTest::newRow("number 1 is never written") << "2026-12-13 091502 read (1).ini" << false << false << 0;
        QTest::newRow("another kind") << "2026-12-13 091502 compare.ini" << false << false << 0;
        QTest::newRow("no such time") << "2026-13-40 091502 read.ini" << false << false << 0;
        QTest::newRow("copy of a backup") << "2026-12-13 091502 read.ini.bak" << false << false << 0;
        QTest::newRow("user's own file") << "my radio.ini" << false << false << 0;
    }

    // A name is read back as the backup it was made for; other files are not backups.
    void names()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, isBackup);
        QFETCH(bool, read);
        QFETCH(int, sequence);
        RadioBackupName name;
        QCOMPARE(parseRadioBackupName(fileName, name), isBackup);
        if (!isBackup)
            return;
        QCOMPARE(name.time, QDateTime(QDate(2026, 12, 13), QTime(9, 15, 2)));
        QCOMPARE(name.kind, read ? RadioBackupKind::Read : RadioBackupKind::Write);
        QCOMPARE(name.sequence, sequence);
        QCOMPARE(name.fileName(), fileName);
    }

    // The file holds the lines exactly as given, checksums included; Open's reader takes
    // its image section and loads every field of them; the list reads the record and sums
    // up the channels.
    void backupKeepsTheLinesAndOpensAsAnImage()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("backups"));
        const QList<QString> blocks = namedChannelBlocks();
        const RadioBackupResult result = keepRadioBackup(folder, blocks, record(RadioBackupKind::Read));
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(fileNames(folder), QStringList{QStringLiteral("2026-12-13 091502 read.ini")});
        QCOMPARE(QFileInfo(result.path), QFileInfo(folder + QStringLiteral("/2026-12-13 091502 read.ini")));

        QStringList text;
        QVERIFY(readTextLines(result.path, text));
        QCOMPARE(text.first(), QStringLiteral("[default start]"));
        QCOMPARE(text.mid(1, blocks.size()), QStringList(blocks));
        QCOMPARE(text.at(blocks.size() + 1), QStringLiteral("[default end]"));

        ImageList section;
        QVERIFY(readImageSection(result.path, section));
        QCOMPARE(section.size(), blocks.size());
        FieldValueStore opened, sent;
        decodeImage(section, opened);
        QList<QString> lines;
        for (const QString &block : blocks)
            lines << block.left(40);
        decodeImage(lines, sent);
        QVERIFY(opened == sent);
        // Written back, the rebuild from the default image carries every field of it.
        ImageList templateLines;
        readImageSection(QStringLiteral(KQ83_DEFAULT_IMAGE), templateLines);
        FieldValueStore writtenBack;
        decodeImage(rebuildImage(templateLines, opened), writtenBack);
        QVERIFY(writtenBack == sent);

        const QList<RadioBackupSummary> list = listRadioBackups(folder);
        QCOMPARE(list.size(), 1);
        QCOMPARE(list[0].path, result.path);
        QCOMPARE(list[0].name.kind, RadioBackupKind::Read);
        QCOMPARE(list[0].port, QStringLiteral("COM1 (/dev/ttyUSB0)"));
        QVERIFY(list[0].readable);
        QCOMPARE(list[0].channelsInUse, 5);
        QCOMPARE(list[0].channelNames, (QStringList{"ALPHA", "BRAVO", "CHARLIE"}));
    }

    // Transfers of one second take numbered names, whatever their kind, and list newest first.
    void sameSecondNeverOverwrites()
    {
        QTemporaryDir dir;
        const QList<QString> blocks = namedChannelBlocks();
        for (RadioBackupKind kind : {RadioBackupKind::Read, RadioBackupKind::Write, RadioBackupKind::Read})
            QVERIFY(keepRadioBackup(dir.path(), blocks, record(kind, kTime.addMSecs(100))).ok);
        QStringList listed;
        for (const RadioBackupFile &file : radioBackupFiles(dir.path()))
            listed << QFileInfo(file.path).fileName();
        QCOMPARE(listed, (QStringList{"2026-12-13 091502 read (3).ini", "2026-12-13 091502 write (2).ini",
                                      "2026-12-13 091502 read.ini"}));
    }

    // Only the newest backups stay; files that are not backups are never deleted.
    void keepsTheNewest()
    {
        QTemporaryDir dir;
        const QStringList strays{"2026-01-01 000000 read.ini.bak", "notes.txt"};
        for (const QString &name : strays) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QList<QString> blocks = namedChannelBlocks();
        // Written out of order: the names decide which are the newest.
        for (int minute : {3, 1, 4, 0, 2})
            QVERIFY(keepRadioBackup(dir.path(), blocks, record(RadioBackupKind::Write, kTime.addSecs(60 * minute)), 3).ok);
        QCOMPARE(fileNames(dir.path()),
                 (QStringList{"2026-01-01 000000 read.ini.bak", "2026-12-13 091702 write.ini",
                              "2026-12-13 091802 write.ini", "2026-12-13 091902 write.ini", "notes.txt"}));
    }

    void unwritableFolder_data()
    {
        QTest::addColumn<bool>("fileInItsPlace");
        QTest::newRow("a file where the folder belongs") << true;
        QTest::newRow("read-only folder") << false;
    }

    // A backup that cannot be written says why and leaves nothing behind.
    void unwritableFolder()
    {
        QFETCH(bool, fileInItsPlace);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("backups"));
        if (fileInItsPlace) {
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }
        RadioBackupResult result;
        {
            PermissionBitsApply bits;
            if (!fileInItsPlace && !bits.applies())
                QSKIP("permission bits do not stop this process");
            result = keepRadioBackup(folder, namedChannelBlocks(), record(RadioBackupKind::Read));
        }
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!result.ok);
        QVERIFY(!result.error.isEmpty());
        QCOMPARE(fileProblemOf(result.path, result.error),
                 fileInItsPlace ? FileProblem::NotAFolder : FileProblem::PermissionDenied);
        if (!fileInItsPlace)
            QCOMPARE(fileNames(folder), QStringList());
    }

    // The list shows what it can of a damaged or foreign backup and goes on; a file without
    // the record (an image saved under a backup's name) is summed up from its image.
    void listToleratesDamagedFiles()
    {
        QTemporaryDir dir;
        QVERIFY(keepRadioBackup(dir.path(), namedChannelBlocks(), record(RadioBackupKind::Read)).ok);
        const auto writeRaw = [&dir](const QString &name, const QByteArray &bytes) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        writeRaw(QStringLiteral("2026-12-14 080000 read.ini"), QByteArray());
        QVERIFY(writeImageFile(dir.filePath(QStringLiteral("2026-12-14 070000 write.ini")), namedChannelBlocks()).ok);
        writeRaw(QStringLiteral("2026-12-14 060000 write.ini"),
                 "[default start]\r\n[default end]\r\n[radio backup]\r\nkind=write\r\nchannels=3\r\n");
        const QList<RadioBackupSummary> list = listRadioBackups(dir.path());
        QCOMPARE(list.size(), 4);
        QCOMPARE(list[0].name.time, QDateTime(QDate(2026, 12, 14), QTime(8, 0)));
        QVERIFY(!list[0].readable);
        QVERIFY(list[1].readable);
        QCOMPARE(list[1].port, QString());
        QCOMPARE(list[1].channelsInUse, 5);
        QCOMPARE(list[1].channelNames, (QStringList{"ALPHA", "BRAVO", "CHARLIE"}));
        QVERIFY(!list[2].readable);
        QVERIFY(list[3].readable);
        QCOMPARE(list[3].channelsInUse, 5);
    }
};

QTEST_GUILESS_MAIN(TestRadioBackups)
#include "tst_radiobackups.moc"
