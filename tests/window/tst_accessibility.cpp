// The main window as a screen reader and a keyboard user meet it: every interactive widget
// of the five tabs has a name of its own in both languages (not empty, not its value, not
// its group box's title, not shared within its tab), the tables speak their rows, Ctrl+Tab lands on each tab's first
// field, the channel actions open from the keyboard, dialogs give the focus back, and a
// transfer sends its progress and outcome as accessibility events.
#include "window/documentediting.h"
#include "window/mainwindow.h"
#include "editors/channelbulkcommands.h"
#include "editors/channeltableactions.h"
#include "link/transferengine.h"
#include "dialogs/transferprogressdialog.h"
#include "dialogs/transferannouncer.h"
#include "dialogs/transferdisplay.h"
#include "link/transferoutcome.h"

#include "guitestsupport.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QElapsedTimer>
#include <QtTest>
#include <memory>

namespace {
// Roles of widgets a user operates; each needs a name of its own.
bool isInteractive(QAccessible::Role role)
{
    // Only these roles count as operable; every other role (labels, group boxes, cells, plain
    // containers) returns false and is left out of the name checks. A table, list or tree counts
    // as one widget.
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Table:
    case QAccessible::List:
    case QAccessible::Tree:
        return true;
    default:
        return false;
    }
}

// A text counts as Chinese when any of its UTF-16 code units is at or above 0x2E80. So an English
// description with an en dash (U+2013), as in "136–174", still passes, and an empty text returns
// false.
bool hasChinese(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x2E80)
            return true;
    }
    return false;
}

// What a walk over one tab finds: interactive interfaces, each once.
void collect(QAccessibleInterface *iface, QList<QAccessibleInterface *> &found)
{
    // An invisible interface is skipped along with its whole subtree. This is why the caller makes
    // each tab current before walking it. A null child is tolerated.
    if (!iface || iface->state().invisible)
        return;
    // The contains check stops an interface reached twice from being listed twice. Otherwise the
    // caller would report it as sharing a name with itself.
    if (isInteractive(iface->role()) && !found.contains(iface))
        found << iface;
    // Table cells, list items and a combo box's popup list are read through their owner.
    if (iface->role() == QAccessible::Table || iface->role() == QAccessible::ComboBox
        || iface->role() == QAccessible::List)
        return;
    // Every other role is walked depth first, so fields inside group boxes and nested containers
    // are found too.
    for (int i = 0; i < iface->childCount(); ++i)
        collect(iface->child(i), found);
}

// The title of the group box around a widget; Qt names an unlabelled field after it.
QString groupTitle(QAccessibleInterface *iface)
{
    // Walks through every ancestor, not just the direct parent, so a field nested in layouts still
    // finds the nearest enclosing Grouping.
    for (QAccessibleInterface *p = iface->parent(); p; p = p->parent()) {
        if (p->role() == QAccessible::Grouping)
            return p->text(QAccessible::Name).trimmed();
    }
    // With no group box around the field, the title is empty. The caller only compares it after
    // ruling out an empty name, so an empty title never matches.
    return QString();
}

QString describe(QAccessibleInterface *iface)
{
    // Builds one line of a failure report: object name, then the accessible name in quotes, then
    // the value in parentheses. A null object gives an empty object name.
    return QStringLiteral("%1 '%2' (%3)")
        .arg(iface->object() ? iface->object()->objectName() : QString(), iface->text(QAccessible::Name),
             iface->text(QAccessible::Value));
}

QString cellName(QTableWidget *table, int row, int column)
{
    // The name is read through the table's accessibility interface, as a screen reader hears it,
    // not from the item's text.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(table);
    QAccessibleInterface *cell = iface && iface->tableInterface() ? iface->tableInterface()->cellAt(row, column)
                                                                 : nullptr;
    // A missing interface, table interface or cell gives the marker "<no cell>". The comparison
    // then fails with that text instead of dereferencing null.
    return cell ? cell->text(QAccessible::Name) : QStringLiteral("<no cell>");
}

// The events a transfer announces, caught where they would go to a screen reader (Qt's
// offscreen platform has no accessibility bridge, so they are taken before it).
struct Event
{
    QObject *object;
    QAccessible::Event type;
    // Filled only for ValueChanged events; it stays an invalid QVariant for every other type.
    QVariant value;
};

