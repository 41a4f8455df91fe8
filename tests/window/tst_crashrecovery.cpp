// Crash recovery on the real window: a program killed after an edit leaves a recovery file
// that a window started later offers, and Restore gives back the edits as unsaved changes
// whose Save As writes the bytes a Save As of the edits writes; a running program's file is
// not offered; Discard deletes a file, a damaged one is reported and set aside; the file
// follows the document and goes whenever nothing is left unsaved.
//
// Run with KQ83_CRASH_CHILD=1 the executable is the program killed in the first test: it
// opens the fixture image in its working folder, makes the edits and runs until killed.

#include "window/crashrecovery.h"
#include "settings/recoveryfiles.h"

#include "editingtestsupport.h"

#include <QProcess>

namespace {
const char kChildVariable[] = "KQ83_CRASH_CHILD";

// The window's questions answered by the test, the recovery offer among them.
class RecoveryAnswers : public EditingAnswers
{
public:
    bool restore = true;
    int offers = 0;
    QStringList problems;

    bool askRestoreChanges(QWidget *) override
    {
        ++offers;
        return restore;
    }
    void showRecoveryProblem(QWidget *, const QString &text) override { problems << text; }
};

class RecoveryWindow : public RecoveryAnswers, public MainWindow
{
public:
    RecoveryWindow()
        : MainWindow(nullptr, this)
    {
    }
};

CrashRecovery *recoveryOf(const QWidget &window)
{
    return window.findChild<CrashRecovery *>(QStringLiteral("crashRecovery"));
}

QByteArray bytesOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The recovery files of the working folder, set aside ones too.
QStringList recoveryFilesHere()
{
    return QDir().entryList({QStringLiteral(".kq83-recovery-*")}, QDir::Files | QDir::Hidden, QDir::Name);
}

void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    QCoreApplication::processEvents();
}

void selectRow(QTableWidget *table, int row)
{
    table->scrollTo(table->model()->index(row, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualRect(table->model()->index(row, 1)).center());
    QCoreApplication::processEvents();
}

// The edits of the killed program: a name and a receive frequency, as a user types them.
void makeEdits(QWidget &window)
{
    auto *table = window.findChild<QTableWidget *>(QStringLiteral("chMsgtableWidget"));
    selectRow(table, 1);
    typeInto(window.findChild<QLineEdit *>(QStringLiteral("chNamelineEdit")), QStringLiteral("CRASH1"));
    selectRow(table, 2);
    typeInto(window.findChild<QLineEdit *>(QStringLiteral("recFrqlineEdit")), QStringLiteral("146.52"));
}

// The Save As bytes of the fixture image with the edits, made in a folder of their own.
QByteArray savedEdits()
{
    EditingFixture f;
    makeEdits(*f.window);
    return f.saveAs(QStringLiteral("edits.ini"));
}

// A window started in the working folder, its recovery offer answered by `restore`.
struct StartedWindow
{
    explicit StartedWindow(bool restore = true)
        : window(std::make_unique<RecoveryWindow>())
    {
        window->restore = restore; // the offer waits for the event loop
        window->show();
        QApplication::setActiveWindow(window.get());
    }
    ~StartedWindow()
    {
        if (QWidget *focused = QApplication::focusWidget())
            focused->clearFocus();
        window.reset();
        clearPendingQuit();
    }
    StartedWindow(const StartedWindow &) = delete;
    StartedWindow &operator=(const StartedWindow &) = delete;

    bool startCheckDone() const { return recoveryOf(*window)->startCheckDone(); }
    QByteArray saveAs(const QString &fileName)
    {
        window->saveAnswers = QStringList{fileName};
        window->findChild<QAction *>(QStringLiteral("action_A"))->trigger();
        return bytesOf(fileName);
    }

    std::unique_ptr<RecoveryWindow> window;
};

int runKilledProgram()
{
    auto window = std::make_unique<RecoveryWindow>();
    window->show();
    QApplication::setActiveWindow(window.get());
    window->openAnswers = QStringList{kFixtureImage};
    window->findChild<QAction *>(QStringLiteral("action_O"))->trigger();
    makeEdits(*window);
    return QCoreApplication::exec();
}
} // namespace

