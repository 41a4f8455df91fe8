/*
 * Connects the signals that end a user edit (widgets under a root, and single actions) to one
 * slot. That slot maps the sender to an edit place through the given function and asks the history
 * to check that place for a change. Widgets created after watchWidgets has run are not connected.
 */
#include "editors/changewatcher.h"

#include "editors/documenthistory.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>

ChangeWatcher::ChangeWatcher(DocumentHistory *history, std::function<EditPlace(QObject *)> placeOf, QObject *parent)
    : QObject(parent)
    , m_history(history)
    , m_placeOf(std::move(placeOf))
{
}

void ChangeWatcher::watchWidgets(QWidget *root)
{
    // Connected after the widgets' own handlers, so these run once the handlers have stored.
    for (QLineEdit *edit : root->findChildren<QLineEdit *>())
        connect(edit, &QLineEdit::editingFinished, this, &ChangeWatcher::noticed);
    for (QComboBox *combo : root->findChildren<QComboBox *>())
        connect(combo, QOverload<int>::of(&QComboBox::activated), this, &ChangeWatcher::noticed);
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>())
        connect(button, &QAbstractButton::clicked, this, &ChangeWatcher::noticed);
    for (QAbstractItemView *view : root->findChildren<QAbstractItemView *>())
        connect(view, &QAbstractItemView::doubleClicked, this, &ChangeWatcher::noticed);
}

void ChangeWatcher::watchAction(QAction *action)
{
    connect(action, &QAction::triggered, this, &ChangeWatcher::noticed);
}

void ChangeWatcher::noticed()
{
    // sender() is the widget or action whose signal arrived, and placeOf turns it into the place
    // where any change is recorded.
    m_history->checkSoon(m_placeOf(sender()));
}
