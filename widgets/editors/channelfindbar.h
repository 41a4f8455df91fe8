#pragma once
// Find Channels: a small bar below the channel table. Ctrl+F opens it; the text typed
// selects every channel in use whose name or receive frequency contains it, the first one
// current, and a screen reader hears how many matched. F3 (or Enter, or Next) makes the
// next match current, the matches staying selected; Escape closes the bar and the focus
// goes back to the table. The keys act only while the channel tab shows.

#include <QList>
#include <QWidget>

namespace Ui {
class ChannelFindBar;
}

class FieldValueStore;
class QAction;
class QTableWidget;

class ChannelFindBar : public QWidget
{
    Q_OBJECT

public:
    // Puts itself below the table, in the table's layout, hidden until Ctrl+F.
    ChannelFindBar(QTableWidget *table, const FieldValueStore &store);
    ~ChannelFindBar() override;

    // Find Channels (Ctrl+F) and Find Next (F3), for the Edit menu.
    QList<QAction *> menuActions() const;
    void retranslate();
    // The keys work only while the channel table can be seen.
    void setTableShown(bool shown);

    // The matches of the text typed, ascending.
    QList<int> matches() const { return m_matches; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openBar();
    void closeBar();
    void search();
    void findNext();
    void selectMatches(int current);
    // Shows the result and tells it to a screen reader.
    void tell(const QString &text);
    QString countText() const;
    void nameFields();

    Ui::ChannelFindBar *m_ui;
    QTableWidget *m_table;
    const FieldValueStore &m_store;
    QAction *m_find;
    QAction *m_next;
    QList<int> m_matches;
};
