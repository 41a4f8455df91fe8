// Edit Selected Channels and Fill Channels on the real window, through their dialogs: the
// bytes Save As writes afterwards are those of the same changes made channel by channel in
// the detail editor, the change is one undo step named after its channels, and undo gives
// back the image exactly. The dialogs for screen readers and the keyboard.
#include "editingtestsupport.h"

#include "editors/channelbulkcommands.h"
#include "image/channelrecord.h"
#include "image/fieldlabels.h"
#include "image/fieldvaluestore.h"

#include <QAccessible>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

namespace {
// The dialog or box of that object name once it shows.
template <typename T>
T *shown(EditingFixture &f, const char *name)
{
    T *found = nullptr;
    const bool appeared = QTest::qWaitFor([&] {
        found = f.window->findChild<T *>(QLatin1String(name));
        return found && found->isVisible();
    });
    return appeared ? found : nullptr;
}

void selectRows(EditingFixture &f, const QList<int> &rows)
{
    f.selectRow(rows.first());
    for (int row : rows.mid(1))
        f.ctrlSelectRow(row);
}

QString nameOf(int n)
{
    return ChannelRecord::fromStore(fieldStore(), n).name;
}

// One change "key=value" of a row: the field of the bulk edit dialog it ticks and sets.
struct Change
{
    QString key;
    QString value;
};
QList<Change> changesOf(const QString &script)
{
    QList<Change> changes;
    for (const QString &part : script.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        changes.append({part.section(QLatin1Char('='), 0, 0), part.section(QLatin1Char('='), 1)});
    return changes;
}

// The tick and the editor of a key in the bulk edit dialog.
QPair<const char *, const char *> bulkField(const QString &key)
{
    static const QHash<QString, QPair<const char *, const char *>> fields{
        {"power", {"powerCheckBox", "powerComboBox"}},         {"narrow", {"bandwidthCheckBox", "bandwidthComboBox"}},
        {"scan", {"scanCheckBox", "scanComboBox"}},            {"busy", {"busyLockoutCheckBox", "busyLockoutComboBox"}},
        {"dtmf", {"dtmfCheckBox", "dtmfComboBox"}},            {"ptt", {"pttIdCheckBox", "pttIdComboBox"}},
        {"rxTone", {"rxToneCheckBox", "rxToneComboBox"}},      {"txTone", {"txToneCheckBox", "txToneComboBox"}},
        {"offset", {"offsetCheckBox", "offsetDirectionComboBox"}}, {"prefix", {"namePrefixCheckBox", "namePrefixLineEdit"}},
    };
    return fields.value(key);
}

// Sets the changes in the open bulk edit dialog, each field ticked as the user ticks it.
void fillBulkDialog(QDialog *dialog, const QList<Change> &changes)
{
    for (const Change &change : changes) {
        const auto field = bulkField(change.key);
        auto *tick = dialog->findChild<QCheckBox *>(QLatin1String(field.first));
        QVERIFY2(tick, field.first);
        if (!tick->isChecked())
            tick->click();
        if (auto *combo = dialog->findChild<QComboBox *>(QLatin1String(field.second))) {
            if (change.key.endsWith(QLatin1String("Tone"))) {
                combo->setCurrentText(change.value);
            } else {
                combo->setCurrentIndex(change.value.section(QLatin1Char(':'), 0, 0).toInt());
                if (change.key == QLatin1String("offset"))
                    dialog->findChild<QLineEdit *>(QStringLiteral("offsetLineEdit"))
                        ->setText(change.value.section(QLatin1Char(':'), 1));
            }
        } else if (auto *edit = dialog->findChild<QLineEdit *>(QLatin1String(field.second))) {
            edit->setText(change.value);
        }
    }
}

// Clicks a check box of the detail editor until it shows the state wanted.
void setTick(EditingFixture &f, const char *name, bool on)
{
    auto *box = f.w<QCheckBox>(name);
    if (box->isChecked() != on)
        box->click();
    f.idle();
}

// The same change on the channel shown in the detail editor, as a user makes it there.
void changeByHand(EditingFixture &f, int channel, const Change &change)
{
    const int value = change.value.section(QLatin1Char(':'), 0, 0).toInt();
    if (change.key == QLatin1String("power"))
        f.w<QComboBox>("emiPowcomboBox")->setCurrentIndex(value);
    else if (change.key == QLatin1String("ptt"))
        f.w<QComboBox>("emiTonecomboBox")->setCurrentIndex(value);
    else if (change.key == QLatin1String("rxTone"))
        f.w<QComboBox>("QTDQTdeccomboBox")->setCurrentText(change.value);
    else if (change.key == QLatin1String("txTone"))
        f.w<QComboBox>("QTDQTcodecomboBox")->setCurrentText(change.value);
    else if (change.key == QLatin1String("narrow"))
        setTick(f, "bandWcheckBox", value == 1);
    else if (change.key == QLatin1String("scan"))
        setTick(f, "scancheckBox", value == 1);
    else if (change.key == QLatin1String("busy"))
        setTick(f, "busyBancheckBox", value == 1);
    else if (change.key == QLatin1String("dtmf"))
        setTick(f, "openANIcheckBox", value == 1);
    else if (change.key == QLatin1String("prefix"))
        f.type("chNamelineEdit", (change.value + nameOf(channel)).left(7));
    else if (change.key == QLatin1String("offset")) {
        // A separate transmit frequency is switched off first; its box then chooses no offset.
        setTick(f, "sepcheckBox", false);
        const char *buttons[] = {"noDifFrqradioButton", "negDifFrqradioButton", "posDifFrqradioButton"};
        f.w<QRadioButton>(buttons[value])->click();
        f.idle();
        if (value != 0)
            f.type("difStepemiFrqlineEdit", change.value.section(QLatin1Char(':'), 1));
    }
    f.idle();
}

// A fill's frequency of the i-th channel as a user would type it, before the editor snaps it.
QString typedFrequency(const QString &start, double stepKHz, int i)
{
    const qint64 units = qRound64(start.toDouble() * 100000.0) + qRound64(stepKHz * 100.0) * i;
    return QString::number(double(units) / 100000.0, 'f', 5);
}

QStringList reportsOf(EditingFixture &f)
{
    return f.window->reports;
}
} // namespace

class TestBulkEditing : public QObject
{
    Q_OBJECT

private slots:
    void editSelectedChannels_data()
    {
        QTest::addColumn<QList<int>>("selection");
        QTest::addColumn<QString>("changes");
        QTest::addColumn<QList<int>>("byHand");    // the channels the detail editor changes
        QTest::addColumn<QString>("reported");     // the channels reported out of band; empty: no report
        QTest::addColumn<QString>("undoName");

        // The fixture's bands are 144–148 and 430–440 MHz; its channels in use: 1 (438.125, no
        // offset), 2 (145.6, minus 0.6), 5 (446.00625, separate transmit frequency) and 128
        // (173.99375, plus 0.6), the last two outside the bands, as a file may hold them.
        QTest::newRow("power and bandwidth; an empty channel in the selection stays empty")
            << QList<int>{1, 2, 3, 5} << "power=0;narrow=1" << QList<int>{1, 2, 5} << "" << "编辑信道 1–2, 5";
        QTest::newRow("tones") << QList<int>{1, 2} << "rxTone=D023N;txTone=88.5" << QList<int>{1, 2} << ""
                               << "编辑信道 1–2";
        QTest::newRow("scan, busy lockout, DTMF, PTT-ID")
            << QList<int>{1, 5, 128} << "scan=0;busy=1;dtmf=1;ptt=2" << QList<int>{1, 5, 128} << ""
            << "编辑信道 1, 5, 128";
        QTest::newRow("plus offset from each receive frequency")
            << QList<int>{1, 2} << "offset=2:0.6" << QList<int>{1, 2} << "" << "编辑信道 1–2";
        // Channel 1 would transmit at 440.125, past band B; channel 128 receives outside the bands.
        QTest::newRow("offsets leaving the bands are reported and left")
            << QList<int>{1, 2, 128} << "offset=2:2" << QList<int>{2} << "1, 128" << "编辑信道 1–2, 128";
        QTest::newRow("no offset; a receive frequency outside the bands is left")
            << QList<int>{2, 5, 128} << "offset=0:" << QList<int>{2} << "5, 128" << "编辑信道 2, 5, 128";
        QTest::newRow("name prefix") << QList<int>{1, 2, 5, 128} << "prefix=W" << QList<int>{1, 2, 5, 128} << ""
                                     << "编辑信道 1–2, 5, 128";
    }