class TestCrashRecovery : public QObject
{
    Q_OBJECT

private slots:
    void killedProgramsEditsAreRestored()
    {
        const QByteArray expected = savedEdits();
        QVERIFY(!expected.isEmpty());

        WorkFolder folder;
        QVERIFY(folder.isReady());
        folder.writeSettings(writtenSettings("CHINESE", "480317", 1));
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(QDir::currentPath());
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(program.waitForStarted());
        const QString left = recoveryFileName(QDir::currentPath(), program.processId(), 1);
        // Written within two seconds of each edit, as a Save As of the edits writes it.
        QTRY_COMPARE_WITH_TIMEOUT(bytesOf(left), expected, 60000);

        // While that program runs, a window started beside it neither offers nor deletes
        // its file.
        {
            StartedWindow beside;
            QTRY_VERIFY(beside.startCheckDone());
            QCOMPARE(beside.window->offers, 0);
            QVERIFY(!beside.window->isWindowModified());
        }
        QCOMPARE(bytesOf(left), expected);

        program.kill(); // SIGKILL: no clean-up of any kind
        QVERIFY(program.waitForFinished());
        QCOMPARE(bytesOf(left), expected);

        StartedWindow restored(true);
        QTRY_VERIFY(restored.startCheckDone());
        QCOMPARE(restored.window->offers, 1);
        QVERIFY(!QFile::exists(left));
        QVERIFY(restored.window->isWindowModified());
        QVERIFY(restored.window->windowTitle().endsWith(QStringLiteral("[*]")));
        QCOMPARE(restored.window->findChild<QLineEdit *>(QStringLiteral("chNamelineEdit"))->text(),
                 QStringLiteral("CRASH1"));
        QCOMPARE(restored.saveAs(folder.filePath(QStringLiteral("restored.ini"))), expected);
        QVERIFY(!restored.window->isWindowModified());
        QCOMPARE(recoveryFilesHere(), QStringList());
    }

    // A file left behind is offered once: Restore shows it as unsaved changes kept at once
    // in this program's own file, Discard deletes it and changes nothing.
    void leftFileIsRestoredOrDiscarded_data()
    {
        QTest::addColumn<bool>("restore");
        QTest::newRow("restore") << true;
        QTest::newRow("discard") << false;
    }

    void leftFileIsRestoredOrDiscarded()
    {
        QFETCH(bool, restore);
        const QByteArray edits = savedEdits();
        WorkFolder folder;
        folder.writeSettings(writtenSettings("ENGLISH", "480317", 1));
        const QString left = recoveryFileName(QDir::currentPath(), 4242, 1);
        QVERIFY(writeBytes(left, edits));

        StartedWindow w(restore);
        QTRY_VERIFY(w.startCheckDone());
        QCOMPARE(w.window->offers, 1);
        QVERIFY(!QFile::exists(left));
        QCOMPARE(w.window->isWindowModified(), restore);
        const QString own = recoveryOf(*w.window)->fileName();
        if (!restore) {
            QVERIFY(own.isEmpty());
            QCOMPARE(recoveryFilesHere(), QStringList());
            QVERIFY(w.saveAs(folder.filePath(QStringLiteral("kept.ini"))) != edits);
            return;
        }
        QCOMPARE(bytesOf(own), edits);
        auto *undo = w.window->findChild<QAction *>(QStringLiteral("actionUndo"));
        QCOMPARE(shownText(undo), QStringLiteral("Undo Restore Unsaved Changes"));
        // Undone back to the state at start, nothing is unsaved and the file goes.
        undo->trigger();
        QVERIFY(!w.window->isWindowModified());
        QTRY_COMPARE(recoveryFilesHere(), QStringList());
    }

