#include "link/transfersession.h"

namespace {

bool isReply(uint8_t op)
{
    return op == Expect || op == ReceiveBlock;
}

} // namespace

TransferSession::Actions TransferSession::start(const TransferRequest &request, const QList<PortCandidate> &ports,
                                                int preferredPort, const Pacing &pacing)
{
    m_out.clear();
    m_request = request;
    m_pacing = pacing;
    m_policy.reset(ports, preferredPort);
    m_active = true;
    m_wait = Wait::None;
    m_fast = pacing.fast;
    m_fellBack = false;
    m_phase = TransferPhase::FindingDevices;
    m_plan.clear();
    m_kept.clear();
    m_progress = 0;
    m_progressBase = 0;
    m_restarts = 0;
    m_errors = 0;
    m_runsOnPort = 0;
    m_handshakeDone = false;
    m_dataSent = false;
    m_runBlocks = 0;
    m_maxBlocks = 0;
    newRun();

    act(SessionAction::Started, request.steps.size() - 1);
    // A list that moves no data (a write of no lines) would only handshake and report
    // success: refuse it before touching any port.
    if (!hasDataSteps(request.steps)) {
        end(TransferOutcome::NoData);
        return take();
    }
    setRestarts(0);
    setErrors(0);
    m_wait = Wait::Probe;
    SessionAction probe;
    probe.type = SessionAction::ProbePorts;
    probe.ports = ports;
    m_out.append(probe);
    return take();
}

TransferSession::Actions TransferSession::portsProbed(const QList<PortProbe> &probes)
{
    if (!m_active || m_wait != Wait::Probe)
        return take();
    m_wait = Wait::None;
    m_policy.probed(probes);
    attempt();
    return take();
}

TransferSession::Actions TransferSession::portOpened(bool opened)
{
    if (!m_active || m_wait != Wait::PortOpen)
        return take();
    m_wait = Wait::None;
    // A port that opened in the scan but not now: the run goes on into silence and moves on.
    if (!opened)
        m_policy.noteFault(PortFault::IoError);
    walk();
    return take();
}

TransferSession::Actions TransferSession::bytesReceived(const QByteArray &bytes)
{
    if (!m_active)
        return take();
    // The buffer is bounded: a flood is cut and fails the step that looks at it.
    const QString text = bytesToHexText(bytes);
    const int room = MaxReceiveChars - m_buffer.size();
    if (text.size() > room) {
        m_buffer.append(text.left(qMax(0, room)));
        m_overflow = true;
    } else {
        m_buffer.append(text);
    }
    if (m_wait == Wait::None)
        walk();
    return take();
}

TransferSession::Actions TransferSession::replyTimedOut()
{
    if (!m_active || m_wait == Wait::Settle || m_wait == Wait::Probe || m_wait == Wait::PortOpen)
        return take();
    if (m_fast)
        fallback();
    else if (restartOrMoveOn(PortFault::TimeOut))
        walk();
    return take();
}

TransferSession::Actions TransferSession::pauseElapsed()
{
    if (!m_active)
        return take();
    switch (m_wait) {
    case Wait::AfterSend:
        // What arrived during the pause is in the buffer now.
        m_wait = Wait::None;
        walk();
        break;
    case Wait::Guard:
        m_wait = Wait::None;
        // Bytes after a whole reply: more than the radio should have sent.
        if (!m_buffer.isEmpty() || m_overflow) {
            trace(TraceKind::Received, m_buffer);
            fallback();
        } else {
            walk();
        }
        break;
    case Wait::Settle:
        // The line is quiet, or late bytes are dropped: the paced walk starts.
        m_wait = Wait::None;
        m_buffer.clear();
        m_overflow = false;
        walk();
        break;
    case Wait::None:
    case Wait::Probe:
    case Wait::PortOpen:
        break;
    }
    return take();
}

TransferSession::Actions TransferSession::portLost()
{
    if (!m_active)
        return take();
    // Frames sent to the closed port meet silence, which moves the transfer on; the port's
    // fault stays an I/O error.
    m_policy.noteFault(PortFault::IoError);
    trace(TraceKind::PortLost);
    return take();
}

TransferSession::Actions TransferSession::stop()
{
    if (m_active)
        end(TransferOutcome::Cancelled);
    return take();
}

int TransferSession::stepIndex() const
{
    if (!m_active || m_pos < 0 || m_pos >= m_plan.size())
        return -1;
    return m_plan.at(m_pos);
}

TransferSession::Actions TransferSession::take()
{
    Actions out;
    out.swap(m_out);
    return out;
}

void TransferSession::act(SessionAction::Type type, int value)
{
    SessionAction action;
    action.type = type;
    action.value = value;
    m_out.append(action);
}

void TransferSession::trace(TraceKind kind, const QString &hex)
{
    SessionAction action;
    action.type = SessionAction::Trace;
    action.trace = {kind, hex};
    m_out.append(action);
}

void TransferSession::setProgress(int value)
{
    m_progress = value;
    act(SessionAction::Progress, value);
}

