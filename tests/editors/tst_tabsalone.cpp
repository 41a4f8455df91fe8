// Tabs built on their own, without a main window: each takes the editor state, a store and
// (where it asks) the questions, and shows from and stores into that store alone.
#include "guitestsupport.h"

#include "editors/channeltab.h"
#include "editors/dtmftab.h"
#include "editors/editorstate.h"
#include "editors/fmtab.h"
#include "editors/modeltab.h"
#include "editors/settingsregion.h"
#include "editors/settingstab.h"
#include "dialogs/userquestions.h"
#include "image/channelrecord.h"
#include "image/charactersets.h"
#include "image/fieldvaluestore.h"
#include "image/settingstable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

namespace {
// Password questions answered in turn; an empty answer when none is left (Cancel).
class PasswordAnswers : public UserQuestions
{
public:
    QStringList answers;
    QString askPassword(QWidget *, const QString &, const QString &) override
    {
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
};

template <typename T>
T *child(QWidget &tab, const char *name)
{
    return tab.findChild<T *>(QString::fromLatin1(name));
}

const BandLimits kBands{136, 174, 400, 480};
} // namespace

class TestTabsAlone : public QObject
{
    Q_OBJECT

private slots:
    // The model tab shows the store's band limits, hands them on, and takes new limits only
    // after the password.
    void modelTabBandLimits()
    {
        FieldValueStore store;
        EditorState state;
        state.password = QStringLiteral("1234");
        PasswordAnswers questions;
        ModelTab tab;
        tab.attach(state, store);
        tab.setQuestions(&questions);
        tab.setUpInputLimits();
        const char *const limitSlots[] = {"1360", "1740", "4000", "4800"};
        for (int k = 0; k < 4; ++k)
            store.setValue(Slots::bootBand(3001 + k), QString::fromLatin1(limitSlots[k]));
        QSignalSpy handedOn(&tab, &ModelTab::bandLimitsChanged);

        tab.showFromStore();
        QCOMPARE(handedOn.count(), 1);
        QCOMPARE(handedOn.at(0), (QVariantList{"136", "174", "400", "480"}));

        auto *aStart = child<QLineEdit>(tab, "AbandStalineEdit");
        auto *change = child<QPushButton>(tab, "changFrqpushButton");
        questions.answers = QStringList{QStringLiteral("0000")};
        change->click();
        QVERIFY(aStart->isReadOnly());
        QCOMPARE(child<QLabel>(tab, "prmMsglabel")->text(), QStringLiteral("输入改频密码错误！"));

        questions.answers = QStringList{QStringLiteral("1234")};
        change->click();
        QVERIFY(!aStart->isReadOnly());
        QVERIFY(!change->isEnabled());
        aStart->setText(QStringLiteral("140"));
        child<QPushButton>(tab, "sureFrqpushButton")->click();
        QVERIFY(aStart->isReadOnly());
        QCOMPARE(handedOn.count(), 2);
        QCOMPARE(handedOn.at(1), (QVariantList{"140", "174", "400", "480"}));

        tab.storeIntoStore();
        QCOMPARE(store.value(Slots::bootBand(3001)), QStringLiteral("1400"));
    }

    // The channel tab shows a channel from its store, stores a changed option at once, and
    // creates a channel on an empty row when it is opened.
    void channelTabShowsAndStores()
    {
        FieldValueStore store;
        for (int n = 1; n <= 128; ++n)
            clearChannel(store, n);
        ChannelRecord five = ChannelRecord::newChannel(5, kBands);
        five.rxFrequency = QStringLiteral("145.50000");
        five.txFrequency = five.rxFrequency;
        five.toStore(store, kBands);

        EditorState state;
        ChannelTab tab;
        tab.attach(state, store);
        tab.setUpTable();
        tab.setUpInputLimits();
        tab.clear();
        tab.showBandLimits(QStringLiteral("136"), QStringLiteral("174"), QStringLiteral("400"), QStringLiteral("480"));
        tab.showFromStore();

        tab.selectRow(5);
        QCOMPARE(child<QLineEdit>(tab, "chNumlineEdit")->text(), QStringLiteral("005"));
        QCOMPARE(child<QLineEdit>(tab, "recFrqlineEdit")->text(), QStringLiteral("145.50000"));
        QCOMPARE(child<QLineEdit>(tab, "chNamelineEdit")->text(), QStringLiteral("CH 005"));
        QVERIFY(!ChannelRecord::fromStore(store, 5).narrow);
        child<QCheckBox>(tab, "bandWcheckBox")->click();
        QVERIFY(ChannelRecord::fromStore(store, 5).narrow);

        tab.selectRow(6);
        QVERIFY(!child<QCheckBox>(tab, "OCchcheckBox")->isChecked());
        QVERIFY(ChannelRecord::fromStore(store, 6).isEmpty());
        child<QCheckBox>(tab, "OCchcheckBox")->click();
        const ChannelRecord six = ChannelRecord::fromStore(store, 6);
        QCOMPARE(six.rxFrequency, QStringLiteral("136.00000"));
        QCOMPARE(six.name, QStringLiteral("CH 006"));
    }