    void editSelectedChannels()
    {
        QFETCH(QList<int>, selection);
        QFETCH(QString, changes);
        QFETCH(QList<int>, byHand);
        QFETCH(QString, reported);
        QFETCH(QString, undoName);
        const QList<Change> script = changesOf(changes);

        // The same changes channel by channel in the detail editor.
        QByteArray expected;
        {
            EditingFixture f;
            ModalAnswerer answerer;
            for (int channel : byHand) {
                f.selectRow(channel);
                for (const Change &change : script)
                    changeByHand(f, channel, change);
            }
            // The editor's first offset of 5 MHz may leave the band on the way, and say so;
            // the offset typed then puts the transmit frequency where the bulk edit does.
            expected = f.saveAs(QStringLiteral("by-hand.ini"));
        }

        EditingFixture f;
        const QByteArray before = f.saveAs(QStringLiteral("before.ini"));
        selectRows(f, selection);
        f.action("actionEditSelectedChannels")->trigger();
        auto *dialog = shown<QDialog>(f, "bulkEditDialog");
        QVERIFY(dialog);
        fillBulkDialog(dialog, script);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        QTRY_COMPARE(f.editing().history()->stack()->count(), 1);
        const QByteArray edited = f.saveAs(QStringLiteral("edited.ini"));
        QVERIFY(edited != before);
        QCOMPARE(edited, expected);
        QCOMPARE(f.channels().selectedChannels(), selection);
        if (reported.isEmpty()) {
            QVERIFY2(reportsOf(f).isEmpty(), qPrintable(reportsOf(f).join(QLatin1Char('|'))));
        } else {
            QCOMPARE(reportsOf(f).size(), 1);
            QVERIFY2(reportsOf(f).last().contains(reported), qPrintable(reportsOf(f).last()));
        }

        QCOMPARE(shownText(f.action("actionUndo")), QStringLiteral("撤销 ") + undoName);
        f.action("actionUndo")->trigger();
        QCOMPARE(f.saveAs(QStringLiteral("undone.ini")), before);
        f.action("actionRedo")->trigger();
        QCOMPARE(f.saveAs(QStringLiteral("redone.ini")), edited);
    }

