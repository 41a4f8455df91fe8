#include "radiotransfer.h"

#include "fixedportlink.h"
#include "link/portnames.h"
#include "link/protocolsteps.h"
#include "link/rwfrq.h"
#include "link/transferbuilder.h"
#include "link/transfertexts.h"
#include "progressbar.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QSerialPort>

#include <cstdio>
#include <memory>

namespace {
QString traceEventText(const QString &code, bool afterWrongReplies)
{
    if (code == QLatin1String("3"))
        return QStringLiteral("transfer failed");
    if (code == QLatin1String("4"))
        return QStringLiteral("transfer finished");
    if (code == QLatin1String("5"))
        return QStringLiteral("wrong reply: sending again");
    if (code == QLatin1String("6"))
        return afterWrongReplies ? QStringLiteral("wrong replies: starting over")
                                 : QStringLiteral("no reply: starting over");
    if (code == QLatin1String("7"))
        return QStringLiteral("no usable port left");
    if (code == QLatin1String("8"))
        return QStringLiteral("fast transfer failed: starting over at normal speed");
    return code;
}
} // namespace

RadioTransfer::RadioTransfer(const QString &device, bool traceOn, QObject *parent)
    : QObject(parent), m_device(device), m_trace(traceOn), m_link(new FixedPortLink(device, this)),
      m_engine(new RWfrq(m_link, this))
{
    m_engine->setLanguage('e');
    m_engine->slotSetCompNum(1);
    connect(m_engine, &RWfrq::sigTextMsg, this, [this](char tag, const QString &text) {
        if (m_trace)
            emit traceLine(tag == 't' ? traceEventText(text, m_engine->restartAfterWrongReplies()) : text);
    });
    connect(m_engine, &RWfrq::sigAttempt, this, [this](int, const QString &name) {
        if (m_trace)
            emit traceLine(QStringLiteral("opening ") + name);
    });
    connect(m_engine, &RWfrq::sigShowProgress, this, [this](int, int, int, int maximum) {
        m_maximum = maximum;
        emit progressChanged();
    });
    connect(m_engine, &RWfrq::sigProgress, this, [this](int value) {
        m_progress = value;
        emit progressChanged();
    });
    connect(m_engine, &RWfrq::sigRepeatValue, this, [this](int value) {
        m_restarts = value;
        emit progressChanged();
    });
    connect(m_engine, &RWfrq::sigStatus, this, [this](TransferPhase phase, const QString &) {
        if (phase == TransferPhase::FastFallback) {
            m_fellBack = true;
            emit progressChanged();
        }
    });
    connect(m_engine, &RWfrq::sigFinishRWF, this, [this](QList<QString> &blocks) { m_blocks = blocks; });
    connect(m_engine, &RWfrq::sigTransferEnded, this, [this](const TransferResult &result) {
        m_ok = result.ok();
        m_failure = m_ok ? QString() : failureText(result);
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
    if (m_engine->rwMode() != 0) {
        error = QStringLiteral("the transfer engine is busy");
        return false;
    }
    m_reading = reading;
    m_blocks.clear();
    m_ok = false;
    m_failure.clear();
    m_progress = 0;
    m_restarts = 0;
    m_fellBack = false;
    if (!startTransfer(*m_engine, steps, readOrWrite(reading))) {
        error = QStringLiteral("the transfer engine is busy");
        return false;
    }
    return true;
}

bool RadioTransfer::runWithBar(const QString &label, bool reading, const StepList &steps, QString &error)
{
    ProgressBar bar(label);
    QEventLoop loop;
    bool done = false;
    const auto onProgress = connect(this, &RadioTransfer::progressChanged, this, [&] {
        bar.setMaximum(m_maximum);
        bar.setNote(m_fellBack ? QStringLiteral("normal speed") : QString());
        bar.setRestarts(m_restarts);
        bar.setValue(m_progress);
    });
    const auto onTrace = connect(this, &RadioTransfer::traceLine, this, [&](const QString &text) {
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
    if (m_ok) {
        bar.finish();
        return true;
    }
    bar.clearLine();
    error = m_failure;
    return false;
}

QString RadioTransfer::failureText(const TransferResult &result) const
{
    const QString port = m_device;
    const TransferDetails &d = result.details;
    QString text;
    switch (result.outcome) {
    case TransferOutcome::NoPort: {
        if (anyPortAccessDenied({m_device}))
            return QStringLiteral("cannot open port %1: permission denied (on Debian: join the group dialout)").arg(port);
        QSerialPort probe(m_device);
        QString reason;
        if (!probe.open(QIODevice::ReadWrite))
            reason = probe.errorString();
        else
            probe.close();
        return reason.isEmpty() ? QStringLiteral("cannot open port %1").arg(port)
                                : QStringLiteral("cannot open port %1: %2").arg(port, reason);
    }
    case TransferOutcome::TimeOut:
        // Part-way: say where the radio fell silent.
        text = d.handshakeDone
            ? QStringLiteral("the radio on port %1 stopped answering after block %2 of %3 (is the radio on and the cable plugged in?)")
                  .arg(port).arg(d.blocksDone).arg(d.blocksTotal)
            : QStringLiteral("no answer from a radio on port %1 (is the radio on and the cable plugged in?)").arg(port);
        break;
    case TransferOutcome::DataError:
        text = !d.identification.isEmpty()
            ? QStringLiteral("the radio on port %1 is not a KQ83: it identified as %2")
                  .arg(port, identificationText(d.identification))
            : QStringLiteral("the radio on port %1 kept giving wrong answers").arg(port);
        if (d.identification.isEmpty() && d.handshakeDone)
            text += QStringLiteral(" (got as far as block %1 of %2)").arg(d.blocksDone).arg(d.blocksTotal);
        break;
    case TransferOutcome::IoError:
        text = QStringLiteral("port %1 failed during the transfer (was the cable unplugged?)").arg(port);
        if (d.handshakeDone)
            text += QStringLiteral(" after block %1 of %2").arg(d.blocksDone).arg(d.blocksTotal);
        break;
    case TransferOutcome::NoData:
        return QStringLiteral("there is nothing to write: the image has no lines");
    case TransferOutcome::Cancelled:
        text = QStringLiteral("the transfer was stopped");
        break;
    case TransferOutcome::ProtocolError:
        return QStringLiteral("the transfer's step list is faulty (internal error)");
    case TransferOutcome::Success:
        return QString();
    }
    if (result.mode == 1 && d.dataSent)
        text += QStringLiteral("; the radio may now hold a partly written memory: write it again");
    return text;
}
