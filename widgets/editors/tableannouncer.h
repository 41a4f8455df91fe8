#pragma once
// What a screen reader says for the rows of the channel, FM and auto-dial tables: each
// cell of a row carries one sentence about the row ("Channel 5: 145.50000 MHz, RPT2",
// "Channel 6: empty"), kept up to date as the table's cells or cell editors change.

#include <QObject>

class QTableWidget;

class TableAnnouncer : public QObject
{
    Q_OBJECT

public:
    enum class Kind {
        Channels,  // columns 1 (receive frequency) and 2 (name) hold items
        FmRadio,   // a line edit in column 1; row 1 is the free-tuning frequency
        AutoDial,  // a line edit in column 1
    };

    // Attaches to the table (and its cell editors, which must exist) and announces every row.
    TableAnnouncer(QTableWidget *table, Kind kind);

    // Rewrites every row's sentence, as after a language switch.
    void refreshAll();

    // The sentence of one row, for tests.
    QString rowText(int row) const;

private:
    void refreshRow(int row);
    void refreshRows(int first, int last);

    QTableWidget *m_table;
    Kind m_kind;
    bool m_writing = false; // our own role changes do not re-enter
};

// Attaches an announcer to each of the three tables found under root by object name, or
// refreshes those already attached.
void announceTables(QWidget *root);
