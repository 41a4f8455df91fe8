/*
 * Builds every user-facing text of a transfer from an outcome or phase and a language letter. Each
 * function first folds the letter with fold, so 'c' and 'C' behave alike. Any letter other than C
 * or E gives an empty string or a message of kind None. outcomeMessage gives the main box,
 * failureDetails the reason lines shown under it, and secondOutcomeMessage the extra box that
 * follows only a protocol error. identificationText formats the hex of
 * TransferDetails::identification for one of those reason lines.
 */
#include "link/transfertexts.h"

#include <QChar>
#include <QStringList>

namespace {

// The language letter folded to upper case.
char fold(char language)
{
    // Goes through QChar, so for example 'e' becomes 'E' and a digit comes back unchanged.
    return QChar::fromLatin1(language).toUpper().toLatin1();
}

} // namespace

QString phaseText(TransferPhase phase, char language)
{
    const bool finding = phase == TransferPhase::FindingDevices;
    // The fallback phase has its own text. FindingDevices and Transferring share the switch below,
    // where anything other than FindingDevices gets the read-and-write wording.
    if (phase == TransferPhase::FastFallback) {
        switch (fold(language)) {
        case 'C':
            return QStringLiteral("快速传输失败, 改用常规速度.....");
        case 'E':
            return QStringLiteral("Fast transfer failed: normal speed.....");
        default:
            return QString();
        }
    }
    switch (fold(language)) {
    case 'C':
        return finding ? QStringLiteral("正在查找设备.....") : QStringLiteral("正在读写通讯.....");
    case 'E':
        return finding ? QStringLiteral("Finding devices.....")
                       : QStringLiteral("Read and write address.....");
    default:
        return QString();
    }
}

TransferMessage outcomeMessage(TransferOutcome outcome, char language, int mode, bool accessHint)
{
    TransferMessage message;
    const char letter = fold(language);
    // An unknown letter returns the default message: kind None with empty title and text, which
    // TransferDisplay does not show.
    if (letter != 'C' && letter != 'E')
        return message;
    const bool chinese = letter == 'C';
    message.title = chinese ? QStringLiteral("读写频提示")
                            : QStringLiteral("Read and write frequency tips");

    if (outcome == TransferOutcome::Success) {
        message.kind = MessageKind::About;
        message.text = chinese ? QStringLiteral("读写数据已完成!")
                               : QStringLiteral("Read and write data has been completed!");
        return message;
    }

    // Chinese failures go to an error box, English ones to an information box.
    message.kind = chinese ? MessageKind::Critical : MessageKind::About;
    // The nothing-to-transfer text returns before the access hint is added, so NoData never
    // carries that line. Mode 1 gets the write wording; any other mode gets the general one.
    if (outcome == TransferOutcome::NoData) {
        if (mode == 1)
            message.text = chinese ? QStringLiteral("没有要写入的数据, 写频未开始!")
                                   : QStringLiteral("There is no data to write: the write was not started!");
        else
            message.text = chinese ? QStringLiteral("没有要读写的数据, 操作未开始!")
                                   : QStringLiteral("There is nothing to transfer: the transfer was not started!");
        return message;
    }
    message.text = chinese ? QStringLiteral("读写数据未完成!")
                           : QStringLiteral("Read and write data is not complete!");
    // The hint goes after a '\n', so showMessageBox keeps the first line as the box text and moves
    // this line under the details.
    if (accessHint) {
        message.text += QLatin1Char('\n');
        message.text += chinese
            ? QStringLiteral("需要串口设备的访问权限 (Debian: 用户须加入 dialout 组)。")
            : QStringLiteral("You need access to the serial device (on Debian: membership of the group dialout).");
    }
    return message;
}