    // The settings region finds the widget of every one of the 33 settings on the settings,
    // DTMF and FM tabs by the setting table's names, each with as many options as the table
    // (so the save path, which works from the table alone, stores what the tabs store), and
    // stores every value as the save path's conversion does, a value no option shows kept.
    void settingsRegionMatchesTheSavePath()
    {
        FieldValueStore store;
        EditorState state;
        SettingsTab settings;
        DtmfTab dtmf;
        FmTab fm;
        const QList<QWidget *> pages{&settings, &dtmf, &fm};
        for (int i = 0; i < Settings::Count; ++i) {
            QObject *widget = nullptr;
            for (QWidget *page : pages)
                widget = widget ? widget : page->findChild<QObject *>(Settings::widgetName(i));
            QVERIFY2(widget, qPrintable(Settings::widgetName(i)));
            if (i == Settings::RadioBanIndex) {
                QVERIFY(qobject_cast<QCheckBox *>(widget));
                continue;
            }
            auto *combo = qobject_cast<QComboBox *>(widget);
            QVERIFY2(combo, qPrintable(Settings::widgetName(i)));
            QCOMPARE(combo->count(), Settings::options(i).size());
        }

        SettingsRegion region(pages, state, store);
        QStringList stored;
        for (int i = 0; i < Settings::Count; ++i) {
            // Cycle through in-range numbers, one past the last option, and one no number at all.
            const int count = qMax(2, Settings::options(i).size());
            const QString value = i % 7 == 3 ? hexByteText(count) : i % 11 == 5 ? QStringLiteral("ZZ") : hexByteText(i % count);
            stored << value;
            store.setValue(Slots::setting(2000 + i), value);
        }
        region.showFromStore();
        for (int i = 0; i < Settings::Count; ++i)
            store.setValue(Slots::setting(2000 + i), QString());
        region.storeIntoStore();
        for (int i = 0; i < Settings::Count; ++i)
            QCOMPARE(store.value(Slots::setting(2000 + i)), Settings::encodedValue(i, stored.at(i)));
    }

    // The FM tab normalises its cells into the store and shows the store again.
    void fmTabRoundTrip()
    {
        FieldValueStore store;
        EditorState state;
        FmTab tab;
        tab.attach(state, store);
        tab.setUpTable();
        tab.installCellEditors();
        auto *table = child<QTableWidget>(tab, "radiotableWidget");
        auto cell = [table](int row) { return qobject_cast<QLineEdit *>(table->cellWidget(row, 1)); };
        cell(1)->setText(QStringLiteral("120"));  // above the band: clamped to 108.0
        cell(2)->setText(QStringLiteral("87.5"));
        tab.storeIntoStore();
        QCOMPARE(store.value(Slots::fm(25)), QStringLiteral("1080"));
        QCOMPARE(store.value(Slots::fm(0)), QStringLiteral("0875"));
        QCOMPARE(store.value(Slots::fm(26)), QStringLiteral("0000"));
        // Storing shows each cell as normalised; showing the store again brings the same back.
        const QString full = cell(1)->text();
        const QString first = cell(2)->text();
        QCOMPARE(full, QStringLiteral("108.0"));

        tab.clear();
        QVERIFY(cell(2)->text().isEmpty());
        tab.showFromStore();
        QCOMPARE(cell(1)->text(), full);
        QCOMPARE(cell(2)->text(), first);
    }
};

QTEST_MAIN(TestTabsAlone)
#include "tst_tabsalone.moc"
