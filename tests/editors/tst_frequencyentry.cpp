// Frequency entry in the channel detail editor: the finished receive and transmit
// frequency on the band limits and the step grid, odd input, offsets and the transmit
// frequency they give, the four offset directions, the band warning, deleting a channel
// by clearing its receive frequency and creating one by typing it.
#include "channeltestsupport.h"

using namespace ChannelTest;

namespace {
// Title and text of the band warning; the tests compare the message boxes raised against these.
const QString kWarningTitle = QStringLiteral("错误提示/Error message");
const QString kWarningText = QStringLiteral(
    "接收或发射超出频段范围,请修改！\n\nReceiving or transmitting beyond the frequency \nrange, please modify!");

// Channel 1 on 145.12500 MHz without offset; the editor shows it.
void showChannel1(Fixture &f)
{
    // Replaces record 1 of the default image with a fixed channel, then loads and selects it, so
    // each test starts from the same shown channel.
    ImageList lines = defaultImage();
    setBlockData(lines, recordAddress(1), QStringLiteral("00255114 00255114 FFFF FFFF FF 3B 40 FF"));
    f.load(lines);
    f.select(1);
}

QString stored(int k)
{
    // Stored value of field k of channel 1, in hex digits. A frequency is stored as its shown text
    // without the point: 145.12500 becomes 14512500.
    return fieldStore().value(Slots::channel(1, k));
}
} // namespace

class TestFrequencyEntry : public QObject
{
    Q_OBJECT

private slots:
    // Input that is out of band or unreadable is replaced by 136.00000 and raises one warning.
    // Input that is in band is snapped to the step grid and shown with five decimals, so 438.125
    // becomes 438.12500.
    void receiveFinished_data()
    {
        QTest::addColumn<QString>("entered");
        QTest::addColumn<bool>("pasted"); // set as a paste would, all at once
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("warned");
        QTest::newRow("5 kHz grid") << "145.12345" << false << "145.12000" << "14512000" << false;
        QTest::newRow("6.25 kHz grid") << "145.0070" << false << "145.00625" << "14500625" << false;
        QTest::newRow("on the grid") << "145.00625" << false << "145.00625" << "14500625" << false;
        QTest::newRow("band B, short") << "438.125" << false << "438.12500" << "43812500" << false;
        QTest::newRow("just below the upper limit") << "173.99375" << false << "173.99375" << "17399375" << false;
        // 174.00000 itself is refused while 173.99375 is kept, so this upper limit is exclusive.
        QTest::newRow("upper limit excluded") << "174.00000" << false << "136.00000" << "13600000" << true;
        QTest::newRow("between the bands") << "300" << false << "136.00000" << "13600000" << true;
        QTest::newRow("far out") << "600.00000" << false << "136.00000" << "13600000" << true;
        QTest::newRow("nine nines") << "999999999" << false << "136.00000" << "13600000" << true;
        QTest::newRow("point only") << "." << false << "136.00000" << "13600000" << true;
        QTest::newRow("exponent") << "1e9" << true << "136.00000" << "13600000" << true;
        // The blank inside the pasted text is dropped, giving 145.5, which becomes 145.50000 with
        // no warning.
        QTest::newRow("pasted with a blank inside") << "1 45.5" << true << "145.50000" << "14550000" << false;
        QTest::newRow("two points") << "14.5.5" << true << "136.00000" << "13600000" << true;
        QTest::newRow("long digits") << "99999999999999999999" << true << "136.00000" << "13600000" << true;
    }

    void receiveFinished()
    {
        QFETCH(QString, entered);
        QFETCH(bool, pasted);
        QFETCH(QString, shown);
        QFETCH(QString, value);
        QFETCH(bool, warned);
        Fixture f;
        showChannel1(f);
        QLineEdit *receive = f.edit("recFrqlineEdit");
        if (pasted)
            Fixture::paste(receive, entered);
        else
            Fixture::type(receive, entered);

        // What the editor shows is what is stored, and the transmit frequency follows.
        QCOMPARE(receive->text(), shown);
        // The table cell, the receive field and the transmit field all show the finished value,
        // since with no offset transmit equals receive.
        QCOMPARE(f.cell(1, 1), shown);
        QCOMPARE(f.edit("emiFrqlineEdit")->text(), shown);
        QCOMPARE(stored(ChRxFreq), value);
        QCOMPARE(stored(ChTxFreq), value);
        // Exactly one warning box for a bad entry and none for a good one.
        QCOMPARE(f.boxes.titles, warned ? QStringList{kWarningTitle} : QStringList());
        if (warned)
            QCOMPARE(f.boxes.texts, QStringList{kWarningText});
    }

