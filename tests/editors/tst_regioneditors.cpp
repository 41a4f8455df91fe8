// Boot message entry, band-limit editor, FM radio table and DTMF tab: what the user may
// type, how entries are finished, and how each editor meets its store slots.
#include "editortestsupport.h"
#include "image/regionvalues.h"

#include "pastedtext.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
// These are the exact style sheets of the band fields when locked and when editable. The tests
// compare them character for character, so any change to the editor's style strings must be made
// here too.
const QString kLockedStyle = QStringLiteral(
    "background-color: qconicalgradient(cx:0.5, cy:0.5, angle:0, stop:1 rgba(217, 217, 217, 255));");
const QString kUnlockedStyle = QStringLiteral(
    "background-color: qconicalgradient(cx:0.5, cy:0.5, angle:0, stop:1 rgba(0, 0, 0, 0));");

// The four band-limit fields are listed in the order A start, A end, B start, B end, and
// kChannelCopies uses the same order. That shared order is what lets bandTexts results be compared
// with each other and with the limits lists of the data rows.
const char *const kBandFields[] = {"AbandStalineEdit", "AbandEndlineEdit", "BbandStalineEdit", "BbandEndlineEdit"};
const char *const kChannelCopies[] = {"AchStalineEdit", "AchEndlineEdit", "BchStalineEdit", "BchEndlineEdit"};

// Replaces a line edit's text by typing, as the user would.
void retype(QLineEdit *edit, const QString &typed)
{
    // Clearing and then typing key by key sends each character through the field's validator and
    // filter, which setText would bypass, so the tests see only what a user could actually enter.
    edit->clear();
    QTest::keyClicks(edit, typed);
}
} // namespace

// init builds a new EditorFixture before every test function, so window state such as an unlock or
// typed text cannot carry over from one test to the next.
class TestRegionEditors : public QObject
{
    Q_OBJECT

    std::unique_ptr<EditorFixture> m_fixture;

    // These helpers dereference m_fixture without a check, so they are valid only while a fixture
    // exists, which init ensures inside each test function.
    ScriptedWindow &window() { return *m_fixture->window; }
    QLineEdit *edit(const char *name) { return m_fixture->find<QLineEdit>(name); }
    QLabel *message() { return m_fixture->find<QLabel>("prmMsglabel"); }
    QTableWidget *fmTable() { return m_fixture->find<QTableWidget>("radiotableWidget"); }
    QTableWidget *autoDialTable() { return m_fixture->find<QTableWidget>("autoCalltableWidget"); }

    // A fresh window of the given language and password for the band-limit cases.
    void restart(const char *language = "CHINESE", const char *password = "480317")
    {
        // The old fixture is reset before the new one is made, so the old window is destroyed
        // before the next one is built.
        m_fixture.reset();
        m_fixture = std::make_unique<EditorFixture>(language, password);
    }

    void unlock()
    {
        // The current password is queued as the dialog's next answer before the change button is
        // clicked, so the band fields become editable. Locked fields are read-only and would
        // ignore typed keys.
        window().passwordAnswers = QStringList{window().password()};
        m_fixture->find<QPushButton>("changFrqpushButton")->click();
    }

    // The four band fields' texts, and the channel tab's copies.
    QStringList bandTexts(const char *const (&names)[4])
    {
        QStringList texts;
        // Names are read in the order given, so the list lines up index by index with the other
        // array and with the data rows.
        for (const char *name : names)
            texts << edit(name)->text();
        return texts;
    }

private slots:
    // Every test starts from a CHINESE window with restart's default password; tests that need
    // another language or password call restart again.
    void init() { restart(); }
    // The last fixture is released while the application object still exists.
    void cleanupTestCase() { m_fixture.reset(); }

    // ---- Boot message ----

    void bootMessageTyping_data()
    {
        // typed is sent key by key and shown is the text the field then holds. A character can be
        // refused by the validator, as a space is, or let through and then removed by the filter,
        // as = is. The field holds six characters at most and keeps lower case.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a seventh character cannot be entered") << "abcdefg" << "abcdef";
        QTest::newRow("lower case stays") << "kq83ab" << "kq83ab";
        QTest::newRow("= passes the validator, the filter removes it") << "AB=C" << "ABC";
        QTest::newRow("space is refused") << "A B" << "AB";
        QTest::newRow("other range characters removed") << "x:;?[]y" << "xy";
        QTest::newRow("symbols 1") << "!@#$%^" << "!@#$%^";
        QTest::newRow("symbols 2") << "&*()-_" << "&*()-_";
        QTest::newRow("symbols 3") << "+/.,<>" << "+/.,<>";
    }

