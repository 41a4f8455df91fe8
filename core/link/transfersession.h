#pragma once
// One radio transfer as a state machine in plain C++: no QObject, no timer, no port. Events go
// in (start, the ports probed, a port opened, bytes received, the reply time-out, a pause
// elapsed, the port lost, stop) and each returns the actions its driver carries out (see
// SessionAction). The session walks the request's step list with the protocol module's reply
// checks: it resends a frame after a wrong reply, starts the list over after silence or the
// third wrong reply, moves on to the next port the port policy gives after four runs, and ends
// with an outcome and what it learned. The fast walk takes each reply as soon as it is whole;
// at the first wrong reply or silence it falls back to the paced walk, which starts again with
// the handshake but sends only the frames not yet verified.

#include "link/portpolicy.h"
#include "link/sessionaction.h"
#include "link/transferrequest.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

class TransferSession
{
public:
    using Actions = QList<SessionAction>;

    // Runs of the list on one port before moving on: the first run and three restarts.
    static constexpr int RunsPerPort = 4;
    // Wrong replies in one run; the last one counts as silence.
    static constexpr int WrongRepliesPerRun = 3;
    // Pause after the bytes of a frame have left, before its reply is looked at.
    static constexpr int SendPauseMs = 78;
    // Most hex characters kept of a reply; a flood beyond fails the step.
    static constexpr int MaxReceiveChars = 4096;
    // Fast walk: quiet time after a whole reply before the next frame goes out.
    static constexpr int FastGuardMs = 1;
    // Fast walk failed: quiet time for late bytes before the paced walk starts.
    static constexpr int FallbackSettleMs = 100;

    // How the walk is paced.
    struct Pacing
    {
        bool fast = false;
        int sendPauseMs = SendPauseMs;
        int fastGuardMs = FastGuardMs;
        int fallbackSettleMs = FallbackSettleMs;
    };

    // Starts a transfer over the candidate ports, preferring port number `preferredPort`.
    Actions start(const TransferRequest &request, const QList<PortCandidate> &ports, int preferredPort,
                  const Pacing &pacing);
    // The scan's result, one probe per candidate.
    Actions portsProbed(const QList<PortProbe> &probes);
    // The port asked for by OpenPort is open (or failed to open: the run goes on into silence).
    Actions portOpened(bool opened);
    Actions bytesReceived(const QByteArray &bytes);
    Actions replyTimedOut();
    Actions pauseElapsed();
    // The link closed the port: only zero bytes came, the radio is off or the cable unplugged.
    Actions portLost();
    // The user stops: the transfer ends as cancelled at once.
    Actions stop();

    // True from start to the End action.
    bool active() const { return m_active; }
    // True while the running walk is fast (false after a fallback).
    bool fastActive() const { return m_active && m_fast; }
    // The step of the request's list the walk is at; -1 when idle.
    int stepIndex() const;
    TransferKind kind() const { return m_request.kind; }

private:
    // What the walk waits for besides a reply.
    enum class Wait { None, Probe, PortOpen, AfterSend, Guard, Settle };

    const StepList &steps() const { return m_request.steps; }
    Actions take();
    void act(SessionAction::Type type, int value = 0);
    void trace(TraceKind kind, const QString &hex = QString());
    void setProgress(int value);
    void setRestarts(int value);
    void setErrors(int value);
    void setPhase(TransferPhase phase);

    // Runs steps until one has to wait or the transfer ends.
    void walk();
    void sendStep(int index);
    // A reply step; true when the walk goes on at once.
    bool replyStep(int index);
    void completeStep(int index, const QString &reply);
    // The fast walk keeps nothing of a reply it took and keeps a guard gap before a frame.
    bool replyDone();
    // A wrong reply or an unknown op; true when the walk goes on (a resend or a restart).
    bool dataError();
    // Starts the list over on this port, or after four runs moves on; true when it restarted.
    bool restartOrMoveOn(PortFault cause);
    // The next port from the policy, or the end when none is left.
    void attempt();
    // Empties what a run collected and puts the walk at the start of its plan.
    void newRun();
    // The fast walk failed: keep the verified frames, settle, then the paced walk.
    void fallback();
    QList<QString> receivedBlocks() const;
    void finish();
    void end(TransferOutcome outcome);
    TransferResult result(TransferOutcome outcome) const;

    TransferRequest m_request;
    Pacing m_pacing;
    PortPolicy m_policy;
    Actions m_out;
    bool m_active = false;
    Wait m_wait = Wait::None;
    bool m_fast = false;
    bool m_fellBack = false;
    TransferPhase m_phase = TransferPhase::FindingDevices;

    QList<int> m_plan;            // the step indexes a run walks: all, or after a fallback those not kept
    int m_pos = 0;                // position in the plan
    QMap<int, QString> m_kept;    // reply step index -> verified reply of a data frame, kept from the fast walk
    QMap<int, QString> m_accepted; // reply step index -> reply accepted in this run
    QString m_buffer;             // hex text received since the last frame went out
    bool m_overflow = false;      // more arrived than MaxReceiveChars

    int m_progress = 0;
    int m_progressBase = 0;       // steps a fallback run skips as kept
    int m_restarts = 0;           // restarts counted over the transfer
    int m_errors = 0;             // wrong replies counted in this run, as shown
    int m_wrongReplies = 0;       // wrong replies in this run, towards the limit
    int m_runsOnPort = 0;

    bool m_handshakeDone = false;
    bool m_dataSent = false;
    int m_runBlocks = 0;          // data frames answered in this run (kept ones included)
    int m_maxBlocks = 0;
};
