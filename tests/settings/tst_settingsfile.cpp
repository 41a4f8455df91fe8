// The settings file rules, its text format, and the language rules of the first run.
#include "settings/language.h"
#include "settings/settingsfile.h"

#include "languageletters.h"
#include "permissionbits.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Qt Test runs each private slot as a test, and a slot named X_data supplies the rows that QFETCH
// reads in X. m_dir is one temporary folder shared by several tests, so each of them writes a file
// name of its own inside it.
class TestSettingsFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // Each row gives raw lines, then the language letter, password and port expected after
    // applySettingsLines on a default AppSettings. The first row fixes the defaults as "c",
    // "480317" and port 1.
    void applyLines_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("port");

        QTest::newRow("no lines keep the defaults") << QStringList{} << "c" << "480317" << 1;
        QTest::newRow("complete file") << QStringList{"[SYS]", "Language=ENGLISH", "Password=1234", "Comp=7", "FirstRun=NO"}
                                       << "e" << "1234" << 7;
        QTest::newRow("section header not needed") << QStringList{"Language=ENGLISH"} << "e" << "480317" << 1;
        // Language values match only when spelled all upper or all lower case; a later matching
        // line replaces the earlier language, so ENGLISH then chinese ends as "c".
        QTest::newRow("lower-case english") << QStringList{"Language=english"} << "e" << "480317" << 1;
        QTest::newRow("lower-case chinese") << QStringList{"Language=ENGLISH", "Language=chinese"} << "c" << "480317" << 1;
        QTest::newRow("capitalised English ignored") << QStringList{"Language=ENGLISH", "Language=English"}
                                                     << "e" << "480317" << 1;
        QTest::newRow("other language value ignored") << QStringList{"Language=GERMAN"} << "c" << "480317" << 1;
        // Neither key nor value is trimmed, so a blank on either side makes the line match nothing
        // and the defaults stay.
        QTest::newRow("value with trailing blank ignored") << QStringList{"Language=ENGLISH "} << "c" << "480317" << 1;
        QTest::newRow("key with leading blank ignored") << QStringList{" Language=ENGLISH", " Password=x"}
                                                        << "c" << "480317" << 1;
        QTest::newRow("key is case-sensitive") << QStringList{"language=ENGLISH", "password=x", "comp=3"}
                                               << "c" << "480317" << 1;
        // FirstRun=YES sets the follow-system letter "s", and whichever of it and Language comes
        // later decides, which is why these two rows give different results.
        QTest::newRow("first run before language") << QStringList{"FirstRun=YES", "Language=ENGLISH"}
                                                   << "e" << "480317" << 1;
        QTest::newRow("language before first run") << QStringList{"Language=ENGLISH", "FirstRun=YES"}
                                                   << "s" << "480317" << 1;
        // FirstRun=NO is matched but changes none of the three checked fields, while the padded
        // and lower-case YES lines are ignored.
        QTest::newRow("first run must be exact") << QStringList{"FirstRun=YES ", "FirstRun=yes", "FirstRun=NO"}
                                                 << "c" << "480317" << 1;
        QTest::newRow("empty password") << QStringList{"Password="} << "c" << "" << 1;
        // The value is everything after the first '=', kept with its blanks and any further '='.
        QTest::newRow("password kept as is") << QStringList{"Password= a=b "} << "c" << " a=b " << 1;
        QTest::newRow("later password wins") << QStringList{"Password=111", "Password=222"} << "c" << "222" << 1;
        QTest::newRow("port 5") << QStringList{"Comp=5"} << "c" << "480317" << 5;
        // A value that does not parse gives port 0 rather than keeping the default 1.
        QTest::newRow("port not a number") << QStringList{"Comp=COM3"} << "c" << "480317" << 0;
        QTest::newRow("empty port") << QStringList{"Comp="} << "c" << "480317" << 0;
        // 65537 is 0x10001, so keeping the low 16 bits leaves 65537 − 65536 = 1.
        QTest::newRow("port keeps low 16 bits") << QStringList{"Comp=65537"} << "c" << "480317" << 1;
        // A number too large for int parses as a failure and so also gives 0.
        QTest::newRow("port beyond int range") << QStringList{"Comp=99999999999"} << "c" << "480317" << 0;
        QTest::newRow("later port wins") << QStringList{"Comp=4", "Comp=9"} << "c" << "480317" << 9;
    }

    // Starts from a default-constructed AppSettings, so keys absent from a row show the defaults.
    // The language is compared through its letter so that rows can name it with one character.
    void applyLines()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, language);
        QFETCH(QString, password);
        QFETCH(int, port);

        AppSettings settings;
        applySettingsLines(lines, settings);
        QCOMPARE(languageLetter(settings.language), language);
        QCOMPARE(settings.password, password);
        QCOMPARE(int(settings.port), port);
    }

    // CR LF and LF both end a line, the last line needs no terminator, blank inner lines stay but
    // no empty entry follows the final terminator, a leading byte-order mark is dropped and the
    // rest is read as UTF-8.
    void splitText_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF") << QByteArray("[SYS]\r\nComp=2\r\n") << QStringList{"[SYS]", "Comp=2"};
        QTest::newRow("LF") << QByteArray("[SYS]\nComp=2\n") << QStringList{"[SYS]", "Comp=2"};
        QTest::newRow("last line without end") << QByteArray("A\r\nB") << QStringList{"A", "B"};
        QTest::newRow("blank lines stay") << QByteArray("A\n\nB\n") << QStringList{"A", "", "B"};
        QTest::newRow("byte-order mark dropped") << QByteArray("\xEF\xBB\xBFLanguage=ENGLISH\r\n")
                                                 << QStringList{"Language=ENGLISH"};
        QTest::newRow("UTF-8 text") << QByteArray("Password=\xE5\xAF\x86\r\n") << QStringList{"Password=密"};
        // Empty input gives no lines at all, not one empty line.
        QTest::newRow("empty") << QByteArray() << QStringList{};
    }

    void splitText()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, lines);
        QCOMPARE(splitSettingsText(content), lines);
    }

    // formatSettings always writes the same five CR LF lines in this order, ending with
    // FirstRun=NO. The language is written as an upper-case word whatever the letter's case, and
    // the password as UTF-8.
    void format_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("port");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("chinese") << "c" << "480317" << 1
                                 << QByteArray("[SYS]\r\nLanguage=CHINESE\r\nPassword=480317\r\nComp=1\r\nFirstRun=NO\r\n");
        QTest::newRow("upper-case C") << "C" << "480317" << 1
                                      << QByteArray("[SYS]\r\nLanguage=CHINESE\r\nPassword=480317\r\nComp=1\r\nFirstRun=NO\r\n");
        QTest::newRow("english, empty password, port 0") << "e" << "" << 0
                                      << QByteArray("[SYS]\r\nLanguage=ENGLISH\r\nPassword=\r\nComp=0\r\nFirstRun=NO\r\n");
        // 65535 is the largest value the quint16 port holds and is written unchanged.
        QTest::newRow("upper-case E, largest port") << "E" << "x" << 65535
                                      << QByteArray("[SYS]\r\nLanguage=ENGLISH\r\nPassword=x\r\nComp=65535\r\nFirstRun=NO\r\n");
        QTest::newRow("UTF-8 password") << "c" << "密码" << 12
                                        << QByteArray("[SYS]\r\nLanguage=CHINESE\r\nPassword=\xE5\xAF\x86\xE7\xA0\x81"
                                                      "\r\nComp=12\r\nFirstRun=NO\r\n");
    }

    void format()
    {
        QFETCH(QString, language);
        QFETCH(QString, password);
        QFETCH(int, port);
        QFETCH(QByteArray, bytes);
        AppSettings settings;
        // languageOf turns the row's letter into a Language. The int port is narrowed to quint16,
        // which loses nothing because every row stays within 0 to 65535.
        settings.language = languageOf(language);
        settings.password = password;
        settings.port = quint16(port);
        QCOMPARE(formatSettings(settings), bytes);
    }

    // A password with non-ASCII characters and a blank survives, so the UTF-8 writing of
    // formatSettings and the UTF-8 reading on load agree.
    void saveThenLoad()
    {
        // What one run writes, the next run reads back unchanged.
        const QString path = m_dir.filePath(QStringLiteral("roundtrip.ini"));
        AppSettings written;
        written.language = Language::English;
        written.password = QStringLiteral("密码 7");
        written.port = 12;
        QVERIFY(saveSettingsFile(path, written));

        AppSettings read;
        QVERIFY(loadSettingsFile(path, read));
        QCOMPARE(read.language, Language::English);
        QCOMPARE(read.password, written.password);
        QCOMPARE(int(read.port), 12);
    }

    // The old file is 500 bytes, longer than the formatted settings, so any tail left by a save
    // that did not cut the file would break the comparison.
    void saveReplacesWholeFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("replace.ini"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(QByteArray(500, 'x'));
        }
        AppSettings settings;
        QVERIFY(saveSettingsFile(path, settings));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), formatSettings(settings));
    }

    void readOnlyFolderRewritesInPlace()
    {
        // The folder takes no new file, the file itself is writable: it is rewritten in place,
        // cut to the new length, and no other file is left in the folder.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("SYS_CONFIG.ini"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(QByteArray(500, 'x'));
        }
        AppSettings settings;
        settings.language = Language::English;
        settings.port = 4;
        // Owner read, write and execute, used to give the folder back its full rights after each
        // step.
        const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        bool saved = false;
        QString error;
        {
            // The test requires bits.applies() before relying on permissions. The folder keeps
            // read and execute but loses write, so no new file can be created in it.
            PermissionBitsApply bits;
            QVERIFY(bits.applies());
            QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
            saved = saveSettingsFile(path, settings, &error);
            // Rights are restored inside the block, before any QVERIFY can return, so the
            // temporary folder can still be removed afterwards.
            QFile::setPermissions(dir.path(), open);
        }
        QVERIFY2(saved, qPrintable(error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), formatSettings(settings));
        file.close();
        // Hidden files are listed too, so a leftover hidden temporary file would also fail this
        // comparison.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"SYS_CONFIG.ini"});

        // Neither folder nor file writable: false with the system's reason, the file unchanged.
        settings.port = 9;
        {
            PermissionBitsApply bits;
            // Now the file is read-only as well, so neither writing a new file nor rewriting in
            // place can succeed.
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
            QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
            saved = saveSettingsFile(path, settings, &error);
            QFile::setPermissions(dir.path(), open);
            // Write is given back to the file so that it can be read below and deleted with the
            // folder.
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        }
        QVERIFY(!saved);
        // The error text is expected to be the system's reason, compared word for word.
        QCOMPARE(error, QStringLiteral("Permission denied"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Comp=4 comes from the first save, so its presence shows the failed save left the file as
        // it was.
        QVERIFY(file.readAll().contains("Comp=4"));
    }

    // The parent folder does not exist, so the save must fail and create nothing at the path.
    void saveFailureLeavesNothing()
    {
        const QString path = m_dir.filePath(QStringLiteral("missing-folder/SYS_CONFIG.ini"));
        QVERIFY(!saveSettingsFile(path, AppSettings()));
        QVERIFY(!QFile::exists(path));
    }

    // A missing file makes loading return false and leaves every field as it was set, not reset to
    // the defaults.
    void loadMissingFile()
    {
        AppSettings settings;
        settings.language = Language::English;
        settings.password = QStringLiteral("keep");
        settings.port = 3;
        QVERIFY(!loadSettingsFile(m_dir.filePath(QStringLiteral("nothing.ini")), settings));
        QCOMPARE(settings.language, Language::English);
        QCOMPARE(settings.password, QStringLiteral("keep"));
        QCOMPARE(int(settings.port), 3);
    }

    void firstStartFile()
    {
        // The build places a first-start file beside the program, but never over an existing one.
        const QString path = m_dir.filePath(QStringLiteral("first/SYS_CONFIG.ini"));
        // Runs cmake in script mode with SETTINGS_FILE defined; QProcess::execute returns the
        // process's exit code.
        const auto runScript = [&path] {
            return QProcess::execute(QStringLiteral(KQ83_CMAKE_COMMAND),
                                     {QStringLiteral("-DSETTINGS_FILE=") + path, QStringLiteral("-P"),
                                      QStringLiteral(KQ83_FIRST_START_SCRIPT)});
        };
        QCOMPARE(runScript(), 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The new file holds only the section header and FirstRun=YES.
        QCOMPARE(file.readAll(), QByteArray("[SYS]\r\nFirstRun=YES\r\n"));
        file.close();

        AppSettings settings;
        QVERIFY(loadSettingsFile(path, settings));
        // With no Language line, FirstRun=YES leaves the language following the system.
        QCOMPARE(settings.language, Language::FollowSystem);

        // After a save the file exists, so the second script run must succeed yet leave the saved
        // bytes untouched.
        QVERIFY(saveSettingsFile(path, settings));
        QCOMPARE(runScript(), 0);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), formatSettings(settings));
    }

    // zh_CN, zh_TW and zh without a country count as Chinese; zh_HK and zh_SG do not.
    void chineseSystemLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("chinese");
        QTest::newRow("China") << "zh_CN" << true;
        QTest::newRow("Taiwan") << "zh_TW" << true;
        QTest::newRow("Chinese without country") << "zh" << true;
        QTest::newRow("Hong Kong") << "zh_HK" << false;
        QTest::newRow("Singapore") << "zh_SG" << false;
        QTest::newRow("US English") << "en_US" << false;
        QTest::newRow("German") << "de_DE" << false;
        QTest::newRow("C") << "C" << false;
    }

    void chineseSystemLocale()
    {
        QFETCH(QString, locale);
        QFETCH(bool, chinese);
        QCOMPARE(isChineseSystemLocale(QLocale(locale)), chinese);
    }

    // A "c" or "e" letter is kept whatever the system locale is. Only "s" is resolved from the
    // locale, and an unknown letter ends as Chinese. Results are upper-cased before comparing, so
    // either case passes.
    void startLanguage_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("resolved");
        QTest::newRow("c") << "c" << "en_US" << "C";
        QTest::newRow("C") << "C" << "en_US" << "C";
        QTest::newRow("e") << "e" << "zh_CN" << "E";
        QTest::newRow("E") << "E" << "zh_CN" << "E";
        QTest::newRow("s on Chinese system") << "s" << "zh_CN" << "C";
        QTest::newRow("S on Taiwanese system") << "S" << "zh_TW" << "C";
        QTest::newRow("s on English system") << "s" << "en_GB" << "E";
        QTest::newRow("unknown letter") << "x" << "en_US" << "C";
    }

    void startLanguage()
    {
        QFETCH(QString, letter);
        QFETCH(QString, system);
        QFETCH(QString, resolved);
        // Letter to Language, resolved against the row's locale, then back to an upper-case
        // letter.
        QCOMPARE(languageLetter(resolveStartLanguage(languageOf(letter), QLocale(system))).toUpper(), resolved);
    }

    void englishTranslation()
    {
        // Translates afresh on each call, so it shows whichever translator is installed at that
        // moment.
        const auto english = [] { return QCoreApplication::translate("MainWindow", "信 道 信 息"); };
        EnglishTranslation translation;
        // A missing .qm file makes install fail and leaves nothing installed, so the source text
        // comes back unchanged.
        QVERIFY(!translation.install(m_dir.filePath(QStringLiteral("none.qm"))));
        QVERIFY(!translation.isInstalled());
        QCOMPARE(english(), QStringLiteral("信 道 信 息"));

        QVERIFY(translation.install(QStringLiteral(KQ83_BIN_DIR "/english.qm")));
        QVERIFY(translation.isInstalled());
        QCOMPARE(english(), QStringLiteral("Channel Information"));
        // Other contexts from the same file are translated too, so one install covers several
        // windows.
        QCOMPARE(QCoreApplication::translate("TransferProgressDialog", "强制停止退出"), QStringLiteral("Force Stop"));
        QCOMPARE(QCoreApplication::translate("PortChooserDialog", "Dialog"), QStringLiteral("Select Serial Port"));

        // Installing again replaces the translator instead of stacking a second one.
        QVERIFY(translation.install(QStringLiteral(KQ83_BIN_DIR "/english.qm")));
        // A single remove restores the source text, which shows the second install did not leave
        // an extra translator behind.
        translation.remove();
        QVERIFY(!translation.isInstalled());
        QCOMPARE(english(), QStringLiteral("信 道 信 息"));
    }
};

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
