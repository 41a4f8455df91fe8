// The Radio Backups dialog on its own: the backups newest first with their summary in either
// language, the names a screen reader hears, Tab, Enter, Escape and a double click, and an
// empty folder.
#include "dialogs/radiobackupsdialog.h"

#include "englishtexts.h"
#include "image/fieldlabels.h"
#include "radiobackupfixture.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

// Checks the dialog apart from the window, against three backups written once into a temporary
// folder for all tests.
class TestRadioBackupsDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Filled in creation order by initTestCase and then reversed, so index 0 is the 10:15:02 read,
    // index 1 the write and index 2 the first read.
    QStringList m_paths; // the backups, newest first

    // Builds the dialog from listRadioBackups of the folder, then shows and activates it so key
    // clicks and focus checks have an active window.
    struct Shown
    {
        RadioBackupsDialog dialog;
        // Declared after dialog, so it is initialised after the dialog exists; swapping the two
        // members would run findChild on an unconstructed dialog.
        QTableWidget *table;
        explicit Shown(const QString &folder)
            : dialog(listRadioBackups(folder), folder)
            , table(dialog.findChild<QTableWidget *>(QStringLiteral("backupTable")))
        {
            dialog.show();
            QApplication::setActiveWindow(&dialog);
        }
        // Dereferences the item without a check, so it only suits cells that the dialog fills.
        QString cell(int row, int column) const { return table->item(row, column)->text(); }
        QPushButton *button(const char *name) const { return dialog.findChild<QPushButton *>(QLatin1String(name)); }
    };

