#include "radiotransfer.h"

#include "fixedportlink.h"
#include "link/portnames.h"
#include "link/protocolsteps.h"
#include "link/rwfrq.h"
#include "link/transferbuilder.h"
#include "progressbar.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QSerialPort>

#include <cstdio>
#include <memory>

namespace {
QString traceEventText(const QString &code)
{
    if (code == QLatin1String("3"))
        return QStringLiteral("transfer failed");
    if (code == QLatin1String("4"))
        return QStringLiteral("transfer finished");
    if (code == QLatin1String("5"))
        return QStringLiteral("wrong reply: sending again");
    if (code == QLatin1String("6"))
        return QStringLiteral("no reply: starting over");
    if (code == QLatin1String("7"))
        return QStringLiteral("no usable port left");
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
            traceLine(tag == 't' ? traceEventText(text) : text);
    });
    connect(m_engine, &RWfrq::sigAttempt, this, [this](int, const QString &name) {
        if (m_trace)
            traceLine(QStringLiteral("opening ") + name);
    });
    connect(m_engine, &RWfrq::sigShowProgress, this, [this](int, int, int, int maximum) {
        if (m_bar)
            m_bar->setMaximum(maximum);
    });
    connect(m_engine, &RWfrq::sigProgress, this, [this](int value) {
        if (m_bar)
            m_bar->setValue(value);
    });
    connect(m_engine, &RWfrq::sigRepeatValue, this, [this](int value) {
        if (m_bar)
            m_bar->setRestarts(value);
    });
    connect(m_engine, &RWfrq::sigFinishRWF, this, [this](QList<QString> &blocks) { m_blocks = blocks; });
}

RadioTransfer::~RadioTransfer() = default;

void RadioTransfer::traceLine(const QString &text)
{
    if (m_bar)
        m_bar->clearLine();
    std::fprintf(stderr, "trace: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

bool RadioTransfer::read(ImageList &lines, QString &error)
{
    if (!run(QStringLiteral("Reading"), true, readSteps(), error))
        return false;
    lines = imageLinesFromBlocks(m_blocks);
    return true;
}

bool RadioTransfer::write(const ImageList &lines, QString &error)
{
    return run(QStringLiteral("Writing"), false, writeStepsFor(lines), error);
}

bool RadioTransfer::run(const QString &label, bool reading, const StepList &steps, QString &error)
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
    m_blocks.clear();

    std::unique_ptr<ProgressBar> bar(new ProgressBar(label));
    m_bar = bar.get();
    QEventLoop loop;
    TransferResult result;
    const QMetaObject::Connection ended =
        connect(m_engine, &RWfrq::sigTransferEnded, &loop, [&](const TransferResult &r) {
            result = r;
            loop.quit();
        });
    if (!startTransfer(*m_engine, steps, reading)) {
        disconnect(ended);
        m_bar = nullptr;
        error = QStringLiteral("the transfer engine is busy");
        return false;
    }
    // The engine may end before the loop starts (no port at all); then the loop is not needed.
    if (m_engine->rwMode() != 0)
        loop.exec();
    disconnect(ended);
    if (result.ok())
        m_bar->finish();
    else
        m_bar->clearLine();
    m_bar = nullptr;

    if (!result.ok()) {
        error = failureText(result);
        return false;
    }
    return true;
}

QString RadioTransfer::failureText(const TransferResult &result) const
{
    const QString port = m_device;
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
        return QStringLiteral("no answer from a radio on port %1 (is the radio on and the cable plugged in?)").arg(port);
    case TransferOutcome::DataError:
        return QStringLiteral("the radio on port %1 kept giving wrong answers").arg(port);
    case TransferOutcome::IoError:
        return QStringLiteral("port %1 failed during the transfer (was the cable unplugged?)").arg(port);
    case TransferOutcome::NoData:
        return QStringLiteral("there is nothing to write: the image has no lines");
    case TransferOutcome::Cancelled:
        return QStringLiteral("the transfer was stopped");
    case TransferOutcome::ProtocolError:
        return QStringLiteral("the transfer's step list is faulty (internal error)");
    case TransferOutcome::Success:
        break;
    }
    return QString();
}
