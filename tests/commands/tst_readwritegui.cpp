// Read and Write from the main window through the real serial link against the
// simulated radio on a pseudo-terminal, with the protocol's real pauses; the radio backups
// they leave and the Radio Backups dialog that opens them.
#include "guitestsupport.h"
#include "ptyradio.h"

#include "window/documentediting.h"
#include "window/mainwindow.h"
#include "formats/imagefile.h"
#include "formats/radiobackupfolder.h"
#include "dialogs/radiobackupsdialog.h"
#include "image/memorymap.h"
#include "link/protocolsteps.h"
#include "link/transferbuilder.h"
#include "image/fieldvaluestore.h"
#include "image/imagecodec.h"
#include "dialogs/transferdisplay.h"
#include "dialogs/transferprogressdialog.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {
constexpr int kTransferTimeoutMs = 40000;

// The lines of a backup file between its image markers, exactly as written.
QStringList backupLines(const QString &path)
{
    QStringList text;
    readTextLines(path, text);
    const int start = text.indexOf(QStringLiteral("[default start]"));
    const int end = text.indexOf(QStringLiteral("[default end]"));
    return start >= 0 && end > start ? text.mid(start + 1, end - start - 1) : QStringList();
}

// The image line of the radio's block at the address.
QString radioLine(const SimulatedRadio &radio, int address)
{
    return QStringLiteral("57%1").arg(address, 4, 16, QLatin1Char('0')).toUpper() + QStringLiteral("10")
        + QString::fromLatin1(radio.block(address).toHex().toUpper());
}
} // namespace

class TestReadWriteGui : public QObject
{
    Q_OBJECT

    using Radio = PtyRadio;

