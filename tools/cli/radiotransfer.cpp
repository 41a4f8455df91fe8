/*
 * Wraps a TransferEngine for one device and turns its signals into state the CLI can read:
 * progress, maximum, restarts, fallback, delivered blocks, and success or a failure reason.
 * progressChanged and ended are its only notifications. startRead and startWrite begin a transfer
 * and return at once, for a caller that runs its own event loop. read and write run the transfer
 * inside runWithBar's own loop and block until the engine finishes.
 */
#include "radiotransfer.h"

#include "link/transferbuilder.h"
#include "link/transferengine.h"
#include "link/transfertexts.h"
#include "progressbar.h"

#include <QEventLoop>
#include <QFileInfo>

#include <cstdio>

RadioTransfer::RadioTransfer(const QString &device, bool traceOn, QObject *parent)
    : QObject(parent), m_device(device), m_trace(traceOn), m_engine(new TransferEngine(this))
{
    // Trace and port-attempt lines are forwarded only when tracing is on.
    connect(m_engine, &TransferEngine::traced, this, [this](const TraceEvent &event) {
        if (m_trace)
            emit traceLine(TransferTexts::traceLine(event));
    });
    connect(m_engine, &TransferEngine::portAttempted, this, [this](int, const QString &device) {
        if (m_trace)
            emit traceLine(TransferTexts::attemptLine(device));
    });
    connect(m_engine, &TransferEngine::started, this, [this](TransferKind, int maximum) {
        m_maximum = maximum;
        emit progressChanged();
    });
    connect(m_engine, &TransferEngine::progressChanged, this, [this](int value) {
        m_progress = value;
        emit progressChanged();
    });
    connect(m_engine, &TransferEngine::restartsChanged, this, [this](int count) {
        m_restarts = count;
        emit progressChanged();
    });
    connect(m_engine, &TransferEngine::phaseChanged, this, [this](TransferPhase phase) {
        if (phase == TransferPhase::FastFallback) {
            m_fellBack = true;
            emit progressChanged();
        }
    });
    // Blocks are stored as delivered; readLines turns them into image lines on each call.
    connect(m_engine, &TransferEngine::blocksDelivered, this,
            [this](TransferKind, const QList<QString> &blocks) { m_blocks = blocks; });
    connect(m_engine, &TransferEngine::finished, this, [this](const TransferResult &result) {
        m_ok = result.ok();
        // The failure text is built only when the transfer failed, and names the device.
        m_failure = m_ok ? QString() : TransferTexts::commandLineFailure(result, m_device);
        emit ended();
    });
}

RadioTransfer::~RadioTransfer() = default;

void RadioTransfer::setFast(bool on)
{
    m_engine->setFastMode(on);
}

ImageList RadioTransfer::readLines() const
{
    return imageLinesFromBlocks(m_blocks);
}

bool RadioTransfer::read(ImageList &lines, QString &error)
{
    if (!runWithBar(QStringLiteral("Reading"), true, readSteps(), error))
        return false;
    lines = readLines();
    return true;
}

bool RadioTransfer::write(const ImageList &lines, QString &error)
{
    return runWithBar(QStringLiteral("Writing"), false, writeStepsFor(lines), error);
}

bool RadioTransfer::startRead(QString &error)
{
    return start(true, readSteps(), error);
}

bool RadioTransfer::startWrite(const ImageList &lines, QString &error)
{
    return start(false, writeStepsFor(lines), error);
}

bool RadioTransfer::start(bool reading, const StepList &steps, QString &error)
{
#ifndef Q_OS_WIN
    // A device path that is not there fails at once, with a clear reason.
    if (!QFileInfo::exists(m_device)) {
        error = QStringLiteral("port %1 does not exist").arg(m_device);
        return false;
    }
#endif
    // The engine must be idle before anything is set up for the transfer.
    if (m_engine->isBusy()) {
        error = QStringLiteral("the transfer engine is busy");
        return false;
    }
    // Every start clears the last transfer's blocks, result and counters, so one object can run
    // again without reporting old state.
    m_reading = reading;
    m_blocks.clear();
    m_ok = false;
    m_failure.clear();
    m_progress = 0;
    m_restarts = 0;
    m_fellBack = false;
    // This port only: the tool never moves on to another port, and perhaps another radio.
    m_engine->start({readOrWrite(reading), steps, {m_device}});
    return true;
}

bool RadioTransfer::runWithBar(const QString &label, bool reading, const StepList &steps, QString &error)
{
    ProgressBar bar(label);
    QEventLoop loop;
    bool done = false;
    // The connections are made before start, so signals raised during the start call are seen.
    // They are removed afterwards because the lambdas capture bar, loop and done by reference.
    const auto onProgress = connect(this, &RadioTransfer::progressChanged, this, [&] {
        // The maximum is set before the value, so the percentage is computed against the new
        // maximum.
        bar.setMaximum(m_maximum);
        bar.setNote(m_fellBack ? QStringLiteral("normal speed") : QString());
        bar.setRestarts(m_restarts);
        bar.setValue(m_progress);
    });
    const auto onTrace = connect(this, &RadioTransfer::traceLine, this, [&](const QString &text) {
        // The bar is erased before the trace line; the next progress signal draws it again below.
        bar.clearLine();
        std::fprintf(stderr, "trace: %s\n", text.toLocal8Bit().constData());
        std::fflush(stderr);
    });
    const auto onEnd = connect(this, &RadioTransfer::ended, &loop, [&] {
        done = true;
        loop.quit();
    });
    const bool started = start(reading, steps, error);
    // The engine may end before the loop starts (no port at all); then the loop is not needed.
    if (started && !done)
        loop.exec();
    disconnect(onProgress);
    disconnect(onTrace);
    disconnect(onEnd);
    if (!started)
        return false;
    // A successful run keeps the bar and ends its line; a failed one erases it and hands the
    // reason to the caller to print.
    if (m_ok) {
        bar.finish();
        return true;
    }
    bar.clearLine();
    error = m_failure;
    return false;
}