// Records events only while it exists. Construct it after the window and before emitting the
// signals under test.
class EventRecorder
{
public:
    EventRecorder()
    {
        // The sink captures this, so events land in this object's list until the destructor resets
        // the sink to nullptr.
        TransferAnnouncer::setEventSink([this](QAccessibleEvent *event) {
            QVariant value;
            // The static_cast depends on the type check above: only ValueChanged events are read
            // as value-change events.
            if (event->type() == QAccessible::ValueChanged)
                value = static_cast<QAccessibleValueChangeEvent *>(event)->value();
            // Only the object, type and value are copied out; the event object itself is not kept.
            events.append({event->object(), event->type(), value});
        });
    }
    ~EventRecorder() { TransferAnnouncer::setEventSink(nullptr); }
    // A linear search for any event of that type on that object; neither order nor count is
    // checked.
    bool has(QObject *object, QAccessible::Event type) const
    {
        for (const Event &e : events) {
            if (e.object == object && e.type == type)
                return true;
        }
        return false;
    }
    // Public so a test can clear it between phases or scan the recorded values itself, as
    // transfersAnnounceThemselves does.
    QList<Event> events;
};

template <typename T>
T *find(const QWidget &window, const char *name)
{
    // Looks up the object name among all descendants. The result is nullptr when no descendant has
    // that name and type, and callers dereference it unchecked.
    return window.findChild<T *>(QString::fromLatin1(name));
}
} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

    std::unique_ptr<WorkFolder> m_folder;

    std::unique_ptr<MainWindow> openWindow(const char *language)
    {
        // The settings are written before the window is built, so every test starts from the same
        // settings with only the language varying.
        m_folder->writeSettings(writtenSettings(language, "480317", 1));
        auto window = std::make_unique<MainWindow>();
        window->show();
        // Activation gives keyboard events and focus a target; the keyboard tests also wait until
        // the window is active.
        QApplication::setActiveWindow(window.get());
        return window;
    }