void TransferSession::setRestarts(int value)
{
    m_restarts = value;
    act(SessionAction::Restarts, value);
}

void TransferSession::setErrors(int value)
{
    m_errors = value;
    act(SessionAction::Errors, value);
}

void TransferSession::setPhase(TransferPhase phase)
{
    m_phase = phase;
    SessionAction action;
    action.type = SessionAction::Phase;
    action.phase = phase;
    m_out.append(action);
}

void TransferSession::walk()
{
    while (m_active && m_wait == Wait::None) {
        // A list that runs off its end without Finish is a faulty list.
        if (m_pos >= m_plan.size()) {
            end(TransferOutcome::ProtocolError);
            return;
        }
        if (m_pos == HandshakeLength) {
            m_handshakeDone = true;
            // After a fallback the status keeps saying so.
            if (m_phase == TransferPhase::FindingDevices)
                setPhase(TransferPhase::Transferring);
        }
        const int index = m_plan.at(m_pos);
        switch (steps().at(index).op) {
        case Send:
            sendStep(index);
            return; // the reply arrives later
        case Expect:
        case ReceiveBlock:
            if (!replyStep(index))
                return;
            break;
        case Deliver: {
            SessionAction deliver;
            deliver.type = SessionAction::Deliver;
            deliver.blocks = receivedBlocks();
            m_out.append(deliver);
            // Moving past the step lets a list go on after it instead of stalling there.
            completeStep(index, QString());
            break;
        }
        case Finish:
            finish();
            return;
        default:
            if (!dataError())
                return;
            break;
        }
    }
}

void TransferSession::sendStep(int index)
{
    const ProtocolStep &step = steps().at(index);
    if (isDataFrame(steps(), index))
        m_dataSent = true;
    SessionAction send;
    send.type = SessionAction::Send;
    send.text = step.text;
    m_out.append(send);
    trace(TraceKind::Sent, step.text);
    completeStep(index, QString());
    m_buffer.clear();
    m_overflow = false;
    // The fast walk looks at every piece of the reply as it arrives.
    if (m_fast)
        return;
    // The reply is looked at once the bytes have left and the pause has passed.
    m_wait = Wait::AfterSend;
    act(SessionAction::PauseAfterSend, m_pacing.sendPauseMs);
}

bool TransferSession::replyStep(int index)
{
    const ProtocolStep &step = steps().at(index);
    if (step.op == ReceiveBlock && replyLength(step) == 0) {
        end(TransferOutcome::ProtocolError);
        return false;
    }
    if (m_overflow)
        return dataError();
    QString reply;
    const ReplyVerdict verdict = judgeReply(steps(), index, m_buffer, m_fast, &reply);
    if (verdict == ReplyVerdict::Incomplete) {
        act(SessionAction::ArmTimeout);
        return false;
    }
    trace(TraceKind::Received, m_buffer);
    if (verdict == ReplyVerdict::Wrong) {
        m_policy.noteIdentification(foreignIdentification(step, m_buffer));
        return dataError();
    }
    if (isIdentificationStep(step))
        m_policy.identificationAccepted();
    completeStep(index, reply);
    return replyDone();
}

void TransferSession::completeStep(int index, const QString &reply)
{
    if (isReply(steps().at(index).op)) {
        m_accepted.insert(index, reply);
        if (isDataFrame(steps(), index - 1))
            m_maxBlocks = qMax(m_maxBlocks, ++m_runBlocks);
    }
    ++m_pos;
    setProgress(m_progress + 1);
}

bool TransferSession::replyDone()
{
    if (!m_fast)
        return true;
    // The fast walk keeps nothing of a reply it has taken: whatever arrives before the next
    // frame is more than the radio should have sent.
    m_buffer.clear();
    m_overflow = false;
    if (m_pos >= m_plan.size() || steps().at(m_plan.at(m_pos)).op != Send)
        return true;
    m_wait = Wait::Guard;
    act(SessionAction::Pause, m_pacing.fastGuardMs);
    return false;
}

bool TransferSession::dataError()
{
    if (!isReply(steps().at(m_plan.at(m_pos)).op)) {
        end(TransferOutcome::ProtocolError);
        return false;
    }
    if (m_fast) {
        // The fast walk does not resend: the paced walk takes over.
        m_policy.noteFault(PortFault::DataError);
        fallback();
        return false;
    }
    ++m_wrongReplies;
    if (m_wrongReplies >= WrongRepliesPerRun) {
        // The third wrong reply of a run counts as silence.
        setErrors(m_errors + 1);
        return restartOrMoveOn(PortFault::DataError);
    }
    // Back to the step before, which sends the frame again.
    trace(TraceKind::Resend);
    setErrors(m_errors + 1);
    if (m_pos > 0) {
        --m_pos;
        m_accepted.remove(m_plan.at(m_pos));
    }
    // The resend counts its step again; take it off first so the bar stays where it was.
    m_progress -= 1;
    return true;
}

