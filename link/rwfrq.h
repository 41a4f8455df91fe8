#pragma once
// The transfer engine: finds a port on which the radio answers, walks a step list
// as the radio's replies arrive, resends after wrong replies, restarts after
// time-outs, moves on to the next port when one keeps failing, and reports the
// ending. Event driven and free of widgets: a progress display, port chooser and
// message boxes attach to its signals.

#include "link/protocolsteps.h"
#include "link/transferoutcome.h"
#include "link/transfertexts.h"

#include <QList>
#include <QObject>
#include <QString>

class QTimer;
class SerialLink;

class RWfrq : public QObject
{
    Q_OBJECT

public:
    // Number of ports the engine scans (COM1 to COM32).
    static constexpr int PortCount = 32;
    // Runs of the list on one port before moving on (first run and three restarts).
    static constexpr int RepeatLimit = 4;
    // Data errors in one run; the last one counts as a time-out.
    static constexpr int ErrorLimit = 3;
    // Pause after the bytes of a send have left, before the reply is looked at.
    static constexpr int SendPauseMs = 78;
    // Most hex characters kept of a reply; a flood beyond fails the step.
    static constexpr int MaxReceiveChars = 4096;
    // Fast walk: quiet time after a complete reply before the next command goes out.
    static constexpr int FastGuardMs = 1;
    // Fast walk: quiet time after it failed, so late bytes are gone before the paced walk starts.
    static constexpr int FallbackSettleMs = 100;
    // Transfer mode of a read whose blocks are compared, not loaded.
    static constexpr int CompareMode = 3;

    // An engine with its own serial link (MyComp).
    explicit RWfrq(QObject *parent = nullptr);

    // An engine on the given link, which the caller keeps alive for the engine's life.
    explicit RWfrq(SerialLink *link, QObject *parent = nullptr);

    // Takes a copy of the step list; false (nothing changed) while a transfer is claimed.
    bool setOpList(const StepList &steps);

    // Claims the idle engine for a radio read (mode 2); false when busy.
    bool requestRead();

    // Claims the idle engine for a radio write (mode 1); false when busy.
    bool requestWrite();

    // Claims the idle engine for a read whose blocks go to a comparison (mode 3): it runs
    // as a read, but receivers that load a read into the editors leave it alone.
    bool requestCompare();

    // Fast walk from the next start on: each reply is handled as soon as it is complete and
    // the next command follows after FastGuardMs; the first wrong reply or time-out falls
    // back to the paced walk from the start. Off: the paced walk only.
    void setFastMode(bool on) { m_fastMode = on; }
    bool fastMode() const { return m_fastMode; }

    // True while the running transfer walks fast (false after a fallback).
    bool fastActive() const { return m_fastActive; }

    // True when the last restart of the list (trace "6") followed wrong replies, not silence.
    bool restartAfterWrongReplies() const { return m_restartAfterWrongReplies; }

    // Asks the progress display to set up for the claimed transfer (maximum = step count - 1).
    void showProDlg(int maximum);

    // Scans the ports and starts the first attempt; the ending comes as sigTransferEnded.
    void startRWF();

    // 0 idle, 1 write, 2 read, 3 read for a comparison.
    int rwMode() const { return m_rwMode; }

    // The preferred port, after an attempt the port last used.
    int compNum() const { return m_compNum; }

    // Sets the pause after each send (SendPauseMs unless changed); the fuzzer runs with 0.
    void setSendPauseMs(int ms);

    // Stores the language letter of the messages ('c' or 'e').
    void setLanguage(char language) { m_language = language; }

    // The language letter of the messages.
    char language() const { return m_language; }

    // The serial link the engine talks through.
    SerialLink *link() const { return m_link; }

    // Position of the current step in the list.
    int stepIndex() const { return m_stepIndex; }

    // Data errors in the current run.
    int errorCount() const { return m_errorCount; }

    // Restarts on the current port.
    int retryCount() const { return m_retryCount; }

    // The progress value: completed steps of the current run.
    int progress() const { return m_progress; }

    // One entry per completed step: op and the text actually sent or received.
    const StepList &trafficLog() const { return m_trafficLog; }

    // One entry per completed step: op and the step's own text.
    const StepList &stepLog() const { return m_stepLog; }

public slots:
    // Stores n as the preferred port.
    void slotSetCompNum(int n);

    // User stop: ends a running transfer at once as Cancelled; nothing when idle.
    void stop();

signals:
    // The transfer succeeded; the received blocks in step order (empty for a write).
    // Emitted while rwMode() still tells the transfer's mode.
    void sigFinishRWF(QList<QString> &blocks);

    // The blocks received so far, while the transfer goes on (step op Deliver).
    void sigIrqRWF(QList<QString> &blocks);

    // Trace: 'd' with "TX:"/"RX:" and hex text; 't' with "3" fail, "4" finish,
    // "5" resend, "6" restart, "7" no usable port, "8" the fast walk failed: paced from the start.
    void sigTextMsg(char tag, const QString &text);

    // The progress display should set up: mode 1 write / 2 read, limits, bar maximum.
    void sigShowProgress(int mode, int repeatLimit, int errorLimit, int maximum);

    // The transfer has started (after the checks, before the port scan).
    void sigStarted(int mode);

    // A port is being tried: its number and device.
    void sigAttempt(int port, const QString &portName);

