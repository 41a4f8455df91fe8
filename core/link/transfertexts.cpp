/*
 * Turns a transfer's result and trace events into text for the user: translated strings from
 * Chinese source texts for the window's status line and message boxes, and fixed English lines for
 * kq83-cli. The window uses endMessage, which combines endText with failureDetails, and then
 * secondMessage, which only a protocol error fills. The command line uses commandLineFailure,
 * attemptLine and traceLine. Both failure paths read the same TransferDetails fields: the
 * handshake flag, the block counts, the ports tried, the identification and dataSent. Both add the
 * partial-write warning only after a write that had sent data.
 */
#include "link/transfertexts.h"

#include <QStringList>

namespace {

// How a wrong identification reads: its printable characters and its bytes in hex.
QString identificationText(const QString &hex)
{
    QString printable;
    QStringList bytes;
    // Only whole hex pairs are read, so an odd trailing character is dropped. For example, "410a"
    // gives "\"A\" (41 0A)".
    for (int i = 0; i + 1 < hex.size(); i += 2) {
        bool ok = false;
        const int byte = hex.mid(i, 2).toInt(&ok, 16);
        // Reading stops at the first pair that is not hex, and nothing after it is shown.
        if (!ok)
            break;
        // Only printable ASCII goes into the quoted part. Control bytes and high bytes show up
        // only in the hex list.
        if (byte >= 0x20 && byte < 0x7F)
            printable += QLatin1Char(char(byte));
        bytes << hex.mid(i, 2).toUpper();
    }
    return QStringLiteral("\"%1\" (%2)").arg(printable, bytes.join(QLatin1Char(' ')));
}

} // namespace

QString TransferTexts::phaseText(TransferPhase phase)
{
    switch (phase) {
    case TransferPhase::FindingDevices: return tr("正在查找设备.....");
    case TransferPhase::Transferring: return tr("正在读写通讯.....");
    case TransferPhase::FastFallback: return tr("快速传输失败, 改用常规速度.....");
    }
    // Reached only for a value outside the enumerators; the status line is then empty.
    return QString();
}

QString TransferTexts::endText(const TransferResult &result)
{
    // Success is tested first, so the texts below are only for endings that are not ok.
    if (result.ok())
        return tr("读写数据已完成!");
    if (result.outcome == TransferOutcome::NoData)
        return result.kind == TransferKind::Write ? tr("没有要写入的数据, 写频未开始!")
                                                  : tr("没有要读写的数据, 操作未开始!");
    QString text = tr("读写数据未完成!");
    // The permission hint is added only when no port opened and the details flag access as denied.
    if (result.outcome == TransferOutcome::NoPort && result.details.accessDenied)
        text += QLatin1Char('\n') + tr("需要串口设备的访问权限 (Debian: 用户须加入 dialout 组)。");
    return text;
}

TransferMessage TransferTexts::endMessage(const TransferResult &result, TextLanguage language)
{
    TransferMessage message;
    message.title = tr("读写频提示");
    message.text = endText(result);
    // A success is always an information box. A failure is an error box in Chinese and an
    // information box in English.
    message.kind = result.ok() || language == TextLanguage::English ? MessageKind::About : MessageKind::Critical;
    message.details = failureDetails(result);
    return message;
}

TransferMessage TransferTexts::secondMessage(const TransferResult &result, TextLanguage language)
{
    TransferMessage message;
    // Every other outcome returns kind None with empty texts, so the caller shows nothing more.
    if (result.outcome != TransferOutcome::ProtocolError)
        return message;
    // Chinese gives an error box here and English an information box, matching the language rule
    // of endMessage.
    message.kind = language == TextLanguage::Chinese ? MessageKind::Critical : MessageKind::About;
    message.title = tr("错误提示");
    message.text = tr("数据规出错请检查！！");
    return message;
}

