// Channels through a save and an open: every field as entered comes back, and an empty
// channel is saved as the empty record whatever its bytes held, with the template's bits
// kept where no field lies.
#include "channeltestsupport.h"

#include <QAction>
#include <QTemporaryDir>

using namespace ChannelTest;

namespace {
// Everything the detail editor and the table row show of the current channel.
QStringList editorState(const Fixture &f)
{
    // Row of the channel the editor shows, so the table cells read below belong to that same
    // channel.
    const int row = f.table()->currentRow();
    QStringList state;
    // The list is compared whole against a later snapshot, so each position must always hold the
    // same field. The enabled states of the transmit and offset fields are included so that a lost
    // direction shows up even when the texts match.
    state << f.edit("chNumlineEdit")->text() << f.cell(row, 1) << f.cell(row, 2)
          << QString::number(f.check("OCchcheckBox")->isChecked()) << f.edit("recFrqlineEdit")->text()
          << f.edit("emiFrqlineEdit")->text() << f.edit("difStepemiFrqlineEdit")->text()
          << QString::number(f.edit("emiFrqlineEdit")->isEnabled())
          << QString::number(f.edit("difStepemiFrqlineEdit")->isEnabled()) << shownDirection(f)
          << f.combo("QTDQTdeccomboBox")->currentText() << f.combo("QTDQTcodecomboBox")->currentText()
          << QString::number(f.combo("emiTonecomboBox")->currentIndex())
          << QString::number(f.combo("emiPowcomboBox")->currentIndex()) << f.edit("chNamelineEdit")->text();
    // The four flag boxes come last, in the same order that the options loop in roundTrip clicks
    // them.
    for (const char *box : {"busyBancheckBox", "openANIcheckBox", "bandWcheckBox", "scancheckBox"})
        state << QString::number(f.check(box)->isChecked());
    return state;
}
} // namespace

