// Undo and redo on the real window through the actions and keys a user triggers: every kind
// of change is one step, undo gives back the image exactly (Save As bytes) and shows where
// the change was made; captures never change what a save writes; the title's unsaved mark;
// the unsaved-changes question before New, Open, Read and Quit.
#include "editingtestsupport.h"

#include <QMessageBox>

namespace {
// The edit kinds the data-driven tests run, one row each; applyEdit must know every name here, and
// undoStepsSayWhatTheyUndo_data checks that its own table has the same number of entries.
const char *const kEditKinds[] = {
    "receive frequency", "name", "power by keyboard", "scan check box", "channel created by double-click",
    "channel closed", "insert", "delete", "settings combo", "DTMF code", "FM memory", "band limits", "CSV import",
};

// The tab whose page holds the widget.
int tabOf(const EditingFixture &f, QWidget *widget)
{
    // Walks up from the widget through its parents until one of them is a page of the tab widget,
    // so a field nested in group boxes on the third page still gives 2.
    auto *tabs = f.w<QTabWidget>("tabWidget");
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (tabs->indexOf(w) >= 0)
            return tabs->indexOf(w);
    }
    // No ancestor is a page, as for a widget outside the tab widget.
    return -1;
}

QLineEdit *cellEdit(QTableWidget *table, int row)
{
    // Column 1 of the FM table holds a line edit as cell widget; qobject_cast gives null if that
    // cell holds none or a widget of another kind.
    return qobject_cast<QLineEdit *>(table->cellWidget(row, 1));
}