    // A damaged file is reported, set aside under a name never offered again, and nothing
    // of it reaches the editors.
    void damagedFileIsSetAside_data()
    {
        QTest::addColumn<QByteArray>("damage"); // how the saved edits are damaged
        QTest::newRow("cut in half") << QByteArray("half");
        QTest::newRow("empty") << QByteArray("empty");
        QTest::newRow("not an image") << QByteArray("text");
        QTest::newRow("a line damaged") << QByteArray("line");
    }

    void damagedFileIsSetAside()
    {
        QFETCH(QByteArray, damage);
        QByteArray bytes = savedEdits();
        if (damage == "half")
            bytes = bytes.left(bytes.size() / 2);
        else if (damage == "empty")
            bytes.clear();
        else if (damage == "text")
            bytes = "[default start]\r\nnot an image\r\n";
        else
            bytes[bytes.indexOf("\r\n", bytes.size() / 2) + 12] = 'z';
        WorkFolder folder;
        folder.writeSettings(writtenSettings("CHINESE", "480317", 1));
        const QString left = recoveryFileName(QDir::currentPath(), 4242, 1);
        QVERIFY(writeBytes(left, bytes));

        StartedWindow w;
        QTRY_VERIFY(w.startCheckDone());
        QCOMPARE(w.window->offers, 0);
        QCOMPARE(w.window->problems.size(), 1);
        QVERIFY(w.window->problems.constFirst().contains(QDir::toNativeSeparators(left)));
        QVERIFY(!w.window->isWindowModified());
        QCOMPARE(w.window->documentEditing()->history()->stack()->count(), 0);
        QCOMPARE(recoveryFilesHere(), QStringList{QStringLiteral(".kq83-recovery-4242-1.damaged")});
    }

    // The file holds what Save As would write at that moment, is rewritten after a later
    // change, and goes with the save.
    void recoveryFileHoldsWhatSaveAsWrites()
    {
        EditingFixture f;
        CrashRecovery *recovery = recoveryOf(*f.window);
        f.selectRow(1);
        f.type("chNamelineEdit", QStringLiteral("FIRST"));
        QTRY_VERIFY_WITH_TIMEOUT(!bytesOf(recovery->fileName()).isEmpty(), 10000);
        const QString fileName = recovery->fileName();
        const QByteArray first = bytesOf(fileName);
        f.selectRow(2);
        f.type("chNamelineEdit", QStringLiteral("SECOND"));
        QTRY_VERIFY_WITH_TIMEOUT(bytesOf(fileName) != first, 10000);
        const QByteArray second = bytesOf(fileName);
        QCOMPARE(f.saveAs(QStringLiteral("saved.ini")), second);
        QVERIFY(!QFile::exists(fileName));
        QVERIFY(recovery->fileName().isEmpty());
    }

    // Whatever leaves nothing unsaved, or discards the changes, removes the file.
    void fileGoesWhenNothingIsUnsaved_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("undo to the saved state") << "undo";
        QTest::newRow("new, discarding") << "new";
        QTest::newRow("open, discarding") << "open";
        QTest::newRow("quit, discarding") << "quit";
    }

    void fileGoesWhenNothingIsUnsaved()
    {
        QFETCH(QString, command);
        EditingFixture f;
        CrashRecovery *recovery = recoveryOf(*f.window);
        f.selectRow(1);
        f.type("chNamelineEdit", QStringLiteral("GONE"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(recovery->fileName()), 10000);
        const QString fileName = recovery->fileName();
        f.editing().setQuestionAnswerer([] { return DocumentEditing::Answer::Discard; });
        if (command == QLatin1String("undo")) {
            f.action("actionUndo")->trigger();
        } else if (command == QLatin1String("new")) {
            f.action("action_N")->trigger();
        } else if (command == QLatin1String("open")) {
            f.window->openAnswers = QStringList{kFixtureImage};
            f.action("action_O")->trigger();
        } else {
            f.action("action_Q")->trigger();
        }
        QTRY_VERIFY(!QFile::exists(fileName));
        QVERIFY(recovery->fileName().isEmpty());
        QCOMPARE(recoveryFilesHere(), QStringList());
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kChildVariable))
        return runKilledProgram();
    TestCrashRecovery test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crashrecovery.moc"
