#include "link/rwfrq.h"

#include "link/mycomp.h"
#include "link/seriallink.h"

#include <QTimer>

namespace {

// Longest wait for the link to confirm that a send left before the pause starts anyway.
constexpr int SentGuardMs = 2000;
// Index of the first step after the handshake.
constexpr int HandshakeLength = 6;

const QString DisconnectText = QStringLiteral("comp disconnect");

} // namespace

RWfrq::RWfrq(QObject *parent) : QObject(parent), m_link(new MyComp(this))
{
    init();
}

RWfrq::RWfrq(SerialLink *link, QObject *parent) : QObject(parent), m_link(link)
{
    init();
}

void RWfrq::init()
{
    qRegisterMetaType<TransferResult>("TransferResult");
    qRegisterMetaType<TransferPhase>("TransferPhase");
    for (int &entry : m_portTable)
        entry = -1;
    m_pauseTimer = new QTimer(this);
    m_pauseTimer->setSingleShot(true);
    m_pauseTimer->setTimerType(Qt::PreciseTimer); // a coarse timer may end the pause early
    m_pauseTimer->setInterval(SendPauseMs);
    m_sentGuard = new QTimer(this);
    m_sentGuard->setSingleShot(true);
    m_sentGuard->setInterval(SentGuardMs);
    m_guardTimer = new QTimer(this);
    m_guardTimer->setSingleShot(true);
    m_guardTimer->setTimerType(Qt::PreciseTimer);
    connect(m_guardTimer, &QTimer::timeout, this, &RWfrq::slotGuardDone);
    connect(m_pauseTimer, &QTimer::timeout, this, &RWfrq::slotPauseDone);
    connect(m_sentGuard, &QTimer::timeout, this, &RWfrq::slotSent);
    connect(m_link, &SerialLink::sigRdData, this, &RWfrq::slotRWfop);
    connect(m_link, &SerialLink::sigComTimeOut, this, &RWfrq::slotTimeOutDeal);
    connect(m_link, &SerialLink::sigSent, this, &RWfrq::slotSent);
    reset();
}

void RWfrq::reset()
{
    m_rwMode = 0;
    m_stepIndex = 0;
    m_steps.clear();
    m_rxBuffer.clear();
    m_rxOverflow = false;
    m_result.clear();
    m_trafficLog.clear();
    m_stepLog.clear();
    m_started = false;
    m_fastActive = false;
    cancelPause();
}

bool RWfrq::setOpList(const StepList &steps)
{
    if (m_rwMode != 0)
        return false;
    m_stepIndex = 0;
    m_rxBuffer.clear();
    m_steps = steps;
    return true;
}

bool RWfrq::requestRead()
{
    if (m_rwMode != 0)
        return false;
    m_rwMode = 2;
    return true;
}

bool RWfrq::requestWrite()
{
    if (m_rwMode != 0)
        return false;
    m_rwMode = 1;
    return true;
}

bool RWfrq::requestCompare()
{
    if (m_rwMode != 0)
        return false;
    m_rwMode = CompareMode;
    return true;
}

void RWfrq::showProDlg(int maximum)
{
    if (m_rwMode == 1 || m_rwMode == 2)
        emit sigShowProgress(m_rwMode, RepeatLimit, ErrorLimit, maximum);
    else if (m_rwMode == CompareMode)
        emit sigShowProgress(2, RepeatLimit, ErrorLimit, maximum); // shown as the read it is
}

void RWfrq::setSendPauseMs(int ms)
{
    m_pauseTimer->setInterval(qMax(0, ms));
}

void RWfrq::slotSetCompNum(int n)
{
    m_compNum = n;
}

void RWfrq::startRWF()
{
    if (m_rwMode == 0 || m_started)
        return;
    m_started = true;
    m_portTried = false;
    m_portFault = Fault::None;
    m_fastActive = m_fastMode;
    m_fellBack = false;
    m_restartAfterWrongReplies = false;
    m_portsTried.clear();
    m_handshakeDone = false;
    m_runBlocks = 0;
    m_maxBlocks = 0;
    m_dataSent = false;
    m_wrongIdentification.clear();
    // A list that moves no data (a write of no lines) would only handshake and report
    // success: refuse it before touching any port.
    if (!hasDataSteps(m_steps)) {
        failEnd(TransferOutcome::NoData);
        return;
    }
    emit sigStarted(m_rwMode);
    setRepeatValue(0);
    setErrorValue(0);
    scanComps();
    if (attemptComp())
        run();
}

