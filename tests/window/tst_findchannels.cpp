// Find Channels on the real window: Ctrl+F opens the bar below the channel table, the text
// typed selects the channels whose name or receive frequency holds it, a screen reader
// hears how many matched, F3 makes the next match current, Escape closes the bar and the
// focus goes back to the table. Finding changes nothing in the document.
#include "editingtestsupport.h"

#include "editors/announcements.h"
#include "editors/channelfindbar.h"

#include <QAccessible>
#include <QLabel>

namespace {
// Records the alerts the window sends a screen reader.
class AlertRecorder
{
public:
    AlertRecorder()
    {
        setAccessibleEventSink([this](QAccessibleEvent *event) {
            if (event->type() == QAccessible::Alert)
                m_alerted << event->object();
        });
    }
    ~AlertRecorder() { setAccessibleEventSink(nullptr); }
    bool alerted(QObject *object) const { return m_alerted.contains(object); }

private:
    QList<QObject *> m_alerted;
};
} // namespace

class TestFindChannels : public QObject
{
    Q_OBJECT

private slots:
    void typingSelectsTheMatches_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("found");
        QTest::addColumn<QString>("said");
        // The fixture's channels: 1 "CH 001" 438.12500, 2 "RPT" 145.60000, 5 "A B" 446.00625,
        // 128 "ABCDEFG" 173.99375.
        QTest::newRow("a name in any case") << "rpt" << QList<int>{2} << "找到 1 个信道";
        QTest::newRow("part of two names") << "A" << QList<int>{5, 128} << "找到 2 个信道";
        QTest::newRow("a name with its space") << "A B" << QList<int>{5} << "找到 1 个信道";
        QTest::newRow("part of a frequency") << "446.00" << QList<int>{5} << "找到 1 个信道";
        QTest::newRow("digits in frequencies and names") << "1" << QList<int>{1, 2, 128} << "找到 3 个信道";
        QTest::newRow("nothing") << "QQ" << QList<int>{} << "没有找到信道";
    }

    void typingSelectsTheMatches()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, found);
        QFETCH(QString, said);
        EditingFixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.selectRow(3);
        f.table()->setFocus();
        AlertRecorder recorder;
        QTest::keyClick(f.table(), Qt::Key_F, Qt::ControlModifier);
        auto *bar = f.editing().findBar();
        auto *edit = bar->findChild<QLineEdit *>(QStringLiteral("findLineEdit"));
        QVERIFY(bar->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), edit);

        QTest::keyClicks(edit, text);
        auto *result = bar->findChild<QLabel *>(QStringLiteral("resultLabel"));
        QCOMPARE(result->text(), said);
        QCOMPARE(result->accessibleName(), said);
        QVERIFY(recorder.alerted(result));
        QCOMPARE(bar->matches(), found);
        if (found.isEmpty()) {
            QCOMPARE(f.channels().selectedChannels(), QList<int>{3}); // the selection stays
        } else {
            QCOMPARE(f.channels().selectedChannels(), found);
            QCOMPARE(f.table()->currentRow(), found.first());
            // The detail editor shows the current match.
            QCOMPARE(f.w<QLineEdit>("chNumlineEdit")->text().toInt(), found.first());
        }
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(f.editing().history()->stack()->count(), 0);
    }

    // F3, Enter and Next make the next match current, round past the last; the matches stay
    // selected, so Edit Selected Channels takes them all. In English the count is English.
    void findNextAndTheKeys()
    {
        EditingFixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.action("action_E")->trigger();
        f.selectRow(1);
        f.table()->setFocus();
        QTest::keyClick(f.table(), Qt::Key_F, Qt::ControlModifier);
        auto *bar = f.editing().findBar();
        auto *edit = bar->findChild<QLineEdit *>(QStringLiteral("findLineEdit"));
        auto *result = bar->findChild<QLabel *>(QStringLiteral("resultLabel"));
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        QTest::keyClicks(edit, QStringLiteral("a"));
        QCOMPARE(result->text(), QStringLiteral("2 channels found"));
        QCOMPARE(f.table()->currentRow(), 5);

        AlertRecorder recorder;
        QTest::keyClick(edit, Qt::Key_F3);
        QCOMPARE(f.table()->currentRow(), 128);
        QCOMPARE(result->text(), QStringLiteral("Channel 128: 2 of 2"));
        QVERIFY(recorder.alerted(result));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(f.table()->currentRow(), 5);
        QCOMPARE(result->text(), QStringLiteral("Channel 5: 1 of 2"));
        bar->findChild<QPushButton *>(QStringLiteral("findNextPushButton"))->click();
        QCOMPARE(f.table()->currentRow(), 128);
        QCOMPARE(f.channels().selectedChannels(), (QList<int>{5, 128}));

        // Escape closes the bar; the focus is back on the table, where F3 goes on finding.
        QTest::keyClick(edit, Qt::Key_Escape);
        QVERIFY(!bar->isVisible());
        QCOMPARE(QApplication::focusWidget(), f.table());
        QTest::keyClick(f.table(), Qt::Key_F3);
        QCOMPARE(f.table()->currentRow(), 5);
        QCOMPARE(f.editing().history()->stack()->count(), 0);
    }

    // The keys are the Edit menu's, free before, and act only while the channel tab shows.
    void keysOnlyWithTheChannelTab()
    {
        EditingFixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QAction *find = f.action("actionFindChannels");
        QAction *next = f.action("actionFindNext");
        QCOMPARE(find->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
        QCOMPARE(next->shortcut(), QKeySequence(QStringLiteral("F3")));
        QVERIFY(f.editing().editMenu()->actions().contains(find));
        QVERIFY(f.editing().editMenu()->actions().contains(next));
        QCOMPARE(shownText(find), QStringLiteral("查找信道…"));

        auto *tabs = f.w<QTabWidget>("tabWidget");
        const int channelTab = tabs->indexOf(f.w<QWidget>("tab"));
        tabs->setCurrentIndex(channelTab == 0 ? 1 : 0);
        QVERIFY(!find->isEnabled());
        QVERIFY(!next->isEnabled());
        QTest::keyClick(f.window.get(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(!f.editing().findBar()->isVisible());
        tabs->setCurrentIndex(channelTab);
        QVERIFY(find->isEnabled());
        // F3 with nothing to find opens the bar.
        f.table()->setFocus();
        QTest::keyClick(f.table(), Qt::Key_F3);
        QVERIFY(f.editing().findBar()->isVisible());
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("findLineEdit"));
        // Another tab hides the bar with the table.
        tabs->setCurrentIndex(channelTab == 0 ? 1 : 0);
        QVERIFY(!f.editing().findBar()->isVisible());
    }
};

QTEST_MAIN(TestFindChannels)
#include "tst_findchannels.moc"
