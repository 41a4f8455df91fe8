// The main window: start-up with and without settings, the settings written at close and
// quit, layout facts that other parts rely on, option list orders, the language switches
// and the model information action. Runs under a US English system locale.
#include "window/mainwindow.h"
#include "editors/numberedtable.h"
#include "image/fieldvaluestore.h"

#include "guitestsupport.h"
#include "languageletters.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStyleOptionComboBox>
#include <QTextDocument>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QValidator>
#include <QtTest>
#include <memory>

namespace {
// Both constants are the exact bytes a window is expected to write at close for password 480317
// and port 1, differing only in the language word. Tests also write them as start-up files, so a
// window begins in a known language and the file written later can be compared byte for byte.
const QByteArray kChineseSettings = writtenSettings("CHINESE", "480317", 1);
const QByteArray kEnglishSettings = writtenSettings("ENGLISH", "480317", 1);

// Looks a child up by object name and type anywhere below the window. It returns null when no such
// child exists, and most callers dereference the result at once, so each name used here has to be
// present on the form.
template <typename T>
T *find(const QWidget &window, const char *name)
{
    return window.findChild<T *>(QString::fromLatin1(name));
}

// Collects the option texts in index order, so a comparison against an expected list checks both
// the order and the content.
QStringList itemsOf(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Reads the text shown at a row and column of the named table through the shared helper. In the
// tables checked here, row 0 holds the header texts and later rows hold numbers or values.
QString cell(const QWidget &window, const char *table, int row, int column)
{
    return tableLabelText(find<QTableWidget>(window, table), row, column);
}

// Builds one string per integer from `from` to `to`, inclusive. For example, numbered("%d", 0, 9)
// gives the ten entries "0" to "9". A range with from greater than to gives an empty list.
QStringList numbered(const char *format, int from, int to)
{
    QStringList list;
    for (int i = from; i <= to; ++i)
        list << QString::asprintf(format, i);
    return list;
}

// The widgets below `root`, shown on screen, whose text is cut off: an option of a combo box
// wider than its text field, a label's line wider than the label, a button or group box
// narrower than its text needs. Each as "object name: text".
QStringList clippedTexts(const QWidget *root)
{
    // Holds one entry per widget found clipped, which makes a failure message name each offender
    // once.
    QStringList clipped;
    // The search is recursive, so widgets nested in group boxes and layouts of the page are
    // checked as well.
    for (const QWidget *w : root->findChildren<QWidget *>()) {
        // Table cells have the widths the tables were built with, whatever the language.
        if (!w->isVisible() || w->objectName().startsWith(QLatin1String("qt_"))
            || qobject_cast<const QAbstractItemView *>(w->parentWidget()->parentWidget()))
            continue;
        // The widget's own font is used because fonts differ across the form: the tabs are bold 10
        // pt, and some fields are 11 or 12 pt.
        const QFontMetrics metrics = w->fontMetrics();
        QStringList texts;
        // Room stays 0 and texts stays empty for widget kinds not handled below, so the measuring
        // loop does nothing for them.
        int room = 0;
        if (const auto *combo = qobject_cast<const QComboBox *>(w)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            // The available width is the edit-field rectangle the style reports, not the whole
            // combo box, whose width also covers the arrow and the frame. Every item is measured,
            // not just the current one, because any of them can become the shown text.
            room = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
            texts = itemsOf(combo);
        } else if (const auto *label = qobject_cast<const QLabel *>(w)) {
            // For wrapped labels and rich text, the drawn width is not the advance of the plain
            // string, so measuring them this way would give false reports.
            if (label->wordWrap() || Qt::mightBeRichText(label->text()))
                continue;
            // The contents rectangle already excludes the frame; the label's margin is then taken
            // off both sides.
            room = label->contentsRect().width() - 2 * label->margin();
            // A multi-line label is split at line breaks, so each line must fit the width on its
            // own rather than the whole text.
            texts = label->text().split(QLatin1Char('\n'));
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(w)) {
            // Its size hint is worked out afresh whenever its text changes.
            if (button->width() < button->sizeHint().width())
                clipped << button->objectName() + QStringLiteral(": ") + button->text();
            // A button reports itself directly against its size hint, so it skips the per-text
            // loop below.
            continue;
        } else if (const auto *box = qobject_cast<const QGroupBox *>(w)) {
            // A group box's minimum size hint includes the width its title needs, so a narrower
            // box cuts the title off.
            if (box->width() < box->minimumSizeHint().width())
                clipped << box->objectName() + QStringLiteral(": ") + box->title();
            continue;
        }
        for (const QString &text : texts) {
            // horizontalAdvance is the pen advance in pixels. For example, an option that needs 90
            // pixels in an 85-pixel edit field is reported.
            if (metrics.horizontalAdvance(text) > room) {
                clipped << w->objectName() + QStringLiteral(": ") + text;
                // Only the first text that does not fit is recorded for a widget, which keeps the
                // list to one entry per widget.
                break;
            }
        }
    }
    return clipped;
}

// Shows every tab of the window in turn and collects what is cut off on it.
QStringList clippedOnEveryTab(QWidget &window)
{
    // Accumulates the results from all pages and the menu bar, so one comparison covers the whole
    // window.
    QStringList clipped;
    auto *tabs = find<QTabWidget>(window, "tabWidget");
    for (int i = 0; i < tabs->count(); ++i) {
        // Hidden pages are skipped by the visibility check, so each page must become current
        // before it can be measured.
        tabs->setCurrentIndex(i);
        // Processing events lets the newly shown page lay itself out, so the widths measured are
        // the final ones rather than those of a page not yet shown.
        QCoreApplication::processEvents();
        clipped += clippedTexts(tabs->currentWidget());
    }
    // The menu bar lies outside the tab widget, so it is checked separately, once per call.
    clipped += clippedTexts(find<QWidget>(window, "menuBar"));
    return clipped;
}

// Closes the window as the user would and clears the quit request it leaves behind.
void closeWindow(MainWindow &window)
{
    // The close goes through the window's own close handling, which is the path that writes the
    // settings file the tests then compare.
    window.close();
    clearPendingQuit();
}
} // namespace

// Most checks read the one shared window, built once from Chinese settings. Tests that change the
// language, the settings file or the widgets build their own window in their own work folder, so
// the shared form is never altered.
class TestMainWindow : public QObject
{
    Q_OBJECT

