#include "link/transfertexts.h"

#include <QChar>

namespace {

// The language letter folded to upper case.
char fold(char language)
{
    return QChar::fromLatin1(language).toUpper().toLatin1();
}

} // namespace

QString phaseText(TransferPhase phase, char language)
{
    const bool finding = phase == TransferPhase::FindingDevices;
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
    if (accessHint) {
        message.text += QLatin1Char('\n');
        message.text += chinese
            ? QStringLiteral("需要串口设备的访问权限 (Debian: 用户须加入 dialout 组)。")
            : QStringLiteral("You need access to the serial device (on Debian: membership of the group dialout).");
    }
    return message;
}

TransferMessage secondOutcomeMessage(TransferOutcome outcome, char language)
{
    TransferMessage message;
    const char letter = fold(language);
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
