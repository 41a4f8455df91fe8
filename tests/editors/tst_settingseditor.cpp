// Function settings tab: every setting between its store slot and its widget in both
// directions, the inverted receiver check box, and stored values that are no option.
#include "editortestsupport.h"

#include "image/imagecodec.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QtTest>

namespace {
// Formats v in hexadecimal, upper case and zero-padded to at least two digits, the form the store
// holds settings in: 3 gives "03", 10 gives "0A", 15 gives "0F".
QString hex2(int v)
{
    return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper();
}

// Every settings slot set to `value`.
void setAllSettings(const QString &value)
{
    // Covers the 33 slots 2000 to 2032 inclusive, 2012 among them (the receiver check box), so no
    // slot keeps a value from an earlier test or row.
    for (int id = 2000; id <= 2032; ++id)
        fieldStore().setValue(Slots::setting(id), value);
}
} // namespace

// One fixture, and with it one window, serves every test function and every data row. Tests
// therefore write each slot they depend on before filling the widgets, and never rely on what an
// earlier row left behind.
class TestSettingsEditor : public QObject
{
    Q_OBJECT

    std::unique_ptr<EditorFixture> m_fixture;

    // Dereferences the fixture's window, so it may only be called between initTestCase and
    // cleanupTestCase.
    MainWindow &window() { return *m_fixture->window; }
    // Searches the whole window by object name and returns null when no combo box has that name,
    // which everySetting checks before using the box.
    QComboBox *combo(const QString &name) { return window().findChild<QComboBox *>(name); }
    // The check box is looked up through the fixture by the name it has in the window, spelled as
    // it stands.
    QCheckBox *receiverBox() { return m_fixture->find<QCheckBox>("raidoBanRcvcheckBox"); }

private slots:
    // Builds the fixture once for the whole run; if the folder is not ready the run stops here,
    // before any test touches the window.
    void initTestCase()
    {
        m_fixture = std::make_unique<EditorFixture>();
        QVERIFY(m_fixture->folder.isReady());
    }
    // Destroys the fixture, and the window with it, after the last test.
    void cleanupTestCase() { m_fixture.reset(); }

