#pragma once
// The transfer engine: the one Qt driver of a radio transfer. It owns the serial link and the
// timers, feeds the link's bytes, time-outs and losses and the timers' expiries to a
// TransferSession, carries out the actions the session returns (open a port, send, pause) and
// turns the rest into signals. Free of widgets: the progress dialog, the port chooser and the
// messages attach to its signals.

#include "link/transferevents.h"
#include "link/transferoutcome.h"
#include "link/transferrequest.h"
#include "link/transfersession.h"

#include <QList>
#include <QObject>
#include <QString>

#include <deque>

class QTimer;
class SerialLink;

class TransferEngine : public QObject
{
    Q_OBJECT

public:
    // Timings of the walk; tests and the fuzzer shorten them.
    struct Timings
    {
        int sendPauseMs = TransferSession::SendPauseMs;
        int fastGuardMs = TransferSession::FastGuardMs;
        int fallbackSettleMs = TransferSession::FallbackSettleMs;
    };

    // An engine with its own serial link on the machine's serial ports.
    explicit TransferEngine(QObject *parent = nullptr);

    // An engine on the given link, which the caller keeps alive for the engine's life.
    explicit TransferEngine(SerialLink *link, QObject *parent = nullptr);

    // Starts a transfer; false (nothing happens) while one runs. The ending comes as finished().
    bool start(const TransferRequest &request);

    // True from start() until finished() is emitted.
    bool isBusy() const { return m_busy; }

    // The kind of the running transfer (or of the last one).
    TransferKind kind() const { return m_session.kind(); }

    // Fast walk from the next start on: each reply is handled as soon as it is whole; the first
    // wrong reply or silence falls back to the paced walk. Off: the paced walk only.
    void setFastMode(bool on) { m_fastMode = on; }
    bool fastMode() const { return m_fastMode; }

    // True while the running transfer walks fast (false after a fallback).
    bool fastActive() const { return m_session.fastActive(); }

    // The numbered port tried first when a request names no ports; after an attempt on a
    // numbered port, that port.
    void setPreferredPort(int n) { m_preferredPort = n; }
    int preferredPort() const { return m_preferredPort; }

    void setTimings(const Timings &timings) { m_timings = timings; }

    // The serial link the engine talks through.
    SerialLink *link() const { return m_link; }

    // The step of the request's list the walk is at; -1 when idle.
    int stepIndex() const { return m_session.stepIndex(); }

public slots:
    // User stop: ends a running transfer at once as cancelled; nothing when idle.
    void stop();

signals:
    // A transfer started: its kind and the progress maximum (the list's steps less one).
    void started(TransferKind kind, int maximum);
    // A port is being tried: its number (0 for a device the request named) and device.
    void portAttempted(int number, const QString &device);
    void phaseChanged(TransferPhase phase);
    // Completed steps of the run.
    void progressChanged(int value);
    // Restarts counted so far, and wrong replies counted in this run.
    void restartsChanged(int count);
    void errorsChanged(int count);
    // One event of the protocol trace.
    void traced(const TraceEvent &event);
    // Received blocks in step order: all of them when the transfer succeeded, just before
    // finished(); or those so far at a Deliver step.
    void blocksDelivered(TransferKind kind, const QList<QString> &blocks);
    // The transfer ended (the engine is idle again).
    void finished(const TransferResult &result);

private:
    void init();
    // Queues the session's actions and carries them out in order, unless already doing so.
    void perform(const TransferSession::Actions &actions);
    void carryOut(const SessionAction &action);
    QList<PortCandidate> candidates(const TransferRequest &request) const;
    void probe(const QList<PortCandidate> &ports);
    void openPort(const PortCandidate &port);
    void sentDone();
    void pauseDone();
    void cancelPause();

    SerialLink *m_link = nullptr;
    TransferSession m_session;
    std::deque<SessionAction> m_pending;
    bool m_performing = false;
    bool m_busy = false;
    bool m_fastMode = false;
    int m_preferredPort = 1;
    Timings m_timings;
    bool m_waitingSent = false;
    QTimer *m_pauseTimer = nullptr; // the pause after a send has left
    QTimer *m_sentGuard = nullptr;  // goes on when the link never confirms a send
    QTimer *m_waitTimer = nullptr;  // the fast walk's guard gap and settling
};
