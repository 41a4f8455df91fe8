// File → Radio Backups on the window: the chosen backup opens after the unsaved-changes
// question as Open does (Cancel keeps the editors), and the focus goes back where it was.
#include "editingtestsupport.h"

#include "commands/radiobackupcommands.h"
#include "dialogs/radiobackupsdialog.h"
#include "radiobackupfixture.h"

#include <QApplication>

// Drives File → Radio Backups through an EditingFixture window, with the unsaved-changes answer
// set by each data row.
class TestRadioBackupCommands : public QObject
{
    Q_OBJECT

private slots:
    // The answer is stored as an int and cast back to DocumentEditing::Answer; only Discard is
    // expected to open the backup.
    void opensAfterTheQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opens");
        QTest::newRow("discard") << int(DocumentEditing::Answer::Discard) << true;
        QTest::newRow("cancel") << int(DocumentEditing::Answer::Cancel) << false;
    }

    void opensAfterTheQuestion()
    {
        QFETCH(int, answer);
        QFETCH(bool, opens);
        EditingFixture f; // the fixture image, channel 1 in use
        // This Read backup is the folder's only entry, so the dialog chooses it without a key
        // press; an empty path means it was not written.
        const QString backup = keepNamedChannelBackup(radioBackupFolder(), RadioBackupKind::Read,
                                                      QDateTime(QDate(2026, 12, 13), QTime(9, 15, 2)),
                                                      QStringLiteral("COM1 (/dev/ttyUSB0)"));
        QVERIFY(!backup.isEmpty());
        // A missing item reads as an empty string, so a channel emptied by the open compares equal
        // to QString().
        const auto cell = [&f](int row, int column) {
            const QTableWidgetItem *item = f.table()->item(row, column);
            return item ? item->text() : QString();
        };
        const QString channel2Before = cell(2, 2);
        QCOMPARE(cell(1, 1), QStringLiteral("438.12500"));
        // Editing marks the document modified; without that, no question would be asked and asked
        // would stay 0.
        f.type("bootMsglineEdit", QStringLiteral("EDITED"));
        QTRY_VERIFY(f.window->isWindowModified());
        int asked = 0;
        f.editing().setQuestionAnswerer([&] {
            ++asked;
            return DocumentEditing::Answer(answer);
        });
        // The table has the focus before the dialog opens, so the last check shows the focus is
        // given back in both rows.
        f.table()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), f.table());

        f.action("action_RadioBackups")->trigger();
        RadioBackupsDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = f.window->findChild<RadioBackupsDialog *>()) && dialog->isActiveWindow());
        QCOMPARE(dialog->chosenFile(), QFileInfo(backup).filePath());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!f.window->findChild<RadioBackupsDialog *>());
        // Both rows are asked exactly once; the answer decides whether the open goes ahead.
        QCOMPARE(asked, 1);
        // The backup's channels (1 empty, 2 ALPHA), or the fixture's still.
        QCOMPARE(cell(2, 2), opens ? QStringLiteral("ALPHA") : channel2Before);
        QCOMPARE(cell(1, 1), opens ? QString() : QStringLiteral("438.12500"));
        QCOMPARE(f.window->isWindowModified(), !opens);
        QTRY_COMPARE(QApplication::focusWidget(), f.table());
    }

    // Escape closes the list without a question, and the focus is back on the table.
    void escapeAsksNothing()
    {
        EditingFixture f;
        f.editing().setQuestionAnswerer([] {
            // Any call to the answerer fails the test, because Escape chooses no backup.
            QTest::qFail("asked although nothing is opened", __FILE__, __LINE__);
            return DocumentEditing::Answer::Cancel;
        });
        f.table()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), f.table());
        f.action("action_RadioBackups")->trigger();
        RadioBackupsDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = f.window->findChild<RadioBackupsDialog *>()) && dialog->isActiveWindow());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!f.window->findChild<RadioBackupsDialog *>());
        QTRY_COMPARE(QApplication::focusWidget(), f.table());
    }
};

QTEST_MAIN(TestRadioBackupCommands)
#include "tst_radiobackupcommands.moc"