void RWfrq::scanComps()
{
    m_accessDenied = false;
    for (int n = 1; n <= PortCount; ++n) {
        m_portTable[n - 1] = -1;
        if (m_link->comp_open(n)) {
            m_portTable[n - 1] = 1;
            m_link->comp_close();
        } else if (m_link->accessDenied()) {
            m_accessDenied = true;
        }
    }
}

bool RWfrq::attemptComp()
{
    // 1. The preferred port if it opened in the scan, else the lowest that did.
    int index = -1;
    if (m_compNum >= 1 && m_compNum <= PortCount && m_portTable[m_compNum - 1] == 1) {
        index = m_compNum - 1;
    } else {
        for (int i = 0; i < PortCount; ++i) {
            if (m_portTable[i] == 1) {
                index = i;
                break;
            }
        }
    }

    // 2. None left: the transfer fails.
    if (index < 0) {
        emit sigTextMsg('t', QStringLiteral("7"));
        setRepeatValue(m_repeatValue + 1);
        TransferOutcome outcome = TransferOutcome::NoPort;
        if (!m_wrongIdentification.isEmpty()) {
            // Another model answered on some port: that is the reason, even when the
            // radio fell silent afterwards (many leave their programming mode on an
            // unexpected byte) and the last attempt ended in a time-out.
            outcome = TransferOutcome::DataError;
        } else if (m_portTried) {
            switch (m_portFault) {
            case Fault::DataError: outcome = TransferOutcome::DataError; break;
            case Fault::IoError: outcome = TransferOutcome::IoError; break;
            default: outcome = TransferOutcome::TimeOut; break;
            }
        }
        failEnd(outcome);
        setRepeatValue(0);
        return false;
    }

    // 3. A fresh run on this port.
    cancelPause();
    m_rxBuffer.clear();
    m_rxOverflow = false;
    m_result.clear();
    m_trafficLog.clear();
    m_stepLog.clear();
    m_errorCount = 0;
    m_stepIndex = 0;
    m_retryCount = 0;
    m_portFault = Fault::None;
    m_runBlocks = 0;
    setProgress(0);
    setPhase(TransferPhase::FindingDevices);

    // 4. Open and configure; configuration runs even when the open failed, and the
    //    time-outs that follow move on to the next port.
    const bool opened = m_link->comp_open(index + 1);
    m_link->comp_config();
    if (!opened)
        notePortFault(Fault::IoError);

    // 5. This port is used up for this transfer.
    m_compNum = index + 1;
    m_portTable[index] = -1;
    m_portTried = true;
    const QString device = m_link->portName(m_compNum);
    const QString com = QStringLiteral("COM%1").arg(m_compNum);
    m_portsTried.append(device.isEmpty() || device == com ? com : QStringLiteral("%1 (%2)").arg(com, device));
    emit sigAttempt(m_compNum, device);
    return m_rwMode != 0;
}

void RWfrq::slotRWfop(const QString &text)
{
    // Data outside a running transfer (a late reply after the end) has no step to go to.
    if (m_rwMode == 0 || !m_started)
        return;
    if (text == DisconnectText)
        notePortFault(Fault::IoError);
    // The buffer is bounded: a flood is cut and fails the step that looks at it.
    const int room = MaxReceiveChars - m_rxBuffer.size();
    if (text.size() > room) {
        m_rxBuffer.append(text.left(qMax(0, room)));
        m_rxOverflow = true;
    } else {
        m_rxBuffer.append(text);
    }
    run();
}

