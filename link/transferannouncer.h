#pragma once
// Lets a screen reader follow a transfer: the progress dialog's bar and status line carry
// names, the bar's description gives the phase and the percentage, and each phase, the
// progress and the outcome are sent as accessibility events while the dialog is shown.

#include <QObject>
#include <functional>

class QAccessibleEvent;

class QLabel;
class QProgressBar;
class RWfrq;
class RWfrqDlg;
struct TransferResult;

class TransferAnnouncer : public QObject
{
    Q_OBJECT

public:
    // Attaches to the engine's signals; connect it before the display hides the dialog at
    // the end of a transfer, so the outcome is told while the dialog is still shown.
    TransferAnnouncer(RWfrq *engine, RWfrqDlg *dialog, QObject *parent);

    // Re-texts the names in the current interface language.
    void retext();

    // Where the events go (default QAccessible::updateAccessibility, which drops them while
    // no screen reader listens); tests put a recorder here.
    using EventSink = std::function<void(QAccessibleEvent *event)>;
    static void setEventSink(EventSink sink);

private:
    void started(int mode, int maximum);
    void phase(const QString &text);
    void progress(int value);
    void ended(const TransferResult &result);
    void describeBar();

    RWfrqDlg *m_dialog;
    QProgressBar *m_bar;
    QLabel *m_status;
    int m_mode = 0;
    int m_percent = -1;
    QString m_phase;
};