class TestChannelSave : public QObject
{
    Q_OBJECT

private slots:
    // Each row's shown columns are what the editor must show before saving. For example, 145.125
    // with the positive button gives 145.125 + 5.000 = 150.12500, and 438.5 with a typed offset of
    // 7.6 gives 438.5 - 7.6 = 430.90000.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("receive");
        QTest::addColumn<QString>("direction"); // button clicked; empty for none
        QTest::addColumn<QString>("offset");    // typed offset; empty keeps the default
        QTest::addColumn<QString>("transmit");  // typed separate transmit frequency
        QTest::addColumn<bool>("options");      // tones, PTT-ID, power, flags and a name set too
        QTest::addColumn<QString>("shownTransmit");
        QTest::addColumn<QString>("shownOffset");
        QTest::addColumn<QString>("shownDirection");
        QTest::newRow("positive") << "145.125" << "posDifFrqradioButton" << "" << "" << false << "150.12500"
                                  << "5.000" << "pos";
        QTest::newRow("negative, own offset") << "438.5" << "negDifFrqradioButton" << "7.6" << "" << false
                                              << "430.90000" << "7.600" << "neg";
        // With a separate transmit frequency the offset reads 0.00, with two decimals, where the
        // other rows show three.
        QTest::newRow("separate") << "438.125" << "sepcheckBox" << "" << "433.0" << false << "433.00000" << "0.00"
                                  << "sep";
        // With no direction clicked, transmit equals receive and the offset reads 0.000. This row
        // alone also sets every option, so the options travel through the file too.
        QTest::newRow("none, every option") << "145.5" << "" << "" << "" << true << "145.50000" << "0.000"
                                            << "none";
    }

    void roundTrip()
    {
        QFETCH(QString, receive);
        QFETCH(QString, direction);
        QFETCH(QString, offset);
        QFETCH(QString, transmit);
        QFETCH(bool, options);
        QFETCH(QString, shownTransmit);
        QFETCH(QString, shownOffset);
        QFETCH(QString, shownDirection);

        // The file lives in a temporary directory that is removed when dir goes out of scope.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("channels.ini"));
        Fixture f;

        // Enter the channel as a user would, on channel 3.
        f.doubleClick(3);
        // Receive is finished before a direction is clicked, so the transmit frequency is derived
        // from this value.
        Fixture::type(f.edit("recFrqlineEdit"), receive);
        if (!direction.isEmpty())
            f.window->findChild<QAbstractButton *>(direction)->click();
        // An empty offset keeps whatever the direction button put in the offset field.
        if (!offset.isEmpty())
            Fixture::type(f.edit("difStepemiFrqlineEdit"), offset);
        if (!transmit.isEmpty())
            Fixture::type(f.edit("emiFrqlineEdit"), transmit);
        // Sets four combo indexes, flips the four flags by clicking them and types a name.
        if (options) {
            f.combo("QTDQTdeccomboBox")->setCurrentIndex(51);
            f.combo("QTDQTcodecomboBox")->setCurrentIndex(260);
            f.combo("emiTonecomboBox")->setCurrentIndex(3);
            f.combo("emiPowcomboBox")->setCurrentIndex(1);
            for (const char *box : {"busyBancheckBox", "openANIcheckBox", "bandWcheckBox", "scancheckBox"})
                f.check(box)->click();
            Fixture::type(f.edit("chNamelineEdit"), QStringLiteral("RPT 1"), false);
        }
        // Checked before saving, so a mismatch after Open can only come from the save or the load.
        QCOMPARE(f.edit("emiFrqlineEdit")->text(), shownTransmit);
        QCOMPARE(f.edit("difStepemiFrqlineEdit")->text(), shownOffset);
        QCOMPARE(ChannelTest::shownDirection(f), shownDirection);
        // Snapshot of the editor after entry; both checks after Open compare against it.
        const QStringList entered = editorState(f);

        // Save As, then New (channel 3 gone), then Open.
        QVERIFY(writeImageFile(file, f.save()).ok);
        // Loading the default image stands for New. The two checks below prove channel 3 is really
        // gone, so whatever comes back must come from the file.
        f.load(defaultImage());
        QCOMPARE(f.cell(3, 1), QString());
        QCOMPARE(f.edit("recFrqlineEdit")->text(), QString());
        ImageList opened;
        QVERIFY(readImageSection(file, opened));
        // The file must hold as many lines as the default image, so loading it replaces the whole
        // image.
        QCOMPARE(opened.size(), defaultImage().size());
        f.load(opened);

        // The editor shows the channel again as entered, right away and when selected anew.
        QCOMPARE(editorState(f), entered);
        // Selecting another row and then coming back rebuilds the editor from the stored channel
        // rather than from what the widgets still held.
        f.select(4);
        f.select(3);
        QCOMPARE(editorState(f), entered);
        // No message box was raised anywhere along the way.
        QVERIFY(f.boxes.titles.isEmpty());
    }

    // Through the File menu, with the transmit frequency still being typed at Save As.
    void fileMenuRoundTrip()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Fixture f;
        // Save As and Open get the same path, so Open reads back exactly the file that Save As
        // wrote.
        f.window->saveAnswer = dir.filePath(QStringLiteral("menu.ini"));
        f.window->openAnswer = f.window->saveAnswer;
        // Actions are looked up in the window by object name each time one is triggered.
        auto action = [&](const char *name) { return f.window->findChild<QAction *>(QString::fromLatin1(name)); };

        f.doubleClick(3);
        Fixture::type(f.edit("recFrqlineEdit"), QStringLiteral("438.125"));
        f.check("sepcheckBox")->click();
        // Typed without finishing, so the entry is still pending when Save As is triggered.
        Fixture::type(f.edit("emiFrqlineEdit"), QStringLiteral("433.0070"), false);
        action("action_A")->trigger();
        // Save As finished the pending entry: 433.0070 became 433.00625, and that is also what
        // Open brings back below.
        QCOMPARE(f.edit("emiFrqlineEdit")->text(), QStringLiteral("433.00625"));

        // Triggering action_N empties channel 3; the two checks confirm this before action_O loads
        // the file.
        action("action_N")->trigger();
        QCOMPARE(f.cell(3, 1), QString());
        QCOMPARE(f.edit("recFrqlineEdit")->text(), QString());
        action("action_O")->trigger();
        // Channel 3's row, its number, the separate transmit frequency and the enabled transmit
        // field all come back from the file.
        QCOMPARE(f.cell(3, 1), QStringLiteral("438.12500"));
        QCOMPARE(f.edit("chNumlineEdit")->text(), QStringLiteral("003"));
        QCOMPARE(f.edit("emiFrqlineEdit")->text(), QStringLiteral("433.00625"));
        QVERIFY(f.edit("emiFrqlineEdit")->isEnabled());
        QCOMPARE(ChannelTest::shownDirection(f), QStringLiteral("sep"));
        QCOMPARE(f.edit("chNamelineEdit")->text(), QStringLiteral("CH 003"));
        QVERIFY(f.boxes.titles.isEmpty());
    }

    void emptyRecord_data()
    {
        QTest::addColumn<QString>("templateBytes"); // bytes 12..15 of the template's record
        QTest::addColumn<QString>("savedBytes");
        // The first row's template already holds the expected bytes, and they pass through
        // unchanged. In the other rows the saved bytes differ from the template, so part of those
        // four bytes is written by the save rather than copied.
        QTest::newRow("template bits set") << "FFFFDCFF" << "FFFFDCFF";
        QTest::newRow("template bits clear") << "00000000" << "00C49C00";
        QTest::newRow("mixed") << "5A3B40A5" << "5AFFDCA5";
        QTest::newRow("only bits outside the fields") << "12380034" << "12FC9C34";
    }

    void emptyRecord()
    {
        QFETCH(QString, templateBytes);
        QFETCH(QString, savedBytes);
        Fixture f;
        // Channel 7 is empty but its other bytes and its name hold leftovers.
        ImageList image = defaultImage();
        setBlockData(image, recordAddress(7), QStringLiteral("FFFFFFFF 00258143 8508 3412 00 00 02 00"));
        setBlockBytes(image, nameAddress(7), nameByte(7), QStringLiteral("41424344454647"));
        f.load(image);
        // Channel 7's row shows no frequency despite the leftover bytes.
        QCOMPARE(f.cell(7, 1), QString());

        // The save is built on this template, which differs from the default image only in bytes
        // 12..15 of record 7.
        ImageList templateLines = defaultImage();
        setBlockBytes(templateLines, recordAddress(7), 12, templateBytes);
        // Writes the editors' current values into the field store, which rebuildImage then lays
        // over the template.
        ChannelEditorTestAccess::encodeEditors(*f.window);
        const ImageList saved = rebuildImage(templateLines, fieldStore());
        // The 24 F digits are the first twelve bytes, all FF, followed by the four bytes the row
        // expects.
        QCOMPARE(blockData(saved, recordAddress(7)), QString(24, QLatin1Char('F')) + savedBytes);
        // Two hex digits make one byte, so 2 * nameByte(7) is where channel 7's name starts in the
        // line, and 14 digits cover its seven bytes. The leftover letters must not be saved.
        QCOMPARE(blockData(saved, nameAddress(7)).mid(2 * nameByte(7), 14), QStringLiteral("000000000000FF"));
    }
};

QTEST_MAIN(TestChannelSave)
#include "tst_channelsave.moc"
