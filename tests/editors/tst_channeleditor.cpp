// The channel table and the channel detail editor: records shown field by field and stored
// back, empty channels, names, new channels, selection and the channel buttons, closing a
// channel, the typing filters, and that no click on an empty row creates a channel.
#include "channeltestsupport.h"

#include "image/regionvalues.h"

#include "pastedtext.h"

#include <QAction>

using namespace ChannelTest;

namespace {
// Loads the default image with channel n's record (and optionally its name) replaced.
ImageList imageWithChannel(int n, const QString &record, const QString &name = QString())
{
    // Starts from the default image; only the chosen channel's record, and its name when one is
    // given, differ from it.
    ImageList lines = defaultImage();
    setBlockData(lines, recordAddress(n), record);
    // An empty name leaves the name block as it is in the default image. Name blocks are shared by
    // pairs of channels, so nameByte(n) is passed to place the name in channel n's part.
    if (!name.isEmpty())
        setBlockBytes(lines, nameAddress(n), nameByte(n), name);
    return lines;
}

// Fills all 128 channels of the store with distinct values: channel n receives on
// 400 MHz + n x 25 kHz, is named "C" and its number, and has power n mod 3.
void fillAllChannels()
{
    FieldValueStore &store = fieldStore();
    for (int n = 1; n <= 128; ++n) {
        const QString frequency = QString::number(40000000 + n * 2500);
        // Index 6 holds the power as two hex digits, so channel 7 gets "01" and channel 9 gets
        // "00".
        const QString values[] = {frequency, frequency, "FFFF", "0885", "00", "00", QString::asprintf("%02X", n % 3),
                                  "01", "00", "00", "00"};
        for (int k = 0; k < Slots::ChannelFields; ++k)
            store.setValue(Slots::channel(n, k), values[k]);
        // Names run from "C001" to "C128"; the insert and delete test uses them to tell where each
        // channel ended up.
        store.setValue(Slots::name(n), ChannelValues::encodeName(QString::asprintf("C%03d", n)));
    }
}

// One string per channel, its slots joined with '|', at index n - 1, so a whole channel compares
// as a single value.
QStringList allChannelSlots()
{
    QStringList all;
    for (int n = 1; n <= 128; ++n)
        all << channelSlots(n).join(QLatin1Char('|'));
    return all;
}

} // namespace

// Drives the channel editor through a Fixture window and checks both the widgets and the slots in
// the field store behind them.
class TestChannelEditor : public QObject
{
    Q_OBJECT

private slots:
    void showRecord_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("receive");
        QTest::addColumn<QString>("transmit");
        QTest::addColumn<QString>("rxTone");
        QTest::addColumn<QString>("txTone");
        QTest::addColumn<int>("pttId");
        QTest::addColumn<int>("power");
        QTest::addColumn<QString>("flags"); // busy, DTMF signalling, narrow, scan as 0/1
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("offset");
        // Only the "sep" row may edit the transmit frequency; only rows with a positive or
        // negative direction may edit the offset.
        QTest::addColumn<bool>("transmitEditable");
        QTest::addColumn<bool>("offsetEditable");

