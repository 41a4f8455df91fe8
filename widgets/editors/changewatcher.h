#pragma once
// Notices the user's edits: a finished entry in a line edit, a choice in a combo box, a
// click on a check box, radio button or push button, a double-click on a table, or a
// command that changes the document. Each asks the history to look for a change once the
// event loop is idle, so a click that changes nothing records nothing.

#include "editors/editplace.h"

#include <QObject>
#include <functional>

class DocumentHistory;
class QAction;
class QWidget;

class ChangeWatcher : public QObject
{
    Q_OBJECT

public:
    // `placeOf` tells where a change made through a widget (or an action) happened.
    ChangeWatcher(DocumentHistory *history, std::function<EditPlace(QObject *)> placeOf,
                  QObject *parent = nullptr);

    // Watches every editing widget under root, those added later excluded.
    void watchWidgets(QWidget *root);
    // Watches a command: its change is looked for once it has run.
    void watchAction(QAction *action);

private:
    void noticed();

    DocumentHistory *m_history;
    std::function<EditPlace(QObject *)> m_placeOf;
};