    // One row per combo box setting: object name, store slot and expected option count. Slot 2012
    // is absent because it is a check box, covered by receiverCheckBoxIsInverted.
    void everySetting_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("options");
        // Each option count is checked against the box and also bounds the values decoded, so a
        // wrong count shows up as a count mismatch rather than as a missed value.
        const struct { const char *widget; int id; int options; } rows[] = {
            {"emiLigcomboBox", 2000, 4},      {"recLigcomboBox", 2001, 4},
            {"waitLigcomboBox", 2002, 4},     {"DTMFtoneEnablcomboBox", 2003, 2},
            {"scanModcomboBox", 2004, 3},     {"keyLookcomboBox", 2005, 2},
            {"keyAutoLockcomboBox", 2006, 2}, {"savModcomboBox", 2007, 2},
            {"promTonecomboBox", 2008, 2},    {"vioTonecomboBox", 2009, 3},
            {"workModcomboBox", 2010, 2},     {"autoLigcomboBox", 2011, 3},
            {"NAMEcomboBox", 2013, 2},        {"aBandcomboBox", 2014, 3},
            {"bootShowModcomboBox", 2015, 3}, {"curWorkcomboBox", 2016, 2},
            {"douWaitcomboBox", 2017, 2},     {"bBandcomboBox", 2018, 3},
            {"tailToneDelcomboBox", 2019, 2}, {"callEndTonecomboBox", 2020, 2},
            {"remStatcomboBox", 2021, 2},     {"halStatcomboBox", 2022, 2},
            {"voiGainLevcomboBox", 2023, 6},  {"aStepcomboBox", 2024, 7},
            {"bStepcomboBox", 2025, 7},       {"SQclasscomboBox", 2026, 10},
            {"timeoutTMcomboBox", 2027, 10},  {"emiChancomboBox", 2028, 2},
            {"callNumbercomboBox", 2029, 6},  {"grdAlarmcomboBox", 2030, 3},
            {"WorkIndcomboBox", 2031, 2},     {"VcoModecomboBox", 2032, 2},
        };
        // Rows are named after the widget, so a failure message names the box directly.
        for (const auto &row : rows)
            QTest::newRow(row.widget) << QString::fromLatin1(row.widget) << row.id << row.options;
    }

    void everySetting()
    {
        QFETCH(QString, widget);
        QFETCH(int, id);
        QFETCH(int, options);
        QComboBox *box = combo(widget);
        QVERIFY(box);
        QCOMPARE(box->count(), options);
        // Highest index and highest valid stored value: aStepcomboBox has 7 options, so last is 6
        // and is stored as "06".
        const int last = options - 1;

        // Decoding: every option value selects its index, and only this box moves.
        for (int v = 0; v <= last; ++v) {
            // Every slot is reset on each pass, so what the box shows can only come from the value
            // written on the next line.
            setAllSettings(QStringLiteral("00"));
            // For example, v = 3 writes "03", which must select index 3.
            fieldStore().setValue(Slots::setting(id), hex2(v));
            EditorTestAccess::fillSettings(window());
            QCOMPARE(box->currentIndex(), v);
        }

        // An empty slot (block never read) selects the first option.
        fieldStore().setValue(Slots::setting(id), QString());
        EditorTestAccess::fillSettings(window());
        QCOMPARE(box->currentIndex(), 0);

        // Encoding: the chosen index lands in this setting's slot and nowhere else.
        setAllSettings(QStringLiteral("00"));
        // After the reset and fill, every other box sits at index 0 and encodes as "00", which
        // makes a stray write to a neighbouring slot visible below.
        EditorTestAccess::fillSettings(window());
        // The last option always differs from "00", because every box has at least two options.
        box->setCurrentIndex(last);
        EditorTestAccess::encodeSettings(window());
        // All 33 slots are checked, the check box slot 2012 included, so an encode that writes
        // into a neighbour's slot fails here.
        for (int other = 2000; other <= 2032; ++other) {
            QCOMPARE(fieldStore().value(Slots::setting(other)), other == id ? hex2(last) : QStringLiteral("00"));
        }
        // Going back to index 0 must overwrite the slot with "00", not leave it at hex2(last).
        box->setCurrentIndex(0);
        EditorTestAccess::encodeSettings(window());
        QCOMPARE(fieldStore().value(Slots::setting(id)), QStringLiteral("00"));
    }

    // Stored 00 shows as checked and 01 as unchecked. An empty slot shows as checked, like 00, and
    // is written back as "00".
    void receiverCheckBoxIsInverted_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("written");
        QTest::newRow("0: receiver disabled") << "00" << true << "00";
        QTest::newRow("1: receiver on") << "01" << false << "01";
        QTest::newRow("empty slot") << "" << true << "00";
    }

    void receiverCheckBoxIsInverted()
    {
        QFETCH(QString, stored);
        QFETCH(bool, checked);
        QFETCH(QString, written);
        setAllSettings(QStringLiteral("00"));
        // 2012 is the slot behind receiverBox; all other slots stay at "00".
        fieldStore().setValue(Slots::setting(2012), stored);
        EditorTestAccess::fillSettings(window());
        QCOMPARE(receiverBox()->isChecked(), checked);
        // Encoding without a change writes the expected value, which turns an empty slot into
        // "00".
        EditorTestAccess::encodeSettings(window());
        QCOMPARE(fieldStore().value(Slots::setting(2012)), written);

        // The user's click is stored inverted too.
        receiverBox()->click();
        EditorTestAccess::encodeSettings(window());
        QCOMPARE(fieldStore().value(Slots::setting(2012)), checked ? QStringLiteral("01") : QStringLiteral("00"));
    }

    // Each stored value lies past the box's options: autoLig has 3 options, so "03" is one past;
    // the time-out box has 10, against 0x0C = 12; squelch has 10, against 0x0F = 15; aStep has 7,
    // against 0x0A = 10.
    void valueThatIsNoOptionIsKept_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("stored");
        QTest::newRow("backlight switch 3") << "autoLigcomboBox" << 2011 << "03";
        QTest::newRow("time-out 0x0C") << "timeoutTMcomboBox" << 2027 << "0C";
        QTest::newRow("squelch 15") << "SQclasscomboBox" << 2026 << "0F";
        QTest::newRow("A step 10") << "aStepcomboBox" << 2024 << "0A";
    }

    void valueThatIsNoOptionIsKept()
    {
        QFETCH(QString, widget);
        QFETCH(int, id);
        QFETCH(QString, stored);
        // The baseline is "01", not "00", so the value under test is the only one no option shows.
        setAllSettings(QStringLiteral("01"));
        fieldStore().setValue(Slots::setting(id), stored);
        EditorTestAccess::fillSettings(window());
        QComboBox *box = combo(widget);
        // Index -1 means no item is selected: the box shows nothing rather than a wrong option.
        QCOMPARE(box->currentIndex(), -1);

        // Written back unchanged, also after a language switch.
        setAllSettings(QStringLiteral("01"));
        // The kept value has to survive triggering action_E and then action_C before the next
        // encode.
        window().findChild<QAction *>(QStringLiteral("action_E"))->trigger();
        window().findChild<QAction *>(QStringLiteral("action_C"))->trigger();
        EditorTestAccess::encodeSettings(window());
        QCOMPARE(fieldStore().value(Slots::setting(id)), stored);

        // Once the user chooses an option, that option is written.
        box->setCurrentIndex(1);
        EditorTestAccess::encodeSettings(window());
        QCOMPARE(fieldStore().value(Slots::setting(id)), QStringLiteral("01"));

        // A later decode of a listed value forgets the kept one.
        fieldStore().setValue(Slots::setting(id), QStringLiteral("00"));
        EditorTestAccess::fillSettings(window());
        QCOMPARE(box->currentIndex(), 0);
        EditorTestAccess::encodeSettings(window());
        QCOMPARE(fieldStore().value(Slots::setting(id)), QStringLiteral("00"));
    }

    // A 16-byte block at 0x0830 goes through decodeImage and fillSettings, then back through
    // encodeSettings and rebuildImage, so the codec and the widgets are covered together.
    void settingsBlockThroughTheCodec()
    {
        // Bytes 0-3 E4 0A 7D 2C and byte 10 = 04, decoded from an image line.
        const ImageList lines = withBlockData(defaultImageLines(), 0x0830, QStringLiteral("E40A7D2CFFFFFFC033F304F1FFFFFFFC"));
        // Decoding writes into the shared store that fillSettings reads next.
        decodeImage(lines, fieldStore());
        EditorTestAccess::fillSettings(window());

        // autoLigcomboBox expects -1 because its decoded value is no option of the box, as in
        // valueThatIsNoOptionIsKept.
        const struct { const char *widget; int index; } expected[] = {
            {"emiLigcomboBox", 3},   {"recLigcomboBox", 2},   {"waitLigcomboBox", 1},
            {"DTMFtoneEnablcomboBox", 0}, {"scanModcomboBox", 0}, {"keyLookcomboBox", 0},
            {"keyAutoLockcomboBox", 0},   {"savModcomboBox", 1},  {"promTonecomboBox", 0},
            {"vioTonecomboBox", 2},  {"workModcomboBox", 0},  {"emiChancomboBox", 1},
            {"autoLigcomboBox", -1}, {"NAMEcomboBox", 1},     {"aBandcomboBox", 1},
            {"bootShowModcomboBox", 0}, {"grdAlarmcomboBox", 2}, {"curWorkcomboBox", 1},
            {"douWaitcomboBox", 1},  {"bBandcomboBox", 0},
        };
        for (const auto &e : expected)
            QVERIFY2(combo(QString::fromLatin1(e.widget))->currentIndex() == e.index, e.widget);
        // Unchecked means the decoded slot 2012 holds 01, under the inverted mapping of
        // receiverCheckBoxIsInverted.
        QVERIFY(!receiverBox()->isChecked());
        // For this box the shown text is checked, not the index.
        QCOMPARE(combo(QStringLiteral("timeoutTMcomboBox"))->currentText(), QStringLiteral("120S"));

        // Encoding and rebuilding gives the same block back, the unlisted backlight switch included.
        // Byte 0 bit 0 belongs to no field and comes from the template (0x6D): E4 is saved as E5.
        EditorTestAccess::encodeSettings(window());
        // Rebuilding starts from the default template lines and overlays the store, which is how
        // the unused bit of byte 0 ends up taken from the template.
        const ImageList rebuilt = rebuildImage(defaultImageLines(), fieldStore());
        // The filter must match exactly one line, the one for this block, and that line must equal
        // the block with byte 0 written as E5.
        QCOMPARE(rebuilt.filter(QStringLiteral("57083010")),
                 QStringList{QStringLiteral("57083010E50A7D2CFFFFFFC033F304F1FFFFFFFC")});
    }
};

// QTEST_MAIN creates the application and runs the private slots in the order they are declared.
QTEST_MAIN(TestSettingsEditor)
#include "tst_settingseditor.moc"
