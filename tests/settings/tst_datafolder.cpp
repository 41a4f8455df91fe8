// The per-user data folder of an installed program: when it is used, how it is seeded,
// that the user's own files are never overwritten, and that a seeded folder starts the
// program on the first-run language rule.

#include "settings/datafolder.h"
#include "settings/settingsfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray readAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool writeAll(const QString &fileName, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

class TestDataFolder : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tmp;
    QString m_prefix; // an install prefix: bin/ and share/kq83/
    QString m_share;
    QString m_user;
    QString m_startDir;

    QString prefixPath(const QString &relative) const { return QDir(m_prefix).filePath(relative); }
    QString userFile(const QString &name) const { return QDir(m_user).filePath(name); }

private slots:
    void initTestCase() { m_startDir = QDir::currentPath(); }

    // A fresh installation and no user folder before each test.
    void init()
    {
        QVERIFY(QDir::setCurrent(m_startDir));
        QVERIFY(m_tmp.isValid());
        const QString root = m_tmp.path() + QStringLiteral("/") + QString::fromLatin1(QTest::currentTestFunction());
        QDir(root).removeRecursively();
        m_prefix = root + QStringLiteral("/usr");
        m_share = prefixPath(QStringLiteral("share/kq83"));
        m_user = root + QStringLiteral("/home/.local/share/kq83");
        QVERIFY(QDir().mkpath(prefixPath(QStringLiteral("bin"))));
        QVERIFY(writeAll(m_share + QStringLiteral("/RWFdefault.ini"), "[default start]\nimage v1\n"));
        QVERIFY(writeAll(m_share + QStringLiteral("/english.qm"), "qm v1"));
    }

    void cleanup() { QDir::setCurrent(m_startDir); }

    void installedDetection_data()
    {
        QTest::addColumn<QString>("exeDir");
        QTest::addColumn<QStringList>("extraFiles");
        QTest::addColumn<bool>("installed");

        QTest::newRow("prefix/bin with prefix/share/kq83") << "usr/bin" << QStringList() << true;
        // A build tree or unpacked folder: the executable lies beside its default image.
        QTest::newRow("beside its own default image")
            << "usr/bin" << QStringList{QStringLiteral("usr/bin/RWFdefault.ini")} << false;
        QTest::newRow("no installed data") << "opt/bin" << QStringList() << false;
        // A share folder without the default image is not an installation of this program.
        QTest::newRow("share folder without default image")
            << "other/bin" << QStringList{QStringLiteral("other/share/kq83/english.qm")} << false;
    }

    void installedDetection()
    {
        QFETCH(QString, exeDir);
        QFETCH(QStringList, extraFiles);
        QFETCH(bool, installed);
        const QString root = QFileInfo(m_prefix).absolutePath();
        for (const QString &file : extraFiles)
            QVERIFY(writeAll(QDir(root).filePath(file), "x"));
        QDir().mkpath(QDir(root).filePath(exeDir));

        const QString found = installedDataDir(QDir(root).filePath(exeDir));
        QCOMPARE(found, installed ? QDir::cleanPath(m_share) : QString());
        QCOMPARE(installedDataDir(QString()), QString());
    }

    void firstStartSeedsEverything()
    {
        QString error;
        QVERIFY2(seedDataFolder(m_share, m_user, &error), qPrintable(error));
        QCOMPARE(readAll(userFile("RWFdefault.ini")), QByteArray("[default start]\nimage v1\n"));
        QCOMPARE(readAll(userFile("english.qm")), QByteArray("qm v1"));
        QCOMPARE(readAll(userFile("SYS_CONFIG.ini")), firstStartSettings());
        // The seeded copies belong to the user: writable, so the settings can be saved.
        QVERIFY(QFileInfo(userFile("SYS_CONFIG.ini")).isWritable());

        // The seeded settings make the first start follow the system language, without
        // the missing-file message (the file opens).
        AppSettings settings;
        QVERIFY(loadSettingsFile(userFile("SYS_CONFIG.ini"), settings));
        QCOMPARE(settings.language, Language::FollowSystem);
        QCOMPARE(settings.password, QStringLiteral("480317"));
        QCOMPARE(settings.port, quint16(1));
    }

    void userFilesAreNeverOverwritten()
    {
        QVERIFY(seedDataFolder(m_share, m_user));
        // The user's settings, an edited default image and an own translation.
        const QByteArray settings = "[SYS]\r\nLanguage=ENGLISH\r\nPassword=1\r\nComp=3\r\nFirstRun=NO\r\n";
        QVERIFY(writeAll(userFile("SYS_CONFIG.ini"), settings));
        QVERIFY(writeAll(userFile("RWFdefault.ini"), "my image\n"));
        QVERIFY(writeAll(userFile("english.qm"), "my qm"));

        // Neither a second start nor an upgrade of the installed files touches them.
        QVERIFY(seedDataFolder(m_share, m_user));
        QVERIFY(writeAll(m_share + QStringLiteral("/RWFdefault.ini"), "[default start]\nimage v2\n"));
        QVERIFY(writeAll(m_share + QStringLiteral("/english.qm"), "qm v2"));
        QVERIFY(seedDataFolder(m_share, m_user));
        QCOMPARE(readAll(userFile("SYS_CONFIG.ini")), settings);
        QCOMPARE(readAll(userFile("RWFdefault.ini")), QByteArray("my image\n"));
        QCOMPARE(readAll(userFile("english.qm")), QByteArray("my qm"));
    }

    void filesPresentBeforeSeedingStayTheUsers()
    {
        // Files the user put there before the first start are never replaced, even
        // after the installed copies change.
        QVERIFY(writeAll(userFile("RWFdefault.ini"), "own image\n"));
        QVERIFY(seedDataFolder(m_share, m_user));
        QVERIFY(writeAll(m_share + QStringLiteral("/RWFdefault.ini"), "image v2\n"));
        QVERIFY(seedDataFolder(m_share, m_user));
        QCOMPARE(readAll(userFile("RWFdefault.ini")), QByteArray("own image\n"));
        QCOMPARE(readAll(userFile("english.qm")), QByteArray("qm v1"));
    }

    void untouchedCopiesFollowAnUpgrade()
    {
        QVERIFY(seedDataFolder(m_share, m_user));
        QVERIFY(writeAll(m_share + QStringLiteral("/RWFdefault.ini"), "image v2\n"));
        QVERIFY(writeAll(m_share + QStringLiteral("/english.qm"), "qm v2"));
        QVERIFY(seedDataFolder(m_share, m_user));
        QCOMPARE(readAll(userFile("RWFdefault.ini")), QByteArray("image v2\n"));
        QCOMPARE(readAll(userFile("english.qm")), QByteArray("qm v2"));
        // And again for the next upgrade: the record follows the refreshed copies.
        QVERIFY(writeAll(m_share + QStringLiteral("/english.qm"), "qm v3"));
        QVERIFY(seedDataFolder(m_share, m_user));
        QCOMPARE(readAll(userFile("english.qm")), QByteArray("qm v3"));
    }

    void deletedFilesComeBack()
    {
        QVERIFY(seedDataFolder(m_share, m_user));
        QVERIFY(QFile::remove(userFile("RWFdefault.ini")));
        QVERIFY(QFile::remove(userFile("SYS_CONFIG.ini")));
        QVERIFY(seedDataFolder(m_share, m_user));
        QCOMPARE(readAll(userFile("RWFdefault.ini")), QByteArray("[default start]\nimage v1\n"));
        QCOMPARE(readAll(userFile("SYS_CONFIG.ini")), firstStartSettings());
    }

    void missingTranslationIsNoError()
    {
        QVERIFY(QFile::remove(m_share + QStringLiteral("/english.qm")));
        QString error;
        QVERIFY2(seedDataFolder(m_share, m_user, &error), qPrintable(error));
        QVERIFY(!QFileInfo::exists(userFile("english.qm")));
        QVERIFY(QFileInfo::exists(userFile("RWFdefault.ini")));
    }

    void unusableFolderFails()
    {
        // A file where the folder should be.
        QVERIFY(writeAll(m_user, "not a folder"));
        QString error;
        QVERIFY(!seedDataFolder(m_share, m_user, &error));
        QVERIFY(error.contains(m_user));
        QVERIFY(!seedDataFolder(m_share, QString(), &error));
    }

    void enterInstalledProgram()
    {
        const QString entered = enterDataFolder(prefixPath(QStringLiteral("bin")), m_user);
        QCOMPARE(entered, QDir(m_user).canonicalPath());
        QCOMPARE(QDir::currentPath(), QDir(m_user).canonicalPath());
        // The program's relative names now reach the seeded files.
        QCOMPARE(readAll(QStringLiteral("./RWFdefault.ini")), QByteArray("[default start]\nimage v1\n"));
        QCOMPARE(readAll(QStringLiteral("./SYS_CONFIG.ini")), firstStartSettings());
    }

    void enterFallsBackToInstalledFolder()
    {
        // Without a usable user folder the installed files still start the program.
        QVERIFY(writeAll(m_user, "not a folder"));
        QCOMPARE(enterDataFolder(prefixPath(QStringLiteral("bin")), m_user), QDir(m_share).canonicalPath());
        QCOMPARE(enterDataFolder(prefixPath(QStringLiteral("bin")), QString()), QDir(m_share).canonicalPath());
    }

    void buildTreeKeepsItsWorkingDirectory()
    {
        // Beside its own default image (as in build/bin) nothing is seeded or entered.
        QVERIFY(writeAll(prefixPath(QStringLiteral("bin/RWFdefault.ini")), "build image\n"));
        QCOMPARE(enterDataFolder(prefixPath(QStringLiteral("bin")), m_user), QString());
        QCOMPARE(QDir::currentPath(), m_startDir);
        QVERIFY(!QFileInfo::exists(m_user));
        // This test program lies in the build folder beside the default image, too.
        QCOMPARE(enterUserDataFolder(nullptr), QString());
        QCOMPARE(QDir::currentPath(), m_startDir);
    }
};

QTEST_GUILESS_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