void RWfrq::run()
{
    while (m_rwMode != 0 && m_started && !m_pausing && !m_guarding && !m_settling) {
        // A list that runs off its end without Finish is a faulty list.
        if (m_stepIndex < 0 || m_stepIndex >= m_steps.size()) {
            failEnd(TransferOutcome::ProtocolError);
            return;
        }
        if (m_stepIndex == HandshakeLength) {
            m_handshakeDone = true;
            // After a fallback the status keeps saying so.
            if (m_phase == TransferPhase::FindingDevices)
                setPhase(TransferPhase::Transferring);
        }

        const ProtocolStep step = m_steps.at(m_stepIndex);
        bool goOn = false;
        switch (step.op) {
        case Send:
            sendStep(step);
            return; // the reply arrives later
        case Expect:
            goOn = expectStep(step);
            break;
        case ReceiveBlock:
            goOn = receiveStep(step);
            break;
        case Deliver:
            deliverStep();
            goOn = true;
            break;
        case Finish:
            finishEnd();
            return;
        default:
            goOn = dataError();
            break;
        }
        if (!goOn)
            return;
    }
}

void RWfrq::sendStep(const ProtocolStep &step)
{
    if (isDataSend(m_stepIndex))
        m_dataSent = true;
    m_link->comp_send(step.text);
    emit sigTextMsg('d', QStringLiteral("TX:") + step.text);
    completeStep(step.op, step.text, step.text);
    m_rxBuffer.clear();
    m_rxOverflow = false;
    // The fast walk looks at every piece of the reply as it arrives.
    if (m_fastActive)
        return;
    // The reply is looked at once the bytes have left and the pause has passed;
    // what arrives meanwhile collects in the buffer.
    m_pausing = true;
    m_waitingSent = true;
    m_link->holdReceive(true);
    m_sentGuard->start();
}

void RWfrq::slotSent()
{
    if (!m_waitingSent)
        return;
    m_waitingSent = false;
    m_sentGuard->stop();
    m_pauseTimer->start();
}

void RWfrq::slotPauseDone()
{
    m_pausing = false;
    // Releasing hands on what arrived during the pause, which runs the steps; otherwise
    // the steps run on what the buffer already holds.
    if (!m_link->holdReceive(false))
        run();
}

void RWfrq::cancelPause()
{
    // A hold left behind ends when the port is opened or closed again.
    m_pausing = false;
    m_waitingSent = false;
    m_guarding = false;
    m_settling = false;
    if (m_pauseTimer)
        m_pauseTimer->stop();
    if (m_sentGuard)
        m_sentGuard->stop();
    if (m_guardTimer)
        m_guardTimer->stop();
}

bool RWfrq::replyDone()
{
    if (!m_fastActive)
        return true;
    // The fast walk keeps nothing of a reply it has taken: whatever arrives before the next
    // command is more than the radio should have sent.
    m_rxBuffer.clear();
    m_rxOverflow = false;
    if (m_stepIndex >= m_steps.size() || m_steps.at(m_stepIndex).op != Send)
        return true;
    m_guarding = true;
    m_guardTimer->start(FastGuardMs);
    return false;
}

void RWfrq::slotGuardDone()
{
    if (m_settling) {
        // The line is quiet (or late bytes are dropped): the paced walk starts over.
        m_settling = false;
        m_rxBuffer.clear();
        m_rxOverflow = false;
        run();
        return;
    }
    if (!m_guarding)
        return;
    m_guarding = false;
    if (!m_rxBuffer.isEmpty() || m_rxOverflow) {
        emit sigTextMsg('d', QStringLiteral("RX:") + m_rxBuffer);
        fastFallback();
        return;
    }
    run();
}

void RWfrq::fastFallback()
{
    cancelPause();
    m_fastActive = false;
    m_fellBack = true;
    emit sigTextMsg('t', QStringLiteral("8"));
    setPhase(TransferPhase::FastFallback);
    setErrorValue(0);
    setProgress(0);
    clearRun();
    m_settling = true;
    m_guardTimer->start(FallbackSettleMs);
}

void RWfrq::clearRun()
{
    m_errorCount = 0;
    m_stepIndex = 0;
    m_runBlocks = 0;
    m_result.clear();
    m_trafficLog.clear();
    m_stepLog.clear();
    m_rxBuffer.clear();
    m_rxOverflow = false;
}