private slots:
    void initTestCase()
    {
        // A read, a write in the same second, a later read.
        const QDateTime time(QDate(2026, 12, 13), QTime(9, 15, 2));
        // The write shares the first read's second, so its time is listed with a "(2)" suffix; the
        // second read is an hour later.
        m_paths << keepNamedChannelBackup(m_dir.path(), RadioBackupKind::Read, time, QStringLiteral("COM1 (/dev/ttyUSB0)"))
                << keepNamedChannelBackup(m_dir.path(), RadioBackupKind::Write, time, QStringLiteral("COM2"))
                << keepNamedChannelBackup(m_dir.path(), RadioBackupKind::Read, time.addSecs(3600), QStringLiteral("/dev/ttyACM0"));
        // keepNamedChannelBackup returns an empty path when it fails, and any failure would shift
        // every row the tests expect.
        QVERIFY(!m_paths.contains(QString()));
        std::reverse(m_paths.begin(), m_paths.end());
    }

    void listsNewestFirst_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QStringList>("kinds");
        QTest::newRow("Chinese") << false << QStringList{"日期和时间", "类型", "串口", "已用信道", "信道名称"}
                                 << QStringList{"读取", "写入", "读取"};
        QTest::newRow("English") << true
                                 << QStringList{"Date and Time", "Kind", "Port", "Channels in Use", "Channel Names"}
                                 << QStringList{"Read", "Write", "Read"};
    }

    void listsNewestFirst()
    {
        QFETCH(bool, english);
        QFETCH(QStringList, headers);
        QFETCH(QStringList, kinds);
        // When english is true, the English texts stay installed while texts lives; nullptr leaves
        // the Chinese interface.
        const auto texts = english ? std::make_unique<EnglishTexts>() : nullptr;
        QVERIFY(!texts || texts->installed());
        Shown s(m_dir.path());
        QCOMPARE(s.table->rowCount(), 3);
        for (int column = 0; column < headers.size(); ++column)
            QCOMPARE(s.table->horizontalHeaderItem(column)->text(), headers.at(column));
        const QStringList times{"2026-12-13 10:15:02", "2026-12-13 09:15:02 (2)", "2026-12-13 09:15:02"};
        const QStringList ports{"/dev/ttyACM0", "COM2", "COM1 (/dev/ttyUSB0)"};
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(s.cell(row, 0), times.at(row));
            QCOMPARE(s.cell(row, 1), kinds.at(row));
            QCOMPARE(s.cell(row, 2), ports.at(row));
            // Every fixture backup reports five channels in use, and only the first three names
            // are shown, followed by an ellipsis.
            QCOMPARE(s.cell(row, 3), QStringLiteral("5"));
            QCOMPARE(s.cell(row, 4), QStringLiteral("ALPHA, BRAVO, CHARLIE, …"));
        }
        // The newest is chosen to begin with.
        QCOMPARE(s.dialog.chosenFile(), m_paths.first());
    }

    void forScreenReadersAndTheKeyboard_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("Chinese") << false;
        QTest::newRow("English") << true;
    }

    // Every control is named by its label or text, in the language shown, and no two alike;
    // the table has the focus; Tab goes round table, Open and Close; Down and Enter open the
    // backup chosen.
    void forScreenReadersAndTheKeyboard()
    {
        QFETCH(bool, english);
        const auto texts = english ? std::make_unique<EnglishTexts>() : nullptr;
        Shown s(m_dir.path());
        QVERIFY(QTest::qWaitForWindowActive(&s.dialog));
        QTRY_COMPARE(QApplication::focusWidget(), s.table);

        const auto *label = s.dialog.findChild<QLabel *>(QStringLiteral("listLabel"));
        QCOMPARE(label->buddy(), s.table);
        QCOMPARE(s.table->accessibleName(), FieldLabels::nameFromLabel(label->text()));
        QStringList problems;
        QSet<QString> names;
        const QList<QWidget *> controls{s.table, s.button("openPushButton"), s.button("closePushButton")};
        for (QWidget *w : controls) {
            const QString name = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).trimmed();
            // Any character at or above U+2E80, where the CJK blocks begin, counts as Chinese; a
            // name fails when its language does not match the data row.
            const bool chinese = std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() >= 0x2E80; });
            // Each control needs a non-empty name that no other control has.
            if (name.isEmpty() || names.contains(name) || chinese == english)
                problems << w->objectName() + QStringLiteral(" '") + name + QLatin1Char('\'');
            names.insert(name);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

        QList<QWidget *> reached;
        // Records the focus before each Tab; after three Tabs, the focus must have wrapped back to
        // the table.
        for (int i = 0; i < controls.size(); ++i) {
            reached << QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(reached, controls);
        QTRY_COMPARE(QApplication::focusWidget(), s.table);

        QSignalSpy accepted(&s.dialog, &QDialog::accepted);
        // Down moves the choice from the newest row to the second row, and Return accepts the
        // dialog with that choice.
        QTest::keyClick(s.table, Qt::Key_Down);
        QTest::keyClick(s.table, Qt::Key_Return);
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(s.dialog.chosenFile(), m_paths.at(1));
    }

    // Escape closes without a choice; a double click chooses the row clicked.
    void escapeAndDoubleClick()
    {
        {
            // Scoped so this first dialog is destroyed before the second one is shown.
            Shown s(m_dir.path());
            QSignalSpy rejected(&s.dialog, &QDialog::rejected);
            QTest::keyClick(s.table, Qt::Key_Escape);
            QCOMPARE(rejected.count(), 1);
        }
        Shown s(m_dir.path());
        QVERIFY(QTest::qWaitForWindowExposed(&s.dialog));
        QSignalSpy accepted(&s.dialog, &QDialog::accepted);
        // The rectangle of the last row; only its row matters for the choice.
        const QRect last = s.table->visualRect(s.table->model()->index(2, 1));
        // A double click is a click and then the second press, on the same row.
        QTest::mouseClick(s.table->viewport(), Qt::LeftButton, Qt::NoModifier, last.center());
        QTest::mouseDClick(s.table->viewport(), Qt::LeftButton, Qt::NoModifier, last.center());
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(s.dialog.chosenFile(), m_paths.at(2));
    }

    // Without backups the dialog says where they will be; nothing can be opened, Enter closes.
    void emptyFolder()
    {
        QTemporaryDir empty;
        // A backups folder under a new temporary folder does not exist yet, so the list is empty.
        Shown s(empty.filePath(QStringLiteral("backups")));
        QVERIFY(!s.table->isVisible());
        QVERIFY(!s.button("openPushButton")->isEnabled());
        QVERIFY(s.button("closePushButton")->isDefault());
        const auto *folderLabel = s.dialog.findChild<QLabel *>(QStringLiteral("folderLabel"));
        // The label starts with the quoted native path of the parent folder, which is a prefix of
        // the backups path.
        QVERIFY2(folderLabel->text().startsWith(QStringLiteral("“%1").arg(QDir::toNativeSeparators(empty.path()))),
                 qPrintable(folderLabel->text()));
        QSignalSpy rejected(&s.dialog, &QDialog::rejected);
        // With Open disabled, Close is the default button, so Return rejects the dialog and
        // chosenFile stays empty.
        QTest::keyClick(&s.dialog, Qt::Key_Return);
        QCOMPARE(rejected.count(), 1);
        QCOMPARE(s.dialog.chosenFile(), QString());
    }
};

QTEST_MAIN(TestRadioBackupsDialog)
#include "tst_radiobackupsdialog.moc"
