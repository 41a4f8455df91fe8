// The progress dialog and the port chooser on their own.
#include "englishtexts.h"
#include "guitestsupport.h"

#include "dialogs/portchooserdialog.h"
#include "link/seriallink.h"
#include "dialogs/transferprogressdialog.h"

#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// A link whose ports open when they are in the set.
class PortSetLink : public SerialLink
{
public:
    // Port numbers, counted from 1, that this link reports as present; tests replace the set
    // between probes to make devices appear and vanish.
    QSet<int> ports;
    // Opens a device only if its name is non-empty and names a port in the set: mid(11) skips the
    // eleven characters of "/dev/ttyUSB", so "/dev/ttyUSB8" gives 8, and adding one gives port 9.
    PortOpening open(const QString &device) override
    {
        PortOpening opening;
        opening.opened = !device.isEmpty() && ports.contains(device.mid(11).toInt() + 1);
        return opening;
    }
    // The remaining link operations are empty, so only open and deviceOf decide what the dialogs
    // see.
    void configure() override {}
    void close() override {}
    void send(const QByteArray &) override {}
    void armReplyTimeout() override {}
    // The reverse of open's parsing: port n maps to "/dev/ttyUSB" followed by n - 1, so port 9
    // gives "/dev/ttyUSB8", the tooltip checked below. An absent port gives an empty string, which
    // open then refuses.
    QString deviceOf(int n) const override
    {
        return ports.contains(n) ? QStringLiteral("/dev/ttyUSB%1").arg(n - 1) : QString();
    }
};
} // namespace