bool RWfrq::isDataSend(int index) const
{
    if (index < HandshakeLength || index >= m_steps.size())
        return false;
    const ProtocolStep &step = m_steps.at(index);
    return step.op == Send && step.text != endSteps().first().text;
}

bool RWfrq::expectStep(const ProtocolStep &step)
{
    if (m_rxOverflow)
        return dataError();
    const QString received = m_rxBuffer;
    if (received.size() < step.text.size()) {
        m_link->init_Cnt_T(); // still incomplete: wait for more
        return false;
    }
    emit sigTextMsg('d', QStringLiteral("RX:") + received);
    // The whole reply must match: extra bytes make it wrong.
    const bool identification = step.text == handshakeSteps().at(3).text;
    if (received != step.text) {
        // Remembered for the failure's reason when the radio named itself otherwise.
        if (identification && !received.startsWith(step.text))
            m_wrongIdentification = received.left(2 * 32);
        return dataError();
    }
    if (identification)
        m_wrongIdentification.clear();
    completeStep(step.op, received, step.text);
    return replyDone();
}

bool RWfrq::receiveStep(const ProtocolStep &step)
{
    bool ok = false;
    const int bytes = step.text.toInt(&ok);
    if (!ok || bytes <= 0) {
        failEnd(TransferOutcome::ProtocolError);
        return false;
    }
    if (m_rxOverflow)
        return dataError();
    const QString received = m_rxBuffer;
    if (received.size() < 2 * bytes) {
        m_link->init_Cnt_T(); // still incomplete: wait for more
        return false;
    }
    emit sigTextMsg('d', QStringLiteral("RX:") + received);
    // The fast walk takes a reply only when it is exactly as long as it should be.
    if (m_fastActive && received.size() != 2 * bytes)
        return dataError();
    const QString block = received.left(2 * bytes);
    // A read reply must answer the request before it and carry a good checksum;
    // a corrupted block is asked for again and never handed out.
    if (bytes == ReadReplyBytes) {
        const QString request = m_stepIndex > 0 ? m_steps.at(m_stepIndex - 1).text : QString();
        if (!readReplyMatches(request, block))
            return dataError();
    }
    completeStep(ReceiveBlock, block, step.text);
    return replyDone();
}

void RWfrq::deliverStep()
{
    m_result = receivedBlocks();
    emit sigIrqRWF(m_result);
    m_result.clear();
    // Moving past the step lets a list go on after it instead of stalling there.
    completeStep(Deliver, QString(), QString());
}

void RWfrq::completeStep(uint8_t op, const QString &traffic, const QString &stepText)
{
    if ((op == Expect || op == ReceiveBlock) && isDataSend(m_stepIndex - 1))
        m_maxBlocks = qMax(m_maxBlocks, ++m_runBlocks);
    m_trafficLog.append({op, traffic});
    m_stepLog.append({op, stepText});
    ++m_stepIndex;
    setProgress(m_progress + 1);
}

bool RWfrq::dataError()
{
    const uint8_t op = m_steps.at(m_stepIndex).op;
    if (op != Expect && op != ReceiveBlock) {
        failEnd(TransferOutcome::ProtocolError);
        return false;
    }
    if (m_fastActive) {
        // The fast walk does not resend: the paced walk starts over.
        notePortFault(Fault::DataError);
        fastFallback();
        return false;
    }
    ++m_errorCount;
    if (m_errorCount >= ErrorLimit) {
        // The third wrong reply of a run counts as a time-out.
        setErrorValue(m_errorValue + 1);
        return timeOutHandling(Fault::DataError);
    }
    // Send the command before this step again.
    emit sigTextMsg('t', QStringLiteral("5"));
    setErrorValue(m_errorValue + 1);
    if (!m_trafficLog.isEmpty())
        m_trafficLog.removeLast();
    if (!m_stepLog.isEmpty())
        m_stepLog.removeLast();
    if (m_stepIndex > 0)
        --m_stepIndex;
    // The resend counts the step again; take it off first so the bar stays where it was.
    m_progress -= 1;
    return true;
}