    // Transmit is entered in separate mode and gets the same snapping and band check. 480 is
    // refused as the upper limit of band B.
    void transmitFinished_data()
    {
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("warned");
        QTest::newRow("snapped") << "140.0070" << "140.00625" << "14000625" << false;
        QTest::newRow("band B") << "433" << "433.00000" << "43300000" << false;
        QTest::newRow("out of band") << "175" << "136.00000" << "13600000" << true;
        QTest::newRow("upper limit of band B") << "480" << "136.00000" << "13600000" << true;
        QTest::newRow("point only") << "." << "136.00000" << "13600000" << true;
    }

    void transmitFinished()
    {
        QFETCH(QString, entered);
        QFETCH(QString, shown);
        QFETCH(QString, value);
        QFETCH(bool, warned);
        Fixture f;
        showChannel1(f);
        // Separate mode makes the transmit field editable; in the other modes it follows receive.
        f.check("sepcheckBox")->click();
        Fixture::type(f.edit("emiFrqlineEdit"), entered);
        QCOMPARE(f.edit("emiFrqlineEdit")->text(), shown);
        QCOMPARE(stored(ChTxFreq), value);
        // Receive and the separate direction 03 keep their stored values whatever the transmit
        // entry was.
        QCOMPARE(stored(ChRxFreq), QStringLiteral("14512500"));
        QCOMPARE(stored(ChOffsetDir), QStringLiteral("03"));
        QCOMPARE(f.boxes.titles.size(), warned ? 1 : 0);
    }