    // The window with a settings file, so no message box interrupts start-up.
    struct Window
    {
        WorkFolder folder;
        std::unique_ptr<MainWindow> window;
        QList<TransferMessage> messages;
        Window()
        {
            folder.writeSettings("[SYS]\r\nLanguage=CHINESE\r\nPassword=480317\r\nComp=1\r\nFirstRun=NO\r\n");
            window = std::make_unique<MainWindow>();
            // The unsaved-changes question (tested in tests/window/tst_undohistory.cpp) is answered Discard.
            window->documentEditing()->setQuestionAnswerer([] { return DocumentEditing::Answer::Discard; });
            window->transferDisplay()->setMessageSink(
                [this](QWidget *, const TransferMessage &m) { messages.append(m); });
        }
        void trigger(const char *action) { window->findChild<QAction *>(QLatin1String(action))->trigger(); }
        bool idle() { return !window->engine().isBusy(); }
        QString cell(int row, int column)
        {
            QTableWidgetItem *item = window->findChild<QTableWidget *>(QStringLiteral("chMsgtableWidget"))->item(row, column);
            return item ? item->text() : QString();
        }
        ~Window() { window.reset(); clearPendingQuit(); }
    };

private slots:
    void readFillsEditorsAndWriteReachesTheRadio()
    {
        Radio radio;
        Window w;
        QCOMPARE(w.cell(1, 1), QString()); // the default image has no channels

        // Read: every editor shows the radio's memory; the store holds exactly its fields.
        w.trigger("action_R");
        QVERIFY(!w.idle());
        QTRY_VERIFY_WITH_TIMEOUT(w.idle(), kTransferTimeoutMs);
        QCOMPARE(w.messages.size(), 1);
        QCOMPARE(w.messages[0].text, QStringLiteral("读写数据已完成!"));
        FieldValueStore expected;
        decodeImage(radio.radio.imageLines(), expected);
        QVERIFY(fieldStore() == expected);
        QCOMPARE(w.cell(1, 1), QStringLiteral("438.12500"));
        QVERIFY(!w.window->transferDisplay()->progressDialog()->isVisible());

        // The read is kept as a backup: the 216 blocks as the radio sent them, checksums included.
        QList<RadioBackupFile> backups = radioBackupFiles(radioBackupFolder());
        QCOMPARE(backups.size(), 1);
        QCOMPARE(backups[0].name.kind, RadioBackupKind::Read);
        QStringList sentByRadio;
        for (const BlockAddress &block : readBlockList())
            sentByRadio << appendChecksum(radioLine(radio.radio, block.high * 256 + block.low)).toUpper();
        QCOMPARE(sentByRadio.size(), 216);
        QCOMPARE(backupLines(backups[0].path), sentByRadio);

        // Edit, then Write: the radio's memory becomes the rebuilt image of the editors.
        auto *boot = w.window->findChild<QLineEdit *>(QStringLiteral("bootMsglineEdit"));
        const QString bootRead = boot->text();
        boot->setText(QStringLiteral("HELLO"));
        w.messages.clear();
        w.trigger("action_W");
        // Read during the write changes nothing.
        w.trigger("action_R");
        QVERIFY(w.window->engine().isBusy());
        QCOMPARE(w.window->engine().kind(), TransferKind::Write);
        QTRY_VERIFY_WITH_TIMEOUT(w.idle(), kTransferTimeoutMs);
        QCOMPARE(w.messages.size(), 1);
        QCOMPARE(w.messages[0].text, QStringLiteral("读写数据已完成!"));
        QCOMPARE(radio.radio.badWriteCount(), 0);
        ImageList templateLines;
        readImageSection(QStringLiteral(KQ83_DEFAULT_IMAGE), templateLines);
        const ImageList written = rebuildImage(templateLines, fieldStore());
        QCOMPARE(radio.radio.writeCount(), written.size());
        for (const QString &line : written) {
            const int address = QStringView(line).mid(2, 4).toInt(nullptr, 16);
            QCOMPARE(QString::fromLatin1(radio.radio.block(address).toHex().toUpper()), line.mid(8));
        }
        QCOMPARE(radio.radio.block(0x0848).left(6), QByteArray("HELLO "));

        // The write is kept too: its frames exactly as sent, and newest first.
        backups = radioBackupFiles(radioBackupFolder());
        QCOMPARE(backups.size(), 2);
        QCOMPARE(backups[0].name.kind, RadioBackupKind::Write);
        QStringList sentToRadio;
        for (const QString &line : templateLines)
            sentToRadio << radioLine(radio.radio, QStringView(line).mid(2, 4).toInt(nullptr, 16));
        QCOMPARE(backupLines(backups[0].path), QStringList(writeFrames(sentToRadio)));

        // File → Radio Backups lists both, newest first, with the port; Enter on the read
        // opens it (after the unsaved-changes question): the editors hold what was read.
        boot->setText(QStringLiteral("EDITED"));
        w.trigger("action_RadioBackups");
        RadioBackupsDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = w.window->findChild<RadioBackupsDialog *>()) && dialog->isVisible());
        auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("backupTable"));
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("写入"));
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("读取"));
        QVERIFY2(table->item(1, 2)->text().contains(radio.pty.slavePath()), qPrintable(table->item(1, 2)->text()));
        QCOMPARE(dialog->chosenFile(), backups[0].path);
        QTRY_VERIFY(table->hasFocus());
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(dialog->chosenFile(), backups[1].path);
        QTest::keyClick(table, Qt::Key_Return);
        QTRY_VERIFY(!w.window->findChild<RadioBackupsDialog *>());
        QVERIFY(fieldStore() == expected);
        QCOMPARE(boot->text(), bootRead);
    }

    void stopLeavesTheEditorsAsTheyWere()
    {
        Radio radio;
        Window w;
        const FieldValueStore before = fieldStore();
        w.trigger("action_R");
        TransferProgressDialog *dialog = w.window->transferDisplay()->progressDialog();
        QTRY_VERIFY_WITH_TIMEOUT(dialog->progressValue() > 20, 10000);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("quitPushButton")), Qt::LeftButton);
        QVERIFY(w.idle());
        QVERIFY(!dialog->isVisible());
        QCOMPARE(w.messages.size(), 1);
        QCOMPARE(w.messages[0].text, QStringLiteral("读写数据未完成!"));
        QVERIFY(fieldStore() == before);
        QCOMPARE(w.cell(1, 1), QString());
        QVERIFY(radioBackupFiles(radioBackupFolder()).isEmpty()); // a stopped read keeps no backup
    }

    // A backup that cannot be written (here a file stands where the folder belongs) adds one
    // line to the end message; the read itself succeeds.
    void unwritableBackupFolderOnlyAddsALine()
    {
        Radio radio;
        Window w;
        QFile blocker(w.folder.filePath(QStringLiteral("backups")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        w.window->engine().setFastMode(true); // the quicker walk: the backup comes after either
        w.trigger("action_R");
        QTRY_VERIFY_WITH_TIMEOUT(w.idle(), kTransferTimeoutMs);
        QCOMPARE(w.messages.size(), 1);
        const QStringList lines = w.messages[0].text.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringLiteral("读写数据已完成!"));
        QVERIFY2(lines[1].startsWith(QStringLiteral("电台备份未能保存到“")), qPrintable(lines[1]));
        QVERIFY2(lines[1].contains(QDir::toNativeSeparators(QFileInfo(blocker).absoluteFilePath())), qPrintable(lines[1]));
        QCOMPARE(w.messages[0].kind, MessageKind::About);
        QCOMPARE(w.cell(1, 1), QStringLiteral("438.12500"));
        QVERIFY(QFileInfo(blocker.fileName()).isFile());
    }

    // Another model identifies and then falls silent: the window names the model, not silence.
    void anotherModelThatFallsSilentIsNamed()
    {
        SimRadioOptions options;
        options.identification = QByteArray("P99999\xff\xff", 8);
        options.silentAfter = 2;
        Radio radio(options);
        Window w;
        const FieldValueStore before = fieldStore();
        w.trigger("action_R");
        QTRY_VERIFY_WITH_TIMEOUT(w.idle(), kTransferTimeoutMs);
        QCOMPARE(w.messages.size(), 1);
        QCOMPARE(w.messages[0].text, QStringLiteral("读写数据未完成!"));
        QCOMPARE(w.messages[0].details,
                 QStringLiteral("电台不是 KQ83 (其识别码为 \"P99999\" (50 39 39 39 39 39 FF FF))。"));
        QVERIFY(fieldStore() == before);
    }

    void noPortFailsWithoutTouchingTheEditors()
    {
        qputenv("KQ83_PORTS", "/nonexistent/ttyKQ83");
        Window w;
        const FieldValueStore before = fieldStore();
        w.trigger("action_R");
        QTRY_VERIFY_WITH_TIMEOUT(w.idle(), 5000);
        QCOMPARE(w.messages.size(), 1);
        QCOMPARE(w.messages[0].kind, MessageKind::Critical);
        QCOMPARE(w.messages[0].text, QStringLiteral("读写数据未完成!"));
        QVERIFY(fieldStore() == before);
    }
};

QTEST_MAIN(TestReadWriteGui)
#include "tst_readwritegui.moc"