bool TransferSession::restartOrMoveOn(PortFault cause)
{
    act(SessionAction::CancelPause);
    m_wait = Wait::None;
    ++m_runsOnPort;
    if (m_runsOnPort >= RunsPerPort) {
        // This port has had its runs: on to the next usable one.
        m_policy.noteFault(cause);
        act(SessionAction::ClosePort);
        attempt();
        return false;
    }
    trace(cause == PortFault::DataError ? TraceKind::RestartAfterWrongReplies : TraceKind::RestartAfterSilence);
    setRestarts(m_restarts + 1);
    setErrors(0);
    setProgress(m_progressBase);
    newRun();
    return true;
}

void TransferSession::attempt()
{
    PortCandidate port;
    if (!m_policy.takeNext(&port)) {
        trace(TraceKind::NoPortLeft);
        setRestarts(m_restarts + 1);
        setRestarts(0);
        end(m_policy.exhaustedOutcome());
        return;
    }
    // A fresh start on this port; another port may be another radio, so nothing is kept.
    act(SessionAction::CancelPause);
    m_kept.clear();
    m_plan.clear();
    for (int i = 0; i < steps().size(); ++i)
        m_plan.append(i);
    m_progressBase = 0;
    m_runsOnPort = 0;
    newRun();
    setProgress(0);
    setPhase(TransferPhase::FindingDevices);
    m_wait = Wait::PortOpen;
    SessionAction open;
    open.type = SessionAction::OpenPort;
    open.port = port;
    m_out.append(open);
}

void TransferSession::newRun()
{
    m_wrongReplies = 0;
    m_pos = 0;
    m_accepted.clear();
    m_buffer.clear();
    m_overflow = false;
    m_runBlocks = m_kept.size();
}

void TransferSession::fallback()
{
    act(SessionAction::CancelPause);
    m_wait = Wait::None;
    m_fast = false;
    m_fellBack = true;
    trace(TraceKind::FastFallback);
    setPhase(TransferPhase::FastFallback);
    setErrors(0);
    // Every data frame whose reply was accepted is verified: a read block answered its
    // request with a good checksum, a write frame was acknowledged. The paced walk starts
    // again with the handshake and sends only the other frames.
    for (auto it = m_accepted.constBegin(); it != m_accepted.constEnd(); ++it) {
        if (isDataFrame(steps(), it.key() - 1))
            m_kept.insert(it.key(), it.value());
    }
    m_plan.clear();
    for (int i = 0; i < steps().size(); ++i) {
        const bool keptReply = m_kept.contains(i);
        const bool keptFrame = isDataFrame(steps(), i) && m_kept.contains(i + 1);
        if (!keptReply && !keptFrame)
            m_plan.append(i);
    }
    m_progressBase = 2 * m_kept.size();
    setProgress(m_progressBase);
    newRun();
    m_wait = Wait::Settle;
    act(SessionAction::Pause, m_pacing.fallbackSettleMs);
}

QList<QString> TransferSession::receivedBlocks() const
{
    QMap<int, QString> replies = m_kept;
    for (auto it = m_accepted.constBegin(); it != m_accepted.constEnd(); ++it)
        replies.insert(it.key(), it.value());
    QList<QString> blocks;
    for (auto it = replies.constBegin(); it != replies.constEnd(); ++it) {
        if (steps().at(it.key()).op == ReceiveBlock)
            blocks.append(it.value());
    }
    return blocks;
}

void TransferSession::finish()
{
    act(SessionAction::ClosePort);
    SessionAction deliver;
    deliver.type = SessionAction::Deliver;
    deliver.blocks = receivedBlocks();
    m_out.append(deliver);
    trace(TraceKind::Finished);
    SessionAction end;
    end.type = SessionAction::End;
    end.result = result(TransferOutcome::Success);
    m_out.append(end);
    m_active = false;
    m_wait = Wait::None;
}

void TransferSession::end(TransferOutcome outcome)
{
    act(SessionAction::ClosePort);
    trace(TraceKind::Failed);
    SessionAction end;
    end.type = SessionAction::End;
    end.result = result(outcome);
    m_out.append(end);
    m_active = false;
    m_wait = Wait::None;
}

TransferResult TransferSession::result(TransferOutcome outcome) const
{
    TransferResult result;
    result.outcome = outcome;
    result.kind = m_request.kind;
    if (m_policy.anyTried()) {
        result.port = m_policy.current().number;
        result.portName = m_policy.current().device;
    }
    TransferDetails &details = result.details;
    details.portsTried = m_policy.attempts();
    details.accessDenied = m_policy.accessDenied();
    details.openError = m_policy.openError();
    details.handshakeDone = m_handshakeDone;
    details.blocksDone = m_maxBlocks;
    details.blocksTotal = dataFrameCount(steps());
    details.dataSent = m_dataSent;
    details.identification = m_policy.foreignIdentification();
    details.wrongAnswers = outcome == TransferOutcome::DataError;
    details.fellBack = m_fellBack;
    return result;
}