QString identificationText(const QString &hex)
{
    QString printable;
    QStringList bytes;
    // Walks two hex digits at a time; the test i + 1 < size drops a trailing odd digit, and the
    // first pair that does not parse stops the walk. For example "4142FF" gives printable AB and
    // bytes "41 42 FF", so the result reads "AB" (41 42 FF).
    for (int i = 0; i + 1 < hex.size(); i += 2) {
        bool ok = false;
        const int byte = hex.mid(i, 2).toInt(&ok, 16);
        if (!ok)
            break;
        // Only bytes from space up to but not including 0x7F join the printable part; every parsed
        // byte still appears in the hex list.
        if (byte >= 0x20 && byte < 0x7F)
            printable += QLatin1Char(char(byte));
        bytes << hex.mid(i, 2).toUpper();
    }
    return QStringLiteral("\"%1\" (%2)").arg(printable, bytes.join(QLatin1Char(' ')));
}

QString failureDetails(const TransferResult &result, char language)
{
    const char letter = fold(language);
    if (result.ok() || (letter != 'C' && letter != 'E'))
        return QString();
    const bool chinese = letter == 'C';
    const TransferDetails &d = result.details;
    QStringList lines;
    switch (result.outcome) {
    case TransferOutcome::Cancelled:
        lines << (chinese ? QStringLiteral("传输已被用户停止。") : QStringLiteral("Stopped by the user."));
        break;
    case TransferOutcome::NoPort:
        lines << (chinese ? QStringLiteral("没有能打开的串口。") : QStringLiteral("No serial port could be opened."));
        break;
    case TransferOutcome::TimeOut:
        // handshakeDone separates a radio that went silent in the middle, reported as blocksDone
        // of blocksTotal, from one that never answered, reported with the ports tried.
        if (d.handshakeDone)
            lines << (chinese ? QStringLiteral("电台在第 %1 块 (共 %2 块) 之后停止应答。")
                              : QStringLiteral("The radio stopped answering after block %1 of %2."))
                         .arg(d.blocksDone).arg(d.blocksTotal);
        else
            lines << (chinese ? QStringLiteral("所试串口上没有电台应答: %1。")
                              : QStringLiteral("No radio answered on the ports tried: %1."))
                         .arg(d.portsTried.join(QStringLiteral(", ")));
        break;
    case TransferOutcome::DataError:
        if (!d.identification.isEmpty())
            lines << (chinese ? QStringLiteral("电台不是 KQ83 (其识别码为 %1)。")
                              : QStringLiteral("The radio is not a KQ83 (it identified as %1)."))
                         .arg(identificationText(d.identification));
        else
            lines << (chinese ? QStringLiteral("电台一再给出错误的应答。")
                              : QStringLiteral("The radio kept giving wrong answers."));
        break;
    case TransferOutcome::IoError:
        lines << (chinese ? QStringLiteral("传输中串口出错 (数据线是否已拔出?)。")
                          : QStringLiteral("The port failed during the transfer (was the cable unplugged?)."));
        break;
    case TransferOutcome::ProtocolError: // the second message tells it
    case TransferOutcome::NoData:        // the message tells it
    case TransferOutcome::Success:
        break;
    }
    // Added after the reasons of any outcome, a cancel included, whenever a write had sent a data
    // frame.
    if (result.mode == 1 && d.dataSent)
        lines << (chinese ? QStringLiteral("电台中的存储可能只写入了一部分, 请重新写入。")
                          : QStringLiteral("The radio may now hold a partly written memory: write it again."));
    // With no lines the join gives an empty string, which showMessageBox treats as no details.
    return lines.join(QLatin1Char('\n'));
}

TransferMessage secondOutcomeMessage(TransferOutcome outcome, char language)
{
    TransferMessage message;
    const char letter = fold(language);
    // Only a protocol error has a second message; any other outcome, or an unknown letter, returns
    // kind None.
    if (outcome != TransferOutcome::ProtocolError || (letter != 'C' && letter != 'E'))
        return message;
    if (letter == 'C') {
        message.kind = MessageKind::Critical;
        message.title = QStringLiteral("错误提示");
        message.text = QStringLiteral("数据规出错请检查！！");
    } else {
        message.kind = MessageKind::About;
        message.title = QStringLiteral("Error message");
        message.text = QStringLiteral("Data error check!");
    }
    return message;
}
