#pragma once
// Dialogs and message boxes take the keyboard focus when they appear and give it back to
// the widget that had it when they close, so a screen reader user lands where they were.

#include <QHash>
#include <QObject>
#include <QPointer>

class QWidget;

class DialogFocus : public QObject
{
public:
    // Watches every dialog of the application; `window` is the fallback owner of the focus.
    explicit DialogFocus(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void shown(QWidget *dialog);
    void hidden(QWidget *dialog);

    QWidget *m_window;
    QHash<QWidget *, QPointer<QWidget>> m_focusBefore; // shown dialog -> focus to give back
};
