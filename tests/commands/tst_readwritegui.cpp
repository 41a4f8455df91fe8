// Read and Write from the main window through the real serial link against the
// simulated radio on a pseudo-terminal, with the protocol's real pauses.
#include "guitestsupport.h"
#include "ptyradio.h"

#include "window/documentediting.h"
#include "window/mainwindow.h"
#include "formats/imagefile.h"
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

        // Edit, then Write: the radio's memory becomes the rebuilt image of the editors.
        auto *boot = w.window->findChild<QLineEdit *>(QStringLiteral("bootMsglineEdit"));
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