        // Each row pairs a raw record, with a space between fields, with what the editor should
        // show for it.
        QTest::newRow("channel 1 example")
            << "00258143 00258143 8508 FFFF 00 00 00 00" << "438.12500" << "438.12500" << "88.5" << "OFF"
            << 0 << 0 << "0000" << "none" << "0.000" << false << false;
        QTest::newRow("everything on, negative offset, DCS")
            << "00255114 00250114 2380 54C7 FF FF ED FF" << "145.12500" << "140.12500" << "D023N" << "D754I"
            << 3 << 2 << "1111" << "neg" << "5.000" << false << true;
        QTest::newRow("positive offset, medium power")
            << "00255114 00250115 7006 FFFF FF 7B 52 FF" << "145.12500" << "150.12500" << "67.0" << "OFF"
            << 1 << 1 << "0000" << "pos" << "5.000" << false << true;
        QTest::newRow("separate transmit frequency")
            << "00258143 00003043 4125 8508 FF BB 43 FF" << "438.12500" << "433.00000" << "254.1" << "88.5"
            << 2 << 0 << "0000" << "sep" << "0.00" << true << false;
        // A tone outside the list shows no item, and is kept when another field is stored.
        QTest::newRow("tone outside the list")
            << "00258143 00258143 0001 FFFF FF 3B 40 FF" << "438.12500" << "438.12500" << "" << "OFF"
            << 0 << 0 << "0000" << "none" << "0.000" << false << false;
        QTest::newRow("both tones outside the list")
            << "00258143 00258143 9406 9989 FF 3B 40 FF" << "438.12500" << "438.12500" << "" << ""
            << 0 << 0 << "0000" << "none" << "0.000" << false << false;
        // The receive tone bytes match the OFF item while the transmit bytes match none, so only
        // the transmit combo box is blank.
        QTest::newRow("listed text, other bytes")
            << "00258143 00258143 FFFF 23A0 FF 3B 40 FF" << "438.12500" << "438.12500" << "OFF" << ""
            << 0 << 0 << "0000" << "none" << "0.000" << false << false;
    }

    void showRecord()
    {
        QFETCH(QString, record);
        QFETCH(QString, receive);
        QFETCH(QString, transmit);
        QFETCH(QString, rxTone);
        QFETCH(QString, txTone);
        QFETCH(int, pttId);
        QFETCH(int, power);
        QFETCH(QString, flags);
        QFETCH(QString, direction);
        QFETCH(QString, offset);
        QFETCH(bool, transmitEditable);
        QFETCH(bool, offsetEditable);

        Fixture f;
        // Every row uses the same name bytes, which must show as "AB C".
        f.load(imageWithChannel(3, record, "41422D43FFFFFF"));
        f.select(3);

        // The channel number is shown padded to three digits.
        QCOMPARE(f.edit("chNumlineEdit")->text(), QStringLiteral("003"));
        QVERIFY(f.check("OCchcheckBox")->isChecked());
        // Column 1 of the table holds the receive frequency and column 2 the name.
        QCOMPARE(f.cell(3, 1), receive);
        QCOMPARE(f.cell(3, 2), QStringLiteral("AB C"));
        QCOMPARE(f.edit("recFrqlineEdit")->text(), receive);
        QCOMPARE(f.edit("emiFrqlineEdit")->text(), transmit);
        QCOMPARE(f.edit("chNamelineEdit")->text(), QStringLiteral("AB C"));
        QCOMPARE(f.combo("QTDQTdeccomboBox")->currentText(), rxTone);
        QCOMPARE(f.combo("QTDQTcodecomboBox")->currentText(), txTone);
        QCOMPARE(f.combo("emiTonecomboBox")->currentIndex(), pttId);
        QCOMPARE(f.combo("emiPowcomboBox")->currentIndex(), power);
        const QString shownFlags = QString::number(f.check("busyBancheckBox")->isChecked())
            + QString::number(f.check("openANIcheckBox")->isChecked())
            + QString::number(f.check("bandWcheckBox")->isChecked())
            + QString::number(f.check("scancheckBox")->isChecked());
        QCOMPARE(shownFlags, flags);
        QCOMPARE(shownDirection(f), direction);
        QCOMPARE(f.edit("difStepemiFrqlineEdit")->text(), offset);
        QCOMPARE(f.edit("emiFrqlineEdit")->isEnabled(), transmitEditable);
        QCOMPARE(f.edit("difStepemiFrqlineEdit")->isEnabled(), offsetEditable);

        // Storing the shown channel (any change stores all eleven fields) gives its values back.
        const QStringList before = channelSlots(3);
        f.check("bandWcheckBox")->click();
        // The second click restores the box, so any difference in the slots can only come from the
        // round trip, not from the edit.
        f.check("bandWcheckBox")->click();
        QCOMPARE(channelSlots(3), before);
    }

    // Tones outside the list survive a save after another field was edited; a tone is
    // written from its combo box only once the user picked one there.
    void unlistedToneKeptUntilPicked()
    {
        Fixture f;
        f.load(imageWithChannel(3, "00258143 00258143 9406 9989 FF 3B 40 FF"));
        f.select(3);
        f.check("bandWcheckBox")->click();
        // Characters 16 to 23 of the record are the two tone fields. Clicking narrow stored the
        // record but left them as they were loaded.
        QCOMPARE(blockData(f.save(), recordAddress(3)).mid(16, 8), QStringLiteral("94069989"));
        // The narrow click itself did reach the store.
        QCOMPARE(fieldStore().value(Slots::channel(3, ChNarrow)), QStringLiteral("01"));

        f.combo("QTDQTdeccomboBox")->setCurrentIndex(0); // the user picks OFF
        // Picking OFF writes only the receive tone; the unlisted transmit tone stays in the store.
        QCOMPARE(fieldStore().value(Slots::channel(3, ChRxTone)), QStringLiteral("FFFF"));
        QCOMPARE(fieldStore().value(Slots::channel(3, ChTxTone)), QStringLiteral("8999"));
        f.combo("QTDQTcodecomboBox")->setCurrentIndex(9); // and 88.5 for transmit
        // Both tones are now picked values, so both are written from their combo boxes.
        QCOMPARE(blockData(f.save(), recordAddress(3)).mid(16, 8), QStringLiteral("FFFF8508"));
    }

    void emptyChannel_data()
    {
        QTest::addColumn<QString>("receiveBytes");
        // An all-FF receive field and an all-zero one must both mark the channel empty.
        QTest::newRow("erased") << "FFFFFFFF";
        QTest::newRow("zero") << "00000000";
    }

    void emptyChannel()
    {
        QFETCH(QString, receiveBytes);
        Fixture f;
        // The rest of the record and the name are well formed, which shows that they do not make
        // the channel count as open.
        f.load(imageWithChannel(4, receiveBytes + "00258143 8508 FFFF 00 00 00 00", "41424344454647"));
        QCOMPARE(f.cell(4, 1), QString());
        QCOMPARE(f.cell(4, 2), QString()); // the name bytes are ignored
        f.select(4);
        QCOMPARE(f.edit("chNumlineEdit")->text(), QStringLiteral("004"));
        QVERIFY(!f.check("OCchcheckBox")->isChecked());
        QCOMPARE(f.edit("recFrqlineEdit")->text(), QString());
        QCOMPARE(f.edit("chNamelineEdit")->text(), QString());
        // An empty channel still shows power index 2, the same default that a new channel gets.
        QCOMPARE(f.combo("emiPowcomboBox")->currentIndex(), 2);
        QCOMPARE(shownDirection(f), QStringLiteral("none"));
    }

    void names_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("nameBytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0x2D shows as space") << 1 << "41422D43FFFFFF" << "AB C";
        QTest::newRow("even channel, second half") << 2 << "41422D43FFFFFF" << "AB C";
        QTest::newRow("channel 128") << 128 << "3F3A3B3C3D3E40" << "?:;<=>@";
        QTest::newRow("zero bytes skipped") << 5 << "41420000430000" << "ABC";
        QTest::newRow("no name") << 6 << "000000000000FF" << "";
    }

    void names()
    {
        QFETCH(int, channel);
        QFETCH(QString, nameBytes);
        QFETCH(QString, shown);
        Fixture f;
        // The record has a receive frequency, so the channel is open and its name is shown.
        f.load(imageWithChannel(channel, "00258143 00258143 FFFF FFFF FF 3B 40 FF", nameBytes));
        QCOMPARE(f.cell(channel, 2), shown);
        f.select(channel);
        QCOMPARE(f.edit("chNamelineEdit")->text(), shown);
        // The neighbour sharing the name block keeps its own name.
        const int neighbour = channel % 2 ? channel + 1 : channel - 1;
        // For channel 5 the neighbour is 6, and for 128 it is 127.
        QCOMPARE(f.cell(neighbour, 2), QString());
    }

    void nameEncoding_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        // Stored names are seven bytes, padded with zeros after the last character kept.
        QTest::newRow("letters and space") << "AB C" << "AB C" << "41422043000000";
        QTest::newRow("lower case vanishes") << "AbC" << "AC" << "41430000000000";
        // Seven characters at most: the eighth keystroke is refused.
        QTest::newRow("eighth character refused") << "ABCDEFGH" << "ABCDEFG" << "41424344454647";
        QTest::newRow("symbols") << "@>=<;:?" << "@>=<;:?" << "403E3D3C3B3A3F";
        QTest::newRow("other symbol vanishes") << "A#-B" << "AB" << "41420000000000";
    }

    void nameEncoding()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        Fixture f;
        f.load(imageWithChannel(2, "00258143 00258143 FFFF FFFF FF 3B 40 FF"));
        f.select(2);
        Fixture::type(f.edit("chNamelineEdit"), typed, false);
        QCOMPARE(f.edit("chNamelineEdit")->text(), shown);
        QCOMPARE(f.cell(2, 2), shown);
        // The store holds the seven bytes as fourteen hex digits, exactly the stored column.
        QCOMPARE(fieldStore().value(Slots::name(2)), stored);
        // Saved into bytes 8..14 of the name block; byte 15 is the template's.
        const ImageList saved = f.save();
        QCOMPARE(blockData(saved, nameAddress(2)).mid(16, 14), stored);
        QCOMPARE(blockData(saved, nameAddress(2)).mid(30, 2), blockData(defaultImage(), nameAddress(2)).mid(30, 2));
    }

    void storeFields_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("index"); // combo box index; check boxes are clicked
        // The position of the changed value in channelSlots, so the test can check that exactly
        // this one slot changes.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value");
        QTest::newRow("receive tone DCS") << "QTDQTdeccomboBox" << 51 << 2 << "8023";
        QTest::newRow("receive tone CTCSS") << "QTDQTdeccomboBox" << 9 << 2 << "0885";
        QTest::newRow("transmit tone inverted DCS") << "QTDQTcodecomboBox" << 260 << 3 << "C754";
        QTest::newRow("transmit tone 254.1") << "QTDQTcodecomboBox" << 50 << 3 << "2541";
        QTest::newRow("PTT-ID end of transmit") << "emiTonecomboBox" << 2 << 4 << "02";
        QTest::newRow("busy lockout") << "busyBancheckBox" << -1 << 5 << "01";
        QTest::newRow("power low") << "emiPowcomboBox" << 0 << 6 << "00";
        QTest::newRow("narrow") << "bandWcheckBox" << -1 << 7 << "01";
        QTest::newRow("scan") << "scancheckBox" << -1 << 8 << "01";
        QTest::newRow("DTMF signalling") << "openANIcheckBox" << -1 << 10 << "01";
    }

    void storeFields()
    {
        QFETCH(QString, widget);
        QFETCH(int, index);
        QFETCH(int, field);
        QFETCH(QString, value);
        Fixture f;
        // Double-clicking an empty row makes a new channel with default values, which gives a
        // known starting point.
        f.doubleClick(5); // a new channel
        QStringList expected = channelSlots(5);
        // A negative index marks a check box row; one click turns that box on.
        if (index >= 0)
            f.window->findChild<QComboBox *>(widget)->setCurrentIndex(index);
        else
            f.window->findChild<QCheckBox *>(widget)->click();
        // Only the named slot may differ; every other slot must keep its default.
        expected[field] = value;
        QCOMPARE(channelSlots(5), expected);
    }

    void newChannel_data()
    {
        QTest::addColumn<bool>("byDoubleClick");
        QTest::newRow("double-click") << true;
        QTest::newRow("opening check box") << false;
    }

    void newChannel()
    {
        QFETCH(bool, byDoubleClick);
        Fixture f;
        // Both ways of opening an empty row must give the same defaults.
        if (byDoubleClick) {
            f.doubleClick(5);
        } else {
            f.select(5);
            f.check("OCchcheckBox")->click();
        }
        QCOMPARE(f.edit("chNumlineEdit")->text(), QStringLiteral("005"));
        QVERIFY(f.check("OCchcheckBox")->isChecked());
        QCOMPARE(f.edit("recFrqlineEdit")->text(), QStringLiteral("136.00000"));
        QCOMPARE(f.edit("emiFrqlineEdit")->text(), QStringLiteral("136.00000"));
        QCOMPARE(f.edit("chNamelineEdit")->text(), QStringLiteral("CH 005"));
        QCOMPARE(f.cell(5, 1), QStringLiteral("136.00000"));
        QCOMPARE(f.cell(5, 2), QStringLiteral("CH 005"));
        QCOMPARE(shownDirection(f), QStringLiteral("none"));
        QCOMPARE(f.combo("emiPowcomboBox")->currentIndex(), 2);
        QCOMPARE(f.combo("emiTonecomboBox")->currentIndex(), 0);
        QCOMPARE(f.combo("QTDQTdeccomboBox")->currentText(), QStringLiteral("OFF"));
        QCOMPARE(f.combo("QTDQTcodecomboBox")->currentText(), QStringLiteral("OFF"));
        QVERIFY(!f.edit("emiFrqlineEdit")->isEnabled());
        QVERIFY(!f.edit("difStepemiFrqlineEdit")->isEnabled());
        // The eleven channel fields followed by the encoded name "CH 005".
        QCOMPARE(channelSlots(5), (QStringList{"13600000", "13600000", "FFFF", "FFFF", "00", "00", "02", "00", "00",
                                               "00", "00", "43482030303500"}));
        // A new channel starts at the lower edge of band A, whatever that is.
        f.edit("AchStalineEdit")->setText(QStringLiteral("144"));
        f.doubleClick(9);
        QCOMPARE(f.edit("recFrqlineEdit")->text(), QStringLiteral("144.00000"));
        // The store keeps the frequency as eight digits without the point.
        QCOMPARE(fieldStore().value(Slots::channel(9, ChRxFreq)), QStringLiteral("14400000"));
    }

    void doubleClickOnChannelChangesNothing()
    {
        Fixture f;
        f.load(imageWithChannel(4, "00255114 00250115 7006 FFFF FF 7B 52 FF", "41424344FFFFFF"));
        f.select(4);
        const QStringList before = channelSlots(4);
        // Double-clicking an open channel must not reset it to the defaults of a new channel.
        f.doubleClick(4);
        QCOMPARE(channelSlots(4), before);
        QCOMPARE(f.edit("recFrqlineEdit")->text(), QStringLiteral("145.12500"));
        QCOMPARE(f.edit("chNamelineEdit")->text(), QStringLiteral("ABCD"));
        QCOMPARE(shownDirection(f), QStringLiteral("pos"));
    }

    void headerRowSelectsChannel1()
    {
        Fixture f;
        f.load(imageWithChannel(1, "00258143 00258143 8508 FFFF 00 00 00 00"));
        f.select(3);
        QCOMPARE(f.edit("chNumlineEdit")->text(), QStringLiteral("003"));
        // Row 0 is not a channel; selecting it moves the current row to 1 and shows channel 1.
        f.select(0);
        // Table rows are numbered like the channels, 1 to 128.
        QCOMPARE(f.table()->currentRow(), 1);
        QCOMPARE(f.edit("chNumlineEdit")->text(), QStringLiteral("001"));
        QCOMPARE(f.edit("recFrqlineEdit")->text(), QStringLiteral("438.12500"));
        QCOMPARE(f.combo("QTDQTdeccomboBox")->currentText(), QStringLiteral("88.5"));
    }

    void stepping_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("to");
        QTest::newRow("next") << 5 << "nextChanpushButton" << 6;
        // At either end the button leaves the selection where it is.
        QTest::newRow("next on 128 stays") << 128 << "nextChanpushButton" << 128;
        QTest::newRow("previous") << 5 << "lastChanpushButton" << 4;
        QTest::newRow("previous on 1 stays") << 1 << "lastChanpushButton" << 1;
        QTest::newRow("next from 127") << 127 << "nextChanpushButton" << 128;
    }

    void stepping()
    {
        QFETCH(int, from);
        QFETCH(QString, button);
        QFETCH(int, to);
        Fixture f;
        fillAllChannels();
        // fillAllChannels writes only the store; fillEditors refreshes the table from it so that
        // the cells show the values.
        ChannelEditorTestAccess::fillEditors(*f.window);
        f.select(from);
        QTest::mouseClick(f.window->findChild<QPushButton *>(button), Qt::LeftButton);
        QCOMPARE(f.table()->currentRow(), to);
        QCOMPARE(f.edit("chNumlineEdit")->text(), QString::asprintf("%03d", to));
        // The editor must show the target channel, whose frequency equals its table cell.
        QCOMPARE(f.edit("recFrqlineEdit")->text(), f.cell(to, 1));
    }

    void keyboardSelection()
    {
        Fixture f;
        fillAllChannels();
        ChannelEditorTestAccess::fillEditors(*f.window);
        f.select(5);
        // Key_Down moves the current row, and the editor follows as it does for a click.
        QTest::keyClick(f.table(), Qt::Key_Down);
        QCOMPARE(f.edit("chNumlineEdit")->text(), QStringLiteral("006"));
        QCOMPARE(f.edit("chNamelineEdit")->text(), QStringLiteral("C006"));
    }

    void insertAndDelete_data()
    {
        QTest::addColumn<bool>("insert");
        QTest::addColumn<int>("row");
        QTest::newRow("insert at 1") << true << 1;
        QTest::newRow("insert at 64") << true << 64;
        QTest::newRow("insert at 128") << true << 128;
        QTest::newRow("delete at 1") << false << 1;
        QTest::newRow("delete at 64") << false << 64;
        QTest::newRow("delete at 128") << false << 128;
    }

    void insertAndDelete()
    {
        QFETCH(bool, insert);
        QFETCH(int, row);
        Fixture f;
        fillAllChannels();
        ChannelEditorTestAccess::fillEditors(*f.window);
        // A snapshot of all 128 channels before the button is pressed.
        const QStringList before = allChannelSlots();
        f.select(row);
        QTest::mouseClick(f.button(insert ? "insertChanpushButton" : "delChanpushButton"), Qt::LeftButton);

        // Where each channel's values came from; 0 for an empty channel.
        const QString empty = emptySlots().join(QLatin1Char('|'));
        const QStringList after = allChannelSlots();
        for (int n = 1; n <= 128; ++n) {
            // For an insert at 64: channel 64 becomes empty, 65 holds the old 64, and so on up to
            // 128, which holds the old 127; the old 128 is dropped. For a delete at 64: channels
            // 64 to 127 take n + 1, and 128 is left empty.
            int source = n;
            if (insert && n == row)
                source = 0;
            else if (insert && n > row)
                source = n - 1;
            else if (!insert && n == 128)
                source = 0; // the last channel is left empty, not as a copy of channel 127
            else if (!insert && n >= row)
                source = n + 1;
            // An empty channel must match emptySlots exactly, not just look blank in the table.
            QCOMPARE(after[n - 1], source ? before[source - 1] : empty);
            QCOMPARE(f.cell(n, 1).isEmpty(), source == 0);
            // Names move with their channels, so after an insert at 1, channel 2 shows "C001".
            QCOMPARE(f.cell(n, 2), source ? QString::asprintf("C%03d", source) : QString());
        }

        // The editor shows the channel that was current (one row lower after an insert) or,
        // after a delete, the one that followed; where that is gone, the empty row.
        const int shownRow = insert ? qMin(row + 1, 128) : row;
        QCOMPARE(f.table()->currentRow(), shownRow);
        QCOMPARE(f.edit("chNumlineEdit")->text(), QString::asprintf("%03d", shownRow));
        QCOMPARE(f.edit("recFrqlineEdit")->text(), f.cell(shownRow, 1));
        // The opening box is checked only when the shown row has a frequency.
        QCOMPARE(f.check("OCchcheckBox")->isChecked(), !f.cell(shownRow, 1).isEmpty());
        QCOMPARE(f.edit("chNamelineEdit")->text(), f.cell(shownRow, 2));
    }

    void closingAChannel()
    {
        Fixture f;
        f.load(imageWithChannel(2, "00255114 00250115 7006 FFFF FF 7B 52 FF", "41424344FFFFFF"));
        f.select(2);
        // Unchecking the opening box of an open channel closes that channel.
        f.check("OCchcheckBox")->click();
        QCOMPARE(f.cell(2, 1), QString());
        QCOMPARE(f.cell(2, 2), QString());
        // Closing resets every slot to its empty value, not just the frequency.
        QCOMPARE(channelSlots(2), emptySlots());
        QCOMPARE(f.edit("chNumlineEdit")->text(), QStringLiteral("002"));
        QVERIFY(!f.check("OCchcheckBox")->isChecked());
        QCOMPARE(f.edit("recFrqlineEdit")->text(), QString());
        QCOMPARE(shownDirection(f), QStringLiteral("none"));
        // The closed channel's offset is neither shown nor editable.
        QCOMPARE(f.edit("difStepemiFrqlineEdit")->text(), QString());
        QVERIFY(!f.edit("difStepemiFrqlineEdit")->isEnabled());
    }

    // No click on an empty row, before or after closing a channel there, writes a record
    // that a later table refresh or save would bring to life.
    void noPhantomChannels_data()
    {
        QTest::addColumn<bool>("closeFirst");
        QTest::newRow("row that was always empty") << false;
        QTest::newRow("row of a closed channel") << true;
    }

    void noPhantomChannels()
    {
        QFETCH(bool, closeFirst);
        Fixture f;
        // The save of the untouched default image is the reference that every later save must
        // equal.
        const ImageList baseline = f.save();
        f.select(7);
        if (closeFirst) {
            // Opens channel 7 with its defaults, confirmed by the frequency cell, then closes it
            // again.
            f.doubleClick(7);
            QCOMPARE(f.cell(7, 1), QStringLiteral("136.00000"));
            f.check("OCchcheckBox")->click();
        }
        // Every editor widget is changed on the empty row; none of these changes may create a
        // channel.
        for (const char *box : {"bandWcheckBox", "scancheckBox", "busyBancheckBox", "openANIcheckBox"})
            f.check(box)->click();
        f.combo("emiPowcomboBox")->setCurrentIndex(0);
        f.combo("emiTonecomboBox")->setCurrentIndex(1);
        f.combo("QTDQTdeccomboBox")->setCurrentIndex(5);
        f.combo("QTDQTcodecomboBox")->setCurrentIndex(70);
        // Both direction buttons are clicked, and sep is clicked twice so it ends as it began.
        f.radio("posDifFrqradioButton")->click();
        f.radio("negDifFrqradioButton")->click();
        f.check("sepcheckBox")->click();
        f.check("sepcheckBox")->click();
        Fixture::type(f.edit("chNamelineEdit"), QStringLiteral("GHOST"), false);

        QCOMPARE(f.cell(7, 1), QString());
        QCOMPARE(f.cell(7, 2), QString());
        // A refresh of the table and a save find nothing on row 7.
        ChannelEditorTestAccess::fillEditors(*f.window);
        QCOMPARE(f.cell(7, 1), QString());
        QCOMPARE(f.save(), baseline);
        // Neither does moving the channels around it.
        f.select(1);
        // The insert at 1 moves every channel down one row and the delete moves them back; a stray
        // record on row 7 would be carried along and show up.
        QTest::mouseClick(f.button("insertChanpushButton"), Qt::LeftButton);
        QTest::mouseClick(f.button("delChanpushButton"), Qt::LeftButton);
        for (int row = 1; row <= 128; ++row)
            QCOMPARE(f.cell(row, 1), QString());
        QCOMPARE(f.save(), baseline);
    }

    void typingFilters_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("mode"); // what makes the field editable
        QTest::addColumn<QString>("how"); // typed, pasted over the text, or dropped into the emptied field
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Only digits and the point survive typing; letters, commas, minus signs and spaces are
        // dropped.
        QTest::newRow("receive") << "recFrqlineEdit" << "none" << "type" << "14x5.a5" << "145.5";
        QTest::newRow("receive, other characters") << "recFrqlineEdit" << "none" << "type" << "1-4,5 6" << "1456";
        QTest::newRow("transmit") << "emiFrqlineEdit" << "sep" << "type" << "43y3.Z5" << "433.5";
        QTest::newRow("offset") << "difStepemiFrqlineEdit" << "pos" << "type" << "1.z5" << "1.5";
        // A digit outside ASCII is dropped like any other character.
        QTest::newRow("receive, non-ASCII") << "recFrqlineEdit" << "none" << "type" << QString::fromUtf8("14５5")
                                            << "145";
        QTest::newRow("receive, pasted") << "recFrqlineEdit" << "none" << "paste" << "1a45.5b" << "145.5";
        // Pasting filters the same way: 14 stays, the non-ASCII digit is dropped, then .5 follows.
        QTest::newRow("receive, pasted non-ASCII") << "recFrqlineEdit" << "none" << "paste"
                                                   << QString::fromUtf8("14５.5") << "14.5";
        // The comma, the space and the unit of a dropped text are all removed.
        QTest::newRow("transmit, dropped") << "emiFrqlineEdit" << "sep" << "drop" << "433,5 MHz" << "4335";
        QTest::newRow("offset, pasted") << "difStepemiFrqlineEdit" << "pos" << "paste" << "-0.6" << "0.6";
    }

    void typingFilters()
    {
        QFETCH(QString, field);
        QFETCH(QString, mode);
        QFETCH(QString, how);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Fixture f;
        f.doubleClick(5);
        // Transmit is editable only with sep checked and the offset only with a direction set;
        // receive needs neither.
        if (mode == QLatin1String("sep"))
            f.check("sepcheckBox")->click();
        else if (mode == QLatin1String("pos"))
            f.radio("posDifFrqradioButton")->click();
        QLineEdit *edit = f.window->findChild<QLineEdit *>(field);
        QVERIFY(edit->isEnabled());
        if (how == QLatin1String("paste")) {
            pasteText(edit, typed);
        } else if (how == QLatin1String("drop")) {
            edit->clear();
            dropText(edit, typed);
        } else {
            Fixture::type(edit, typed, false);
        }
        QCOMPARE(edit->text(), shown);
        // After filtering, the cursor must sit at the end of the text.
        QCOMPARE(edit->cursorPosition(), shown.size());
    }

    void languageSwitchKeepsChannels()
    {
        Fixture f;
        // A channel with DCS tones on both sides, like the DCS row of showRecord.
        f.load(imageWithChannel(1, "00255114 00250114 2380 54C7 FF FF EF FF", "41424344FFFFFF"));
        f.select(1);
        const QStringList before = channelSlots(1);
        QAction *english = f.window->findChild<QAction *>(QStringLiteral("action_E"));
        QAction *chinese = f.window->findChild<QAction *>(QStringLiteral("action_C"));
        // Each language switch must leave the stored slots untouched.
        english->trigger();
        QCOMPARE(channelSlots(1), before);
        chinese->trigger();
        QCOMPARE(channelSlots(1), before);
        // Selecting another channel and coming back reloads the combo boxes from the store after
        // the retranslation.
        f.select(2);
        f.select(1);
        QCOMPARE(f.combo("QTDQTdeccomboBox")->currentText(), QStringLiteral("D023N"));
        QCOMPARE(f.combo("QTDQTcodecomboBox")->currentText(), QStringLiteral("D754I"));
    }
};

// Runs every private slot, once per data row, under the application object that the widgets need.
QTEST_MAIN(TestChannelEditor)
#include "tst_channeleditor.moc"