private slots:
    void initTestCase()
    {
        m_folder = std::make_unique<WorkFolder>();
        // A failure in initTestCase stops the whole run, since no test could work without the
        // folder.
        QVERIFY(m_folder->isReady());
    }

    void everyWidgetHasItsOwnName_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::newRow("Chinese") << QByteArray("CHINESE");
        QTest::newRow("English") << QByteArray("ENGLISH");
    }

    void everyWidgetHasItsOwnName()
    {
        QFETCH(QByteArray, language);
        // Only the untranslated check depends on the language; Chinese names may still contain
        // Latin letters and digits.
        const bool english = language == "ENGLISH";
        ModalAnswerer answerer;
        auto window = openWindow(language.constData());
        auto *tabs = find<QTabWidget>(*window, "tabWidget");
        // Exactly five tabs are expected; the first-field list in ctrlTabLandsOnTheFirstField
        // relies on the same count.
        QCOMPARE(tabs->count(), 5);

        QStringList problems;
        for (int t = 0; t < tabs->count(); ++t) {
            // The tab must be current before the walk, or its page would be invisible and collect
            // would skip all of it.
            tabs->setCurrentIndex(t);
            QWidget *page = tabs->widget(t);
            QList<QAccessibleInterface *> found;
            collect(QAccessible::queryAccessibleInterface(page), found);
            // Widgets a keyboard reaches that the walk does not (the tables' cell editors).
            for (QWidget *w : page->findChildren<QWidget *>()) {
                // Keeps widgets reached by Tab that are visible within the page. A widget with a
                // focus proxy is skipped because the proxy takes its focus.
                if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(page) && !w->focusProxy()) {
                    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
                    if (iface && isInteractive(iface->role()) && !found.contains(iface))
                        found << iface;
                }
            }
            // A floor of five widgets per tab makes a walk that finds nothing fail, naming the
            // tab, instead of passing every check with no widgets.
            QVERIFY2(found.size() >= 5, qPrintable(tabs->tabText(t)));

            QHash<QString, QStringList> byName;
            for (QAccessibleInterface *iface : qAsConst(found)) {
                // Trimmed so that a name of only spaces counts as empty.
                const QString name = iface->text(QAccessible::Name).trimmed();
                // A table has no value of its own; Qt answers its name there.
                const QString value = iface->role() == QAccessible::Table
                    ? QString()
                    : iface->text(QAccessible::Value).trimmed();
                // Only the first of these three problems is reported for a widget. The language
                // and shared-name checks below run regardless.
                if (name.isEmpty())
                    problems << tabs->tabText(t) + QStringLiteral(": no name: ") + describe(iface);
                else if (name == value)
                    problems << tabs->tabText(t) + QStringLiteral(": named by its value: ") + describe(iface);
                else if (name == groupTitle(iface))
                    problems << tabs->tabText(t) + QStringLiteral(": named by its group: ") + describe(iface);
                if (english && (hasChinese(name) || hasChinese(iface->text(QAccessible::Description))))
                    problems << tabs->tabText(t) + QStringLiteral(": untranslated: ") + describe(iface);
                // Nameless widgets are grouped too, so two of them in one tab are also reported as
                // sharing the empty name.
                byName[name] << describe(iface);
            }
            // byName is rebuilt for each tab, so a name is only required to be unique within its
            // tab.
            for (auto it = byName.cbegin(); it != byName.cend(); ++it) {
                if (it.value().size() > 1)
                    problems << tabs->tabText(t) + QStringLiteral(": shared name: ") + it.value().join(QStringLiteral(", "));
            }
        }
        // Problems from every tab are gathered and reported together rather than stopping at the
        // first.
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        window->close();
        clearPendingQuit();
    }

    void namesFollowTheLanguageSwitch()
    {
        ModalAnswerer answerer;
        auto window = openWindow("CHINESE");
        auto *receive = find<QLineEdit>(*window, "recFrqlineEdit");
        QCOMPARE(receive->accessibleName(), QStringLiteral("接收频率"));
        // In Chinese only the frequency range of the description is checked; in English the whole
        // description is compared below.
        QVERIFY(receive->accessibleDescription().contains(QStringLiteral("136–174")));
        // Calls the English menu slot by name through the meta-object system. The checks after it
        // show that the same widget's name and description change without reopening the window.
        QMetaObject::invokeMethod(window.get(), "on_action_E_triggered");
        QCOMPARE(receive->accessibleName(), QStringLiteral("RX Freq"));
        QCOMPARE(receive->accessibleDescription(), QStringLiteral("MHz, 136–174 or 400–480, on the 5 or 6.25 kHz grid"));
        QCOMPARE(find<QWidget>(*window, "AbandEndlineEdit")->accessibleName(), QStringLiteral("Band A end"));
        // Row names follow the language too; row 3 holds no channel in these settings.
        QCOMPARE(cellName(find<QTableWidget>(*window, "chMsgtableWidget"), 3, 1), QStringLiteral("Channel 3: empty"));
        QMetaObject::invokeMethod(window.get(), "on_action_C_triggered");
        QCOMPARE(receive->accessibleName(), QStringLiteral("接收频率"));
        window->close();
        clearPendingQuit();
    }

    void tableRowsSpeak()
    {
        ModalAnswerer answerer;
        auto window = openWindow("ENGLISH");
        auto *channels = find<QTableWidget>(*window, "chMsgtableWidget");
        channels->selectRow(5);
        // Row 5 is selected first so the detail editor shows that channel, and the click creates
        // it there.
        find<QCheckBox>(*window, "OCchcheckBox")->click(); // creates channel 5
        auto *receive = find<QLineEdit>(*window, "recFrqlineEdit");
        receive->setText(QStringLiteral("145.5"));
        // setText clears the modified flag, so it is set again before editingFinished is emitted,
        // as after real typing.
        receive->setModified(true);
        emit receive->editingFinished();
        find<QLineEdit>(*window, "chNamelineEdit")->setText(QStringLiteral("RPT2"));
        // Every column of the row gives the same name, so a reader hears the whole row from any
        // cell. The frequency 145.5 is spoken as "145.50000 MHz", with five decimals.
        for (int column = 0; column < 3; ++column)
            QCOMPARE(cellName(channels, 5, column), QStringLiteral("Channel 5: 145.50000 MHz, RPT2"));
        QCOMPARE(cellName(channels, 6, 1), QStringLiteral("Channel 6: empty"));
        // The table's own name is separate from the names of its rows.
        QCOMPARE(QAccessible::queryAccessibleInterface(channels)->text(QAccessible::Name), QStringLiteral("Channels"));

        // Deleting the channel empties the row, and the row says so.
        find<QAbstractButton>(*window, "delChanpushButton")->click();
        // Deleting leaves the row in place and only empties it, so row 5 still exists and now
        // reads as empty.
        QCOMPARE(cellName(channels, 5, 1), QStringLiteral("Channel 5: empty"));

        auto *fm = find<QTableWidget>(*window, "radiotableWidget");
        // The FM table's editors are cell widgets. Row 3 is FM channel 2 and row 4 is FM channel
        // 3, while row 1 reads "FullFreq". The FM frequency is spoken as typed, "98.5 MHz", not
        // padded to five decimals.
        qobject_cast<QLineEdit *>(fm->cellWidget(3, 1))->setText(QStringLiteral("98.5"));
        qobject_cast<QLineEdit *>(fm->cellWidget(4, 1))->clear();
        QCOMPARE(cellName(fm, 3, 1), QStringLiteral("FM channel 2: 98.5 MHz"));
        QCOMPARE(cellName(fm, 4, 0), QStringLiteral("FM channel 3: empty"));
        QCOMPARE(cellName(fm, 1, 1), QStringLiteral("FullFreq: 87.50 MHz"));
        auto *dial = find<QTableWidget>(*window, "autoCalltableWidget");
        qobject_cast<QLineEdit *>(dial->cellWidget(2, 1))->setText(QStringLiteral("12*#"));
        QCOMPARE(cellName(dial, 2, 1), QStringLiteral("Auto-dial memory 2: 12*#"));
        // The editor widget's own name leaves out the value that the cell's name adds.
        QCOMPARE(dial->cellWidget(2, 1)->accessibleName(), QStringLiteral("Auto-dial memory 2"));
        window->close();
        clearPendingQuit();
    }

    void ctrlTabLandsOnTheFirstField()
    {
        ModalAnswerer answerer;
        auto window = openWindow("ENGLISH");
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto *tabs = find<QTabWidget>(*window, "tabWidget");
        // The first field of each tab, indexed by tab.
        const QStringList firstFields = {QStringLiteral("modelcomboBox"), QStringLiteral("chMsgtableWidget"),
                                         QStringLiteral("bootMsglineEdit"), QStringLiteral("PPTIDstaCodelineEdit"),
                                         QStringLiteral("raidoBanRcvcheckBox")};
        // The window opens on tab 1, the channel tab, and focus starts inside one of its fields.
        find<QLineEdit>(*window, "chNamelineEdit")->setFocus();
        for (int step = 1; step <= 5; ++step) {
            // Worked through: steps 1 to 5 give tabs 2, 3, 4, 0 and 1, wrapping after the last
            // tab.
            const int expected = (1 + step) % 5; // the window opens on the channel tab
            // The key goes to whichever widget holds the focus, so the shortcut must work from
            // inside any field.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
            QCOMPARE(tabs->currentIndex(), expected);
            QVERIFY(QApplication::focusWidget());
            QCOMPARE(QApplication::focusWidget()->objectName(), firstFields.at(expected));
        }
        // After five steps tab 1 is current again. Ctrl+Shift+Tab arrives as Key_Backtab with
        // Shift, and goes back one tab to 0.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(QApplication::focusWidget()->objectName(), firstFields.at(0));
        window->close();
        clearPendingQuit();
    }

    void channelActionsFromTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // Both standard keys that open a context menu are tried.
        QTest::newRow("menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }

    void channelActionsFromTheKeyboard()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        ModalAnswerer answerer;
        auto window = openWindow("ENGLISH");
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto *channels = find<QTableWidget>(*window, "chMsgtableWidget");
        channels->setFocus();
        channels->selectRow(4);

        // The menu shows the buttons' actions; "Next" is chosen with the keyboard.
        QStringList seen;
        // The popup is answered from a timer so the test can act while it is up, even if opening
        // it blocks inside the key click.
        QTimer chooser;
        chooser.setInterval(10);
        connect(&chooser, &QTimer::timeout, [&seen, &chooser] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // The timer stops at the first popup it finds, so only one menu is read and answered.
            chooser.stop();
            for (QAction *action : menu->actions()) {
                if (!action->isSeparator())
                    seen << action->text();
                // Marks "Next" as active and keeps collecting texts; Return then triggers it.
                if (action->text() == QStringLiteral("Next"))
                    menu->setActiveAction(action);
            }
            QTest::keyClick(menu, Qt::Key_Return);
        });
        chooser.start();
        QTest::keyClick(channels, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // The five button actions come first, in this order.
        QCOMPARE(seen.mid(0, 5), (QStringList{QStringLiteral("Channel On/Off"), QStringLiteral("Previous"),
                                              QStringLiteral("Next"), QStringLiteral("Insert"), QStringLiteral("Delete")}));
        // The channel clipboard, moves and sorts follow in the same menu, then editing and
        // filling many channels.
        QStringList editing;
        // Separators are skipped here as they were when reading the menu, so the two lists compare
        // by text alone.
        for (QAction *action : window->documentEditing()->channelActions()->menuActions()
                                   + window->documentEditing()->bulkCommands()->menuActions()) {
            if (!action->isSeparator())
                editing << action->text();
        }
        QCOMPARE(seen.mid(5), editing);
        // Row 4 was selected, so "Next" moved the selection to row 5.
        QCOMPARE(channels->currentRow(), 5);
        window->close();
        clearPendingQuit();
    }

    void enterOnAnEmptyRowCreatesTheChannel()
    {
        ModalAnswerer answerer;
        auto window = openWindow("ENGLISH");
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto *channels = find<QTableWidget>(*window, "chMsgtableWidget");
        channels->setFocus();
        channels->selectRow(9);
        // Row 9 starts empty in these settings.
        QCOMPARE(cellName(channels, 9, 1), QStringLiteral("Channel 9: empty"));
        QTest::keyClick(channels, Qt::Key_Return);
        QVERIFY(find<QCheckBox>(*window, "OCchcheckBox")->isChecked());
        QCOMPARE(QApplication::focusWidget(), find<QWidget>(*window, "recFrqlineEdit"));
        // Only the start of the new channel's frequency is checked: its name must begin "Channel
        // 9: 136.".
        QVERIFY(cellName(channels, 9, 1).startsWith(QStringLiteral("Channel 9: 136.")));
        window->close();
        clearPendingQuit();
    }

    void cellEditorsFollowUpAndDown()
    {
        ModalAnswerer answerer;
        auto window = openWindow("ENGLISH");
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto *tabs = find<QTabWidget>(*window, "tabWidget");
        // Tab 4 holds the FM table.
        tabs->setCurrentIndex(4);
        auto *fm = find<QTableWidget>(*window, "radiotableWidget");
        fm->cellWidget(2, 1)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), fm->cellWidget(3, 1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), fm->cellWidget(1, 1));
        // Up from row 1 stays on row 1, so row 1's editor is the top of that column.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up); // stays on the first cell
        QCOMPARE(QApplication::focusWidget(), fm->cellWidget(1, 1));
        // Tab goes from cell to cell.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), fm->cellWidget(2, 1));
        window->close();
        clearPendingQuit();
    }

    void messageBoxesGiveTheFocusBack()
    {
        // No ModalAnswerer here: the timer below answers the box itself.
        auto window = openWindow("ENGLISH");
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto *name = find<QLineEdit>(*window, "chNamelineEdit");
        name->setFocus();
        // While the box is up it holds the focus; Ok closes it.
        // The timer polls without waiting inside its slot: a nested wait would let the next
        // tick run the slot again while the first is still inside it.
        bool boxHadFocus = false;
        QElapsedTimer waited;
        waited.start();
        QTimer answer;
        answer.setInterval(10);
        connect(&answer, &QTimer::timeout, [&boxHadFocus, &answer, &waited] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            const bool active = box->isActiveWindow();
            // Waits for the box to become active, for up to 20 seconds. After that it closes the
            // box anyway with boxHadFocus false, so the test fails instead of hanging.
            if (!active && waited.elapsed() < 20000)
                return; // not yet activated: look again at the next tick
            answer.stop();
            QWidget *focus = QApplication::focusWidget();
            // The focus must sit inside the box's own window, not merely be somewhere in the
            // application.
            boxHadFocus = active && focus && focus->window() == box;
            box->accept();
        });
        answer.start();
        // Blocks in the box's own event loop, where the timer keeps running, until accept closes
        // it.
        QMessageBox::warning(window.get(), QStringLiteral("Title"), QStringLiteral("Text"));
        QVERIFY(boxHadFocus);
        // The window is activated again through the platform, which delivers that after the
        // box has closed: the focus is back once the activation has been handled.
        QTRY_COMPARE(QApplication::focusWidget(), name);
        window->close();
        clearPendingQuit();
    }

    void focusGoesToTheChannelsAfterARead()
    {
        ModalAnswerer answerer;
        auto window = openWindow("ENGLISH");
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // The message sink is replaced with one that does nothing, so the finished transfer's
        // reports are dropped.
        window->transferDisplay()->setMessageSink([](QWidget *, const TransferMessage &) {});
        // Starts from tab 2, away from the channel tab, so moving the focus to the table is
        // visible.
        find<QTabWidget>(*window, "tabWidget")->setCurrentIndex(2);
        TransferResult result;
        // Only the kind is set; the outcome keeps its default, and the expected focus move shows
        // the read counts as successful.
        result.kind = TransferKind::Read;
        // The engine's signal is emitted directly, so no device is involved.
        emit window->engine().finished(result);
        QCOMPARE(QApplication::focusWidget(), find<QWidget>(*window, "chMsgtableWidget"));

        // A failed read leaves the focus where it was.
        find<QTabWidget>(*window, "tabWidget")->setCurrentIndex(2);
        // Captured after switching tabs, so the comparison sees the focus as it stood just before
        // the failed read.
        QWidget *before = QApplication::focusWidget();
        result.outcome = TransferOutcome::TimeOut;
        emit window->engine().finished(result);
        QCOMPARE(QApplication::focusWidget(), before);
        window->close();
        clearPendingQuit();
    }

    void transfersAnnounceThemselves()
    {
        ModalAnswerer answerer;
        auto window = openWindow("ENGLISH");
        window->transferDisplay()->setMessageSink([](QWidget *, const TransferMessage &) {});
        QWidget *dialog = window->transferDisplay()->progressDialog();
        auto *bar = dialog->findChild<QProgressBar *>(QStringLiteral("ProgressBar"));
        auto *status = dialog->findChild<QLabel *>(QStringLiteral("optinglabel"));
        QVERIFY(bar && status);

        EventRecorder recorder;
        TransferEngine &engine = window->engine();
        // A total of 20 is given, which the percentage below is computed from.
        emit engine.started(TransferKind::Read, 20);
        QVERIFY(dialog->isVisible());
        QCOMPARE(bar->accessibleName(), QStringLiteral("Read progress"));
        emit engine.phaseChanged(TransferPhase::FindingDevices);
        QCOMPARE(status->accessibleName(), QStringLiteral("Transfer status: Finding devices....."));
        QVERIFY(recorder.has(status, QAccessible::NameChanged));
        QVERIFY(recorder.has(status, QAccessible::Alert));
        emit engine.progressChanged(5);
        // Worked through: 5 of 20 is 25%, appended to the phase text.
        QCOMPARE(bar->accessibleDescription(), QStringLiteral("Finding devices....., 25%"));
        bool valueSeen = false;
        for (const Event &e : recorder.events)
            valueSeen |= e.object == bar && e.type == QAccessible::ValueChanged && e.value.toInt() == 5;
        QVERIFY(valueSeen);

        // Cleared so the checks after the finish only see events that the finish produced.
        recorder.events.clear();
        TransferResult result;
        result.kind = TransferKind::Read;
        emit engine.finished(result);
        QCOMPARE(status->accessibleName(), QStringLiteral("Transfer status: Read and write data has been completed!"));
        QVERIFY(recorder.has(status, QAccessible::Alert));
        // The progress dialog is hidden once the transfer finishes.
        QVERIFY(!dialog->isVisible());
        window->close();
        clearPendingQuit();
    }
};

// QTEST_MAIN creates the QApplication and runs every private slot in order.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