// Makes one change of the given kind as a user does; returns the tab and row it happened at
// (row -1 when the place has no row).
EditPlace applyEdit(EditingFixture &f, const QString &kind)
{
    auto *tabs = f.w<QTabWidget>("tabWidget");
    // Most kinds happen on the page that holds the channel table, so its index is looked up once
    // here.
    const int channelTab = tabOf(f, f.table());
    if (kind == QLatin1String("receive frequency")) {
        // Selecting the row first makes the detail fields show channel 2, so the typed frequency
        // goes to that channel and the returned row matches.
        f.selectRow(2);
        f.type("recFrqlineEdit", QStringLiteral("146.52"));
        return {channelTab, 2};
    }
    if (kind == QLatin1String("name")) {
        f.selectRow(1);
        f.type("chNamelineEdit", QStringLiteral("NEW1"));
        return {channelTab, 1};
    }
    if (kind == QLatin1String("power by keyboard")) {
        f.selectRow(5);
        auto *combo = f.w<QComboBox>("emiPowcomboBox");
        combo->setFocus();
        // Up when the current index is above 0, otherwise Down, so the key moves to a neighbouring
        // entry and makes a real change: index 0 goes to 1, index 3 goes to 2.
        f.key(combo, combo->currentIndex() > 0 ? Qt::Key_Up : Qt::Key_Down);
        return {channelTab, 5};
    }
    if (kind == QLatin1String("scan check box")) {
        f.selectRow(5);
        f.w<QCheckBox>("scancheckBox")->click();
        f.idle();
        return {channelTab, 5};
    }
    if (kind == QLatin1String("channel created by double-click")) {
        // Row 20 is scrolled into view so its cell has a rectangle on screen; a single click then
        // a double-click at its centre creates the channel there.
        f.table()->scrollTo(f.table()->model()->index(20, 1));
        const QPoint at = f.table()->visualRect(f.table()->model()->index(20, 1)).center();
        QTest::mouseClick(f.table()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(f.table()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        f.idle();
        return {channelTab, 20};
    }
    if (kind == QLatin1String("channel closed")) {
        f.selectRow(2);
        f.w<QCheckBox>("OCchcheckBox")->click();
        f.idle();
        return {channelTab, 2};
    }
    if (kind == QLatin1String("insert") || kind == QLatin1String("delete")) {
        f.selectRow(1);
        // One branch serves both buttons; with row 1 selected, insert reports row 2 and delete
        // reports row 1 as the place undo must show.
        f.w<QPushButton>(kind == QLatin1String("insert") ? "insertChanpushButton" : "delChanpushButton")->click();
        f.idle();
        return {channelTab, kind == QLatin1String("insert") ? 2 : 1};
    }
    if (kind == QLatin1String("settings combo")) {
        auto *combo = f.w<QComboBox>("SQclasscomboBox");
        // The combo's own tab is made current before it takes focus and gets the key; a combo on a
        // hidden page would not take focus.
        tabs->setCurrentIndex(tabOf(f, combo));
        combo->setFocus();
        f.key(combo, combo->currentIndex() > 0 ? Qt::Key_Up : Qt::Key_Down);
        // A settings field has no row, so -1 tells undoRestoresTheImageExactly to check the tab
        // only.
        return {tabOf(f, combo), -1};
    }
    if (kind == QLatin1String("DTMF code")) {
        auto *edit = f.w<QLineEdit>("IDcodelineEdit");
        tabs->setCurrentIndex(tabOf(f, edit));
        f.type("IDcodelineEdit", QStringLiteral("555"));
        return {tabOf(f, edit), -1};
    }
    if (kind == QLatin1String("FM memory")) {
        auto *fm = f.w<QTableWidget>("radiotableWidget");
        tabs->setCurrentIndex(tabOf(f, fm));
        // Types into the FM table's line edit in row 3, which is also the row reported.
        f.typeInto(cellEdit(fm, 3), QStringLiteral("101.1"));
        return {tabOf(f, fm), 3};
    }
    if (kind == QLatin1String("band limits")) {
        auto *button = f.w<QPushButton>("changFrqpushButton");
        tabs->setCurrentIndex(tabOf(f, button));
        button->click();
        f.idle(); // as the password dialog lets the event loop run
        // Types the end of band A into the field the button made available, then confirms it with
        // the sure button.
        f.type("AbandEndlineEdit", QStringLiteral("175"));
        f.w<QPushButton>("sureFrqpushButton")->click();
        f.idle();
        return {tabOf(f, button), -1};
    }
    if (kind == QLatin1String("CSV import")) {
        // A header and one data row for location 3, written next to the fixture's files.
        QFile csv(f.path(QStringLiteral("import.csv")));
        if (csv.open(QIODevice::WriteOnly))
            csv.write("Location,Name,Frequency\r\n3,IMP3,145.5\r\n");
        csv.close();
        // Hands the window the file's path through csvAnswer before the import action is
        // triggered.
        f.window->csvAnswer = f.path(QStringLiteral("import.csv"));
        f.action("actionImportChannels")->trigger();
        f.idle();
        // The place is whichever tab is current after the import, with no row.
        return {tabs->currentIndex(), -1};
    }
    // An unknown name aborts the run, so a misspelt kind fails loudly instead of passing with no
    // change; the return only satisfies the compiler.
    qFatal("unknown edit kind");
    return {};
}
} // namespace

class TestUndoHistory : public QObject
{
    Q_OBJECT

private slots:
    // One row per entry of kEditKinds, named by the kind itself.
    void undoRestoresTheImageExactly_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : kEditKinds)
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }

    // Saves the image, makes one change, saves again, then undoes and redoes, comparing whole Save
    // As bytes each time; the undone save must equal the first byte for byte and the redone save
    // the second.
    void undoRestoresTheImageExactly()
    {
        QFETCH(QString, kind);
        EditingFixture f;
        auto *tabs = f.w<QTabWidget>("tabWidget");
        const QByteArray before = f.saveAs(QStringLiteral("before.ini"));
        QVERIFY(!before.isEmpty());
        const EditPlace place = applyEdit(f, kind);
        QVERIFY(f.window->isWindowModified());
        const QByteArray after = f.saveAs(QStringLiteral("after.ini"));
        QVERIFY(after != before);
        // Exactly one step, even for kinds that touch several widgets, such as band limits with
        // its button, field and confirmation.
        QCOMPARE(f.editing().history()->stack()->count(), 1);

        // Somewhere else first, so that undo has to show the place.
        tabs->setCurrentIndex(place.tab == 0 ? 4 : 0);
        f.action("actionUndo")->trigger();
        QCOMPARE(f.saveAs(QStringLiteral("undone.ini")), before);
        // Undo brings back the page of the change, moved away from just before.
        QCOMPARE(tabs->currentIndex(), place.tab);
        // The row is checked only for places on the channel table's page; FM rows and places with
        // row -1 are not compared.
        if (place.row >= 0 && place.tab == tabOf(f, f.table()))
            QCOMPARE(f.table()->currentRow(), place.row);

        f.action("actionRedo")->trigger();
        QCOMPARE(f.saveAs(QStringLiteral("redone.ini")), after);
    }

    // The Edit menu says which step Undo and Redo take back or make again, in the language
    // shown, the same step after a language switch.
    void undoStepsSayWhatTheyUndo_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("english");
        const char *const names[][3] = {
            {"receive frequency", "信道 2 接收频率", "Channel 2 Receive Frequency"},
            {"name", "信道 1 信道名称", "Channel 1 Name"},
            {"power by keyboard", "信道 5 发射功率", "Channel 5 Power"},
            {"scan check box", "信道 5 扫描", "Channel 5 Scan"},
            {"channel created by double-click", "新建信道 20", "New Channel 20"},
            {"channel closed", "清除信道 2", "Clear Channel 2"},
            {"insert", "插入信道 1", "Insert Channel 1"},
            {"delete", "删除信道 1", "Delete Channel 1"},
            {"settings combo", "静躁等级", "Squelch"},
            {"DTMF code", "ID 码", "ID Code"},
            {"FM memory", "收音机信道 2", "FM channel 2"},
            {"band limits", "Band A 结束", "Band A end"},
            {"CSV import", "导入信道", "Import Channels"},
        };
        // Keeps this table and kEditKinds the same length, so a new kind without its step names
        // fails here.
        QCOMPARE(std::size(names), std::size(kEditKinds));
        for (const auto &row : names)
            QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromUtf8(row[1]) << QString::fromUtf8(row[2]);
    }

    void undoStepsSayWhatTheyUndo()
    {
        QFETCH(QString, kind);
        QFETCH(QString, chinese);
        QFETCH(QString, english);
        EditingFixture f;
        QAction *undo = f.action("actionUndo");
        QAction *redo = f.action("actionRedo");
        // The fixture starts in Chinese; with nothing to undo the action shows the bare word.
        QCOMPARE(shownText(undo), QStringLiteral("撤销"));
        applyEdit(f, kind);
        QCOMPARE(shownText(undo), QStringLiteral("撤销 ") + chinese);
        QCOMPARE(shownText(redo), QStringLiteral("重做"));
        // action_E switches the interface to English; the same step on the stack now reads in
        // English.
        f.action("action_E")->trigger();
        QCOMPARE(shownText(undo), QStringLiteral("Undo ") + english);
        // After undo the step moves over to Redo and Undo has nothing left to name.
        undo->trigger();
        QCOMPARE(shownText(redo), QStringLiteral("Redo ") + english);
        QCOMPARE(shownText(undo), QStringLiteral("Undo"));
        // The actions keep their object names, keys and mnemonics.
        QCOMPARE(redo->text(), QStringLiteral("&Redo ") + english);
        QCOMPARE(undo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
        f.action("action_C")->trigger();
        // In Chinese the mnemonic sits in a trailing "(&R)" after the step name, not in front of
        // it.
        QCOMPARE(redo->text(), QStringLiteral("重做 ") + chinese + QStringLiteral("(&R)"));
    }

    // The steps the issue of this feature names, word for word.
    void clearChannelsAndAReceiveFrequencyInTheEditMenu()
    {
        EditingFixture f;
        QAction *undo = f.action("actionUndo");
        QAction *redo = f.action("actionRedo");
        f.selectRow(5);
        // Rows 5 and 6 selected together and cleared with Delete make a single step, named by the
        // range with an en dash.
        f.ctrlSelectRow(6);
        f.key(f.table(), Qt::Key_Delete);
        QCOMPARE(shownText(undo), QStringLiteral("撤销 清除信道 5–6"));
        f.selectRow(12);
        f.type("recFrqlineEdit", QStringLiteral("145.5"));
        // Undo takes back only the later frequency entry, so the clearing of 5–6 stays the next
        // step to undo.
        undo->trigger();
        QCOMPARE(shownText(redo), QStringLiteral("重做 信道 12 接收频率"));
        QCOMPARE(shownText(undo), QStringLiteral("撤销 清除信道 5–6"));
        f.action("action_E")->trigger();
        QCOMPARE(shownText(redo), QStringLiteral("Redo Channel 12 Receive Frequency"));
        QCOMPARE(shownText(undo), QStringLiteral("Undo Clear Channels 5–6"));
    }

    void capturesNeverChangeWhatIsSaved()
    {
        // The same edits with and without the history give the same bytes.
        QByteArray saved[2];
        // Two fresh fixtures, history disabled in the first pass (0) and enabled in the second
        // (1), run the same edits in the same order.
        for (int withHistory = 0; withHistory < 2; ++withHistory) {
            EditingFixture f;
            f.editing().history()->setEnabled(withHistory == 1);
            for (const char *kind : {"name", "power by keyboard", "channel created by double-click", "settings combo",
                                     "FM memory", "DTMF code", "insert"})
                applyEdit(f, QString::fromLatin1(kind));
            // An FM entry left unfinished in its field is saved as shown.
            auto *fm = f.w<QTableWidget>("radiotableWidget");
            // FM row 4 gets typing that is never finished; both saves must contain it.
            cellEdit(fm, 4)->setFocus();
            QTest::keyClicks(cellEdit(fm, 4), QStringLiteral("99.95"));
            saved[withHistory] = f.saveAs(QStringLiteral("script.ini"));
        }
        // Rules out two empty saves comparing equal.
        QVERIFY(!saved[0].isEmpty());
        QCOMPARE(saved[1], saved[0]);
    }

    void keysUndoTheImageOnceAnEntryIsFinished()
    {
        EditingFixture f;
        const QByteArray before = f.saveAs(QStringLiteral("before.ini"));
        f.selectRow(2);
        f.type("recFrqlineEdit", QStringLiteral("147.0"));
        auto *edit = f.w<QLineEdit>("recFrqlineEdit");
        // Focus stays in the field after the finished entry, so the following keys go to the field
        // first.
        QCOMPARE(QApplication::focusWidget(), edit);
        // Typing not yet finished: Ctrl+Z undoes the typing in the field only.
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("5"));
        QCOMPARE(edit->text(), QStringLiteral("5"));
        f.key(edit, Qt::Key_Z, Qt::ControlModifier);
        // The field's own undo gives back "147.00000", the text the field showed once the entry
        // was finished, not the typed "147.0"; the history keeps its one step.
        QCOMPARE(edit->text(), QStringLiteral("147.00000"));
        QCOMPARE(f.editing().history()->stack()->index(), 1);
        // Nothing left to undo in the field: Ctrl+Z undoes the finished entry.
        f.key(edit, Qt::Key_Z, Qt::ControlModifier);
        // With no typing left to undo in the field, the same keys take back the finished entry and
        // the image matches the first save.
        QCOMPARE(f.editing().history()->stack()->index(), 0);
        QCOMPARE(f.saveAs(QStringLiteral("undone.ini")), before);
        // A name finished with Return: its field still holds the typing, but Ctrl+Z undoes
        // the entry as a whole.
        f.selectRow(1);
        const QByteArray beforeName = f.saveAs(QStringLiteral("name-before.ini"));
        f.type("chNamelineEdit", QStringLiteral("ZZZ"));
        f.key(f.w<QLineEdit>("chNamelineEdit"), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.saveAs(QStringLiteral("name-undone.ini")), beforeName);
        // Ctrl+Y in the field redoes the name entry as a whole.
        f.key(f.w<QLineEdit>("chNamelineEdit"), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(f.w<QLineEdit>("chNamelineEdit")->text(), QStringLiteral("ZZZ"));
        f.action("actionUndo")->trigger();
        f.action("actionUndo")->trigger();
        // The first undo takes back the name; the second finds nothing left and the index stays at
        // 0.
        QCOMPARE(f.editing().history()->stack()->index(), 0);
        // Redo by both of its keys, from the table.
        f.table()->setFocus();
        f.key(f.table(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(f.editing().history()->stack()->index(), 1);
        f.action("actionUndo")->trigger();
        // Ctrl+Shift+Z is the second redo key and gives the same result as Ctrl+Y.
        f.key(f.table(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.editing().history()->stack()->index(), 1);
    }

    void titleMarksUnsavedChangesAndHistorySurvivesLanguage()
    {
        EditingFixture f;
        // windowTitle returns the title text itself, so the unsaved mark is visible in it; with
        // nothing changed it has no "[*]".
        QCOMPARE(f.window->windowTitle(), QStringLiteral("KQ83_V1.01"));
        QVERIFY(!f.window->isWindowModified());
        const QByteArray before = f.saveAs(QStringLiteral("before.ini"));
        applyEdit(f, QStringLiteral("name"));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("KQ83_V1.01[*]"));
        QVERIFY(f.window->isWindowModified());

        // The language switch keeps the mark and the history.
        f.action("action_E")->trigger();
        // The menu title shows the language switch took place, while the mark and the history
        // stay.
        QCOMPARE(f.w<QMenu>("menu_Edit")->title(), QStringLiteral("&Edit"));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("KQ83_V1.01[*]"));
        f.action("action_C")->trigger();
        QCOMPARE(f.w<QMenu>("menu_Edit")->title(), QStringLiteral("编辑(&E)"));
        f.action("actionUndo")->trigger();
        QCOMPARE(f.saveAs(QStringLiteral("undone.ini")), before);
        // Back at the saved state the title drops "[*]" again, and redo brings it back.
        QCOMPARE(f.window->windowTitle(), QStringLiteral("KQ83_V1.01"));
        // Away from the saved state and back.
        f.action("actionRedo")->trigger();
        QVERIFY(f.window->isWindowModified());
        f.action("actionUndo")->trigger();
        QVERIFY(!f.window->isWindowModified());
        QCOMPARE(f.window->windowTitle(), QStringLiteral("KQ83_V1.01"));
    }

    // Each of the four commands is answered Cancel, Discard, Save, and Save with the save itself
    // cancelled; only the last two differ in saveSucceeds, and Read has a Cancel row only.
    void questionBeforeCommandsThatLoseChanges_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saveSucceeds");
        QTest::addColumn<bool>("goesOn");
        for (const char *command : {"New", "Open", "Quit", "Close"}) {
            const QByteArray name(command);
            QTest::newRow((name + " cancel").constData()) << command << int(DocumentEditing::Answer::Cancel) << false << false;
            QTest::newRow((name + " discard").constData()) << command << int(DocumentEditing::Answer::Discard) << false << true;
            QTest::newRow((name + " save").constData()) << command << int(DocumentEditing::Answer::Save) << true << true;
            QTest::newRow((name + " save cancelled").constData()) << command << int(DocumentEditing::Answer::Save) << false << false;
        }
        QTest::newRow("Read cancel") << "Read" << int(DocumentEditing::Answer::Cancel) << false << false;
    }

    void questionBeforeCommandsThatLoseChanges()
    {
        QFETCH(QString, command);
        QFETCH(int, answer);
        QFETCH(bool, saveSucceeds);
        QFETCH(bool, goesOn);
        EditingFixture f;
        applyEdit(f, QStringLiteral("name"));
        // Counts the questions; each command must ask exactly once.
        int asked = 0;
        f.editing().setQuestionAnswerer([&] {
            ++asked;
            return DocumentEditing::Answer(answer);
        });
        // Only rows whose save succeeds give the window a file name to save to; the others save
        // nowhere, which the rows treat as a cancelled save.
        if (saveSucceeds)
            f.window->saveAnswers = QStringList{f.path(QStringLiteral("saved.ini"))};
        // With SYS_CONFIG.ini removed, Quit and Close show that they went on by writing the
        // settings again.
        f.folder.remove(QStringLiteral("SYS_CONFIG.ini"));

        bool wentOn = false;
        if (command == QLatin1String("New") || command == QLatin1String("Open")) {
            f.window->openAnswers = QStringList{QStringLiteral(KQ83_DEFAULT_IMAGE)};
            f.action(command == QLatin1String("New") ? "action_N" : "action_O")->trigger();
            // The default image has no channels, so an empty name in row 1 means New or Open
            // replaced the edited image.
            wentOn = f.table()->item(1, 1)->text().isEmpty(); // the default image has no channels
        } else if (command == QLatin1String("Quit")) {
            f.action("action_Q")->trigger();
            wentOn = !f.folder.settings().isEmpty();
            clearPendingQuit();
        } else if (command == QLatin1String("Close")) {
            wentOn = f.window->close();
            // close() returning true must agree with the settings having been written.
            QCOMPARE(wentOn, !f.folder.settings().isEmpty());
            clearPendingQuit();
        } else {
            f.action("action_R")->trigger();
            // Read went on when the engine is busy with it.
            wentOn = f.window->engine().isBusy();
        }
        QCOMPARE(asked, 1);
        QCOMPARE(wentOn, goesOn);
        // saved.ini exists exactly in the rows where the save succeeds.
        QCOMPARE(QFile::exists(f.path(QStringLiteral("saved.ini"))), saveSucceeds);
        // A command that stopped must leave the unsaved mark in place.
        if (!goesOn)
            QVERIFY(f.window->isWindowModified());
    }

    void noQuestionWithoutChanges()
    {
        EditingFixture f;
        f.editing().setQuestionAnswerer([] {
            // Any question fails the test, since nothing here counts as a change.
            QTest::qFail("asked although nothing changed", __FILE__, __LINE__);
            return DocumentEditing::Answer::Cancel;
        });
        // Selecting, showing and an entry that changes nothing are no changes.
        f.selectRow(2);
        // Typing back the text the field already holds finishes an entry that changes nothing and
        // adds no step.
        f.type("chNamelineEdit", f.w<QLineEdit>("chNamelineEdit")->text());
        f.action("action_N")->trigger();
        QVERIFY(!f.window->isWindowModified());
        QCOMPARE(f.editing().history()->stack()->count(), 0);
    }

    void theQuestionBox()
    {
        EditingFixture f;
        applyEdit(f, QStringLiteral("name"));
        QString text;
        QStringList buttons;
        // The timer fires while the question box runs its own event loop inside the New action,
        // reads its text and buttons, then cancels it.
        QTimer::singleShot(50, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // Without a modal box the texts stay empty and the comparisons below fail.
            if (!box)
                return;
            text = box->text();
            for (QAbstractButton *b : box->buttons())
                buttons << b->text();
            box->button(QMessageBox::Cancel)->click();
        });
        f.action("action_N")->trigger();
        QCOMPARE(text, QStringLiteral("保存修改吗？"));
        // Sorted so that the comparison does not depend on the order the box lays its buttons out
        // in.
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"不保存(&D)", "保存(&S)", "取消"}));
        // Cancel leaves the changes and the mark in place.
        QVERIFY(f.window->isWindowModified());
    }
};

// QTEST_MAIN creates the application and runs every private slot in order, with the _data slots
// feeding their rows.
QTEST_MAIN(TestUndoHistory)
#include "tst_undohistory.moc"