QString TransferTexts::failureDetails(const TransferResult &result)
{
    if (result.ok())
        return QString();
    const TransferDetails &d = result.details;
    QStringList lines;
    switch (result.outcome) {
    case TransferOutcome::Cancelled:
        lines << tr("传输已被用户停止。");
        break;
    case TransferOutcome::NoPort:
        lines << tr("没有能打开的串口。");
        break;
    case TransferOutcome::TimeOut:
        // After the handshake, the text tells how many blocks of the total were done. Before it,
        // the text lists the names of the ports tried, joined by ", ".
        if (d.handshakeDone) {
            lines << tr("电台在第 %1 块 (共 %2 块) 之后停止应答。").arg(d.blocksDone).arg(d.blocksTotal);
        } else {
            QStringList ports;
            for (const PortAttempt &port : d.portsTried)
                ports << port.name;
            lines << tr("所试串口上没有电台应答: %1。").arg(ports.join(QStringLiteral(", ")));
        }
        break;
    case TransferOutcome::DataError:
        // A non-empty identification means the radio answered the identification step with
        // something else. Its bytes are shown through identificationText.
        if (!d.identification.isEmpty())
            lines << tr("电台不是 KQ83 (其识别码为 %1)。").arg(identificationText(d.identification));
        else
            lines << tr("电台一再给出错误的应答。");
        break;
    case TransferOutcome::IoError:
        lines << tr("传输中串口出错 (数据线是否已拔出?)。");
        break;
    case TransferOutcome::ProtocolError: // the second message tells it
    case TransferOutcome::NoData:        // the message tells it
    case TransferOutcome::Success:
        break;
    }
    // This is appended after any outcome that is not ok. For a protocol error or NoData, the
    // warning can be the only line.
    if (result.kind == TransferKind::Write && d.dataSent)
        lines << tr("电台中的存储可能只写入了一部分, 请重新写入。");
    // The result is empty when no case added a line.
    return lines.join(QLatin1Char('\n'));
}

QString TransferTexts::commandLineFailure(const TransferResult &result, const QString &device)
{
    // NoPort, NoData, ProtocolError and Success return at once, without the write warning. The
    // other outcomes fall through to it below.
    const TransferDetails &d = result.details;
    QString text;
    switch (result.outcome) {
    case TransferOutcome::NoPort:
        // Denied access takes precedence over openError. openError is appended only when it is
        // non-empty.
        if (d.accessDenied)
            return QStringLiteral("cannot open port %1: permission denied (on Debian: join the group dialout)").arg(device);
        return d.openError.isEmpty() ? QStringLiteral("cannot open port %1").arg(device)
                                     : QStringLiteral("cannot open port %1: %2").arg(device, d.openError);
    case TransferOutcome::TimeOut:
        // Part-way: say where the radio fell silent.
        text = d.handshakeDone
            ? QStringLiteral("the radio on port %1 stopped answering after block %2 of %3 (is the radio on and the cable plugged in?)")
                  .arg(device).arg(d.blocksDone).arg(d.blocksTotal)
            : QStringLiteral("no answer from a radio on port %1 (is the radio on and the cable plugged in?)").arg(device);
        break;
    case TransferOutcome::DataError:
        text = !d.identification.isEmpty()
            ? QStringLiteral("the radio on port %1 is not a KQ83: it identified as %2")
                  .arg(device, identificationText(d.identification))
            : QStringLiteral("the radio on port %1 kept giving wrong answers").arg(device);
        // The block count is added only to the wrong-answers form, and only once the handshake was
        // done.
        if (d.identification.isEmpty() && d.handshakeDone)
            text += QStringLiteral(" (got as far as block %1 of %2)").arg(d.blocksDone).arg(d.blocksTotal);
        break;
    case TransferOutcome::IoError:
        text = QStringLiteral("port %1 failed during the transfer (was the cable unplugged?)").arg(device);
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
    // For example, a write that failed with an I/O error after block 3 of 10 with data sent gives
    // "port X failed during the transfer (was the cable unplugged?) after block 3 of 10; the radio
    // may now hold a partly written memory: write it again".
    if (result.kind == TransferKind::Write && d.dataSent)
        text += QStringLiteral("; the radio may now hold a partly written memory: write it again");
    return text;
}

QString TransferTexts::attemptLine(const QString &device)
{
    return QStringLiteral("opening ") + device;
}

QString TransferTexts::traceLine(const TraceEvent &event)
{
    switch (event.kind) {
    // Only sent and received events carry their bytes, as hex after a direction prefix. Every
    // other kind has a fixed sentence.
    case TraceKind::Sent: return QStringLiteral("TX:") + event.hex;
    case TraceKind::Received: return QStringLiteral("RX:") + event.hex;
    case TraceKind::Resend: return QStringLiteral("wrong reply: sending again");
    case TraceKind::RestartAfterSilence: return QStringLiteral("no reply: starting over");
    case TraceKind::RestartAfterWrongReplies: return QStringLiteral("wrong replies: starting over");
    case TraceKind::PortLost: return QStringLiteral("port lost: only zero bytes arrived (radio off or cable unplugged?)");
    case TraceKind::NoPortLeft: return QStringLiteral("no usable port left");
    case TraceKind::FastFallback: return QStringLiteral("fast transfer failed: starting over at normal speed");
    case TraceKind::Failed: return QStringLiteral("transfer failed");
    case TraceKind::Finished: return QStringLiteral("transfer finished");
    }
    // Reached only for a value outside the enumerators.
    return QString();
}
