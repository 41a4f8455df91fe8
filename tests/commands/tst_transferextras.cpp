// Program menu additions against the simulated radio on a pseudo-terminal: Compare with Radio
// lists the differing fields without changing any editor, Fast transfer is remembered in the
// per-user settings and not in SYS_CONFIG.ini, and failure boxes carry their reasons.
#include "guitestsupport.h"
#include "ptyradio.h"

#include "window/documentediting.h"
#include "window/mainwindow.h"
#include "formats/imagefile.h"
#include "formats/radiobackupfolder.h"
#include "image/fieldvaluestore.h"
#include "dialogs/comparedialog.h"
#include "dialogs/transferdisplay.h"
#include "commands/transferextras.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {
constexpr int kTransferTimeoutMs = 40000;
} // namespace

class TestTransferExtras : public QObject
{
    Q_OBJECT

    QTemporaryDir m_config; // the per-user settings folder of these tests

    using Radio = PtyRadio;

    struct Window
    {
        WorkFolder folder;
        std::unique_ptr<MainWindow> window;
        QList<TransferMessage> messages;
        Window()
        {
            folder.writeSettings("[SYS]\r\nLanguage=ENGLISH\r\nPassword=480317\r\nComp=1\r\nFirstRun=NO\r\n");
            window = std::make_unique<MainWindow>();
            // The unsaved-changes question (tested in tests/window/tst_undohistory.cpp) is answered Discard.
            window->documentEditing()->setQuestionAnswerer([] { return DocumentEditing::Answer::Discard; });
            window->transferDisplay()->setMessageSink(
                [this](QWidget *, const TransferMessage &m) { messages.append(m); });
        }
        QAction *action(const char *name) { return window->findChild<QAction *>(QLatin1String(name)); }
        bool idle() { return !window->engine().isBusy(); }
        TransferExtras *extras() { return window->findChild<TransferExtras *>(); }
        ~Window() { window.reset(); clearPendingQuit(); }
    };

private slots:
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    }

    void compareListsDifferencesWithoutTouchingTheEditors()
    {
        Radio radio;
        Window w;
        w.action("actionFastTransfer")->setChecked(true); // quicker, and the fast walk in the window
        auto *boot = w.window->findChild<QLineEdit *>(QStringLiteral("bootMsglineEdit"));
        boot->setText(QStringLiteral("ABC"));
        const FieldValueStore before = fieldStore();
        QCOMPARE(w.action("actionCompareRadio")->text(), QStringLiteral("Compare with Radio"));

        w.action("actionCompareRadio")->trigger();
        QVERIFY(w.window->engine().isBusy());
        QCOMPARE(w.window->engine().kind(), TransferKind::Compare);
        w.action("action_R")->trigger(); // a read meanwhile changes nothing
        QTRY_VERIFY_WITH_TIMEOUT(w.idle(), kTransferTimeoutMs);
        QTRY_VERIFY(w.extras()->compareDialog());
        CompareDialog *dialog = w.extras()->compareDialog();
        QVERIFY(dialog->isVisible());
        QVERIFY(w.messages.isEmpty()); // the dialog is the answer: no completion box
        QVERIFY(radioBackupFiles(radioBackupFolder()).isEmpty()); // a comparison keeps no backup

        // The editors, the store and the boot message entry are as they were.
        QVERIFY(fieldStore() == before);
        QCOMPARE(boot->text(), QStringLiteral("ABC"));
        auto *table = w.window->findChild<QTableWidget *>(QStringLiteral("chMsgtableWidget"));
        QVERIFY(!table->item(1, 1) || table->item(1, 1)->text().isEmpty());

        // Channel 1 exists on the radio only; the boot message differs.
        const QStringList rows = dialog->text().split('\n', Qt::SkipEmptyParts);
        QVERIFY2(rows.first().startsWith("The radio differs from the editors in "), qPrintable(rows.first()));
        QCOMPARE(rows.at(1), QStringLiteral("Channel or setting\tField\tRadio value\tEditor value"));
        QVERIFY2(rows.contains("Channel 1\t\t438.12500 \"CH 001\"\tempty"), qPrintable(dialog->text()));
        QVERIFY(rows.filter(QRegularExpression("^Boot Message\t\t.*\tABC   $")).size() == 1);
        QPushButton *copy = dialog->findChild<QPushButton *>(QStringLiteral("copyPushButton"));
        QTest::mouseClick(copy, Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), dialog->text());

        // Read the radio into the editors, compare again: they match.
        dialog->close();
        w.action("action_R")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(w.idle(), kTransferTimeoutMs);
        w.action("actionCompareRadio")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(w.idle(), kTransferTimeoutMs);
        QTRY_VERIFY(w.extras()->compareDialog());
        QCOMPARE(w.extras()->compareDialog()->text(), QStringLiteral("The radio holds exactly what the editors show.\n"));
        QCOMPARE(radioBackupFiles(radioBackupFolder()).size(), 1); // the read's, none of the comparisons
    }

    void fastTransferIsAPerUserSetting()
    {
        QByteArray sysConfig;
        {
            Window w;
            QAction *fast = w.action("actionFastTransfer");
            QVERIFY(fast->isCheckable());
            fast->setChecked(false);
            QVERIFY(!w.window->engine().fastMode());
            fast->setChecked(true);
            QVERIFY(w.window->engine().fastMode());
            w.window->close();
            sysConfig = w.folder.settings();
        }
        // SYS_CONFIG.ini keeps its five lines; the choice is in the per-user file.
        QCOMPARE(sysConfig.count('\n'), 5);
        QVERIFY(!sysConfig.contains("ast"));
        QFile user(m_config.filePath("kq83/kq83.ini"));
        QVERIFY(user.open(QIODevice::ReadOnly));
        QVERIFY(user.readAll().contains("fast=true"));
        Window again;
        QVERIFY(again.action("actionFastTransfer")->isChecked());
        QVERIFY(again.window->engine().fastMode());
        again.action("actionFastTransfer")->setChecked(false);
    }

    // The window's box keeps its first line and carries the reason under it.
    void failureBoxCarriesTheReason()
    {
        qputenv("KQ83_PORTS", "/nonexistent/ttyKQ83");
        Window w;
        w.action("actionCompareRadio")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(w.idle(), 5000);
        QCOMPARE(w.messages.size(), 1);
        QCOMPARE(w.messages[0].text, QStringLiteral("Read and write data is not complete!"));
        QCOMPARE(w.messages[0].details, QStringLiteral("No serial port could be opened."));
        QVERIFY(!w.extras()->compareDialog());
    }
};

QTEST_MAIN(TestTransferExtras)
#include "tst_transferextras.moc"
