// The channel clipboard, moves, sorts and drag and drop on the real window, through the
// actions, keys and drops a user makes, checked by the bytes Save As writes; the Edit and
// context menus; File -> Recent Files and dropped files.
#include "editingtestsupport.h"

#include "window/recentfiles.h"
#include "editors/channeldragdrop.h"
#include "formats/channelclipboard.h"
#include "image/channelrecord.h"
#include "image/fieldvaluestore.h"

#include <QClipboard>
#include <QMimeData>
#include <QSettings>

namespace {
QStringList slotsOf(int n)
{
    QStringList values;
    for (int k = 0; k < Slots::ChannelFields; ++k)
        values << fieldStore().value(Slots::channel(n, k));
    values << fieldStore().value(Slots::name(n));
    return values;
}

QString nameOf(int n)
{
    return ChannelRecord::fromStore(fieldStore(), n).name;
}

void sendDrop(QWidget *target, const QPoint &pos, QMimeData *data)
{
    QDragEnterEvent enter(pos, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(pos, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    QCoreApplication::processEvents();
}
} // namespace

class TestChannelClipboardGui : public QObject
{
    Q_OBJECT

private slots:
    void menusAndKeys()
    {
        EditingFixture f(false);
        QMenu *edit = f.w<QMenu>("menu_Edit");
        QCOMPARE(edit->title(), QStringLiteral("编辑(&E)"));
        QCOMPARE(f.action("actionUndo")->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Z"))});
        QCOMPARE(f.action("actionRedo")->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
        for (QAction *action : f.channels().menuActions()) {
            QVERIFY(edit->actions().contains(action));
            QVERIFY(f.editing().channelMenu()->actions().contains(action));
        }
        // No key is given twice, and the channel keys act only while the table has the focus.
        QList<QKeySequence> windowKeys;
        for (QAction *action : f.window->findChildren<QAction *>()) {
            for (const QKeySequence &key : action->shortcuts()) {
                QVERIFY2(!windowKeys.contains(key), qPrintable(key.toString()));
                windowKeys << key;
            }
        }
        for (QAction *action : f.channels().menuActions()) {
            if (!action->shortcuts().isEmpty()) {
                QCOMPARE(action->shortcutContext(), Qt::WidgetWithChildrenShortcut);
                QVERIFY(f.table()->actions().contains(action));
            }
        }
        // With several rows selectable the table still leaves Ctrl+A to Save As.
        f.selectRow(1);
        f.table()->setFocus();
        f.window->saveAnswers = QStringList{f.path(QStringLiteral("by-key.ini"))};
        f.key(f.table(), Qt::Key_A, Qt::ControlModifier);
        QVERIFY(QFile::exists(f.path(QStringLiteral("by-key.ini"))));
    }

    void copyPasteCutClearAndUndo()
    {
        EditingFixture f;
        const QByteArray before = f.saveAs(QStringLiteral("before.ini"));
        // Channels 1 and 2 and the empty channel 3 between them and the next.
        const QStringList one = slotsOf(1), two = slotsOf(2), three = slotsOf(3);
        f.selectRow(1);
        f.ctrlSelectRow(2);
        f.ctrlSelectRow(3);
        QCOMPARE(f.channels().selectedChannels(), (QList<int>{1, 2, 3}));
        f.channels().copyAction()->trigger();
        const QMimeData *clip = QApplication::clipboard()->mimeData();
        QVERIFY(clip->hasFormat(ChannelClipboard::mimeType()));
        QVERIFY(clip->text().startsWith(QStringLiteral("Location,Name,Frequency,Duplex,Offset,Tone")));
        QCOMPARE(clip->text().count(QLatin1Char('\n')), 3); // header and the two channels in use

        // Paste by key at row 40: three rows, exactly as copied.
        f.selectRow(40);
        f.table()->setFocus();
        f.key(f.table(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(slotsOf(40), one);
        QCOMPARE(slotsOf(41), two);
        QCOMPARE(slotsOf(42), three);
        QVERIFY(f.table()->item(42, 1)->text().isEmpty());
        QVERIFY2(f.window->reports.isEmpty(), qPrintable(f.window->reports.join(QLatin1Char('|'))));

        // Cut by key empties the rows; Delete clears.
        f.selectRow(1);
        f.key(f.table(), Qt::Key_X, Qt::ControlModifier);
        QVERIFY(f.table()->item(1, 1)->text().isEmpty());
        f.selectRow(2);
        f.key(f.table(), Qt::Key_Delete);
        QVERIFY(f.table()->item(2, 1)->text().isEmpty());
        QCOMPARE(f.editing().history()->stack()->count(), 3);
        const QByteArray edited = f.saveAs(QStringLiteral("edited.ini"));

        for (int i = 0; i < 3; ++i)
            f.action("actionUndo")->trigger();
        QCOMPARE(f.saveAs(QStringLiteral("undone.ini")), before);
        for (int i = 0; i < 3; ++i)
            f.action("actionRedo")->trigger();
        QCOMPARE(f.saveAs(QStringLiteral("redone.ini")), edited);
    }

    void pasteSpreadsheetTextAndStopAtTheLastChannel()
    {
        EditingFixture f;
        QApplication::clipboard()->setText(QStringLiteral("Name\tFrequency\nSHEET1\t145.5\nSHEET2\t999\nSHEET3\t146\n"));
        f.selectRow(127);
        f.channels().pasteAction()->trigger();
        QCOMPARE(nameOf(127), QStringLiteral("SHEET1"));
        QVERIFY(f.table()->item(128, 2)->text() != QStringLiteral("SHEET2")); // 999 MHz: skipped, reported
        QCOMPARE(f.window->reports.size(), 1);
        QVERIFY2(f.window->reports.last().contains(QStringLiteral("128")), qPrintable(f.window->reports.last()));
        QVERIFY(f.window->reports.last().contains(QStringLiteral("1 row skipped")));
    }

    void movesSortsAndDrops()
    {
        EditingFixture f;
        const QByteArray before = f.saveAs(QStringLiteral("before.ini"));
        const QStringList one = slotsOf(1), two = slotsOf(2), five = slotsOf(5);
        // Alt+Down moves channel 1 below channel 2; the selection follows.
        f.selectRow(1);
        f.table()->setFocus();
        f.key(f.table(), Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(slotsOf(1), two);
        QCOMPARE(slotsOf(2), one);
        QCOMPARE(f.table()->currentRow(), 2);
        f.key(f.table(), Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(slotsOf(1), one);

        // Sort the selection by name: channels 1, 2 and 5 take their places in name order,
        // the empty channel 3 goes last among them.
        QStringList names{nameOf(1), nameOf(2), nameOf(5)};
        names.sort(Qt::CaseInsensitive);
        f.selectRow(1);
        f.ctrlSelectRow(2);
        f.ctrlSelectRow(3);
        f.ctrlSelectRow(5);
        f.channels().sortSelectionByNameAction()->trigger();
        QCOMPARE((QStringList{nameOf(1), nameOf(2), nameOf(3)}), names);
        QVERIFY(f.table()->item(5, 1)->text().isEmpty());
        f.action("actionUndo")->trigger();
        QCOMPARE(slotsOf(5), five);

        // A drag of channels 1 and 2 dropped on the upper half of row 10 puts them at 8 and 9.
        auto *dnd = f.editing().findChild<ChannelDragDrop *>();
        QVERIFY(dnd);
        const QRect row10 = f.table()->visualRect(f.table()->model()->index(10, 1));
        std::unique_ptr<QMimeData> dragged(dnd->dragMimeData({1, 2}));
        sendDrop(f.table()->viewport(), row10.topLeft() + QPoint(2, 2), dragged.get());
        QCOMPARE(slotsOf(8), one);
        QCOMPARE(slotsOf(9), two);
        QCOMPARE(slotsOf(3), five);
        // The drop, then Alt+Up and Alt+Down (the sort was undone already).
        for (int i = 0; i < 3; ++i)
            f.action("actionUndo")->trigger();
        QCOMPARE(f.saveAs(QStringLiteral("undone.ini")), before);
    }

    // The channel commands act on the table's selection: they are offered only while the
    // channel tab shows; replacing or importing the document stays available on every tab,
    // and an import brings the channel tab to the front.
    void channelCommandsOnlyWithTheChannelTab()
    {
        EditingFixture f;
        auto *tabs = f.w<QTabWidget>("tabWidget");
        const int channelTab = tabs->indexOf(f.w<QWidget>("tab"));
        QVERIFY(channelTab >= 0);
        // Two channels in the middle, so every command (moves and sorts included) applies.
        f.selectRow(2);
        f.ctrlSelectRow(3);
        const QStringList two = slotsOf(2);
        const QStringList documentCommands{"action_N", "action_O", "action_R", "actionImportChannels"};
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            const bool shown = tab == channelTab;
            for (QAction *action : f.channels().menuActions()) {
                if (!action->isSeparator())
                    QVERIFY2(action->isEnabled() == shown, qPrintable(action->objectName() + " on tab " + QString::number(tab)));
            }
            for (const QString &name : documentCommands)
                QVERIFY2(f.action(qPrintable(name))->isEnabled(), qPrintable(name));
        }
        // Triggered anyway (from a stale menu), a disabled command changes nothing.
        tabs->setCurrentIndex(channelTab == 0 ? 1 : 0);
        f.channels().clearAction()->trigger();
        QCOMPARE(slotsOf(2), two);
        QCOMPARE(f.editing().history()->stack()->count(), 0);

        // Back on the channel tab the commands follow the selection again.
        tabs->setCurrentIndex(channelTab);
        QVERIFY(f.channels().clearAction()->isEnabled());
        QVERIFY(f.channels().sortSelectionByNameAction()->isEnabled());

        // An import from another tab shows the channel tab when it is done.
        tabs->setCurrentIndex(channelTab == 0 ? 1 : 0);
        QFile csv(f.path(QStringLiteral("import.csv")));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("Location,Name,Frequency\r\n7,IMP7,145.5\r\n");
        csv.close();
        f.window->csvAnswer = csv.fileName();
        f.action("actionImportChannels")->trigger();
        QTRY_COMPARE(nameOf(7), QStringLiteral("IMP7"));
        QCOMPARE(tabs->currentIndex(), channelTab);
    }

    // A settings file of an earlier version, non-ASCII characters of file names written as
    // \x escapes, keeps its list.
    void recentFilesOfAnEarlierVersion()
    {
        const QString userFile =
            QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kq83"), QStringLiteral("kq83")).fileName();
        QVERIFY(QDir().mkpath(QFileInfo(userFile).path()));
        QFile file(userFile);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[General]\nRecentFiles=/home/\\x7528\\x6237/\\x4fe1\\x9053 1.ini, \"/tmp/a,b.ini\", /tmp/caf\\xe9.ini\n"
                   "\n[transfer]\nfast=true\n");
        file.close();
        QWidget menuParent;
        RecentFiles recent(&menuParent);
        QCOMPARE(recent.files(), (QStringList{QStringLiteral("/home/用户/信道 1.ini"), QStringLiteral("/tmp/a,b.ini"),
                                              QStringLiteral("/tmp/café.ini")}));
        QVERIFY(QFile::remove(userFile));
    }

    void recentFilesAndDroppedFiles()
    {
        EditingFixture f;
        RecentFiles &recent = *f.editing().recentFiles();
        QCOMPARE(recent.files().value(0), QFileInfo(kFixtureImage).absoluteFilePath());
        for (int i = 0; i < 9; ++i)
            f.saveAs(QStringLiteral("copy%1.ini").arg(i));
        QCOMPARE(recent.files().size(), RecentFiles::MaxFiles);
        QCOMPARE(recent.files().first(), f.path(QStringLiteral("copy8.ini")));
        const QString userFile =
            QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kq83"), QStringLiteral("kq83")).fileName();
        QVERIFY2(userFile.startsWith(testUserSettingsFolder()), qPrintable(userFile));

        // A dropped image file opens (the default image: no channels), a dropped CSV imports.
        auto *files = new QMimeData;
        files->setUrls({QUrl::fromLocalFile(QStringLiteral(KQ83_DEFAULT_IMAGE))});
        sendDrop(f.window.get(), QPoint(10, 10), files);
        QTRY_VERIFY(f.table()->item(1, 1)->text().isEmpty());
        QCOMPARE(f.editing().history()->stack()->count(), 0);
        QFile csv(f.path(QStringLiteral("drop.csv")));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("Location,Name,Frequency\r\n4,DROP4,145.5\r\n");
        csv.close();
        auto *csvDrop = new QMimeData;
        csvDrop->setUrls({QUrl::fromLocalFile(f.path(QStringLiteral("drop.csv")))});
        sendDrop(f.window.get(), QPoint(10, 10), csvDrop);
        QTRY_COMPARE(nameOf(4), QStringLiteral("DROP4"));
        QTRY_COMPARE(f.editing().history()->stack()->count(), 1);

        // With that change unsaved, a dropped CSV asks first; Cancel imports nothing.
        int asked = 0;
        f.editing().setQuestionAnswerer([&asked] {
            ++asked;
            return DocumentEditing::Answer::Cancel;
        });
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("Location,Name,Frequency\r\n5,DROP5,146.5\r\n");
        csv.close();
        sendDrop(f.window.get(), QPoint(10, 10), csvDrop);
        QTRY_COMPARE(asked, 1);
        QCOMPARE(nameOf(5), QString());
        QCOMPARE(f.editing().history()->stack()->count(), 1);

        // Quitting keeps the settings file to its five lines.
        f.editing().setQuestionAnswerer([] { return DocumentEditing::Answer::Discard; });
        f.action("action_Q")->trigger();
        QCOMPARE(f.folder.settings(), writtenSettings("CHINESE", "480317", 1));
        delete files;
        delete csvDrop;
    }
};

QTEST_MAIN(TestChannelClipboardGui)
#include "tst_channelclipboardgui.moc"