    // Status line: the phase and its text in the engine's language.
    void sigStatus(TransferPhase phase, const QString &text);

    // Progress value (completed steps of this run).
    void sigProgress(int value);

    // Restarts counted so far (the display's repeat value).
    void sigRepeatValue(int value);

    // Data errors counted in this run (the display's error value).
    void sigErrorValue(int value);

    // The transfer ended (the engine is idle again): outcome, port and message.
    void sigTransferEnded(const TransferResult &result);

private slots:
    // A receive notification (or an empty text when the engine moves on by itself).
    void slotRWfop(const QString &text);
    // The link's reply time-out.
    void slotTimeOutDeal();
    // The link reports that the bytes of the last send have left.
    void slotSent();
    // The pause after a send has passed.
    void slotPauseDone();
    // Fast walk: the guard gap after a reply, or the settling after a fallback, has passed.
    void slotGuardDone();

private:
    enum class Fault { None, TimeOut, DataError, IoError };

    // Wires the link and the timers; shared by both constructors.
    void init();
    // Back to idle with everything emptied.
    void reset();
    // Tries every port number once; remembers which opened.
    void scanComps();
    // Starts a run on the preferred or the lowest usable port; false when the transfer ended.
    bool attemptComp();
    // Walks steps until one has to wait or the transfer ends.
    void run();
    // Send step: write, log, advance, then pause.
    void sendStep(const ProtocolStep &step);
    // Expect step; true when it advanced or a resend should run.
    bool expectStep(const ProtocolStep &step);
    // Receive step; true when it advanced or a resend should run.
    bool receiveStep(const ProtocolStep &step);
    // Deliver step: hand out the blocks so far and move on.
    void deliverStep();
    // Completed step: both logs, step index and progress.
    void completeStep(uint8_t op, const QString &traffic, const QString &stepText);
    // A wrong reply or unknown op; true when the loop should go on (resend or restart).
    bool dataError();
    // Restart on this port or move to the next; true when the loop should go on.
    bool timeOutHandling(Fault cause);
    // Success: hand out the blocks, report, go idle.
    void finishEnd();
    // Failure: close, report, go idle.
    void failEnd(TransferOutcome outcome);
    // The ending report, built before the engine resets.
    TransferResult makeResult(TransferOutcome outcome) const;
    // The blocks of all ReceiveBlock entries of the traffic log.
    QList<QString> receivedBlocks() const;
    // Stops waiting for sigSent, the pause, the guard gap and the settling.
    void cancelPause();
    // A reply step is done; the fast walk empties the buffer and keeps the guard gap before
    // a following send. True when the loop may go on at once.
    bool replyDone();
    // Records what went wrong on the current port; an I/O fault is kept.
    void notePortFault(Fault fault);
    // Fast walk: the first wrong reply or time-out. Waits for the line to settle, then the
    // paced walk runs the list from the start on the same port.
    void fastFallback();
    // Empties the logs and the buffer and puts the walk at the first step.
    void clearRun();
    // True for a Send after the handshake that carries data (not the end byte).
    bool isDataSend(int index) const;
    // The report of a failure: what was tried and how far it got.
    TransferDetails makeDetails(TransferOutcome outcome) const;
    void setProgress(int value);
    void setRepeatValue(int value);
    void setErrorValue(int value);
    void setPhase(TransferPhase phase);

    int m_rwMode = 0;
    int m_stepIndex = 0;
    StepList m_steps;
    QList<QString> m_result;
    StepList m_trafficLog;
    StepList m_stepLog;
    SerialLink *m_link = nullptr;
    QString m_rxBuffer;          // hex text received since the last send
    bool m_rxOverflow = false;   // more arrived than MaxReceiveChars
    int m_errorCount = 0;
    int m_retryCount = 0;
    int m_compNum = 1;
    char m_language = 'c';
    int m_portTable[PortCount];  // 1 opened in the scan and not yet tried, -1 otherwise
    bool m_started = false;      // startRWF ran for the claimed transfer
    bool m_portTried = false;    // an attempt was made on some port
    bool m_accessDenied = false; // the scan met a device this user may not open
    Fault m_portFault = Fault::None;
    int m_progress = 0;
    int m_repeatValue = 0;
    int m_errorValue = 0;
    TransferPhase m_phase = TransferPhase::FindingDevices;
    bool m_pausing = false;      // after a send: waiting for the bytes to leave and the pause
    bool m_waitingSent = false;
    QTimer *m_pauseTimer = nullptr;
    QTimer *m_sentGuard = nullptr; // proceeds when the link never confirms a send
    bool m_fastMode = false;     // walk fast from the next start
    bool m_fastActive = false;   // the running walk is fast
    bool m_guarding = false;     // fast walk: waiting out the guard gap before the next send
    bool m_settling = false;     // fast walk failed: waiting for the line to go quiet
    bool m_fellBack = false;
    QTimer *m_guardTimer = nullptr;
    bool m_restartAfterWrongReplies = false;
    // Failure reasons, gathered over the whole transfer.
    QStringList m_portsTried;
    bool m_handshakeDone = false;
    int m_runBlocks = 0;         // data frames answered in this run
    int m_maxBlocks = 0;
    bool m_dataSent = false;
    QString m_wrongIdentification;
};
