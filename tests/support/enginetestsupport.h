#pragma once
// Shared by the engine tests: what a TransferEngine reports, recorded, and the wait for the
// end of its transfer.

#include "link/transferengine.h"

#include <QEventLoop>
#include <QList>
#include <QStringList>
#include <QTimer>

// A short name of each trace event, for the tests' tables.
inline QString eventName(TraceKind kind)
{
    switch (kind) {
    case TraceKind::Sent: return QStringLiteral("sent");
    case TraceKind::Received: return QStringLiteral("received");
    case TraceKind::Resend: return QStringLiteral("resend");
    case TraceKind::RestartAfterSilence: return QStringLiteral("restart after silence");
    case TraceKind::RestartAfterWrongReplies: return QStringLiteral("restart after wrong replies");
    case TraceKind::PortLost: return QStringLiteral("port lost");
    case TraceKind::NoPortLeft: return QStringLiteral("no port left");
    case TraceKind::FastFallback: return QStringLiteral("fast fallback");
    case TraceKind::Failed: return QStringLiteral("failed");
    case TraceKind::Finished: return QStringLiteral("finished");
    }
    return QString();
}

// Records what an engine reports.
struct EngineRecorder
{
    explicit EngineRecorder(TransferEngine *engine)
    {
        QObject::connect(engine, &TransferEngine::blocksDelivered, engine,
                         [this](TransferKind kind, const QList<QString> &blocks) {
                             deliveries.append(blocks);
                             deliveryKinds.append(kind);
                         });
        QObject::connect(engine, &TransferEngine::finished, engine,
                         [this](const TransferResult &r) { results.append(r); });
        QObject::connect(engine, &TransferEngine::traced, engine, [this](const TraceEvent &event) {
            if (event.kind == TraceKind::Sent)
                wire.append(QStringLiteral("TX:") + event.hex);
            else if (event.kind == TraceKind::Received)
                wire.append(QStringLiteral("RX:") + event.hex);
            else
                events.append(eventName(event.kind));
        });
        QObject::connect(engine, &TransferEngine::progressChanged, engine, [this](int v) { progress.append(v); });
        QObject::connect(engine, &TransferEngine::restartsChanged, engine, [this](int v) { restarts.append(v); });
        QObject::connect(engine, &TransferEngine::errorsChanged, engine, [this](int v) { errors.append(v); });
        QObject::connect(engine, &TransferEngine::phaseChanged, engine, [this](TransferPhase p) { phases.append(p); });
        QObject::connect(engine, &TransferEngine::portAttempted, engine,
                         [this](int port, const QString &) { attempts.append(port); });
    }

    QList<QList<QString>> deliveries;
    QList<TransferKind> deliveryKinds;
    QList<TransferResult> results;
    QStringList events; // trace events other than frames
    QStringList wire;   // "TX:" and "RX:" traces
    QList<int> progress;
    QList<int> restarts;
    QList<int> errors;
    QList<TransferPhase> phases;
    QList<int> attempts;
};

// Waits for the engine's transfer to end (at most timeoutMs) and returns its result; an
// invalid result (outcome Cancelled, port -1) when it did not end.
inline TransferResult waitForEnd(TransferEngine *engine, const EngineRecorder &recorder, int timeoutMs)
{
    // A plain event loop: QTest::qWaitFor sleeps between its rounds, which would stretch
    // every step of a transfer.
    if (recorder.results.isEmpty()) {
        QEventLoop loop;
        QObject::connect(engine, &TransferEngine::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (recorder.results.isEmpty()) {
        TransferResult none;
        none.outcome = TransferOutcome::Cancelled;
        none.port = -1;
        return none;
    }
    return recorder.results.last();
}
