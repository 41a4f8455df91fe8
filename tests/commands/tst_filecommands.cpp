// File menu: New, Open and Save As with the editors in between; failures and cancelled
// dialogs; the focused entry committed before saving; a language switch keeping values.
#include "editortestsupport.h"

#include "image/imagecodec.h"
#include "image/imagesave.h"
#include "link/protocolsteps.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

namespace {
// Built at compile time from the KQ83_TEST_DATA path; the same image file is opened through the
// menu and read directly with fileImage for comparison.
const QString kFixture = QStringLiteral(KQ83_TEST_DATA "/cli-fixture-image.ini");

// The combo boxes of the function settings and the DTMF group call code.
const char *const kCombos[] = {
    "emiLigcomboBox",  "recLigcomboBox",      "waitLigcomboBox",     "DTMFtoneEnablcomboBox", "scanModcomboBox",
    "keyLookcomboBox", "keyAutoLockcomboBox", "savModcomboBox",      "promTonecomboBox",      "vioTonecomboBox",
    "workModcomboBox", "autoLigcomboBox",     "NAMEcomboBox",        "aBandcomboBox",         "bootShowModcomboBox",
    "curWorkcomboBox", "douWaitcomboBox",     "bBandcomboBox",       "tailToneDelcomboBox",   "callEndTonecomboBox",
    "remStatcomboBox", "halStatcomboBox",     "voiGainLevcomboBox",  "aStepcomboBox",         "bStepcomboBox",
    "SQclasscomboBox", "timeoutTMcomboBox",   "emiChancomboBox",     "callNumbercomboBox",    "grdAlarmcomboBox",
    "WorkIndcomboBox", "VcoModecomboBox",     "grCallCodecomboBox",
};
// The line edits of the boot message, band limits (both tabs) and DTMF codes.
const char *const kLineEdits[] = {
    "bootMsglineEdit",  "AbandStalineEdit", "AbandEndlineEdit",     "BbandStalineEdit",     "BbandEndlineEdit",
    "AchStalineEdit",   "AchEndlineEdit",   "BchStalineEdit",       "BchEndlineEdit",       "PPTIDstaCodelineEdit",
    "PPTIDendCodelineEdit", "IDcodelineEdit", "halCodelineEdit",    "remCodelineEdit",
};

// Reads the image lines of a file without the window, so a saved file can be compared with what
// the program's savers produce.
ImageList fileImage(const QString &fileName)
{
    ImageList lines;
    readImageSection(fileName, lines);
    return lines;
}

// Decodes into a fresh store, apart from the window's store, so slot values of two files can be
// compared.
FieldValueStore decoded(const ImageList &lines)
{
    FieldValueStore store;
    decodeImage(lines, store);
    return store;
}
} // namespace

class TestFileCommands : public QObject
{
    Q_OBJECT

    std::unique_ptr<EditorFixture> m_fixture;

    ScriptedWindow &window() { return *m_fixture->window; }
    QString path(const char *name) const { return m_fixture->folder.filePath(QString::fromLatin1(name)); }
    // Triggers the action found by object name; the tests check the results right after it
    // returns.
    void trigger(const char *action) { m_fixture->find<QAction>(action)->trigger(); }
    QLineEdit *edit(const char *name) { return m_fixture->find<QLineEdit>(name); }
    // The line edit in the given row of the FM table; editorValues walks rows 1 to 26, and
    // fmCell(2) is saved in Slots::fm(0).
    QLineEdit *fmCell(int row) { return cellEdit(m_fixture->find<QTableWidget>("radiotableWidget"), row); }
    QLineEdit *autoDialCell(int row) { return cellEdit(m_fixture->find<QTableWidget>("autoCalltableWidget"), row); }

    // Save As to a file of the work folder; returns its bytes.
    QByteArray saveAs(const char *name)
    {
        // One queued answer for the Save dialog of action_A. The bytes are read back whether or
        // not the save succeeded, so callers compare them with what they expect.
        window().saveAnswers = QStringList{path(name)};
        trigger("action_A");
        return fileBytes(path(name));
    }