// Drives TransferProgressDialog and PortChooserDialog without the main window, handing the chooser
// a PortSetLink whose port set each test controls.
class TestTransferDialogs : public QObject
{
    Q_OBJECT

private slots:
    // One row for each language and transfer kind. The comparison row expects the read title, so
    // Compare shares that title.
    void titles_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<TransferKind>("kind");
        QTest::addColumn<QString>("title");
        QTest::newRow("Chinese write") << false << TransferKind::Write << QStringLiteral("  读写频操作：写频");
        QTest::newRow("Chinese read") << false << TransferKind::Read << QStringLiteral("  读写频操作：读频");
        QTest::newRow("English write") << true << TransferKind::Write << QStringLiteral("  Write Frequency");
        QTest::newRow("English read") << true << TransferKind::Read << QStringLiteral("  Read Frequency");
        QTest::newRow("English comparison") << true << TransferKind::Compare << QStringLiteral("  Read Frequency");
    }

    void titles()
    {
        QFETCH(bool, english);
        QFETCH(TransferKind, kind);
        QFETCH(QString, title);
        // Created only for the English rows and kept alive to the end of the test, so it exists
        // when retranslate runs below. The Chinese rows leave it empty.
        std::unique_ptr<EnglishTexts> translation;
        if (english)
            translation = std::make_unique<EnglishTexts>();
        TransferProgressDialog dialog;
        dialog.retranslate();
        // Whatever the kind, the progress bar must span 0 to the last argument, 440 here, and
        // start at zero.
        dialog.setUp(kind, 4, 3, 440);
        QCOMPARE(dialog.titleText(), title);
        QCOMPARE(dialog.progressMaximum(), 440);
        QCOMPARE(dialog.progressValue(), 0);
        // The dialog must stay frameless and on top in both languages.
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    }

    void stopIsReportedOnceHoweverTheDialogCloses()
    {
        TransferProgressDialog dialog;
        // Counts stopRequested over three showings of one dialog. The count must rise by one for
        // each ending by the user and stay put for closeAtEnd.
        QSignalSpy stops(&dialog, &TransferProgressDialog::stopRequested);
        dialog.setUp(TransferKind::Read, 4, 3, 440);
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("quitPushButton")), Qt::LeftButton);
        QCOMPARE(stops.count(), 1);
        QVERIFY(!dialog.isVisible());

        // Escape stops too.
        dialog.setUp(TransferKind::Read, 4, 3, 440);
        dialog.show();
        // Escape goes to the dialog itself rather than to a button, yet it must both emit and
        // hide, as the quit button does.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(stops.count(), 2);
        QVERIFY(!dialog.isVisible());

        // The end of a transfer closes it without a stop.
        dialog.setUp(TransferKind::Read, 4, 3, 440);
        dialog.show();
        // closeAtEnd is the close after a finished transfer, so the count stays at 2.
        dialog.closeAtEnd();
        QCOMPARE(stops.count(), 2);
        QVERIFY(!dialog.isVisible());
    }

    void chooserProbesAndKeepsItsFirstChoice()
    {
        auto *link = new PortSetLink;
        // Only ports 4 and 9 exist; the loop below checks that every other chooser button is
        // disabled.
        link->ports = {4, 9};
        PortChooserDialog chooser(link, nullptr);
        QSignalSpy chosen(&chooser, &PortChooserDialog::portChosen);
        chooser.probe();
        for (int n = 1; n <= ChooserPortCount; ++n)
            QCOMPARE(chooser.portButton(n)->isEnabled(), n == 4 || n == 9);
        // The probe checks the first enabled port, 4, so OK reports 4 even though 9 is available
        // too.
        QVERIFY(chooser.portButton(4)->isChecked());
        QCOMPARE(chooser.portButton(9)->toolTip(), QStringLiteral("/dev/ttyUSB8"));
        QTest::mouseClick(chooser.findChild<QPushButton *>(QStringLiteral("pushButton")), Qt::LeftButton);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).toInt(), 4);

        // Port 4 went away: its button is disabled but stays selected.
        link->ports = {9};
        // A second probe reflects the new set but must not move the selection off port 4.
        chooser.probe();
        QVERIFY(!chooser.portButton(4)->isEnabled());
        QVERIFY(chooser.portButton(4)->isChecked());
        QTest::mouseClick(chooser.findChild<QPushButton *>(QStringLiteral("pushButton")), Qt::LeftButton);
        QCOMPARE(chosen.count(), 2);
        QCOMPARE(chosen.at(1).at(0).toInt(), 4);
    }

    // However a showing ends, the next one probes the ports again: a removed device's
    // button is disabled, an added one's enabled.
    void chooserProbesAtEveryShowing_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("OK") << "ok";
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close button") << "close";
    }

    void chooserProbesAtEveryShowing()
    {
        QFETCH(QString, ending);
        auto *link = new PortSetLink;
        link->ports = {4};
        PortChooserDialog chooser(link, nullptr);
        // Three showings, with the set changed after each: {4}, then {7}, then {4} again. So
        // showing 2 expects port 4 disabled and port 7 enabled.
        for (int showing = 1; showing <= 3; ++showing) {
            chooser.show();
            QVERIFY(QTest::qWaitForWindowExposed(&chooser));
            // QTRY_VERIFY retries for a while, so the probe may finish after show returns.
            QTRY_VERIFY(chooser.portButton(4)->isEnabled() == (showing != 2));
            QCOMPARE(chooser.portButton(7)->isEnabled(), showing == 2);
            // Each data row ends the showing a different way; every way must hide the dialog so
            // that the next show probes again.
            if (ending == QLatin1String("ok"))
                QTest::mouseClick(chooser.findChild<QPushButton *>(QStringLiteral("pushButton")), Qt::LeftButton);
            else if (ending == QLatin1String("cancel"))
                QTest::mouseClick(chooser.findChild<QPushButton *>(QStringLiteral("pushButton_2")), Qt::LeftButton);
            else if (ending == QLatin1String("escape"))
                QTest::keyClick(&chooser, Qt::Key_Escape);
            else
                chooser.close();
            QVERIFY(!chooser.isVisible());
            // Between the showings the device goes away, and then comes back.
            link->ports = showing == 1 ? QSet<int>{7} : QSet<int>{4};
        }
    }

    void chooserWithoutPortsEmitsNothing()
    {
        // A default PortSetLink has an empty set, so deviceOf gives empty names and nothing opens.
        PortChooserDialog chooser(new PortSetLink, nullptr);
        QSignalSpy chosen(&chooser, &PortChooserDialog::portChosen);
        chooser.probe();
        for (int n = 1; n <= ChooserPortCount; ++n)
            QVERIFY(!chooser.portButton(n)->isEnabled());
        // With no enabled port, OK must emit nothing at all.
        QTest::mouseClick(chooser.findChild<QPushButton *>(QStringLiteral("pushButton")), Qt::LeftButton);
        QCOMPARE(chosen.count(), 0);
        QCOMPARE(chooser.windowTitle(), QStringLiteral("选择通讯串口"));
        // Constructing EnglishTexts and then calling retranslate turns the title into English.
        EnglishTexts english;
        chooser.retranslate();
        QCOMPARE(chooser.windowTitle(), QStringLiteral("Select Serial Port"));
    }
};

// Creates the application object the widgets need and runs every private slot, once per data row.
QTEST_MAIN(TestTransferDialogs)
#include "tst_transferdialogs.moc"