    // One Chinese window for the checks that only read the form.
    std::unique_ptr<WorkFolder> m_folder;
    // Declared after the folder, and also reset before it in cleanupTestCase, so the window never
    // outlives the folder it was started in.
    std::unique_ptr<MainWindow> m_window;

private slots:
    void initTestCase()
    {
        // The folder must exist and be ready before the settings are written, and the settings
        // must be written before the window is built, because the constructor reads them.
        m_folder = std::make_unique<WorkFolder>();
        QVERIFY(m_folder->isReady());
        m_folder->writeSettings(kChineseSettings);
        m_window = std::make_unique<MainWindow>();
    }

    void cleanupTestCase()
    {
        // The window is destroyed first, while its work folder still exists.
        m_window.reset();
        m_folder.reset();
    }

    void startWithoutSettingsFile()
    {
        // A fresh folder without a written settings file, so that the missing-file path is taken.
        WorkFolder folder;
        QVERIFY(folder.isReady());
        // The answerer is created before the window so that it is already in place when the
        // constructor raises its message box.
        ModalAnswerer answerer;
        MainWindow window;

        // The missing-file message comes during construction, before the window is shown.
        QCOMPARE(answerer.titles, QStringList{QStringLiteral("读取配置Read configuration")});
        QCOMPARE(answerer.texts.value(0), QStringLiteral("配置文件丢失，恢复默认配置！\nThe configuration file is missing,\n"
                                                         "restore the default configuration!"));
        QCOMPARE(answerer.icons.value(0), QMessageBox::Critical);
        // The constructor does not show the window, which is why the message can only have come
        // from construction.
        QVERIFY(!window.isVisible());

        // Defaults: Chinese, password 480317, port 1.
        QCOMPARE(window.language(), Language::Chinese);
        QCOMPARE(window.password(), QStringLiteral("480317"));
        // The port is converted to int so that both sides of the comparison have the same type.
        QCOMPARE(int(window.portNumber()), 1);
        QCOMPARE(window.windowTitle(), QStringLiteral("KQ83_V1.01"));
        QCOMPARE(find<QTabWidget>(window, "tabWidget")->tabText(1), QStringLiteral("信 道 信 息"));
        QCOMPARE(cell(window, "chMsgtableWidget", 0, 1), QStringLiteral("接收频率[MHZ]"));

        // Closing writes a complete file.
        closeWindow(window);
        // The file written at close must equal the full Chinese default contents, even though no
        // file existed at start.
        QCOMPARE(folder.settings(), kChineseSettings);
    }

    // The shared window opens on the channel tab with row 1 current and selected, which is the
    // first channel because row 0 holds the headers.
    void startState()
    {
        const MainWindow &window = *m_window;
        QCOMPARE(find<QTabWidget>(window, "tabWidget")->currentIndex(), 1);
        const auto *channels = find<QTableWidget>(window, "chMsgtableWidget");
        QCOMPARE(channels->currentRow(), 1);
        QVERIFY(channels->selectionModel()->isRowSelected(1, QModelIndex()));
        // The default image was loaded and decoded into the store.
        bool anyValue = false;
        // The loop stops at the first slot that holds a value, since one non-empty slot is enough
        // to show that decoding happened.
        for (int slot = 0; slot < Slots::Count && !anyValue; ++slot)
            anyValue = !fieldStore().value(slot).isEmpty();
        QVERIFY(anyValue);
    }

    // The field store is shared rather than per window, and the shared window filled it in
    // initTestCase. So this check also requires that constructing a window without the image
    // leaves none of those earlier values behind.
    void missingDefaultImage()
    {
        WorkFolder folder;
        // remove returns true here, which proves the default image really was present in the work
        // folder before this test took it away.
        QVERIFY(folder.remove(QStringLiteral("RWFdefault.ini")));
        folder.writeSettings(kChineseSettings);
        ModalAnswerer answerer;
        MainWindow window;
        // No message; the store is empty.
        QVERIFY(answerer.titles.isEmpty());
        for (int slot = 0; slot < Slots::Count; ++slot)
            QVERIFY2(fieldStore().value(slot).isEmpty(), qPrintable(QString::number(slot)));
    }

    // Each row gives the settings file as written before start-up, the language letter, password
    // and port expected in the window, and the exact file expected after close.
    void settingsReachWindowAndReturn_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("port");
        QTest::addColumn<QByteArray>("written");

        // The language word is accepted in lower case, and the empty password stays empty rather
        // than being replaced by the default.
        QTest::newRow("lower-case english, empty password, port 5")
            << QByteArray("[SYS]\nLanguage=english\nPassword=\nComp=5\nFirstRun=NO\n") << "e" << "" << 5
            << writtenSettings("ENGLISH", "", 5);
        // Keys may come without a section header and with CRLF line ends; a missing password and
        // port take their defaults of 480317 and 1.
        QTest::newRow("first run before english: english")
            << QByteArray("FirstRun=YES\r\nLanguage=ENGLISH\r\n") << "e" << "480317" << 1
            << writtenSettings("ENGLISH", "480317", 1);
        // With FirstRun=YES coming after the language, the saved Chinese does not decide; the
        // system locale set in main gives English.
        QTest::newRow("chinese before first run: the system (US English) decides")
            << QByteArray("Language=CHINESE\r\nFirstRun=YES\r\n") << "e" << "480317" << 1
            << writtenSettings("ENGLISH", "480317", 1);
        // Only the exact spellings are accepted, so "English" falls back to Chinese. For a
        // repeated key the last value wins: password 111 and then 222 leaves 222.
        QTest::newRow("capitalised English ignored, later password wins, no [SYS]")
            << QByteArray("Language=English\r\nPassword=111\r\nPassword=222\r\nComp=12\r\n") << "c" << "222" << 12
            << writtenSettings("CHINESE", "222", 12);
        // A port text that is not a number reads as 0, and 0 is what gets written back.
        QTest::newRow("port not a number") << QByteArray("Comp=COM2\r\n") << "c" << "480317" << 0
                                           << writtenSettings("CHINESE", "480317", 0);
    }