    void fillChannels_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("start");
        QTest::addColumn<double>("step");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("rxTone");
        QTest::addColumn<QString>("txTone");
        QTest::addColumn<int>("power");
        QTest::addColumn<bool>("narrow");
        QTest::addColumn<QString>("answer"); // to the overwrite question; empty: none asked
        QTest::addColumn<int>("made");       // channels filled from `first`
        QTest::addColumn<QString>("reported");

        QTest::newRow("PMR446 into empty channels")
            << 20 << 16 << "438.00625" << 12.5 << "PMR{n}" << "88.5" << "88.5" << 0 << true << "" << 16
            << "已填充 16 个信道（信道 20–35）。";
        QTest::newRow("over channel 128 in use, up to the last channel")
            << 126 << 5 << "145.5" << 25.0 << "CH{n}" << "OFF" << "D023N" << 2 << false << "overwrite" << 3
            << "填充到第 128 信道为止";
        QTest::newRow("up to the band edge")
            << 10 << 10 << "147.9" << 50.0 << "E{n}" << "OFF" << "OFF" << 1 << false << "" << 2
            << "下一个频率超出频段范围";
        QTest::newRow("off-grid start and step snapped as typed")
            << 40 << 3 << "145.5031" << 7.0 << "S{n}" << "D754N" << "OFF" << 2 << false << "" << 3
            << "信道 40–42";
        QTest::newRow("overwrite cancelled")
            << 1 << 3 << "145" << 12.5 << "X{n}" << "OFF" << "OFF" << 2 << false << "cancel" << 0 << "";
    }