    // Every value the editors of this area show, for comparisons.
    QStringList editorValues()
    {
        // Combo boxes are compared by index, not text, so values stay equal across a language
        // switch; each entry is name=value so a failed QCOMPARE shows which editor differs.
        QStringList values;
        for (const char *name : kCombos)
            values << QStringLiteral("%1=%2").arg(QLatin1String(name)).arg(m_fixture->find<QComboBox>(name)->currentIndex());
        for (const char *name : kLineEdits)
            values << QStringLiteral("%1=%2").arg(QLatin1String(name), edit(name)->text());
        for (int row = 1; row <= 26; ++row)
            values << QStringLiteral("fm%1=%2").arg(row).arg(fmCell(row)->text());
        for (int row = 1; row <= 8; ++row)
            values << QStringLiteral("dial%1=%2").arg(row).arg(autoDialCell(row)->text());
        values << QStringLiteral("receiver=%1").arg(m_fixture->find<QCheckBox>("raidoBanRcvcheckBox")->isChecked());
        return values;
    }

private slots:
    void init()
    {
        // A fresh folder and window for each test, so files removed or saved and dialog answers
        // queued in one test cannot reach the next.
        m_fixture = std::make_unique<EditorFixture>();
        QVERIFY(m_fixture->folder.isReady());
    }
    void cleanup() { m_fixture.reset(); }

    void saveAsOfDefaultReproducesIt()
    {
        // Saving straight after start must reproduce the default image byte for byte, after
        // exactly one Save dialog.
        const QByteArray saved = saveAs("default-copy.ini");
        QCOMPARE(window().saveAsked, 1);
        QCOMPARE(saved, imageFileBytes(defaultImageLines()));
    }

