#pragma once
// Lets a screen reader follow a transfer: the progress dialog's bar and status line carry
// names, the bar's description gives the phase and the percentage, and each phase, the
// progress and the outcome are sent as accessibility events while the dialog is shown.

#include "link/transferevents.h"
#include "link/transferrequest.h"

#include <QObject>
#include <functional>

class QAccessibleEvent;

class QLabel;
class QProgressBar;
class TransferEngine;
class TransferProgressDialog;
struct TransferResult;

class TransferAnnouncer : public QObject
{
    Q_OBJECT

public:
    // Attaches to the engine's signals; connect it before the display hides the dialog at
    // the end of a transfer, so the outcome is told while the dialog is still shown.
    TransferAnnouncer(TransferEngine *engine, TransferProgressDialog *dialog, QObject *parent);

    // Re-texts the names in the current interface language.
    void retext();

    // Where the events go (default QAccessible::updateAccessibility, which drops them while
    // no screen reader listens); tests put a recorder here.
    using EventSink = std::function<void(QAccessibleEvent *event)>;
    static void setEventSink(EventSink sink);

private:
    void started(TransferKind kind);
    void phase(TransferPhase phase);
    void progress(int value);
    void ended(const TransferResult &result);
    void describeBar();

    QProgressBar *m_bar;
    QLabel *m_status;
    bool m_running = false;
    TransferKind m_kind = TransferKind::Read;
    int m_percent = -1;
    QString m_phase;
};