    void bootMessageTyping()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        retype(edit("bootMsglineEdit"), typed);
        QCOMPARE(edit("bootMsglineEdit")->text(), shown);
    }

    // Filling decodes the boot message slot into the line edit, and encoding writes the edit back
    // to the slot. The first pair shows that the written value need not equal the value that was
    // read.
    void bootMessageStore()
    {
        fieldStore().setValue(Slots::bootBand(3000), QStringLiteral("410042000000"));
        EditorTestAccess::fillBootBand(window());
        QCOMPARE(edit("bootMsglineEdit")->text(), QStringLiteral("AB"));
        EditorTestAccess::encodeBootBand(window());
        QCOMPARE(fieldStore().value(Slots::bootBand(3000)), QStringLiteral("414220202020"));

        // A stored message with characters the filter lacks is shown and saved as it is.
        fieldStore().setValue(Slots::bootBand(3000), QStringLiteral("4B5138332020"));
        // Spaces cannot be typed, but a stored message that contains them is shown with them and
        // written back unchanged, so filling bypasses the typing filter.
        EditorTestAccess::fillBootBand(window());
        QCOMPARE(edit("bootMsglineEdit")->text(), QStringLiteral("KQ83  "));
        EditorTestAccess::encodeBootBand(window());
        QCOMPARE(fieldStore().value(Slots::bootBand(3000)), QStringLiteral("4B5138332020"));
    }

    // ---- Band limits ----

    void bandPassword_data()
    {
        // language and password configure the window, answer is what the dialog returns, unlocks
        // tells whether the band fields become editable, and shown is the message label text after
        // the click.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("unlocks");
        QTest::addColumn<QString>("shown");
        QTest::newRow("right password") << "CHINESE" << "480317" << "480317" << true << "";
        QTest::newRow("wrong") << "CHINESE" << "480317" << "123456" << false << "输入改频密码错误！";
        // The password comparison is exact: a trailing blank or a different letter case counts as
        // wrong.
        QTest::newRow("trailing blank") << "CHINESE" << "480317" << "480317 " << false << "输入改频密码错误！";
        QTest::newRow("other letter case") << "CHINESE" << "Kq83" << "kq83" << false << "输入改频密码错误！";
        // An empty answer stands for cancel and leaves the fields locked without a message. The
        // exception is an empty password, which the empty answer matches, so the fields unlock.
        QTest::newRow("cancel says nothing") << "CHINESE" << "480317" << "" << false << "";
        QTest::newRow("empty password, cancel unlocks") << "CHINESE" << "" << "" << true << "";
        QTest::newRow("english wrong") << "ENGLISH" << "480317" << "48031" << false
                                       << "The input frequency change password error!";
        QTest::newRow("english right") << "ENGLISH" << "480317" << "480317" << true << "";
    }

    void bandPassword()
    {
        QFETCH(QString, language);
        QFETCH(QString, password);
        QFETCH(QString, answer);
        QFETCH(bool, unlocks);
        QFETCH(QString, shown);
        restart(qPrintable(language), qPrintable(password));
        // The window reports the password the fixture was built with, which confirms that the data
        // row took effect.
        QCOMPARE(window().password(), password);

        window().passwordAnswers = QStringList{answer};
        auto *change = m_fixture->find<QPushButton>("changFrqpushButton");
        change->click();

        // Each prompt is recorded as title and text joined by "|", in the window's language.
        const QString prompt = language == QLatin1String("ENGLISH")
            ? QStringLiteral("Input information|Please input frequency change password")
            : QStringLiteral("输入信息|请输入改频密码");
        QCOMPARE(window().passwordPrompts, QStringList{prompt});
        // On success the change button is disabled and all four fields become writable with the
        // unlocked style; on failure the button and fields stay locked.
        QCOMPARE(change->isEnabled(), !unlocks);
        for (const char *name : kBandFields) {
            QCOMPARE(edit(name)->isReadOnly(), !unlocks);
            QCOMPARE(edit(name)->styleSheet(), unlocks ? kUnlockedStyle : kLockedStyle);
        }
        QCOMPARE(message()->text(), shown);
    }

    void bandConfirm_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("limits");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("accepted");
        // The limits are typed into the fields in kBandFields order. shown is the message after
        // the confirm, and accepted tells whether the confirm took effect.
        QTest::newRow("empty field") << "CHINESE" << QStringList{"136", "", "400", "480"} << "频率不能为空！" << false;
        QTest::newRow("A reversed") << "CHINESE" << QStringList{"174", "136", "400", "480"}
                                    << "开始频率不能大于结束频率！" << false;
        QTest::newRow("B reversed") << "CHINESE" << QStringList{"136", "174", "480", "400"}
                                    << "开始频率不能大于结束频率！" << false;
        // The validation messages stay in Chinese even in an English window.
        QTest::newRow("English window, Chinese message")
            << "ENGLISH" << QStringList{"136", "174", "", "480"} << "频率不能为空！" << false;
        // Equal start and end values pass, so a range is rejected only when start exceeds end. The
        // last row shows that zero and overlapping A and B ranges are also accepted.
        QTest::newRow("equal limits") << "CHINESE" << QStringList{"400", "400", "400", "400"} << "" << true;
        QTest::newRow("overlapping, zero") << "CHINESE" << QStringList{"0", "500", "99", "450"} << "" << true;
    }

    void bandConfirm()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, limits);
        QFETCH(QString, shown);
        QFETCH(bool, accepted);
        restart(qPrintable(language));
        // The channel tab's copies are read before any edit, so the test can show that a rejected
        // confirm leaves them as they were.
        const QStringList channelBefore = bandTexts(kChannelCopies);

        unlock();
        for (int k = 0; k < 4; ++k)
            retype(edit(kBandFields[k]), limits.at(k));
        QCOMPARE(bandTexts(kBandFields), limits);
        m_fixture->find<QPushButton>("sureFrqpushButton")->click();

        QCOMPARE(message()->text(), shown);
        // An accepted confirm locks the fields again and re-enables the change button, the reverse
        // of a successful unlock; a rejected one leaves them editable.
        QCOMPARE(m_fixture->find<QPushButton>("changFrqpushButton")->isEnabled(), accepted);
        for (const char *name : kBandFields) {
            QCOMPARE(edit(name)->isReadOnly(), accepted);
            QCOMPARE(edit(name)->styleSheet(), accepted ? kLockedStyle : kUnlockedStyle);
        }
        // Only an accepted confirm copies the new limits to the channel tab.
        QCOMPARE(bandTexts(kChannelCopies), accepted ? limits : channelBefore);
    }

    void bandFieldsTakeThreeDigits()
    {
        unlock();
        // Band fields take digits only, three at most, so "1a2.3" keeps 123 and "4567" stops at
        // 456.
        retype(edit("AbandStalineEdit"), QStringLiteral("1a2.3"));
        QCOMPARE(edit("AbandStalineEdit")->text(), QStringLiteral("123"));
        retype(edit("BbandEndlineEdit"), QStringLiteral("4567"));
        QCOMPARE(edit("BbandEndlineEdit")->text(), QStringLiteral("456"));
    }

    void bandLimitsStore()
    {
        // Decoding fills the model tab and the channel tab's copies alike.
        const QString stored[] = {QStringLiteral("1360"), QStringLiteral("1740"), QStringLiteral("4000"),
                                  QStringLiteral("0000")};
        // Slots 3001 to 3004 hold the four band limits as four digits each. Decoding drops the
        // last digit, so "1360" shows as 136, and "0000" shows as an empty field.
        for (int k = 0; k < 4; ++k)
            fieldStore().setValue(Slots::bootBand(3001 + k), stored[k]);
        EditorTestAccess::fillBootBand(window());
        const QStringList shown{"136", "174", "400", ""};
        QCOMPARE(bandTexts(kBandFields), shown);
        QCOMPARE(bandTexts(kChannelCopies), shown);

        // Edited but unconfirmed limits are saved from the model tab, four digits each;
        // the channel tab keeps the old limits until a confirm.
        unlock();
        retype(edit("AbandStalineEdit"), QStringLiteral("99"));
        retype(edit("BbandEndlineEdit"), QStringLiteral("480"));
        // Encoding pads each field to three digits and appends a zero, so 99 becomes "0990" and
        // 480 becomes "4800". Unedited fields are written back unchanged.
        EditorTestAccess::encodeBootBand(window());
        const QString written[] = {QStringLiteral("0990"), QStringLiteral("1740"), QStringLiteral("4000"),
                                   QStringLiteral("4800")};
        for (int k = 0; k < 4; ++k)
            QCOMPARE(fieldStore().value(Slots::bootBand(3001 + k)), written[k]);
        // Encoding writes only to the store; the channel tab's copies still show the decoded
        // values.
        QCOMPARE(bandTexts(kChannelCopies), shown);
    }

    // ---- FM radio table ----

    void fmEntryFinished_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Finishing an entry keeps at most one decimal and fills five characters, and it clamps
        // the value to 65.0 through 108.0. So 88.57 becomes 88.50, 50 becomes 65.00, 120 becomes
        // 108.0, and 100.1 is already five characters long.
        QTest::newRow("88.5") << 2 << "88.5" << "88.50";
        QTest::newRow("88.57 truncated") << 2 << "88.57" << "88.50";
        QTest::newRow("50 clamped") << 3 << "50" << "65.00";
        QTest::newRow("64.9 clamped") << 26 << "64.9" << "65.00";
        QTest::newRow("120 clamped") << 26 << "120" << "108.0";
        QTest::newRow("108.1 clamped") << 2 << "108.1" << "108.0";
        QTest::newRow("100.1 stays") << 2 << "100.1" << "100.1";
        QTest::newRow("76") << 2 << "76" << "76.00";
        QTest::newRow("full band row, 64.9") << 1 << "64.9" << "65.00";
        // Row 1 follows the same rules and truncates rather than rounds, so 99.95 becomes 99.90,
        // not 100.0.
        QTest::newRow("full band row, 99.95") << 1 << "99.95" << "99.90";
        // The letters are dropped as they are typed, which leaves 91.5; Return then turns it into
        // 91.50. An empty cell stays empty.
        QTest::newRow("letters vanish as typed") << 2 << "9a1.x5" << "91.50";
        QTest::newRow("cleared stays empty") << 2 << "" << "";
    }

    void fmEntryFinished()
    {
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QLineEdit *cell = cellEdit(fmTable(), row);
        QVERIFY(cell);
        // Five characters fit both "108.0" and "88.50", the longest normalised forms.
        QCOMPARE(cell->maxLength(), 5);
        retype(cell, typed);
        QTest::keyClick(cell, Qt::Key_Return);
        QCOMPARE(cell->text(), shown);
    }

    // Each slot holds four digits with the decimal point implied before the last one, so "0875"
    // shows as 87.50 and "1017" as 101.7. Rows from 2 up read slot row - 2, so slot 24 fills row
    // 26. "FFFF" and "0000" both give empty cells.
    void fmStore()
    {
        // Decoding: slot 25 into row 1, slot k - 1 into the row labelled k.
        for (int j = 0; j < 28; ++j)
            fieldStore().setValue(Slots::fm(j), QStringLiteral("0000"));
        fieldStore().setValue(Slots::fm(25), QStringLiteral("0875"));
        fieldStore().setValue(Slots::fm(0), QStringLiteral("1080"));
        fieldStore().setValue(Slots::fm(12), QStringLiteral("FFFF"));
        fieldStore().setValue(Slots::fm(24), QStringLiteral("1017"));
        EditorTestAccess::fillFm(window());
        QCOMPARE(cellEdit(fmTable(), 1)->text(), QStringLiteral("87.50"));
        QCOMPARE(cellEdit(fmTable(), 2)->text(), QStringLiteral("108.0"));
        QCOMPARE(cellEdit(fmTable(), 3)->text(), QString());
        QCOMPARE(cellEdit(fmTable(), 14)->text(), QString());
        QCOMPARE(cellEdit(fmTable(), 26)->text(), QStringLiteral("101.7"));

        // Encoding normalises every cell as it stores it; slots 26 and 27 are always empty.
        fieldStore().setValue(Slots::fm(26), QStringLiteral("1234"));
        fieldStore().setValue(Slots::fm(27), QStringLiteral("1234"));
        cellEdit(fmTable(), 1)->setText(QStringLiteral("50"));
        cellEdit(fmTable(), 2)->setText(QStringLiteral("87.55"));
        cellEdit(fmTable(), 3)->setText(QStringLiteral("120"));
        cellEdit(fmTable(), 26)->clear();
        // Encoding stores the clamped, truncated value and also writes the normalised text back
        // into the cell. So 50 is stored as "0650" and shown as 65.00, and 87.55 is stored as
        // "0875". Empty cells, and slots 26 and 27 whatever they held, are stored as "0000".
        EditorTestAccess::encodeFm(window());
        QCOMPARE(fieldStore().value(Slots::fm(25)), QStringLiteral("0650"));
        QCOMPARE(fieldStore().value(Slots::fm(0)), QStringLiteral("0875"));
        QCOMPARE(fieldStore().value(Slots::fm(1)), QStringLiteral("1080"));
        QCOMPARE(fieldStore().value(Slots::fm(12)), QStringLiteral("0000"));
        QCOMPARE(fieldStore().value(Slots::fm(24)), QStringLiteral("0000"));
        QCOMPARE(fieldStore().value(Slots::fm(26)), QStringLiteral("0000"));
        QCOMPARE(fieldStore().value(Slots::fm(27)), QStringLiteral("0000"));
        QCOMPARE(cellEdit(fmTable(), 1)->text(), QStringLiteral("65.00"));
        QCOMPARE(cellEdit(fmTable(), 2)->text(), QStringLiteral("87.50"));
        QCOMPARE(cellEdit(fmTable(), 3)->text(), QStringLiteral("108.0"));
    }

    // ---- DTMF ----

    void dtmfTyping_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Each code field has its own character set and length. Lower-case letters are dropped
        // rather than upper-cased, the ID code takes three digits only, the stun code refuses *
        // and #, and the auto-dial memories take sixteen characters.
        QTest::newRow("start code: lower case removed, # stays") << "PPTIDstaCodelineEdit" << "12a4#" << "124#";
        QTest::newRow("end code: 16 characters") << "PPTIDendCodelineEdit" << "0123456789ABCD*#7" << "0123456789ABCD*#";
        QTest::newRow("ID code: digits, three") << "IDcodelineEdit" << "1A2*34" << "123";
        QTest::newRow("stun code: A-D, no * or #") << "halCodelineEdit" << "1A*#0Dd" << "1A0D";
        QTest::newRow("kill code: ten characters") << "remCodelineEdit" << "0123456789ABC" << "0123456789";
        QTest::newRow("auto-dial memory 1") << "autodial1" << "*#12abAB" << "*#12AB";
        QTest::newRow("auto-dial memory 8: 16 characters") << "autodial8" << "0123456789ABCD*#9" << "0123456789ABCD*#";
    }

    void dtmfTyping()
    {
        QFETCH(QString, widget);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        // "autodialN" names row N of the auto-dial table, read from the text after the
        // eight-letter prefix; any other name is looked up as an object name in the window.
        QLineEdit *target = widget.startsWith(QLatin1String("autodial"))
            ? cellEdit(autoDialTable(), widget.mid(8).toInt())
            : window().findChild<QLineEdit *>(widget);
        QVERIFY(target);
        retype(target, typed);
        QCOMPARE(target->text(), shown);
    }

    void autoDialFilterTouchesOnlyItsMemory()
    {
        // Each auto-dial cell has its own filter, so filtering the third memory leaves the second
        // memory's text as it was typed.
        QLineEdit *second = cellEdit(autoDialTable(), 2);
        QLineEdit *third = cellEdit(autoDialTable(), 3);
        retype(second, QStringLiteral("12"));
        second->setCursorPosition(1);
        retype(third, QStringLiteral("3x"));
        QCOMPARE(second->text(), QStringLiteral("12"));
        QCOMPARE(third->text(), QStringLiteral("3"));
    }

    // Pasted or dropped text is filtered as a whole, not only its last character, and the
    // cursor stays behind the last kept character of what came in.
    void pastedOrDroppedText_data()
    {
        QTest::addColumn<QString>("widget"); // "fmN" and "autodialN" are row N of those tables
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("position"); // where a paste goes; -1 replaces all, -2 drops at the end
        QTest::addColumn<QString>("incoming");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("cursor");
        // The expected cursor counts only kept characters. Pasting "a*b" at position 1 into "12"
        // keeps only "*", giving "1*2" with the cursor at 2, just after the inserted character.
        QTest::newRow("boot message, = and ?") << "bootMsglineEdit" << "" << -1 << "A=?B" << "AB" << 2;
        QTest::newRow("boot message, dropped") << "bootMsglineEdit" << "KQ" << -2 << ":8;3" << "KQ83" << 4;
        QTest::newRow("band limit, letters") << "AbandStalineEdit" << "" << -1 << "1a4b" << "14" << 2;
        QTest::newRow("band limit, dropped") << "BbandEndlineEdit" << "" << -2 << "4.8" << "48" << 2;
        QTest::newRow("PTT-ID start code") << "PPTIDstaCodelineEdit" << "" << -1 << "xy1" << "1" << 1;
        QTest::newRow("PTT-ID end code, dropped") << "PPTIDendCodelineEdit" << "9" << -2 << "12ab#" << "912#" << 4;
        QTest::newRow("ID code") << "IDcodelineEdit" << "" << -1 << "ab1" << "1" << 1;
        // Pasting "1*#A" in front of "9" keeps "1A", so the cursor ends at 2, before the old 9
        // rather than at the end of the text.
        QTest::newRow("stun code, in front") << "halCodelineEdit" << "9" << 0 << "1*#A" << "1A9" << 2;
        QTest::newRow("kill code, dropped") << "remCodelineEdit" << "" << -2 << "d0D" << "0D" << 2;
        QTest::newRow("auto-dial, in the middle") << "autodial3" << "12" << 1 << "a*b" << "1*2" << 2;
        QTest::newRow("FM memory") << "fm2" << "" << -1 << "8x8.5" << "88.5" << 4;
        // Drops are filtered like pastes: the FM cell keeps only digits and the point, so "9,1-5"
        // becomes "915". Nothing is normalised, because no Return is pressed.
        QTest::newRow("FM full band, dropped") << "fm1" << "" << -2 << "9,1-5" << "915" << 3;
    }

    void pastedOrDroppedText()
    {
        QFETCH(QString, widget);
        QFETCH(QString, before);
        QFETCH(int, position);
        QFETCH(QString, incoming);
        QFETCH(QString, shown);
        QFETCH(int, cursor);
        QLineEdit *target = widget.startsWith(QLatin1String("autodial")) ? cellEdit(autoDialTable(), widget.mid(8).toInt())
            : widget.startsWith(QLatin1String("fm"))                    ? cellEdit(fmTable(), widget.mid(2).toInt())
                                                                        : window().findChild<QLineEdit *>(widget);
        QVERIFY(target);
        // Band fields are read-only until unlocked, so the paste or drop would otherwise be
        // refused.
        if (widget.contains(QLatin1String("band")))
            unlock();
        window().show();
        retype(target, before);
        if (position == -2)
            dropText(target, incoming);
        else
            pasteText(target, incoming, position);
        QCOMPARE(target->text(), shown);
        QCOMPARE(target->cursorPosition(), cursor);
    }

    // What the filters refused is not saved either.
    void pastedCodesAreSavedFiltered()
    {
        pasteText(edit("IDcodelineEdit"), QStringLiteral("ab1"));
        pasteText(edit("PPTIDstaCodelineEdit"), QStringLiteral("xy1"));
        pasteText(cellEdit(autoDialTable(), 1), QStringLiteral("*e#"));
        EditorTestAccess::encodeDtmf(window());
        // The ID code slot stores one byte per digit, with FF for each unused position of the
        // three, so the kept "1" becomes "01FFFF".
        QCOMPARE(fieldStore().value(Slots::dtmf(7012)), QStringLiteral("01FFFF"));
        // The start code and auto-dial memory 1 slots receive the packed form of only the
        // characters the filters kept.
        QCOMPARE(fieldStore().value(Slots::dtmf(7000)), DtmfValues::textToPacked(QStringLiteral("1")));
        QCOMPARE(fieldStore().value(Slots::dtmf(7002)), DtmfValues::textToPacked(QStringLiteral("*#")));
    }

    void dtmfStore()
    {
        using namespace DtmfValues;
        // Typed codes into their slots.
        edit("PPTIDstaCodelineEdit")->setText(QStringLiteral("12*#"));
        edit("PPTIDendCodelineEdit")->clear();
        edit("remCodelineEdit")->setText(QStringLiteral("1A0"));
        edit("halCodelineEdit")->setText(QStringLiteral("99"));
        edit("IDcodelineEdit")->setText(QStringLiteral("12"));
        m_fixture->find<QComboBox>("grCallCodecomboBox")->setCurrentIndex(5);
        // Memory m is filled with m copies of its own digit, so every memory has a different
        // length, from 1 to 8 characters.
        for (int m = 1; m <= 8; ++m)
            cellEdit(autoDialTable(), m)->setText(QString(m, QLatin1Char('0' + m)));
        EditorTestAccess::encodeDtmf(window());

        // A packed code is followed by F padding, and its last byte gives the character count: 04
        // for the four-character start code, and 00 for the cleared end code, which packs to all
        // F.
        QCOMPARE(fieldStore().value(Slots::dtmf(7000)), QStringLiteral("12EFFFFFFFFFFFFFFFFFFFFFFFFFFF04"));
        QCOMPARE(fieldStore().value(Slots::dtmf(7001)), QStringLiteral("FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF00"));
        // The stun code (7010) and kill code (7011) use one byte per character, zero-padded, with
        // the count in the last byte: "99" gives "0909…02" and "1A0" gives "010A00…03".
        QCOMPARE(fieldStore().value(Slots::dtmf(7010)), QStringLiteral("090900000000000000000000000000" "02"));
        QCOMPARE(fieldStore().value(Slots::dtmf(7011)), QStringLiteral("010A0000000000000000000000000003"));
        QCOMPARE(fieldStore().value(Slots::dtmf(7012)), QStringLiteral("0102FF"));
        QCOMPARE(fieldStore().value(Slots::dtmf(7013)), QStringLiteral("0E"));
        for (int m = 1; m <= 8; ++m)
            QCOMPARE(fieldStore().value(Slots::dtmf(7001 + m)), textToPacked(QString(m, QLatin1Char('0' + m))));

        // And back: every slot into its widget; a group call byte that is no option shows off.
        fieldStore().setValue(Slots::dtmf(7012), QStringLiteral("FFFFFF"));
        fieldStore().setValue(Slots::dtmf(7013), QStringLiteral("09"));
        // The fields are cleared first, so the checks show that filling wrote them rather than
        // leaving old text. The ID field is not cleared, yet it must come back empty.
        for (QLineEdit *e : {edit("PPTIDstaCodelineEdit"), edit("remCodelineEdit"), edit("halCodelineEdit")})
            e->clear();
        for (int m = 1; m <= 8; ++m)
            cellEdit(autoDialTable(), m)->clear();
        EditorTestAccess::fillDtmf(window());
        QCOMPARE(edit("PPTIDstaCodelineEdit")->text(), QStringLiteral("12*#"));
        QCOMPARE(edit("remCodelineEdit")->text(), QStringLiteral("1A0"));
        QCOMPARE(edit("halCodelineEdit")->text(), QStringLiteral("99"));
        QCOMPARE(edit("IDcodelineEdit")->text(), QString());
        QCOMPARE(m_fixture->find<QComboBox>("grCallCodecomboBox")->currentIndex(), 0);
        for (int m = 1; m <= 8; ++m)
            QCOMPARE(cellEdit(autoDialTable(), m)->text(), QString(m, QLatin1Char('0' + m)));
        // Re-encoding writes the combo's index 0 as FF rather than the 09 that was read, and it
        // writes the empty ID field back as FFFFFF.
        EditorTestAccess::encodeDtmf(window());
        QCOMPARE(fieldStore().value(Slots::dtmf(7013)), QStringLiteral("FF"));
        QCOMPARE(fieldStore().value(Slots::dtmf(7012)), QStringLiteral("FFFFFF"));
    }
};

QTEST_MAIN(TestRegionEditors)
#include "tst_regioneditors.moc"