    void fillChannels()
    {
        QFETCH(int, first);
        QFETCH(int, count);
        QFETCH(QString, start);
        QFETCH(double, step);
        QFETCH(QString, pattern);
        QFETCH(QString, rxTone);
        QFETCH(QString, txTone);
        QFETCH(int, power);
        QFETCH(bool, narrow);
        QFETCH(QString, answer);
        QFETCH(int, made);
        QFETCH(QString, reported);

        // The same channels made one by one in the detail editor: emptied when in use,
        // created, then each field typed or chosen.
        QByteArray expected;
        {
            EditingFixture f;
            ModalAnswerer answerer;
            for (int i = 0; i < made; ++i) {
                const int channel = first + i;
                f.selectRow(channel);
                setTick(f, "OCchcheckBox", false);
                setTick(f, "OCchcheckBox", true);
                f.type("recFrqlineEdit", typedFrequency(start, step, i));
                f.type("chNamelineEdit", QString(pattern).replace(QStringLiteral("{n}"), QString::number(i + 1)));
                f.w<QComboBox>("QTDQTdeccomboBox")->setCurrentText(rxTone);
                f.w<QComboBox>("QTDQTcodecomboBox")->setCurrentText(txTone);
                f.w<QComboBox>("emiPowcomboBox")->setCurrentIndex(power);
                setTick(f, "bandWcheckBox", narrow);
            }
            expected = f.saveAs(QStringLiteral("by-hand.ini"));
            QVERIFY2(answerer.texts.isEmpty(), qPrintable(answerer.texts.join(QLatin1Char('|'))));
        }

        EditingFixture f;
        const QByteArray before = f.saveAs(QStringLiteral("before.ini"));
        f.selectRow(first);
        f.action("actionFillChannels")->trigger();
        auto *dialog = shown<QDialog>(f, "fillDialog");
        QVERIFY(dialog);
        QCOMPARE(dialog->findChild<QSpinBox *>(QStringLiteral("firstChannelSpinBox"))->value(), first);
        dialog->findChild<QSpinBox *>(QStringLiteral("countSpinBox"))->setValue(count);
        dialog->findChild<QLineEdit *>(QStringLiteral("startFrequencyLineEdit"))->setText(start);
        dialog->findChild<QDoubleSpinBox *>(QStringLiteral("stepSpinBox"))->setValue(step);
        dialog->findChild<QLineEdit *>(QStringLiteral("namePatternLineEdit"))->setText(pattern);
        dialog->findChild<QComboBox *>(QStringLiteral("rxToneComboBox"))->setCurrentText(rxTone);
        dialog->findChild<QComboBox *>(QStringLiteral("txToneComboBox"))->setCurrentText(txTone);
        dialog->findChild<QComboBox *>(QStringLiteral("powerComboBox"))->setCurrentIndex(power);
        dialog->findChild<QComboBox *>(QStringLiteral("bandwidthComboBox"))->setCurrentIndex(narrow ? 1 : 0);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();

        if (!answer.isEmpty()) {
            auto *box = shown<QMessageBox>(f, "overwriteChannelsBox");
            QVERIFY(box);
            // Enter alone would not overwrite.
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::Cancel));
            QAbstractButton *overwrite = nullptr;
            for (QAbstractButton *button : box->buttons()) {
                if (box->buttonRole(button) == QMessageBox::AcceptRole)
                    overwrite = button;
            }
            (answer == QLatin1String("overwrite") ? overwrite : box->button(QMessageBox::Cancel))->click();
        }
        if (made == 0) {
            QTRY_VERIFY(!f.window->findChild<QMessageBox *>(QStringLiteral("overwriteChannelsBox")));
            QCOMPARE(f.saveAs(QStringLiteral("cancelled.ini")), before);
            QCOMPARE(f.editing().history()->stack()->count(), 0);
            return;
        }
        QTRY_COMPARE(f.editing().history()->stack()->count(), 1);
        const QByteArray filled = f.saveAs(QStringLiteral("filled.ini"));
        QCOMPARE(filled, expected);
        QCOMPARE(reportsOf(f).size(), 1);
        QVERIFY2(reportsOf(f).last().contains(reported), qPrintable(reportsOf(f).last()));
        QVERIFY2(reportsOf(f).last().contains(QStringLiteral("%1 个信道").arg(made)), qPrintable(reportsOf(f).last()));
        QList<int> channels;
        for (int i = 0; i < made; ++i)
            channels << first + i;
        QCOMPARE(f.channels().selectedChannels(), channels);

        const QString range = made == 1 ? QString::number(first) : QStringLiteral("%1–%2").arg(first).arg(first + made - 1);
        QCOMPARE(shownText(f.action("actionUndo")), QStringLiteral("撤销 填充信道 ") + range);
        f.action("action_E")->trigger();
        QCOMPARE(shownText(f.action("actionUndo")), QStringLiteral("Undo Fill Channels ") + range);
        f.action("actionUndo")->trigger();
        QCOMPARE(f.saveAs(QStringLiteral("undone.ini")), before);
        QCOMPARE(shownText(f.action("actionRedo")), QStringLiteral("Redo Fill Channels ") + range);
        f.action("actionRedo")->trigger();
        QCOMPARE(f.saveAs(QStringLiteral("redone.ini")), filled);
    }

    // A start frequency outside the bands keeps the dialog open with what was typed and
    // says why; corrected, the fill goes on.
    void fillStartOutsideTheBands()
    {
        EditingFixture f;
        f.selectRow(60);
        f.action("actionFillChannels")->trigger();
        auto *dialog = shown<QDialog>(f, "fillDialog");
        QVERIFY(dialog);
        auto *start = dialog->findChild<QLineEdit *>(QStringLiteral("startFrequencyLineEdit"));
        QCOMPARE(start->text(), QStringLiteral("144.00000")); // an empty row starts at band A's edge
        start->setText(QStringLiteral("300"));
        dialog->findChild<QSpinBox *>(QStringLiteral("countSpinBox"))->setValue(2);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        QVERIFY(dialog->isVisible());
        auto *problem = dialog->findChild<QLabel *>(QStringLiteral("problemLabel"));
        QVERIFY(problem->isVisible());
        QVERIFY2(problem->text().contains(QStringLiteral("144–148")), qPrintable(problem->text()));
        QCOMPARE(dialog->focusWidget(), start);
        QCOMPARE(f.editing().history()->stack()->count(), 0);

        start->setText(QStringLiteral("145.5"));
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        QTRY_COMPARE(f.editing().history()->stack()->count(), 1);
        QCOMPARE(ChannelRecord::fromStore(fieldStore(), 61).rxFrequency, QStringLiteral("145.51250"));
        QCOMPARE(nameOf(61), QStringLiteral("CH2"));
    }

    void editWithNoChannelInUseSelected()
    {
        EditingFixture f;
        selectRows(f, {3, 4});
        f.action("actionEditSelectedChannels")->trigger();
        QCOMPARE(reportsOf(f).size(), 1);
        QVERIFY(!f.window->findChild<QDialog *>(QStringLiteral("bulkEditDialog")));
        QCOMPARE(f.editing().history()->stack()->count(), 0);
    }

    // Choosing a value with the keyboard, or typing one, ticks its field; a field left
    // unticked changes nothing.
    void choosingAValueTicksItsField()
    {
        EditingFixture f;
        const QByteArray before = f.saveAs(QStringLiteral("before.ini"));
        selectRows(f, {1, 2});
        f.action("actionEditSelectedChannels")->trigger();
        auto *dialog = shown<QDialog>(f, "bulkEditDialog");
        QVERIFY(dialog);
        auto *power = dialog->findChild<QComboBox *>(QStringLiteral("powerComboBox"));
        auto *powerTick = dialog->findChild<QCheckBox *>(QStringLiteral("powerCheckBox"));
        auto *prefix = dialog->findChild<QLineEdit *>(QStringLiteral("namePrefixLineEdit"));
        QVERIFY(!powerTick->isChecked());
        power->setFocus();
        QTest::keyClick(power, power->currentIndex() > 0 ? Qt::Key_Up : Qt::Key_Down);
        QVERIFY(powerTick->isChecked());
        // Unticked again: the value chosen is not asked for.
        powerTick->click();
        prefix->setFocus();
        QTest::keyClicks(prefix, QStringLiteral("w-Z"));
        QCOMPARE(prefix->text(), QStringLiteral("Z")); // a name's characters only
        QVERIFY(dialog->findChild<QCheckBox *>(QStringLiteral("namePrefixCheckBox"))->isChecked());
        QTest::keyClick(prefix, Qt::Key_Return);
        QTRY_COMPARE(f.editing().history()->stack()->count(), 1);
        QCOMPARE(nameOf(1), QStringLiteral("ZCH 001"));
        QCOMPARE(nameOf(2), QStringLiteral("ZRPT"));
        f.action("actionUndo")->trigger();
        QCOMPARE(f.saveAs(QStringLiteral("undone.ini")), before);
    }

    // Both commands stand in the Edit menu and the channel table's menu, are offered only
    // while the channel tab shows, and take no key of their own.
    void commandsInTheMenus()
    {
        EditingFixture f;
        auto *tabs = f.w<QTabWidget>("tabWidget");
        const int channelTab = tabs->indexOf(f.w<QWidget>("tab"));
        f.selectRow(1);
        for (QAction *action : f.editing().bulkCommands()->menuActions()) {
            QVERIFY(f.editing().editMenu()->actions().contains(action));
            QVERIFY(f.editing().channelMenu()->actions().contains(action));
            QVERIFY(action->shortcuts().isEmpty());
            for (int tab = 0; tab < tabs->count(); ++tab) {
                tabs->setCurrentIndex(tab);
                QCOMPARE(action->isEnabled(), tab == channelTab);
            }
            tabs->setCurrentIndex(channelTab);
        }
        QCOMPARE(shownText(f.action("actionEditSelectedChannels")), QStringLiteral("编辑所选信道…"));
        QCOMPARE(shownText(f.action("actionFillChannels")), QStringLiteral("填充信道…"));
        f.action("action_E")->trigger();
        QCOMPARE(shownText(f.action("actionEditSelectedChannels")), QStringLiteral("Edit Selected Channels…"));
        QCOMPARE(shownText(f.action("actionFillChannels")), QStringLiteral("Fill Channels…"));
    }

    void dialogsForScreenReadersAndTheKeyboard_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("english");
        for (bool english : {false, true}) {
            const char *language = english ? " English" : " Chinese";
            QTest::newRow((QByteArray("edit") + language).constData())
                << "actionEditSelectedChannels" << "bulkEditDialog" << english;
            QTest::newRow((QByteArray("fill") + language).constData())
                << "actionFillChannels" << "fillDialog" << english;
        }
    }

    // Every field is named by its label (not empty, not its value, not shared), in the
    // language shown; Tab reaches every field; Escape closes the dialog and the focus goes
    // back to the channel table.
    void dialogsForScreenReadersAndTheKeyboard()
    {
        QFETCH(QString, command);
        QFETCH(QString, dialog);
        QFETCH(bool, english);
        EditingFixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        if (english)
            f.action("action_E")->trigger();
        selectRows(f, {1, 2});
        f.table()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), f.table());
        f.action(qPrintable(command))->trigger();
        auto *shownDialog = shown<QDialog>(f, qPrintable(dialog));
        QVERIFY(shownDialog);
        QTRY_VERIFY(shownDialog->isActiveWindow());

        QStringList problems;
        QSet<QString> names;
        QList<QWidget *> fields;
        for (QWidget *w : shownDialog->findChildren<QWidget *>()) {
            if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || w->focusProxy())
                continue;
            fields << w;
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
            const QString name = iface->text(QAccessible::Name).trimmed();
            const QString value = iface->text(QAccessible::Value).trimmed();
            const QString described = w->objectName() + QStringLiteral(" '") + name + QLatin1Char('\'');
            if (name.isEmpty() || name == value)
                problems << QStringLiteral("no name of its own: ") + described;
            if (names.contains(name))
                problems << QStringLiteral("shared name: ") + described;
            names.insert(name);
            // OK and Cancel are Qt's own, Chinese only with Qt's Chinese catalogue installed.
            const bool qtsOwn = qobject_cast<QDialogButtonBox *>(w->parentWidget());
            const bool chinese = std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() >= 0x2E80; });
            if (!qtsOwn && chinese != !english)
                problems << QStringLiteral("wrong language: ") + described;
        }
        for (QLabel *label : shownDialog->findChildren<QLabel *>()) {
            if (label->buddy() && label->buddy()->accessibleName() != FieldLabels::nameFromLabel(label->text()))
                problems << QStringLiteral("not named by its label: ") + label->buddy()->objectName();
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

        // Tab goes round every enabled field and back.
        QSet<QWidget *> reached;
        for (int i = 0; i < 2 * fields.size() && QApplication::focusWidget(); ++i) {
            reached.insert(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        for (QWidget *w : std::as_const(fields)) {
            if (w->isEnabled())
                QVERIFY2(reached.contains(w), qPrintable(w->objectName()));
        }

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!f.window->findChild<QDialog *>(dialog));
        QTRY_COMPARE(QApplication::focusWidget(), f.table());
        QCOMPARE(f.editing().history()->stack()->count(), 0);
    }
};

QTEST_MAIN(TestBulkEditing)
#include "tst_bulkediting.moc"