    // The fixture's values cover text edits, both band tabs, the FM and auto-dial tables, the
    // receiver box and combo boxes by index and by text.
    void openFillsEditors()
    {
        window().openAnswers = QStringList{kFixture};
        trigger("action_O");
        QCOMPARE(window().openAsked, 1);

        QCOMPARE(edit("bootMsglineEdit")->text(), QStringLiteral("HELLO "));
        // Each band limit shows the same value twice: in the band edit and in its copy on the
        // other tab.
        const char *const bands[] = {"AbandStalineEdit", "AbandEndlineEdit", "BbandStalineEdit", "BbandEndlineEdit"};
        const char *const copies[] = {"AchStalineEdit", "AchEndlineEdit", "BchStalineEdit", "BchEndlineEdit"};
        const QString limits[] = {"144", "148", "430", "440"};
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(edit(bands[k])->text(), limits[k]);
            QCOMPARE(edit(copies[k])->text(), limits[k]);
        }
        QCOMPARE(fmCell(1)->text(), QStringLiteral("101.7"));
        QCOMPARE(fmCell(2)->text(), QStringLiteral("88.10"));
        QCOMPARE(fmCell(26)->text(), QStringLiteral("108.0"));
        QCOMPARE(edit("PPTIDstaCodelineEdit")->text(), QStringLiteral("12*#"));
        QCOMPARE(autoDialCell(3)->text(), QStringLiteral("555"));
        QCOMPARE(edit("halCodelineEdit")->text(), QStringLiteral("1A0"));
        QCOMPARE(edit("IDcodelineEdit")->text(), QStringLiteral("123"));
        QCOMPARE(m_fixture->find<QComboBox>("grCallCodecomboBox")->currentText(), QStringLiteral("*"));
        QCOMPARE(m_fixture->find<QComboBox>("emiLigcomboBox")->currentIndex(), 3);
        // Index -1 means the box shows no current option for the fixture's value.
        QCOMPARE(m_fixture->find<QComboBox>("autoLigcomboBox")->currentIndex(), -1);
        QVERIFY(m_fixture->find<QCheckBox>("raidoBanRcvcheckBox")->isChecked());
        QCOMPARE(m_fixture->find<QComboBox>("timeoutTMcomboBox")->currentText(), QStringLiteral("270S"));
    }

    // Open then Save As is checked three ways: bytes against the common save path, decoded slots
    // against the fixture, and editors after reopening.
    void openThenSaveKeepsEveryField()
    {
        window().openAnswers = QStringList{kFixture};
        trigger("action_O");
        const QByteArray saved = saveAs("fixture-copy.ini");

        // Same lines as every other saver of the program produces from this file.
        const ImageList fixture = fileImage(kFixture);
        // The expected bytes are imageForSave of the fixture over the default lines, written out
        // by imageFileBytes.
        QCOMPARE(saved, imageFileBytes(imageForSave(fixture, defaultImageLines())));

        // Every field outside the channels keeps its value (FM slots 26 and 27 are never kept).
        const FieldValueStore before = decoded(fixture);
        const FieldValueStore after = decoded(fileImage(path("fixture-copy.ini")));
        // Slots from NameBase up to PassThroughBase are skipped; every other slot from
        // SettingsBase to Count must decode to the same value, and a failure prints the slot
        // number with before -> after.
        for (int slot = Slots::SettingsBase; slot < Slots::Count; ++slot) {
            if (slot >= Slots::NameBase && slot < Slots::PassThroughBase)
                continue;
            if (slot == Slots::fm(26) || slot == Slots::fm(27))
                continue;
            QVERIFY2(after.value(slot) == before.value(slot),
                     qPrintable(QStringLiteral("slot %1: %2 -> %3").arg(slot).arg(before.value(slot), after.value(slot))));
        }

        // Opening the saved file shows the same values again.
        const QStringList shown = editorValues();
        // New must change what is shown first; otherwise the final comparison would pass even if
        // the reopen did nothing.
        trigger("action_N");
        QVERIFY(editorValues() != shown);
        window().openAnswers = QStringList{path("fixture-copy.ini")};
        trigger("action_O");
        QCOMPARE(editorValues(), shown);
    }

    void openLongLinesAsTheirImageLines()
    {
        // Lines followed by their checksum (as a radio read delivers them) or by a blank load
        // exactly as the 40-character lines do.
        QByteArray bytes;
        int i = 0;
        for (const QString &line : fileImage(kFixture))
            bytes += (i++ % 2 ? appendChecksum(line).toUpper() : line + QLatin1Char(' ')).toLatin1() + "\r\n";
        QVERIFY(writeBytes(path("long-lines.ini"), bytes));

        window().openAnswers = QStringList{kFixture};
        trigger("action_O");
        const QStringList shown = editorValues();
        const FieldValueStore store = fieldStore();
        trigger("action_N");

        // No message box may appear, and the editors and field store must match those after
        // opening the fixture itself.
        ModalAnswerer answerer;
        window().openAnswers = QStringList{path("long-lines.ini")};
        trigger("action_O");
        QVERIFY(answerer.texts.isEmpty());
        QCOMPARE(editorValues(), shown);
        QVERIFY(fieldStore() == store);
    }

    // Each row gives the settings language, the file's content and the expected warning, whose %1
    // is filled with the native path of the chosen file.
    void openFailureKeepsEditors_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("content"); // empty: the file does not exist
        QTest::addColumn<QString>("text");
        QTest::newRow("missing file") << "CHINESE" << QByteArray() << "无法读取文件“%1”，数据未改变。";
        QTest::newRow("missing file, English")
            << "ENGLISH" << QByteArray() << "Cannot read the file \"%1\"; nothing was changed.";
        QTest::newRow("no image line") << "CHINESE" << QByteArray("hello\r\nworld\r\n")
                                       << "文件“%1”中没有有效的镜像数据，数据未改变。";
        QTest::newRow("empty file, English")
            << "ENGLISH" << QByteArray("\n") << "The file \"%1\" holds no valid image line; nothing was changed.";
        // A single line for a block outside the map counts as no image data and gets the same
        // message.
        QTest::newRow("only a block outside the map")
            << "CHINESE" << QByteArray("57081010FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF\r\n")
            << "文件“%1”中没有有效的镜像数据，数据未改变。";
    }

    void openFailureKeepsEditors()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, content);
        QFETCH(QString, text);
        m_fixture.reset();
        // Replaces the fixture from init with one whose settings use the row's language, before
        // anything is written to its folder.
        m_fixture = std::make_unique<EditorFixture>(qPrintable(language));

        const QString fileName = path("chosen.ini");
        if (!content.isEmpty())
            QVERIFY(writeBytes(fileName, content));
        // Editors are changed from the defaults first, so a failed Open that reset them would be
        // noticed.
        edit("bootMsglineEdit")->setText(QStringLiteral("XYZ"));
        fmCell(5)->setText(QStringLiteral("99.90"));
        const QStringList shown = editorValues();
        const FieldValueStore store = fieldStore();

        ModalAnswerer answerer;
        window().openAnswers = QStringList{fileName};
        trigger("action_O");

        // Exactly one box, a warning, with the text in the row's language.
        QCOMPARE(answerer.icons, QList<QMessageBox::Icon>{QMessageBox::Warning});
        QCOMPARE(answerer.texts.value(0), text.arg(QDir::toNativeSeparators(fileName)));
        QCOMPARE(editorValues(), shown);
        QVERIFY(fieldStore() == store);
    }

    void cancelledDialogsAreSilent()
    {
        // No answers are queued: both dialogs are asked once and yield no file, so nothing may be
        // shown, changed or written to the folder.
        ModalAnswerer answerer;
        edit("bootMsglineEdit")->setText(QStringLiteral("XYZ"));
        const QStringList shown = editorValues();
        const QStringList filesBefore = QDir(path("")).entryList(QDir::Files);

        trigger("action_O");
        trigger("action_A");

        QCOMPARE(window().openAsked, 1);
        QCOMPARE(window().saveAsked, 1);
        QVERIFY(answerer.titles.isEmpty());
        QCOMPARE(editorValues(), shown);
        QCOMPARE(QDir(path("")).entryList(QDir::Files), filesBefore);
    }

    // Two failing saves, each expected to show exactly one critical box.
    void saveAsFailureReportsAndKeepsOldFile()
    {
        // A folder that does not exist.
        {
            ModalAnswerer answerer;
            const QString fileName = path("no-such-folder/image.ini");
            window().saveAnswers = QStringList{fileName};
            trigger("action_A");
            QCOMPARE(answerer.icons, QList<QMessageBox::Icon>{QMessageBox::Critical});
            // The Chinese message says the cause in Chinese.
            QCOMPARE(answerer.texts.value(0),
                     QStringLiteral("无法写入文件“%1”：找不到该文件或文件夹").arg(QDir::toNativeSeparators(fileName)));
            QVERIFY(!QFile::exists(fileName));
        }
        // Nothing to write (the default image went missing): the existing file stays as it was.
        {
            // old.ini is written first so the check can show the failed save leaves its bytes; the
            // message must name its native path.
            QVERIFY(writeBytes(path("old.ini"), "old content\r\n"));
            QVERIFY(m_fixture->folder.remove(QStringLiteral("RWFdefault.ini")));
            ModalAnswerer answerer;
            window().saveAnswers = QStringList{path("old.ini")};
            trigger("action_A");
            QCOMPARE(answerer.icons, QList<QMessageBox::Icon>{QMessageBox::Critical});
            QVERIFY(answerer.texts.value(0).contains(QDir::toNativeSeparators(path("old.ini"))));
            QCOMPARE(fileBytes(path("old.ini")), QByteArray("old content\r\n"));
        }
    }

    void newReloadsDefault()
    {
        // Captured before any change: the fixture starts on the default image, so these are the
        // default values.
        const QStringList defaults = editorValues();
        edit("bootMsglineEdit")->setText(QStringLiteral("XYZ"));
        fmCell(3)->setText(QStringLiteral("99.90"));
        autoDialCell(1)->setText(QStringLiteral("123"));
        m_fixture->find<QComboBox>("SQclasscomboBox")->setCurrentIndex(9);
        QVERIFY(editorValues() != defaults);

        trigger("action_N");
        QCOMPARE(editorValues(), defaults);
        // After New, Save As writes exactly the default image again.
        QCOMPARE(saveAs("after-new.ini"), imageFileBytes(defaultImageLines()));

        // Without the default image New warns and changes nothing.
        edit("bootMsglineEdit")->setText(QStringLiteral("XYZ"));
        const QStringList shown = editorValues();
        // The default image file is removed only after the edit, so the warning's promise to
        // change nothing is tested against a value that is not a default.
        QVERIFY(m_fixture->folder.remove(QStringLiteral("RWFdefault.ini")));
        ModalAnswerer answerer;
        trigger("action_N");
        QCOMPARE(answerer.icons, QList<QMessageBox::Icon>{QMessageBox::Warning});
        QVERIFY(answerer.texts.value(0).contains(QStringLiteral("RWFdefault.ini")));
        QCOMPARE(editorValues(), shown);
    }

    void pendingEntryIsCommittedBeforeSaving()
    {
        // An FM entry typed but not finished is saved as it will show: clamped.
        QLineEdit *cell = fmCell(2);
        // Focus plus typed keys leave the edit unfinished, and Save As commits it first: 50
        // becomes 65.00 in the cell and 0650 in Slots::fm(0).
        cell->setFocus();
        cell->clear();
        QTest::keyClicks(cell, QStringLiteral("50"));
        QCOMPARE(cell->text(), QStringLiteral("50"));
        saveAs("pending.ini");
        QCOMPARE(cell->text(), QStringLiteral("65.00"));
        QCOMPARE(decoded(fileImage(path("pending.ini"))).value(Slots::fm(0)), QStringLiteral("0650"));
    }

    // Values are changed in each kind of editor before switching, so a switch that reloaded any of
    // them from the form would show.
    void languageSwitchKeepsValues()
    {
        // Values in every editor of this area, none of them the first option or the form's text.
        window().openAnswers = QStringList{kFixture};
        trigger("action_O");
        m_fixture->find<QComboBox>("SQclasscomboBox")->setCurrentIndex(7);
        m_fixture->find<QComboBox>("curWorkcomboBox")->setCurrentIndex(1);
        m_fixture->find<QCheckBox>("raidoBanRcvcheckBox")->click();
        edit("bootMsglineEdit")->setText(QStringLiteral("ab!"));
        edit("remCodelineEdit")->setText(QStringLiteral("77"));
        fmCell(4)->setText(QStringLiteral("99.90"));
        autoDialCell(8)->setText(QStringLiteral("*8*"));
        // changFrqpushButton asks for a password, answered from this queue, before the A band
        // start is edited; sureFrqpushButton confirms it, and AchStalineEdit then shows 140 too.
        window().passwordAnswers = QStringList{QStringLiteral("480317")};
        m_fixture->find<QPushButton>("changFrqpushButton")->click();
        edit("AbandStalineEdit")->setText(QStringLiteral("140"));
        m_fixture->find<QPushButton>("sureFrqpushButton")->click();
        edit("BbandEndlineEdit")->setText(QStringLiteral("470"));

        const QStringList shown = editorValues();
        const QByteArray saved = saveAs("before-switch.ini");
        QVERIFY(!saved.isEmpty());
        QCOMPARE(edit("AchStalineEdit")->text(), QStringLiteral("140"));

        // action_E and action_C switch the language; the tab title proves each switch happened,
        // and both editor values and saved bytes must stay identical.
        trigger("action_E");
        QCOMPARE(m_fixture->find<QTabWidget>("tabWidget")->tabText(1), QStringLiteral("Channel Information"));
        QCOMPARE(editorValues(), shown);
        QCOMPARE(saveAs("after-english.ini"), saved);

        trigger("action_C");
        QCOMPARE(m_fixture->find<QTabWidget>("tabWidget")->tabText(1), QStringLiteral("信 道 信 息"));
        QCOMPARE(editorValues(), shown);
        QCOMPARE(saveAs("after-chinese.ini"), saved);
    }

    void damagedDigitsStayChannels()
    {
        // Channel 1 receives and transmits on digits that overflow a number (bytes 99 E9 34 12),
        // channel 2 transmits on them: both are listed, shown as they stand and saved unchanged.
        ImageList lines = withBlockData(defaultImageLines(), 0x0010, QStringLiteral("99E9341299E93412FFFFFFFFFFFFDCFF"));
        lines = withBlockData(lines, 0x0020, QStringLiteral("0000561499E93412FFFFFFFFFFFFDFFF"));
        lines = withBlockData(lines, 0x08D0, QStringLiteral("44414D41474544FF000000000000FFFF"));
        QVERIFY(writeBytes(path("damaged.ini"), imageFileBytes(lines)));
        window().openAnswers = QStringList{path("damaged.ini")};
        trigger("action_O");

        auto *channels = m_fixture->find<QTableWidget>("chMsgtableWidget");
        // Digits that do not form a number are shown as they stand, 123.4E999, in the table and in
        // both edits; row 2 shows its sound receive frequency with the same damaged transmit
        // value.
        QCOMPARE(channels->item(1, 1)->text(), QStringLiteral("123.4E999"));
        QCOMPARE(channels->item(1, 2)->text(), QStringLiteral("DAMAGED"));
        QCOMPARE(edit("recFrqlineEdit")->text(), QStringLiteral("123.4E999"));
        QCOMPARE(edit("emiFrqlineEdit")->text(), QStringLiteral("123.4E999"));
        channels->selectRow(2);
        QCOMPARE(edit("recFrqlineEdit")->text(), QStringLiteral("145.60000"));
        QCOMPARE(edit("emiFrqlineEdit")->text(), QStringLiteral("123.4E999"));
        // Row 1 is selected again before saving, and the saved file must equal the damaged lines
        // byte for byte.
        channels->selectRow(1);

        QCOMPARE(saveAs("damaged-copy.ini"), imageFileBytes(lines));
    }

    void openShowsCurrentChannelWithoutCreatingOne()
    {
        // The fixture's channel 1 is shown after Open, as a selection of row 1 shows it.
        window().openAnswers = QStringList{kFixture};
        trigger("action_O");
        // Only the first seven characters are compared, enough for 438.125 whatever the remaining
        // decimals.
        QCOMPARE(edit("recFrqlineEdit")->text().left(7), QStringLiteral("438.125"));

        // A file whose channel 1 is empty: the row stays empty and no channel is made.
        const ImageList emptyFirst =
            withBlockData(fileImage(kFixture), 0x0010, QStringLiteral("FFFFFFFFFFFFFFFFFFFFFFFFFFFFDCFF"));
        QVERIFY(writeBytes(path("empty-first.ini"), imageFileBytes(emptyFirst)));
        window().openAnswers = QStringList{path("empty-first.ini")};
        trigger("action_O");
        // The store keeps the raw all-F value of channel 1's receive frequency, while the table
        // row and the receive edit stay empty.
        QCOMPARE(fieldStore().value(Slots::channel(1, ChRxFreq)), QStringLiteral("FFFFFFFF"));
        const auto *channels = m_fixture->find<QTableWidget>("chMsgtableWidget");
        QCOMPARE(channels->item(1, 1)->text(), QString());
        QCOMPARE(edit("recFrqlineEdit")->text(), QString());
    }
};

QTEST_MAIN(TestFileCommands)
#include "tst_filecommands.moc"