    void settingsReachWindowAndReturn()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, language);
        QFETCH(QString, password);
        QFETCH(int, port);
        QFETCH(QByteArray, written);

        WorkFolder folder;
        folder.writeSettings(file);
        ModalAnswerer answerer;
        MainWindow window;
        // None of these files, malformed ones included, raises a message at start-up.
        QVERIFY(answerer.titles.isEmpty());
        // The language is compared through its letter, "e" or "c", which is the column's encoding.
        QCOMPARE(languageLetter(window.language()), language);
        QCOMPARE(window.password(), password);
        QCOMPARE(int(window.portNumber()), port);

        // The interface follows the letter.
        const QString channelTab = language == QLatin1String("e") ? QStringLiteral("Channel Information")
                                                                  : QStringLiteral("信 道 信 息");
        QCOMPARE(find<QTabWidget>(window, "tabWidget")->tabText(1), channelTab);
        // The window title stays the same in both languages.
        QCOMPARE(window.windowTitle(), QStringLiteral("KQ83_V1.01"));

        closeWindow(window);
        // The written file is normalised: for the first row, lower-case english comes back as
        // ENGLISH, and the keys come back in the writer's own layout.
        QCOMPARE(folder.settings(), written);
    }

    void quitActionWritesSettings()
    {
        WorkFolder folder;
        folder.writeSettings("Language=ENGLISH\r\nComp=3\r\n");
        // No answerer is installed, so this file must raise no message at start-up.
        MainWindow window;
        // The quit action alone writes the settings, without close being called first. The file's
        // missing password comes back as the default.
        find<QAction>(window, "action_Q")->trigger();
        clearPendingQuit();
        QCOMPARE(folder.settings(), writtenSettings("ENGLISH", "480317", 3));
    }

    void unreadableAndUnwritableSettings()
    {
        // A folder in place of the settings file can be neither read nor replaced.
        WorkFolder folder;
        // A directory under the settings file's name makes both reading and writing fail.
        QVERIFY(QDir(folder.filePath(QString())).mkdir(QStringLiteral("SYS_CONFIG.ini")));
        ModalAnswerer answerer;
        MainWindow window;
        // Exactly one message appears at start-up, for the unreadable file; the window then falls
        // back to Chinese.
        QCOMPARE(answerer.titles.size(), 1);
        QCOMPARE(window.language(), Language::Chinese);
        // Closing says once, in Chinese, which file could not be saved and why.
        closeWindow(window);
        // Quitting after the close tries to save again. The count of 2 below, one start-up text
        // plus one save text, shows that the save failure is reported only once across both
        // attempts.
        find<QAction>(window, "action_Q")->trigger();
        clearPendingQuit();
        QCOMPARE(answerer.texts.size(), 2);
        // The message names the file by its absolute path with native separators, so the
        // expectation is built the same way.
        const QString name = QDir::toNativeSeparators(QFileInfo(folder.filePath(QStringLiteral("SYS_CONFIG.ini"))).absoluteFilePath());
        QCOMPARE(answerer.texts.at(1), QStringLiteral("无法保存设置文件“%1”：这是一个文件夹，不是文件。\n"
                                                      "所选的语言、密码和串口在下次启动时不会保留。").arg(name));
        // The failed save leaves the directory in place rather than replacing it.
        QVERIFY(QFileInfo(folder.filePath(QStringLiteral("SYS_CONFIG.ini"))).isDir());
    }

    void windowShape()
    {
        const MainWindow &window = *m_window;
        // The size and the maximum size are exact values, and the maximum height is larger than
        // the start height.
        QCOMPARE(window.size(), QSize(900, 777));
        QCOMPARE(window.maximumSize(), QSize(900, 820));
        // The window has no status bar child at all, not just a hidden one.
        QVERIFY(!window.findChild<QStatusBar *>());

        const auto *tabs = find<QTabWidget>(window, "tabWidget");
        // Tab order and page object names are fixed: index 1 is the channel page and index 0 the
        // model information page, which other tests rely on.
        const QStringList names = {"tab_5", "tab", "tab_4", "tab_3", "tab_6"};
        const QStringList texts = {"机 型 信 息", "信 道 信 息", "整 机 设 置", "DTMF设 置", "收音机设置"};
        QCOMPARE(tabs->count(), 5);
        for (int i = 0; i < tabs->count(); ++i) {
            QCOMPARE(tabs->widget(i)->objectName(), names.at(i));
            QCOMPARE(tabs->tabText(i), texts.at(i));
        }
        QCOMPARE(tabs->font().pointSize(), 10);
        QVERIFY(tabs->font().bold());
    }

    void menusAndToolBars()
    {
        const MainWindow &window = *m_window;
        // Separators are recorded as "-", so their positions are checked along with the action
        // order.
        const auto names = [](const QList<QAction *> &actions) {
            QStringList list;
            for (const QAction *action : actions)
                list << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
            return list;
        };
        QStringList menus;
        // A top-level action without a menu would show up as an empty entry in the list.
        for (const QAction *action : window.menuBar()->actions())
            menus << (action->menu() ? action->menu()->objectName() : QString());
        // The Edit menu (undo, redo, channel clipboard) stands right after File.
        QCOMPARE(menus, (QStringList{"menu_F", "menu_Edit", "menu_S", "menu_P", "menu_M"}));
        QCOMPARE(names(find<QMenu>(window, "menu_F")->actions()),
                 (QStringList{"action_N", "action_O", "actionRecentFiles", "action_RadioBackups", "-", "action_A", "-",
                              "actionImportChannels", "actionExportChannels", "-", "actionPrint", "actionPrintPreview",
                              "actionExportPdf", "-", "action_Q"}));
        // The language menu begins with a separator before its two language actions.
        QCOMPARE(names(find<QMenu>(window, "menu_S")->actions()), (QStringList{"-", "action_C", "action_E"}));
        QCOMPARE(names(find<QMenu>(window, "menu_P")->actions()),
                 (QStringList{"action_R", "action_W", "actionCompareRadio", "-", "actionFastTransfer", "action_P"}));
        QCOMPARE(names(find<QMenu>(window, "menu_M")->actions()), QStringList{"action"});
        QCOMPARE(find<QMenu>(window, "menu_F")->title(), QStringLiteral("文件(&F)"));
        QCOMPARE(find<QMenu>(window, "menu_M")->title(), QStringLiteral("机型(&M)"));

        const QList<QToolBar *> bars = {find<QToolBar>(window, "mainToolBar"), find<QToolBar>(window, "toolBar"),
                                        find<QToolBar>(window, "toolBar_2")};
        // One expected action list for each of the three toolbars, in the same order as bars.
        const QList<QStringList> barActions = {{"action_N", "action_O", "action_A"}, {"action_R", "action_W"}, {"action_Q"}};
        for (int i = 0; i < bars.size(); ++i) {
            QVERIFY(bars.at(i));
            QCOMPARE(names(bars.at(i)->actions()), barActions.at(i));
            // All three toolbars sit in the top area with text under their icons.
            QCOMPARE(window.toolBarArea(bars.at(i)), Qt::TopToolBarArea);
            QCOMPARE(bars.at(i)->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        }
        QCOMPARE(bars.at(1)->windowTitle(), QStringLiteral("toolBar"));
        QCOMPARE(bars.at(2)->windowTitle(), QStringLiteral("toolBar_2"));
    }

    // An empty shortcut string gives an empty key sequence, meaning the action has no shortcut.
    void actions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("new") << "action_N" << "新建(&N)" << "Ctrl+N";
        QTest::newRow("open") << "action_O" << "打开(&O)" << "Ctrl+O";
        QTest::newRow("save as") << "action_A" << "另存为(&A)" << "Ctrl+A";
        QTest::newRow("quit") << "action_Q" << "退出(&Q)" << "Ctrl+Q";
        QTest::newRow("chinese") << "action_C" << "中文(&C)" << "Ctrl+C";
        QTest::newRow("english") << "action_E" << "英文(&E)" << "Ctrl+E";
        QTest::newRow("read") << "action_R" << "读取数据(&R)" << "Ctrl+R";
        QTest::newRow("write") << "action_W" << "写入数据(&W)" << "Ctrl+W";
        QTest::newRow("port") << "action_P" << "通讯串口(&P)" << "";
        QTest::newRow("model information") << "action" << "机 型 信 息" << "";
    }

    void actions()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, shortcut);
        const auto *action = m_window->findChild<QAction *>(name);
        QVERIFY(action);
        QCOMPARE(action->text(), text);
        QCOMPARE(action->shortcut(), QKeySequence(shortcut));
        // The icon comes from the embedded resources.
        QVERIFY(!action->icon().pixmap(32, 32).isNull());
    }

    void tables()
    {
        const MainWindow &window = *m_window;
        const auto *channels = find<QTableWidget>(window, "chMsgtableWidget");
        // 129 rows: the header row and then 128 channel rows numbered from 001 with three digits,
        // so row 128 reads "128".
        QCOMPARE(channels->rowCount(), 129);
        QCOMPARE(channels->columnCount(), 3);
        QCOMPARE(cell(window, "chMsgtableWidget", 0, 0), QString());
        QCOMPARE(cell(window, "chMsgtableWidget", 0, 2), QStringLiteral("信道名称"));
        QCOMPARE(cell(window, "chMsgtableWidget", 1, 0), QStringLiteral("001"));
        QCOMPARE(cell(window, "chMsgtableWidget", 128, 0), QStringLiteral("128"));
        // Channel cells cannot be edited in place, and a click selects the whole row.
        QCOMPARE(channels->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(channels->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(channels->columnWidth(0), 32);
        QCOMPARE(channels->rowHeight(0), 25);
        QVERIFY(channels->minimumWidth() >= 310);

        const auto *fm = find<QTableWidget>(window, "radiotableWidget");
        // 27 rows: the header, a full-range frequency row, and 25 numbered rows starting at 001 in
        // row 2, so row 26 reads "025".
        QCOMPARE(fm->rowCount(), 27);
        QCOMPARE(fm->columnCount(), 2);
        QCOMPARE(cell(window, "radiotableWidget", 0, 0), QStringLiteral("收音机信道"));
        QCOMPARE(cell(window, "radiotableWidget", 0, 1), QStringLiteral("频率[MHZ]"));
        QCOMPARE(cell(window, "radiotableWidget", 1, 0), QStringLiteral("全频频率"));
        QCOMPARE(cell(window, "radiotableWidget", 2, 0), QStringLiteral("001"));
        QCOMPARE(cell(window, "radiotableWidget", 26, 0), QStringLiteral("025"));

        const auto *autoDial = find<QTableWidget>(window, "autoCalltableWidget");
        // 9 rows: the header and eight memories numbered 001 to 008.
        QCOMPARE(autoDial->rowCount(), 9);
        QCOMPARE(autoDial->columnCount(), 2);
        QCOMPARE(cell(window, "autoCalltableWidget", 0, 0), QStringLiteral("存储器"));
        QCOMPARE(cell(window, "autoCalltableWidget", 0, 1), QStringLiteral("存储值"));
        QCOMPARE(cell(window, "autoCalltableWidget", 8, 0), QStringLiteral("008"));
        QCOMPARE(autoDial->selectionBehavior(), QAbstractItemView::SelectItems);
        QCOMPARE(autoDial->rowHeight(0), 25);

        // One line edit in column 1 of every row below the header row.
        const std::pair<const QTableWidget *, int> editors[] = {{autoDial, 16}, {fm, 5}};
        for (const auto &table : editors) {
            // The header row carries text in column 1, not an editor.
            QVERIFY(!qobject_cast<QLineEdit *>(table.first->cellWidget(0, 1)));
            for (int row = 1; row < table.first->rowCount(); ++row) {
                const auto *edit = qobject_cast<QLineEdit *>(table.first->cellWidget(row, 1));
                QVERIFY(edit);
                QCOMPARE(edit->maxLength(), table.second);
                QCOMPARE(edit->styleSheet(), QStringLiteral("QLineEdit{border-width:0;border-style:outset}"));
            }
        }
    }

    // Each row gives a field, its maximum length, whether it starts enabled, whether it is
    // read-only, and its start text. A length of 32767 is QLineEdit's default, meaning no limit
    // was set.
    void inputLimits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("text");
        QTest::newRow("receive") << "recFrqlineEdit" << 9 << true << false << "";
        // The transmit frequency and offset fields start disabled, while the receive field is
        // enabled.
        QTest::newRow("transmit") << "emiFrqlineEdit" << 9 << false << false << "";
        QTest::newRow("offset") << "difStepemiFrqlineEdit" << 5 << false << false << "";
        QTest::newRow("name") << "chNamelineEdit" << 7 << true << false << "";
        QTest::newRow("boot message") << "bootMsglineEdit" << 6 << true << false << "KQ83  ";
        QTest::newRow("PTT-ID start") << "PPTIDstaCodelineEdit" << 16 << true << false << "";
        QTest::newRow("PTT-ID end") << "PPTIDendCodelineEdit" << 16 << true << false << "";
        QTest::newRow("ID code") << "IDcodelineEdit" << 3 << true << false << "101";
        QTest::newRow("stun code") << "halCodelineEdit" << 10 << true << false << "";
        QTest::newRow("kill code") << "remCodelineEdit" << 10 << true << false << "";
        // The band limit fields are read-only and show fixed start values.
        QTest::newRow("band A start") << "AbandStalineEdit" << 3 << true << true << "136";
        QTest::newRow("band A end") << "AbandEndlineEdit" << 3 << true << true << "174";
        QTest::newRow("band B start") << "BbandStalineEdit" << 3 << true << true << "400";
        QTest::newRow("band B end") << "BbandEndlineEdit" << 3 << true << true << "480";
        QTest::newRow("channel band A start") << "AchStalineEdit" << 32767 << true << true << "136";
        QTest::newRow("channel band B end") << "BchEndlineEdit" << 32767 << true << true << "480";
        QTest::newRow("channel number") << "chNumlineEdit" << 32767 << true << true << "001";
    }

    void inputLimits()
    {
        QFETCH(QString, name);
        QFETCH(int, maxLength);
        QFETCH(bool, enabled);
        QFETCH(bool, readOnly);
        QFETCH(QString, text);
        const auto *edit = m_window->findChild<QLineEdit *>(name);
        QVERIFY(edit);
        QCOMPARE(edit->maxLength(), maxLength);
        QCOMPARE(edit->isEnabled(), enabled);
        QCOMPARE(edit->isReadOnly(), readOnly);
        QCOMPARE(edit->text(), text);
    }

    // Each row gives a field, a full input, and whether the field's validator accepts that input
    // as complete.
    void validators_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("accepted");
        // Channel names accept upper case, digits, the blank and the listed symbols. Lower case,
        // '#' and more than seven characters are rejected.
        QTest::newRow("name: default name") << "chNamelineEdit" << "CH 005" << true;
        QTest::newRow("name: symbols") << "chNamelineEdit" << "@>=<;:?" << true;
        QTest::newRow("name: lower case") << "chNamelineEdit" << "Ch" << false;
        QTest::newRow("name: eight characters") << "chNamelineEdit" << "ABCDEFGH" << false;
        QTest::newRow("name: other symbol") << "chNamelineEdit" << "A#" << false;
        // Boot messages accept mixed case, digits and the listed punctuation up to six characters.
        // The blank, tilde, non-Latin letters and a seventh character are rejected.
        QTest::newRow("boot: letters and symbols") << "bootMsglineEdit" << "Ab1!()" << true;
        QTest::newRow("boot: inside the ) to _ range") << "bootMsglineEdit" << "=?[]" << true;
        QTest::newRow("boot: inside the + to / range") << "bootMsglineEdit" << ",-./" << true;
        QTest::newRow("boot: blank") << "bootMsglineEdit" << "A B" << false;
        QTest::newRow("boot: tilde") << "bootMsglineEdit" << "~" << false;
        QTest::newRow("boot: seven characters") << "bootMsglineEdit" << "ABCDEFG" << false;
        QTest::newRow("boot: non-Latin") << "bootMsglineEdit" << "é" << false;
    }

    void validators()
    {
        QFETCH(QString, name);
        QFETCH(QString, input);
        QFETCH(bool, accepted);
        const auto *edit = m_window->findChild<QLineEdit *>(name);
        QVERIFY(edit && edit->validator());
        // validate takes the text and the cursor by reference, so both are local copies, with the
        // cursor placed at the end as after typing.
        int position = input.size();
        const QValidator::State state = edit->validator()->validate(input, position);
        // Only Acceptable counts as accepted. An Intermediate result is treated the same as a
        // rejection.
        QCOMPARE(state == QValidator::Acceptable, accepted);
    }

    void optionLists_data()
    {
        // Lists shared by several combo boxes, in the Chinese the shared window shows.
        const QStringList offOn = {"关", "开"};
        const QStringList colours = {"关", "橙色", "蓝色", "紫色"};
        const QStringList bandModes = {"全频模式", "记忆模式", "信道模式"};
        const QStringList steps = {"5.00K", "6.25K", "10.00K", "12.50K", "25.00K", "50.00K", "100.00K"};

        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("options");
        // Each row gives a combo box and its full option list in index order. Several rows record
        // what an index means, because the stored values depend on position.
        QTest::newRow("model") << "modelcomboBox" << QStringList{"KQ83"};
        QTest::newRow("power") << "emiPowcomboBox" << QStringList{"低功率", "中功率", "高功率"};
        QTest::newRow("PTT-ID") << "emiTonecomboBox" << QStringList{"关闭", "发射前", "发射结束", "发射前后"};
        QTest::newRow("boot display") << "bootShowModcomboBox" << QStringList{"全频", "电压", "信息"};
        QTest::newRow("backlight") << "autoLigcomboBox" << QStringList{"自动", "开", "关"};
        QTest::newRow("RX light") << "recLigcomboBox" << colours;
        QTest::newRow("TX light") << "emiLigcomboBox" << colours;
        QTest::newRow("standby light") << "waitLigcomboBox" << colours;
        QTest::newRow("stun") << "halStatcomboBox" << offOn;
        QTest::newRow("kill") << "remStatcomboBox" << offOn;
        QTest::newRow("key lock") << "keyLookcomboBox" << offOn;
        QTest::newRow("auto lock") << "keyAutoLockcomboBox" << offOn;
        QTest::newRow("beep") << "promTonecomboBox" << offOn;
        QTest::newRow("voice") << "vioTonecomboBox" << QStringList{"关", "中文", "英文"};
        QTest::newRow("roger") << "callEndTonecomboBox" << offOn;
        QTest::newRow("A mode") << "aBandcomboBox" << bandModes;
        QTest::newRow("B mode") << "bBandcomboBox" << bandModes;
        QTest::newRow("A step") << "aStepcomboBox" << steps;
        QTest::newRow("B step") << "bStepcomboBox" << steps;
        QTest::newRow("dual watch") << "douWaitcomboBox" << offOn;
        // Index 0 is B and index 1 is A, the reverse of alphabetical order.
        QTest::newRow("work channel: B before A") << "curWorkcomboBox" << QStringList{"B MODE", "A MODE"};
        QTest::newRow("independent") << "WorkIndcomboBox" << offOn;
        QTest::newRow("VFO switch") << "VcoModecomboBox" << offOn;
        QTest::newRow("NAME") << "NAMEcomboBox" << offOn;
        // Index k is squelch level k, from 0 to 9.
        QTest::newRow("squelch: index k is k") << "SQclasscomboBox" << numbered("%d", 0, 9);
        QTest::newRow("scan mode") << "scanModcomboBox" << QStringList{"时间", "载波", "搜索"};
        QTest::newRow("power save") << "savModcomboBox" << offOn;
        QTest::newRow("side key") << "callNumbercomboBox" << QStringList{"DTMF", "CALL", "TALARM", "1750", "TFR", "LALARM"};
        QTest::newRow("man down") << "grdAlarmcomboBox" << QStringList{"关", "本地报警", "远程报警"};
        QTest::newRow("tail") << "tailToneDelcomboBox" << offOn;
        // Index 0 is off and index k is 30k seconds, so index 4 is "120S".
        QTest::newRow("time-out: index k is 30k seconds")
            << "timeoutTMcomboBox" << QStringList{"关", "30S", "60S", "90S", "120S", "150S", "180S", "210S", "240S", "270S"};
        QTest::newRow("TX channel") << "emiChancomboBox" << QStringList{"自动", "手动"};
        QTest::newRow("VOX") << "voiGainLevcomboBox" << QStringList{"关", "1", "2", "3", "4", "5"};
        QTest::newRow("sidetone") << "DTMFtoneEnablcomboBox" << offOn;
        QTest::newRow("group call") << "grCallCodecomboBox" << QStringList{"关", "A", "B", "C", "D", "*", "#"};
        QTest::newRow("FM work mode") << "workModcomboBox" << QStringList{"VFO", "CH"};
    }

    void optionLists()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, options);
        const auto *combo = m_window->findChild<QComboBox *>(name);
        QVERIFY(combo);
        QCOMPARE(itemsOf(combo), options);
        // None of the listed combo boxes accepts free text.
        QVERIFY(!combo->isEditable());
    }

    void everyComboIsListed()
    {
        // The 36 combo boxes of the option table above and the two tone combo boxes.
        QCOMPARE(m_window->findChildren<QComboBox *>().size(), 36 + 2);
    }

    void toneLists()
    {
        for (const char *name : {"QTDQTdeccomboBox", "QTDQTcodecomboBox"}) {
            const auto *combo = find<QComboBox>(*m_window, name);
            QVERIFY(combo);
            QCOMPARE(combo->count(), 261);
            QCOMPARE(combo->itemText(0), QStringLiteral("OFF"));
            QCOMPARE(combo->itemText(1), QStringLiteral("67.0"));
            QCOMPARE(combo->itemText(50), QStringLiteral("254.1"));
            QCOMPARE(combo->itemText(51), QStringLiteral("D023N"));
            QCOMPARE(combo->itemText(155), QStringLiteral("D754N"));
            QCOMPARE(combo->itemText(156), QStringLiteral("D023I"));
            QCOMPARE(combo->itemText(260), QStringLiteral("D754I"));
        }
    }

    void appearance()
    {
        const MainWindow &window = *m_window;
        const QColor red(255, 0, 0);
        // These group boxes draw their titles red when active and grey when disabled.
        for (const char *name : {"groupBox_12", "groupBox_13", "groupBox_16", "groupBox_18", "groupBox_14",
                                 "groupBox_15", "groupBox_19"}) {
            const auto *box = find<QGroupBox>(window, name);
            QVERIFY(box);
            QCOMPARE(box->palette().color(QPalette::Active, QPalette::WindowText), red);
            QCOMPARE(box->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(122, 122, 122));
        }
        for (const char *name : {"prmMsglabel", "label_20", "label_83"})
            QCOMPARE(find<QLabel>(window, name)->palette().color(QPalette::Active, QPalette::WindowText), red);
        const auto *channelSwitch = find<QCheckBox>(window, "OCchcheckBox");
        QCOMPARE(channelSwitch->palette().color(QPalette::Active, QPalette::WindowText), QColor(255, 85, 127));
        QCOMPARE(channelSwitch->font().pointSize(), 12);
        QCOMPARE(find<QLineEdit>(window, "chNumlineEdit")->font().pointSize(), 11);
        QCOMPARE(find<QLabel>(window, "label_15")->font().pointSize(), 11);
        // The read-only band fields and the channel number field are told apart by background
        // colours set in their style sheets.
        QVERIFY(find<QLineEdit>(window, "AbandStalineEdit")->styleSheet().contains("rgba(217, 217, 217, 255)"));
        QVERIFY(find<QLineEdit>(window, "AchStalineEdit")->styleSheet().contains("rgba(217, 217, 217, 255)"));
        QVERIFY(find<QLineEdit>(window, "chNumlineEdit")->styleSheet().contains("rgba(220, 241, 218, 255)"));
        // The no-offset choice is the one selected at start.
        QVERIFY(find<QRadioButton>(window, "noDifFrqradioButton")->isChecked());
    }

    void englishSwitch()
    {
        WorkFolder folder;
        folder.writeSettings(kChineseSettings);
        MainWindow window;
        QCOMPARE(window.language(), Language::Chinese);

        // The switch happens in the running window; no restart or re-read of the settings is
        // involved.
        find<QAction>(window, "action_E")->trigger();
        QCOMPARE(window.language(), Language::English);
        // The window title does not change with the language.
        QCOMPARE(window.windowTitle(), QStringLiteral("KQ83_V1.01"));
        // Table headers and the radio table's row label are retranslated together with the widget
        // texts.
        QCOMPARE(cell(window, "chMsgtableWidget", 0, 1), QStringLiteral("RecFreq[MHZ]"));
        QCOMPARE(cell(window, "chMsgtableWidget", 0, 2), QStringLiteral("ChannelName"));
        QCOMPARE(cell(window, "autoCalltableWidget", 0, 0), QStringLiteral("Memory"));
        QCOMPARE(cell(window, "autoCalltableWidget", 0, 1), QStringLiteral("Value"));
        QCOMPARE(cell(window, "radiotableWidget", 0, 0), QStringLiteral("RadioChannel"));
        QCOMPARE(cell(window, "radiotableWidget", 0, 1), QStringLiteral("Freq[MHZ]"));
        QCOMPARE(cell(window, "radiotableWidget", 1, 0), QStringLiteral("FullFreq"));
        const auto *tabs = find<QTabWidget>(window, "tabWidget");
        QCOMPARE(tabs->tabText(0), QStringLiteral("Model Information"));
        QCOMPARE(tabs->tabText(4), QStringLiteral("FM Radio"));
        QCOMPARE(find<QMenu>(window, "menu_F")->title(), QStringLiteral("&File"));
        QCOMPARE(find<QAction>(window, "action_N")->text(), QStringLiteral("&New"));
        QCOMPARE(find<QAction>(window, "action_P")->text(), QStringLiteral("Serial &Port"));
        // Shortcuts stay the same across languages.
        QCOMPARE(find<QAction>(window, "action_N")->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
        QCOMPARE(find<QGroupBox>(window, "groupBox")->title(), QStringLiteral("Frequency"));
        QCOMPARE(find<QLabel>(window, "label")->text(), QStringLiteral("RX Freq[MHZ]"));
        QCOMPARE(find<QCheckBox>(window, "OCchcheckBox")->text(), QStringLiteral("Channel On/Off"));
        // The backlight group and its switch are told apart.
        QCOMPARE(find<QGroupBox>(window, "groupBox_13")->title(), QStringLiteral("Backlight"));
        QCOMPARE(find<QLabel>(window, "label_47")->text(), QStringLiteral("Light Switch"));
        // While English is on, other texts of the window translate too.
        QCOMPARE(QCoreApplication::translate("MainWindow", "输入信息"), QStringLiteral("Input information"));

        find<QAction>(window, "action_C")->trigger();
        QCOMPARE(window.language(), Language::Chinese);
        QCOMPARE(window.windowTitle(), QStringLiteral("KQ83_V1.01"));
        QCOMPARE(cell(window, "chMsgtableWidget", 0, 1), QStringLiteral("接收频率[MHZ]"));
        QCOMPARE(cell(window, "radiotableWidget", 1, 0), QStringLiteral("全频频率"));
        QCOMPARE(tabs->tabText(0), QStringLiteral("机 型 信 息"));
        QCOMPARE(find<QAction>(window, "action_N")->text(), QStringLiteral("新建(&N)"));
        // After switching back, translate returns the source text, so the English translator has
        // been removed.
        QCOMPARE(QCoreApplication::translate("MainWindow", "输入信息"), QStringLiteral("输入信息"));

        closeWindow(window);
        // The file records the language in force at close, which is Chinese again after the switch
        // back.
        QCOMPARE(folder.settings(), kChineseSettings);
    }

    // Each row starts a fresh window from English settings, so these are the English lists as
    // built at start-up, not after a switch.
    void englishOptionLists_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("work channel") << "curWorkcomboBox" << QStringList{"B MODE", "A MODE"};
        QTest::newRow("A step") << "aStepcomboBox"
                                << QStringList{"5.00K", "6.25K", "10.00K", "12.50K", "25.00K", "50.00K", "100.00K"};
        QTest::newRow("time-out") << "timeoutTMcomboBox"
                                  << QStringList{"Off", "30S", "60S", "90S", "120S", "150S", "180S", "210S", "240S", "270S"};
        QTest::newRow("squelch") << "SQclasscomboBox" << numbered("%d", 0, 9);
        QTest::newRow("power") << "emiPowcomboBox" << QStringList{"Low", "Middle", "High"};
        QTest::newRow("backlight") << "autoLigcomboBox" << QStringList{"Auto", "On", "Off"};
        // The power-on display's first option is not the A/B channels' frequency mode.
        QTest::newRow("power-on display") << "bootShowModcomboBox" << QStringList{"Full", "Voltage", "Message"};
        QTest::newRow("A channel mode") << "aBandcomboBox" << QStringList{"Frequency", "Memory", "Channel"};
        QTest::newRow("voice") << "vioTonecomboBox" << QStringList{"Off", "Chinese", "English"};
        QTest::newRow("group call") << "grCallCodecomboBox" << QStringList{"Off", "A", "B", "C", "D", "*", "#"};
    }

    void englishOptionLists()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, options);
        WorkFolder folder;
        folder.writeSettings(kEnglishSettings);
        MainWindow window;
        QCOMPARE(itemsOf(window.findChild<QComboBox *>(name)), options);
        // Every option list keeps its length in English.
        for (const QComboBox *combo : window.findChildren<QComboBox *>()) {
            // The Chinese counterpart is found in the shared window by the same object name, so
            // every combo box must exist with the same name in both languages.
            const auto *chinese = m_window->findChild<QComboBox *>(combo->objectName());
            QCOMPARE(combo->count(), chinese->count());
        }
    }

    void switchKeepsEditorValues()
    {
        WorkFolder folder;
        folder.writeSettings(kChineseSettings);
        MainWindow window;

        // What the user has been editing.
        find<QComboBox>(window, "emiPowcomboBox")->setCurrentIndex(1);
        find<QComboBox>(window, "aStepcomboBox")->setCurrentIndex(4);
        find<QComboBox>(window, "timeoutTMcomboBox")->setCurrentIndex(9);
        // Index 51 is "D023N", the first N code; it is checked by text after each switch.
        find<QComboBox>(window, "QTDQTdeccomboBox")->setCurrentIndex(51);
        find<QLineEdit>(window, "bootMsglineEdit")->setText(QStringLiteral("Hi!"));
        find<QLineEdit>(window, "PPTIDstaCodelineEdit")->setText(QStringLiteral("12#"));
        find<QLineEdit>(window, "AbandStalineEdit")->setText(QStringLiteral("140"));
        find<QLineEdit>(window, "AchStalineEdit")->setText(QStringLiteral("140"));
        find<QLineEdit>(window, "chNumlineEdit")->setText(QStringLiteral("005"));
        auto *channels = find<QTableWidget>(window, "chMsgtableWidget");
        channels->item(5, 1)->setText(QStringLiteral("145.00000"));
        channels->item(5, 2)->setText(QStringLiteral("CH 005"));
        auto *memory = qobject_cast<QLineEdit *>(find<QTableWidget>(window, "autoCalltableWidget")->cellWidget(3, 1));
        memory->setText(QStringLiteral("123#"));
        auto *fm = qobject_cast<QLineEdit *>(find<QTableWidget>(window, "radiotableWidget")->cellWidget(2, 1));
        fm->setText(QStringLiteral("88.50"));
        find<QCheckBox>(window, "raidoBanRcvcheckBox")->setChecked(true);
        find<QRadioButton>(window, "posDifFrqradioButton")->setChecked(true);
        find<QLabel>(window, "prmMsglabel")->setText(QStringLiteral("输入改频密码错误！"));

        // The spies start after the edits, so they only count changes made during the switches.
        QSignalSpy powerChanges(find<QComboBox>(window, "emiPowcomboBox"), qOverload<int>(&QComboBox::currentIndexChanged));
        QSignalSpy toneChanges(find<QComboBox>(window, "QTDQTdeccomboBox"), qOverload<int>(&QComboBox::currentIndexChanged));

        // English first and then Chinese, with every value checked after each of the two switches.
        for (const char *action : {"action_E", "action_C"}) {
            find<QAction>(window, action)->trigger();
            QCOMPARE(find<QComboBox>(window, "emiPowcomboBox")->currentIndex(), 1);
            QCOMPARE(find<QComboBox>(window, "aStepcomboBox")->currentIndex(), 4);
            QCOMPARE(find<QComboBox>(window, "timeoutTMcomboBox")->currentIndex(), 9);
            QCOMPARE(find<QComboBox>(window, "QTDQTdeccomboBox")->currentText(), QStringLiteral("D023N"));
            QCOMPARE(find<QLineEdit>(window, "bootMsglineEdit")->text(), QStringLiteral("Hi!"));
            QCOMPARE(find<QLineEdit>(window, "PPTIDstaCodelineEdit")->text(), QStringLiteral("12#"));
            QCOMPARE(find<QLineEdit>(window, "AbandStalineEdit")->text(), QStringLiteral("140"));
            QCOMPARE(find<QLineEdit>(window, "AchStalineEdit")->text(), QStringLiteral("140"));
            QCOMPARE(find<QLineEdit>(window, "chNumlineEdit")->text(), QStringLiteral("005"));
            // Channel table cells below the header keep their values while the header texts are
            // replaced.
            QCOMPARE(channels->item(5, 1)->text(), QStringLiteral("145.00000"));
            QCOMPARE(channels->item(5, 2)->text(), QStringLiteral("CH 005"));
            QCOMPARE(memory->text(), QStringLiteral("123#"));
            QCOMPARE(fm->text(), QStringLiteral("88.50"));
            QVERIFY(find<QCheckBox>(window, "raidoBanRcvcheckBox")->isChecked());
            QVERIFY(find<QRadioButton>(window, "posDifFrqradioButton")->isChecked());
            // The message line speaks the old language, so a switch empties it.
            QVERIFY(find<QLabel>(window, "prmMsglabel")->text().isEmpty());
        }
        // No editor handler was told of a change.
        QCOMPARE(powerChanges.count(), 0);
        QCOMPARE(toneChanges.count(), 0);
    }

    // Texts of the other language must fit wherever the first language's texts were laid out.
    void switchedTextsFit_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QStringList>("actions");
        QTest::newRow("Chinese to English") << kChineseSettings << QStringList{"action_E"};
        QTest::newRow("English to Chinese") << kEnglishSettings << QStringList{"action_C"};
        // Repeated switching is also checked, so any texts that build up across switches would
        // show.
        QTest::newRow("there and back") << kChineseSettings << QStringList{"action_E", "action_C", "action_E"};
    }

    void switchedTextsFit()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QStringList, actions);
        WorkFolder folder;
        folder.writeSettings(settings);
        MainWindow window;
        // The window must be shown and exposed, since clippedTexts skips widgets that are not
        // visible.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The entries are joined so that a failure prints every clipped widget and its text, while
        // a pass compares an empty string.
        QCOMPARE(clippedOnEveryTab(window).join(QLatin1String(" | ")), QString());
        for (const QString &action : actions) {
            window.findChild<QAction *>(action)->trigger();
            QCOMPARE(clippedOnEveryTab(window).join(QLatin1String(" | ")), QString());
        }
        closeWindow(window);
    }

    void englishWithoutTranslationFile()
    {
        WorkFolder folder;
        // remove returning true shows that the translation file was present and has now been taken
        // away.
        QVERIFY(folder.remove(QStringLiteral("english.qm")));
        folder.writeSettings(kChineseSettings);
        MainWindow window;
        find<QAction>(window, "action_E")->trigger();
        QCOMPARE(window.language(), Language::English);
        QCOMPARE(window.windowTitle(), QStringLiteral("KQ83_V1.01"));
        // The table headers turn English without the file, while the tab text stays Chinese, so
        // the headers are set by the window's code and the tab texts need the translation.
        QCOMPARE(cell(window, "chMsgtableWidget", 0, 1), QStringLiteral("RecFreq[MHZ]"));
        QCOMPARE(find<QTabWidget>(window, "tabWidget")->tabText(1), QStringLiteral("信 道 信 息"));
        closeWindow(window);
        // The language choice is still saved as English although no translation was loaded.
        QCOMPARE(folder.settings(), kEnglishSettings);
    }

    void modelInformationAction_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<int>("startTab");
        // Each row gives the start settings and the tab that is current when the action fires; tab
        // 0 covers the case where it is already current.
        QTest::newRow("Chinese, from DTMF tab") << kChineseSettings << 3;
        QTest::newRow("Chinese, already there") << kChineseSettings << 0;
        QTest::newRow("English, from FM tab") << kEnglishSettings << 4;
    }

    void modelInformationAction()
    {
        QFETCH(QByteArray, settings);
        QFETCH(int, startTab);
        WorkFolder folder;
        folder.writeSettings(settings);
        MainWindow window;
        auto *tabs = find<QTabWidget>(window, "tabWidget");
        tabs->setCurrentIndex(startTab);
        find<QAction>(window, "action")->trigger();
        // The action always leads to tab 0, whatever the start tab and the language.
        QCOMPARE(tabs->currentIndex(), 0);
    }

    // A window destroyed while a field holds an unfinished entry: the field finishes it while
    // everything it stores into still exists (the sanitizers catch a late finish).
    void destroyedWithUnfinishedEntry_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::newRow("receive frequency") << 1 << "recFrqlineEdit" << "145.5";
        QTest::newRow("channel name") << 1 << "chNamelineEdit" << "AB";
        QTest::newRow("boot message") << 2 << "bootMsglineEdit" << "HELLO";
        QTest::newRow("ID code") << 3 << "IDcodelineEdit" << "123";
    }

    void destroyedWithUnfinishedEntry()
    {
        QFETCH(int, tab);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        WorkFolder folder;
        folder.writeSettings(kChineseSettings);
        auto window = std::make_unique<MainWindow>();
        window->show();
        // Focus only reaches a widget of the active window, so the window is made active and the
        // test waits for it.
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // The field's tab is shown first, since focus cannot go to a widget on a hidden page.
        find<QTabWidget>(*window, "tabWidget")->setCurrentIndex(tab);
        auto *edit = window->findChild<QLineEdit *>(field);
        QVERIFY(edit);
        edit->setFocus();
        // Focus is set asynchronously, so the test retries until it arrives.
        QTRY_VERIFY(edit->hasFocus());
        // The typed text is not confirmed, so the entry is still unfinished when the window goes.
        QTest::keyClicks(edit, typed);
        // The window is destroyed while the field still has focus and the typed text.
        window.reset();
        clearPendingQuit();
    }
};

int main(int argc, char *argv[])
{
    // A system language other than Chinese, so that the first-run rule picks English.
    qputenv("LC_ALL", "en_US.UTF-8");
    // LANGUAGE can list languages ahead of LC_ALL's, so it is removed to leave US English in
    // control.
    qunsetenv("LANGUAGE");
    // The environment is set before the application exists, so the system locale is read from it.
    QApplication app(argc, argv);
    // All test functions run against this single application instance.
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