    // Each direction is clicked after the positive one. None gives offset 0.000 and transmit equal
    // to receive at 145.12500, and negative gives 145.125 - 5 = 140.12500. Separate keeps the
    // 150.12500 that the positive offset left, now editable, and shows the offset as 0.00.
    void directions_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("transmit");
        QTest::addColumn<QString>("direction");
        QTest::addColumn<bool>("transmitEditable");
        QTest::addColumn<bool>("offsetEditable");
        QTest::newRow("positive") << "posDifFrqradioButton" << "5.000" << "150.12500" << "02" << false << true;
        QTest::newRow("negative") << "negDifFrqradioButton" << "5.00" << "140.12500" << "01" << false << true;
        QTest::newRow("none") << "noDifFrqradioButton" << "0.000" << "145.12500" << "00" << false << false;
        QTest::newRow("separate") << "sepcheckBox" << "0.00" << "150.12500" << "03" << true << false;
    }

    void directions()
    {
        QFETCH(QString, button);
        QFETCH(QString, offset);
        QFETCH(QString, transmit);
        QFETCH(QString, direction);
        QFETCH(bool, transmitEditable);
        QFETCH(bool, offsetEditable);
        Fixture f;
        showChannel1(f);
        // Start from a positive offset, so every direction has something to change.
        f.radio("posDifFrqradioButton")->click();
        // Clicked near the indicator: a wide button takes clicks only on its indicator and text.
        QAbstractButton *clicked = f.window->findChild<QAbstractButton *>(button);
        QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(6, clicked->height() / 2));

        QCOMPARE(f.edit("difStepemiFrqlineEdit")->text(), offset);
        QCOMPARE(f.edit("emiFrqlineEdit")->text(), transmit);
        QCOMPARE(f.edit("emiFrqlineEdit")->isEnabled(), transmitEditable);
        QCOMPARE(f.edit("difStepemiFrqlineEdit")->isEnabled(), offsetEditable);
        // Stored at once, the switch to a separate transmit frequency included.
        QCOMPARE(stored(ChOffsetDir), direction);
        // The stored transmit is the shown text without its point, so 150.12500 is stored as
        // 15012500.
        QCOMPARE(stored(ChTxFreq), QString(transmit).remove(QLatin1Char('.')));
        QCOMPARE(stored(ChRxFreq), QStringLiteral("14512500"));
        // In separate mode the three offset radio buttons are disabled; in every other mode they
        // stay enabled.
        const bool separate = direction == QLatin1String("03");
        for (const char *radio : {"noDifFrqradioButton", "posDifFrqradioButton", "negDifFrqradioButton"})
            QCOMPARE(f.radio(radio)->isEnabled(), !separate);
        QVERIFY(f.boxes.titles.isEmpty());
    }

    void debugLinesOnlyWhenTheirCategoryIsOn()
    {
        // Every message of the program while an entry is finished, with its category.
        Fixture f;
        showChannel1(f);
        // Static because the handler lambda captures nothing, which lets it convert to the plain
        // function pointer that qInstallMessageHandler takes. It is cleared so that messages from
        // earlier runs don't count.
        static QStringList messages;
        messages.clear();
        // The previous handler is kept so it can be restored at the end; otherwise later output
        // would keep landing in this list.
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &context, const QString &text) {
                messages << QString::fromLatin1(context.category) + QStringLiteral(": ") + text;
            });
        Fixture::type(f.edit("recFrqlineEdit"), QStringLiteral("145.12345"));
        // With the category off, finishing an entry must print nothing at all.
        const QStringList quiet = messages;

        // QT_LOGGING_RULES turns the two lines on, in their own category.
        QLoggingCategory::setFilterRules(QStringLiteral("kq83.frequency.debug=true"));
        messages.clear();
        Fixture::type(f.edit("recFrqlineEdit"), QStringLiteral("438.125"));
        const QStringList verbose = messages;
        // Filter rules and the handler are reset before the comparisons, so a failing check cannot
        // leave them in place.
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(previous);

        QCOMPARE(quiet, QStringList());
        // The two lines show the text as entered and as finished.
        QCOMPARE(verbose, (QStringList{"kq83.frequency: strTemp0= \"438.125\"",
                                       "kq83.frequency: strTemp1= \"438.12500\""}));
    }

    // Unchecking separate falls back to no offset: transmit returns to receive and is stored that
    // way, with direction 00.
    void separateSwitchedOff()
    {
        Fixture f;
        showChannel1(f);
        f.check("sepcheckBox")->click();
        Fixture::type(f.edit("emiFrqlineEdit"), QStringLiteral("433"));
        QCOMPARE(stored(ChTxFreq), QStringLiteral("43300000"));
        f.check("sepcheckBox")->click();
        QVERIFY(f.radio("noDifFrqradioButton")->isChecked());
        QCOMPARE(f.edit("emiFrqlineEdit")->text(), QStringLiteral("145.12500"));
        QVERIFY(!f.edit("emiFrqlineEdit")->isEnabled());
        QCOMPARE(stored(ChOffsetDir), QStringLiteral("00"));
        QCOMPARE(stored(ChTxFreq), QStringLiteral("14512500"));
    }

    void offsetFinished_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("transmit");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("warned");
        // The offset is shown snapped as the rows give it, 0.54 to 0.550 and 0.53 to 0.500, and
        // then added to receive: 145.125 + 0.55 = 145.675.
        QTest::newRow("0.54 up") << "posDifFrqradioButton" << "0.54" << "0.550" << "145.67500" << "14567500" << false;
        QTest::newRow("0.53 down") << "posDifFrqradioButton" << "0.53" << "0.500" << "145.62500" << "14562500" << false;
        QTest::newRow("0.6") << "posDifFrqradioButton" << "0.6" << "0.600" << "145.72500" << "14572500" << false;
        // 12.50 is shown with two decimals, which keeps the field at five characters.
        QTest::newRow("12.5, five characters") << "posDifFrqradioButton" << "12.5" << "12.50" << "157.62500"
                                               << "15762500" << false;
        // An offset that snaps to nothing, or has no digits at all, leaves transmit on receive
        // with no warning.
        QTest::newRow("0.03 to nothing") << "posDifFrqradioButton" << "0.03" << "0.000" << "145.12500" << "14512500"
                                         << false;
        QTest::newRow("point only") << "posDifFrqradioButton" << "." << "0.000" << "145.12500" << "14512500" << false;
        // In the negative direction, 1.23 becomes 1.200, and 145.125 - 1.2 = 143.925.
        QTest::newRow("negative 1.23") << "negDifFrqradioButton" << "1.23" << "1.200" << "143.92500" << "14392500"
                                       << false;
        // 145.125 + 30 lies above the bands and 145.125 - 99999 lies below zero. In both cases the
        // offset is shown as typed, transmit falls to 136.00000, and one warning is raised.
        QTest::newRow("above the bands") << "posDifFrqradioButton" << "30" << "30.00" << "136.00000" << "13600000"
                                         << true;
        QTest::newRow("below zero") << "negDifFrqradioButton" << "99999" << "99999" << "136.00000" << "13600000"
                                    << true;
    }

    void offsetFinished()
    {
        QFETCH(QString, button);
        QFETCH(QString, entered);
        QFETCH(QString, offset);
        QFETCH(QString, transmit);
        QFETCH(QString, value);
        QFETCH(bool, warned);
        Fixture f;
        showChannel1(f);
        // The direction is chosen first, so the typed offset applies in that direction.
        f.radio(button.toLatin1().constData())->click();
        Fixture::type(f.edit("difStepemiFrqlineEdit"), entered);
        QCOMPARE(f.edit("difStepemiFrqlineEdit")->text(), offset);
        // A transmit frequency outside the bands shows what is stored: band A's lower edge.
        QCOMPARE(f.edit("emiFrqlineEdit")->text(), transmit);
        QCOMPARE(stored(ChTxFreq), value);
        QCOMPARE(f.boxes.titles.size(), warned ? 1 : 0);
    }

    // The offset of 5 that the button sets moves transmit along with receive: 146 + 5 = 151 and
    // 438.5 - 5 = 433.5. 172 + 5 leaves the band, so only transmit drops to 136.00000, while 600
    // sends both there.
    void receiveWithOffset_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("receive");
        QTest::addColumn<QString>("transmit");
        QTest::addColumn<bool>("warned");
        QTest::newRow("positive follows") << "posDifFrqradioButton" << "146.0" << "146.00000" << "151.00000" << false;
        QTest::newRow("negative follows") << "negDifFrqradioButton" << "438.5" << "438.50000" << "433.50000" << false;
        QTest::newRow("transmit leaves the band") << "posDifFrqradioButton" << "172" << "172.00000" << "136.00000"
                                                  << true;
        QTest::newRow("both leave the bands") << "negDifFrqradioButton" << "600" << "136.00000" << "136.00000" << true;
    }

    void receiveWithOffset()
    {
        QFETCH(QString, button);
        QFETCH(QString, entered);
        QFETCH(QString, receive);
        QFETCH(QString, transmit);
        QFETCH(bool, warned);
        Fixture f;
        showChannel1(f);
        f.radio(button.toLatin1().constData())->click();
        Fixture::type(f.edit("recFrqlineEdit"), entered);
        QCOMPARE(f.edit("recFrqlineEdit")->text(), receive);
        QCOMPARE(f.edit("emiFrqlineEdit")->text(), transmit);
        // The stored values equal the shown texts without the point.
        QCOMPARE(stored(ChRxFreq), QString(receive).remove(QLatin1Char('.')));
        QCOMPARE(stored(ChTxFreq), QString(transmit).remove(QLatin1Char('.')));
        // One warning, however many frequencies were replaced.
        QCOMPARE(f.boxes.titles.size(), warned ? 1 : 0);
    }

    // Qt reports a finished entry again when the field loses the focus; the warning is
    // about the entry and comes once.
    void warningOncePerEntry_data()
    {
        // Each row enters an out-of-band value into one field, with the mode that makes that field
        // editable.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("entered");
        QTest::newRow("receive") << "recFrqlineEdit" << "none" << "600";
        QTest::newRow("receive with offset") << "recFrqlineEdit" << "pos" << "172";
        QTest::newRow("transmit") << "emiFrqlineEdit" << "sep" << "175";
        QTest::newRow("offset") << "difStepemiFrqlineEdit" << "pos" << "30";
    }

    void warningOncePerEntry()
    {
        QFETCH(QString, field);
        QFETCH(QString, mode);
        QFETCH(QString, entered);
        Fixture f;
        showChannel1(f);
        if (mode == QLatin1String("pos"))
            f.radio("posDifFrqradioButton")->click();
        else if (mode == QLatin1String("sep"))
            f.check("sepcheckBox")->click();
        QLineEdit *edit = f.window->findChild<QLineEdit *>(field);
        Fixture::type(edit, entered);
        emit edit->editingFinished(); // leaving the field after Return
        // Leaving the field after Return must not warn a second time.
        QCOMPARE(f.boxes.titles.size(), 1);
        // A new entry that is still out of band warns again.
        Fixture::type(edit, entered);
        QCOMPARE(f.boxes.titles.size(), 2);
    }

    void clearingReceiveDeletesChannel()
    {
        Fixture f;
        showChannel1(f);
        QLineEdit *receive = f.edit("recFrqlineEdit");
        // Focus comes first so the Return key goes to the receive field and finishes the now empty
        // entry.
        receive->setFocus();
        receive->clear();
        QTest::keyClick(receive, Qt::Key_Return);
        QCOMPARE(f.cell(1, 1), QString());
        QCOMPARE(f.cell(1, 2), QString());
        // Every slot of channel 1 returns to the empty channel's values.
        QCOMPARE(channelSlots(1), emptySlots());
        // The channel number is still shown although the channel is gone.
        QCOMPARE(f.edit("chNumlineEdit")->text(), QStringLiteral("001"));
        QVERIFY(!f.check("OCchcheckBox")->isChecked());
        QVERIFY(f.boxes.titles.isEmpty());
    }

    void typingCreatesChannel()
    {
        Fixture f;
        // Channel 9 is empty in the default image.
        f.select(9);
        const QStringList before = channelSlots(9);
        QLineEdit *receive = f.edit("recFrqlineEdit");
        Fixture::type(receive, QStringLiteral("145.5"), false);
        // The table follows each keystroke; nothing is stored before the entry is finished.
        QCOMPARE(f.cell(9, 1), QStringLiteral("145.5"));
        QCOMPARE(channelSlots(9), before);
        QTest::keyClick(receive, Qt::Key_Return);
        QCOMPARE(receive->text(), QStringLiteral("145.50000"));
        QCOMPARE(f.cell(9, 1), QStringLiteral("145.50000"));
        // The new channel takes both frequencies from the entry, and every other slot gets the
        // value listed here.
        QCOMPARE(channelSlots(9), (QStringList{"14550000", "14550000", "FFFF", "FFFF", "00", "00", "02", "00", "00",
                                               "00", "00", "00000000000000"}));
        QVERIFY(!f.check("OCchcheckBox")->isChecked());
        // From now on it is a channel like any other.
        f.check("scancheckBox")->click();
        // The scan flag is stored at once as 01, as for any existing channel.
        QCOMPARE(fieldStore().value(Slots::channel(9, ChScan)), QStringLiteral("01"));
    }

    void nameTypedBeforeFrequency()
    {
        Fixture f;
        f.select(9);
        // A name typed on an empty row does not show in the table yet.
        Fixture::type(f.edit("chNamelineEdit"), QStringLiteral("RPT"), false);
        QCOMPARE(f.cell(9, 2), QString());
        Fixture::type(f.edit("recFrqlineEdit"), QStringLiteral("438.5"));
        // Once the receive frequency creates the channel, the earlier name appears with it and is
        // stored.
        QCOMPARE(f.cell(9, 2), QStringLiteral("RPT"));
        QCOMPARE(fieldStore().value(Slots::name(9)), QStringLiteral("52505400000000"));
    }

    // A shown offset is never negative, and neither finishing a field the user did not change
    // nor editing another field moves a frequency: transmit moves only when receive, offset
    // or direction do, and a stored frequency outside the bands stays until one is entered.
    void unchangedEntriesKeepTheChannel_data()
    {
        // Each record is loaded as stored. The offset column is what the offset field must show
        // after loading, and it is empty where no offset is shown.
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("offset");
        QTest::newRow("plus, transmit replaced by band A's edge") << "00003017 00006013 FFFF FFFF FF 3B 42 FF" << "";
        QTest::newRow("minus, transmit above receive") << "00005014 00000015 FFFF FFFF FF 3B 41 FF" << "";
        QTest::newRow("none, transmit differs") << "00005014 00000015 FFFF FFFF FF 3B 40 FF" << "";
        QTest::newRow("plus, offset off the 50 kHz grid") << "00005014 50125614 FFFF FFFF FF 3B 42 FF" << "0.612";
        QTest::newRow("separate, transmit off the grid") << "00005014 70005014 FFFF FFFF FF 3B 43 FF" << "0.00";
        QTest::newRow("separate, transmit outside the bands") << "00005014 00000050 FFFF FFFF FF 3B 43 FF" << "0.00";
        QTest::newRow("none, both outside the bands") << "00000030 00000030 FFFF FFFF FF 3B 40 FF" << "0.000";
    }

    void unchangedEntriesKeepTheChannel()
    {
        QFETCH(QString, record);
        QFETCH(QString, offset);
        Fixture f;
        ImageList lines = defaultImage();
        setBlockData(lines, recordAddress(1), record);
        f.load(lines);
        f.select(1);
        const QStringList before = channelSlots(1);
        QCOMPARE(f.edit("difStepemiFrqlineEdit")->text(), offset);

        // Return in every field that takes input, then leaving it, as a user passing through.
        for (const char *field : {"recFrqlineEdit", "difStepemiFrqlineEdit", "emiFrqlineEdit"}) {
            QLineEdit *edit = f.edit(field);
            // Fields that are disabled in this direction are skipped, since a user cannot reach
            // them.
            if (!edit->isEnabled())
                continue;
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_Return);
            emit edit->editingFinished();
        }
        // Another field of the channel changes, and changes back.
        f.check("bandWcheckBox")->click();
        f.check("bandWcheckBox")->click();
        QCOMPARE(channelSlots(1), before);
        QCOMPARE(f.edit("difStepemiFrqlineEdit")->text(), offset);
        QVERIFY(f.boxes.titles.isEmpty());
        // Saving finishes the focused field's pending entry; there is none.
        QCOMPARE(blockData(f.save(), recordAddress(1)).left(16), QString(record).remove(QLatin1Char(' ')).left(16));
        QCOMPARE(channelSlots(1), before);
    }

    // Once the user changes the receive frequency of such a channel, transmit follows it again.
    void receiveChangedAfterReplacedTransmit()
    {
        Fixture f;
        showChannel1(f);
        // 173 plus the offset of 5 that the positive button sets gives 178, which is out of band.
        Fixture::type(f.edit("recFrqlineEdit"), QStringLiteral("173"));
        f.radio("posDifFrqradioButton")->click(); // 178 MHz is out of band: band A's edge
        QCOMPARE(f.boxes.titles.size(), 1);
        QCOMPARE(stored(ChTxFreq), QStringLiteral("13600000"));
        // Reselecting shows the stored state: transmit at 136.00000 and an empty offset field.
        f.select(2);
        f.select(1);
        QCOMPARE(f.edit("emiFrqlineEdit")->text(), QStringLiteral("136.00000"));
        QCOMPARE(f.edit("difStepemiFrqlineEdit")->text(), QString());
        // A new receive entry makes transmit follow it again, here with offset 0.000 in direction
        // 02, and raises no further warning.
        Fixture::type(f.edit("recFrqlineEdit"), QStringLiteral("150"));
        QCOMPARE(f.edit("difStepemiFrqlineEdit")->text(), QStringLiteral("0.000"));
        QCOMPARE(f.edit("emiFrqlineEdit")->text(), QStringLiteral("150.00000"));
        QCOMPARE(stored(ChTxFreq), QStringLiteral("15000000"));
        QCOMPARE(stored(ChOffsetDir), QStringLiteral("02"));
        QCOMPARE(f.boxes.titles.size(), 1);
    }

    void warningOnlyForChannels()
    {
        Fixture f;
        // Channel 9 is empty, so the offset has no receive frequency to work from.
        f.select(9);
        // Offsets clicked on an empty row compute nothing worth a warning and store nothing.
        f.radio("negDifFrqradioButton")->click();
        Fixture::type(f.edit("difStepemiFrqlineEdit"), QStringLiteral("999"));
        QVERIFY(f.boxes.titles.isEmpty());
        // The offset entry creates no channel.
        QCOMPARE(f.cell(9, 1), QString());
    }
};

QTEST_MAIN(TestFrequencyEntry)
#include "tst_frequencyentry.moc"
