// The numbered table shape shared by the channel, FM radio and auto-dial tables.
#include "editors/numberedtable.h"

#include "guitestsupport.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QtTest>

class TestNumberedTable : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives n numbered rows, the header texts of the data columns, the number on row 1
    // and the labels expected in column 0. The rows show that numbering may start at 0 and that
    // numbers are zero-padded to three digits, with 127 and 128 shown as they are.
    void shape_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<int>("first");
        QTest::addColumn<QStringList>("numbers"); // column 0 of rows 1..n
        QTest::newRow("channel-like") << 3 << QStringList{"RX", "Name"} << 1 << QStringList{"001", "002", "003"};
        QTest::newRow("FM-like, first number 0") << 2 << QStringList{"Freq"} << 0 << QStringList{"000", "001"};
        QTest::newRow("numbers above 99") << 2 << QStringList{"X"} << 127 << QStringList{"127", "128"};
    }

    void shape()
    {
        QFETCH(int, n);
        QFETCH(QStringList, headers);
        QFETCH(int, first);
        QFETCH(QStringList, numbers);

        QTableWidget table;
        buildNumberedTable(&table, n, headers, first);

        // One extra row holds the headers and one extra column holds the row numbers, so n = 3
        // with two headers gives a table of 4 rows by 3 columns.
        QCOMPARE(table.rowCount(), n + 1);
        QCOMPARE(table.columnCount(), headers.size() + 1);
        QVERIFY(table.horizontalHeader()->isHidden());
        QVERIFY(table.verticalHeader()->isHidden());
        QCOMPARE(table.selectionMode(), QAbstractItemView::SingleSelection);

        // Every cell holds an empty item.
        for (int r = 0; r <= n; ++r) {
            // Label cells still carry an item, but their text sits in a QLabel cell widget, so
            // item text is empty in every cell, corner and headers included.
            for (int c = 0; c < table.columnCount(); ++c) {
                QVERIFY(table.item(r, c));
                QVERIFY(table.item(r, c)->text().isEmpty());
            }
        }
        // Corner cleared, header texts in row 0, numbers in column 0.
        QCOMPARE(tableLabelText(&table, 0, 0), QString());
        // Header k goes to column k + 1 because column 0 is the number column.
        for (int k = 0; k < headers.size(); ++k)
            QCOMPARE(tableLabelText(&table, 0, k + 1), headers.at(k));
        // Row r shows numbers[r - 1], so first = 127 puts "127" on row 1 and "128" on row 2.
        for (int r = 1; r <= n; ++r)
            QCOMPARE(tableLabelText(&table, r, 0), numbers.at(r - 1));
        // Rows below the header have no label in the data columns.
        QVERIFY(!table.cellWidget(1, 1));

        // The label's alignment, frame and style are checked on one number cell only, row 1 of
        // column 0.
        auto *label = qobject_cast<QLabel *>(table.cellWidget(1, 0));
        QVERIFY(label);
        QCOMPARE(label->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
        QCOMPARE(label->frameShape(), QFrame::Panel);
        QCOMPARE(label->frameShadow(), QFrame::Sunken);
        QVERIFY(label->styleSheet().contains(QLatin1String("rgba(181, 176, 153, 255)")));
    }

    // A second build on the same widget replaces the first rather than adding to it: 5 rows by 3
    // headers shrinks to 3 rows by 2 columns, and item text set by the first build is not found in
    // the new cells.
    void rebuildStartsOver()
    {
        QTableWidget table;
        buildNumberedTable(&table, 5, {"A", "B", "C"}, 1);
        table.item(3, 1)->setText(QStringLiteral("old"));
        buildNumberedTable(&table, 2, {"Z"}, 1);
        QCOMPARE(table.rowCount(), 3);
        QCOMPARE(table.columnCount(), 2);
        QVERIFY(table.item(2, 1)->text().isEmpty());
        QCOMPARE(tableLabelText(&table, 0, 1), QStringLiteral("Z"));
    }

    // setTableLabelText only changes cells that already carry a label. On a plain data cell it
    // creates no widget and leaves the item text empty, and tableLabelText then reads back an
    // empty string.
    void labelText()
    {
        QTableWidget table;
        buildNumberedTable(&table, 2, {"A"}, 1);
        setTableLabelText(&table, 0, 0, QStringLiteral("Corner"));
        QCOMPARE(tableLabelText(&table, 0, 0), QStringLiteral("Corner"));
        // A cell without a label is left alone.
        setTableLabelText(&table, 1, 1, QStringLiteral("ignored"));
        QVERIFY(!table.cellWidget(1, 1));
        QCOMPARE(table.item(1, 1)->text(), QString());
        QCOMPARE(tableLabelText(&table, 1, 1), QString());
    }
};

// QTEST_MAIN supplies main() with the application object the widgets need; the moc include is
// required because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestNumberedTable)
#include "tst_numberedtable.moc"
