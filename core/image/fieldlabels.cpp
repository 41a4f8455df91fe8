/*
 * Maps each FieldLabels::Label to a Chinese source text in kLabels and translates it when called,
 * so the result follows whichever translator is installed at that moment. name() passes that text
 * through nameFromLabel, which makes a plain name from a caption. shownOnForms pairs widget object
 * names with labels for the tabs. The place-name helpers translate a template and fill its %1
 * afterwards.
 */
#include "image/fieldlabels.h"

#include <QCoreApplication>

namespace {
// By FieldLabels::Label, exactly as the forms show them (blanks included).
const char *const kLabels[] = {
    QT_TRANSLATE_NOOP("FieldLabels", "接收频率[MHZ]"),
    QT_TRANSLATE_NOOP("FieldLabels", "发射频率[MHZ]"),
    QT_TRANSLATE_NOOP("FieldLabels", "差频方向："),
    QT_TRANSLATE_NOOP("FieldLabels", "QT/DQT解码"),
    QT_TRANSLATE_NOOP("FieldLabels", "QT/DQT编码"),
    QT_TRANSLATE_NOOP("FieldLabels", "信道名称"),
    QT_TRANSLATE_NOOP("FieldLabels", "DTMF信令"),
    QT_TRANSLATE_NOOP("FieldLabels", "窄带"),
    QT_TRANSLATE_NOOP("FieldLabels", "扫描添加"),
    QT_TRANSLATE_NOOP("FieldLabels", "繁忙禁发"),
    QT_TRANSLATE_NOOP("FieldLabels", "发射功率  "),
    QT_TRANSLATE_NOOP("FieldLabels", "发射编码"),
    QT_TRANSLATE_NOOP("FieldLabels", "开机信息"),
    QT_TRANSLATE_NOOP("FieldLabels", "频段范围[MHZ]"),
    QT_TRANSLATE_NOOP("FieldLabels", "Band A"),
    QT_TRANSLATE_NOOP("FieldLabels", "Band B"),
    QT_TRANSLATE_NOOP("FieldLabels", "PPT ID发射开始ID码"),
    QT_TRANSLATE_NOOP("FieldLabels", "PPT ID发射结束ID码"),
    QT_TRANSLATE_NOOP("FieldLabels", "ID  码"),
    QT_TRANSLATE_NOOP("FieldLabels", "遥晕码"),
    QT_TRANSLATE_NOOP("FieldLabels", "遥毙码"),
    QT_TRANSLATE_NOOP("FieldLabels", "组呼码           "),
    QT_TRANSLATE_NOOP("FieldLabels", "自动拨号存储器(0-9/A-D/*/#)"),
};

// QT_TRANSLATE_NOOP only marks texts for extraction, so the lookup happens here. The context must
// equal the one in the macros, or QCoreApplication::translate finds nothing and returns the
// Chinese source.
QString translated(const char *source)
{
    return QCoreApplication::translate(FieldLabels::Context, source);
}
} // namespace

QString FieldLabels::text(Label label)
{
    // The array is indexed by the enum's value, so kLabels must keep exactly the enum's order and
    // count (23 entries); a Label added without an entry indexes past the end.
    return translated(kLabels[int(label)]);
}

QString FieldLabels::name(Label label)
{
    // Trailing spaces are dropped here, so "发射功率  " or "TX Power  " comes back as a name without
    // them.
    return nameFromLabel(text(label));
}

const QVector<FieldLabels::Shown> &FieldLabels::shownOnForms()
{
    // This is built once on first use. The same label may appear several times, as OffsetDirection
    // does for its three buttons.
    static const QVector<Shown> shown{
        // Channel tab; the offset direction's label stands beside each of its three buttons.
        {"label", Label::RxFrequency},
        {"label_3", Label::TxFrequency},
        {"label_10", Label::OffsetDirection},
        {"label_11", Label::OffsetDirection},
        {"label_12", Label::OffsetDirection},
        {"label_4", Label::RxTone},
        {"label_9", Label::TxTone},
        {"label_13", Label::ChannelName},
        {"openANIcheckBox", Label::DtmfSignalling},
        {"bandWcheckBox", Label::Narrow},
        {"scancheckBox", Label::Scan},
        {"busyBancheckBox", Label::BusyLockout},
        {"label_16", Label::Power},
        {"label_14", Label::PttId},
        // Settings tab
        {"label_79", Label::BootMessage},
        // Model information tab
        {"groupBox_4", Label::BandRange},
        {"label_2", Label::BandA},
        {"label_5", Label::BandB},
        // DTMF tab
        {"label_21", Label::PttIdStart},
        {"label_22", Label::PttIdEnd},
        {"label_29", Label::IdCode},
        {"label_25", Label::StunCode},
        {"label_26", Label::KillCode},
        {"label_31", Label::GroupCall},
        {"groupBox_8", Label::AutoDial},
    };
    return shown;
}

QString FieldLabels::channel(int number)
{
    // %1 is filled after translating, so translations must keep the placeholder; channel(5) gives
    // "信道 5" untranslated.
    return translated(QT_TRANSLATE_NOOP("FieldLabels", "信道 %1")).arg(number);
}

QString FieldLabels::fmChannel(int number)
{
    return translated(QT_TRANSLATE_NOOP("FieldLabels", "收音机信道 %1")).arg(number);
}

QString FieldLabels::autoDialMemory(int number)
{
    return translated(QT_TRANSLATE_NOOP("FieldLabels", "自动拨号存储器 %1")).arg(number);
}

QString FieldLabels::unusedFmSlot(int number)
{
    return translated(QT_TRANSLATE_NOOP("FieldLabels", "收音机未用位 %1")).arg(number);
}

QString FieldLabels::passThroughField(int id)
{
    return translated(QT_TRANSLATE_NOOP("FieldLabels", "字段 %1")).arg(id);
}

QString FieldLabels::bandEdge(bool start)
{
    // Each edge is a separate text so that each can be translated on its own.
    return start ? translated(QT_TRANSLATE_NOOP("FieldLabels", "起始"))
                 : translated(QT_TRANSLATE_NOOP("FieldLabels", "结束"));
}

QString FieldLabels::nameFromLabel(const QString &labelText)
{
    // simplified trims and collapses whitespace runs, so "组呼码           " becomes "组呼码" and "ID
    // 码" becomes "ID 码".
    QString text = labelText.simplified();
    // bracket > 0 needs some text before the bracket: "接收频率[MHZ]" becomes "接收频率", while a text
    // that is only "[MHZ]" is kept whole.
    const int bracket = text.lastIndexOf(QLatin1Char('['));
    if (bracket > 0 && text.endsWith(QLatin1Char(']')))
        text.truncate(bracket);
    // This strips ASCII and full-width (U+FF1A) colons, as many as trail, so "差频方向：" becomes
    // "差频方向".
    while (text.endsWith(QLatin1Char(':')) || text.endsWith(QChar(0xFF1A)))
        text.chop(1);
    // Spaces between two Chinese characters only spread a caption out.
    QString joined;
    for (int i = 0; i < text.size(); ++i) {
        // A space is dropped only when both neighbours are at or above U+2E80, so "ID 码" keeps its
        // space because 'D' lies below that code point.
        const bool gap = text.at(i) == QLatin1Char(' ') && i > 0 && i + 1 < text.size()
            && text.at(i - 1).unicode() >= 0x2E80 && text.at(i + 1).unicode() >= 0x2E80;
        if (!gap)
            joined.append(text.at(i));
    }
    // Trimming again removes the space that cutting off a bracket can leave, as "RX Freq [MHZ]"
    // gives "RX Freq ".
    return joined.trimmed();
}