void RWfrq::slotTimeOutDeal()
{
    if (m_rwMode == 0 || !m_started || m_settling)
        return;
    if (m_fastActive) {
        fastFallback();
        return;
    }
    if (timeOutHandling(Fault::TimeOut))
        run();
}

bool RWfrq::timeOutHandling(Fault cause)
{
    cancelPause();
    ++m_retryCount;
    if (m_retryCount >= RepeatLimit) {
        // This port has had its runs: on to the next usable one.
        notePortFault(cause);
        m_link->comp_close();
        return attemptComp();
    }
    // Run the whole list again from the handshake on the same port.
    m_restartAfterWrongReplies = cause == Fault::DataError;
    m_runBlocks = 0;
    emit sigTextMsg('t', QStringLiteral("6"));
    setRepeatValue(m_repeatValue + 1);
    setErrorValue(0);
    setProgress(0);
    m_errorCount = 0;
    m_stepIndex = 0;
    m_result.clear();
    m_trafficLog.clear();
    m_stepLog.clear();
    m_rxBuffer.clear();
    m_rxOverflow = false;
    return true;
}

void RWfrq::notePortFault(Fault fault)
{
    if (m_portFault != Fault::IoError)
        m_portFault = fault;
}

QList<QString> RWfrq::receivedBlocks() const
{
    QList<QString> blocks;
    for (const ProtocolStep &entry : m_trafficLog) {
        if (entry.op == ReceiveBlock)
            blocks.append(entry.text);
    }
    return blocks;
}

void RWfrq::finishEnd()
{
    m_link->comp_close();
    m_result = receivedBlocks();
    emit sigFinishRWF(m_result);
    m_result.clear();
    const TransferResult result = makeResult(TransferOutcome::Success);
    reset();
    emit sigTextMsg('t', QStringLiteral("4"));
    emit sigTransferEnded(result);
}

void RWfrq::failEnd(TransferOutcome outcome)
{
    m_link->comp_close();
    emit sigTextMsg('t', QStringLiteral("3"));
    const TransferResult result = makeResult(outcome);
    reset();
    emit sigTransferEnded(result);
}

TransferResult RWfrq::makeResult(TransferOutcome outcome) const
{
    TransferResult result;
    result.outcome = outcome;
    result.mode = m_rwMode;
    if (m_portTried) {
        result.port = m_compNum;
        result.portName = m_link->portName(m_compNum);
    }
    const bool accessHint = outcome == TransferOutcome::NoPort && m_accessDenied;
    result.message = outcomeMessage(outcome, m_language, m_rwMode, accessHint);
    result.secondMessage = secondOutcomeMessage(outcome, m_language);
    result.details = makeDetails(outcome);
    result.message.details = failureDetails(result, m_language);
    return result;
}

TransferDetails RWfrq::makeDetails(TransferOutcome outcome) const
{
    TransferDetails details;
    details.portsTried = m_portsTried;
    details.accessDenied = m_accessDenied;
    details.handshakeDone = m_handshakeDone;
    details.blocksDone = m_maxBlocks;
    for (int i = HandshakeLength; i < m_steps.size(); ++i)
        details.blocksTotal += isDataSend(i) ? 1 : 0;
    details.dataSent = m_dataSent;
    details.identification = m_wrongIdentification;
    details.wrongAnswers = outcome == TransferOutcome::DataError;
    details.fellBack = m_fellBack;
    return details;
}

void RWfrq::stop()
{
    if (m_rwMode == 0)
        return;
    m_errorCount = 0;
    m_retryCount = 0;
    failEnd(TransferOutcome::Cancelled);
}

void RWfrq::setProgress(int value)
{
    m_progress = value;
    emit sigProgress(value);
}

void RWfrq::setRepeatValue(int value)
{
    m_repeatValue = value;
    emit sigRepeatValue(value);
}

void RWfrq::setErrorValue(int value)
{
    m_errorValue = value;
    emit sigErrorValue(value);
}

void RWfrq::setPhase(TransferPhase phase)
{
    m_phase = phase;
    emit sigStatus(phase, phaseText(phase, m_language));
}
