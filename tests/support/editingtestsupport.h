#pragma once
// A main window for the editing tests: its file dialogs and import report answered by
// the test, started in a private working folder on the fixture image, shown and active so
// that its keys work.

#include "window/documentediting.h"
#include "window/mainwindow.h"
#include "editors/channeltableactions.h"
#include "editors/documenthistory.h"

#include "dialogs/userquestions.h"

#include "guitestsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QUndoStack>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>
#include <memory>

const QString kFixtureImage = QStringLiteral(KQ83_TEST_DATA "/cli-fixture-image.ini");

// A menu entry's text as the menu shows it: without its mnemonic, "(&U)" or "&".
inline QString shownText(const QAction *action)
{
    QString text = action->text();
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    return text.remove(QLatin1Char('&'));
}

// The dialogs of the window, answered by the test.
class EditingAnswers : public UserQuestions
{
public:
    QStringList openAnswers;
    QStringList saveAnswers;
    QString csvAnswer;
    QStringList reports; // summaries of the import and paste reports shown

    QString askOpenFileName(QWidget *) override { return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst(); }
    QString askSaveFileName(QWidget *) override { return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst(); }
    QString askPassword(QWidget *, const QString &, const QString &) override { return QStringLiteral("480317"); }
    QString askCsvFileName(QWidget *, bool) override { return csvAnswer; }
    void showImportReport(QWidget *, const QString &, const QString &summary, const QStringList &) override
    {
        reports << summary;
    }
};

class EditingWindow : public EditingAnswers, public MainWindow
{
public:
    EditingWindow()
        : MainWindow(nullptr, this)
    {
    }
};

class EditingFixture
{
public:
    explicit EditingFixture(bool openFixture = true)
    {
        folder.writeSettings(writtenSettings("CHINESE", "480317", 1));
        window = std::make_unique<EditingWindow>();
        window->show();
        QApplication::setActiveWindow(window.get());
        if (openFixture) {
            window->openAnswers = QStringList{kFixtureImage};
            action("action_O")->trigger();
        }
    }
    ~EditingFixture()
    {
        // A field losing the focus while the window is destroyed would still finish its
        // entry into the half-destroyed window.
        if (QWidget *focused = QApplication::focusWidget())
            focused->clearFocus();
        window.reset();
        clearPendingQuit();
    }
    EditingFixture(const EditingFixture &) = delete;
    EditingFixture &operator=(const EditingFixture &) = delete;

    template <typename T>
    T *w(const char *name) const
    {
        return window->findChild<T *>(QString::fromLatin1(name));
    }
    QAction *action(const char *name) const { return w<QAction>(name); }
    QTableWidget *table() const { return w<QTableWidget>("chMsgtableWidget"); }
    DocumentEditing &editing() const { return *window->documentEditing(); }
    ChannelTableActions &channels() const { return *editing().channelActions(); }
    QString path(const QString &name) const { return folder.filePath(name); }

    // Save As to a file of the work folder through the menu action; the file's bytes.
    QByteArray saveAs(const QString &name)
    {
        window->saveAnswers = QStringList{path(name)};
        action("action_A")->trigger();
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Lets deferred checks run, as the event loop does between two user actions.
    static void idle() { QCoreApplication::processEvents(); }

    // Types a text into a field and finishes it with Return.
    void type(const char *name, const QString &text)
    {
        auto *edit = w<QLineEdit>(name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        idle();
    }
    void typeInto(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        idle();
    }

    // Selects a channel row as a click does.
    void selectRow(int row)
    {
        const QRect cell = table()->visualRect(table()->model()->index(row, 1));
        table()->scrollTo(table()->model()->index(row, 1));
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table()->visualRect(table()->model()->index(row, 1)).center());
        Q_UNUSED(cell);
        idle();
    }
    // Adds rows to the selection as a Ctrl click does.
    void ctrlSelectRow(int row)
    {
        table()->scrollTo(table()->model()->index(row, 1));
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          table()->visualRect(table()->model()->index(row, 1)).center());
        idle();
    }
    // A key on the focused widget of the window, as the user presses it.
    void key(QWidget *target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(target, Qt::Key(key), modifiers);
        idle();
    }

    WorkFolder folder;
    std::unique_ptr<EditingWindow> window;
};
