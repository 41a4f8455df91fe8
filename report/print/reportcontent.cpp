/*
 * Builds the printed report as one HTML string from the values in a FieldValueStore. reportHtml
 * appends a title, the band ranges and four sections in a fixed order. Each section reads its
 * slots through Slots accessors, turns them into display text with the value helpers, and wraps
 * the label and value pairs in table rows. cells and heading escape the texts they are given,
 * while table and the section joins take ready markup. offsetText is also used for the channel
 * table's offset column.
 */
#include "print/reportcontent.h"

#include "image/channelrecord.h"
#include "image/fieldlabels.h"
#include "image/regionvalues.h"
#include "image/settingstable.h"
#include "image/tableheaders.h"
#include "image/valuewords.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
// Gives tr() the context PrintReport, under which the report's own texts are looked up in the
// installed translator.
class PrintReport
{
    Q_DECLARE_TR_FUNCTIONS(PrintReport)
};

using FieldLabels::Label;
using ValueWords::List;

QString esc(const QString &text)
{
    return text.toHtmlEscaped();
}

// Escapes each text and wraps it in tag, so {"1", "a<b"} gives <tr><td>1</td><td>a&lt;b</td></tr>;
// callers pass "th" for header rows.
QString cells(const QStringList &texts, const char *tag = "td")
{
    QString row = QStringLiteral("<tr>");
    for (const QString &text : texts)
        row += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), esc(text));
    return row + QStringLiteral("</tr>");
}

// A two-column table of label and value rows.
QString table(const QString &rows)
{
    return QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">%1</table>")
        .arg(rows);
}

// A function setting's value as the window shows it.
QString settingText(const FieldValueStore &store, int i)
{
    // Setting i lives in slot Slots::setting(2000 + i), so index 0 reads setting 2000;
    // Settings::valueText maps the stored value to the text shown for that setting.
    return Settings::valueText(i, store.value(Slots::setting(2000 + i)));
}

QString heading(const QString &text)
{
    return QStringLiteral("<h2>%1</h2>").arg(esc(text));
}

QString bandsText(const FieldValueStore &store)
{
    // A limit that decodes to nothing prints as "?", so the range line keeps both dashes.
    auto band = [&](int id) {
        const QString t = BootBandValues::decodeBandLimit(store.value(Slots::bootBand(id)));
        return t.isEmpty() ? QStringLiteral("?") : t;
    };
    return QStringLiteral("<p>%1: %2 %3–%4, %5 %6–%7</p>")
        .arg(esc(FieldLabels::text(Label::BandRange)), esc(FieldLabels::text(Label::BandA)), band(3001), band(3002),
             esc(FieldLabels::text(Label::BandB)), band(3003), band(3004));
}

QString channelSection(const FieldValueStore &store)
{
    QString rows;
    int used = 0;
    // Every number from 1 to 128 is tried; empty records are skipped, and only the shown ones are
    // counted in used.
    for (int n = 1; n <= 128; ++n) {
        const ChannelRecord c = ChannelRecord::fromStore(store, n);
        if (c.isEmpty())
            continue;
        ++used;
        // offsetText returns empty for direction 3, so that case shows the list's word instead of
        // an amount.
        const QString offset = c.offsetDirection == 3 ? ValueWords::word(List::OffsetDirection, 3)
                                                      : offsetText(c.offsetDirection, c.rxFrequency, c.txFrequency);
        rows += cells({QString::number(n), c.name, c.rxFrequency, c.txFrequency, offset, c.rxTone, c.txTone,
                       ValueWords::word(List::Power, c.power), ValueWords::bandwidth(c.narrow),
                       ValueWords::yesNo(c.scan), ValueWords::yesNo(c.busyLockout)});
    }
    QString html = heading(PrintReport::tr("信 道 信 息"));
    html += QStringLiteral("<p>%1</p>").arg(esc(PrintReport::tr("已用信道：%1 个，共 128 个").arg(used)));
    // Without channels in use the section stops after the count, with no empty table.
    if (used == 0)
        return html;
    // The header cells must stay in the same order as the row cells built above.
    const QString header = cells({PrintReport::tr("信道"), PrintReport::tr("名称"), PrintReport::tr("接收 MHz"),
                                  PrintReport::tr("发射 MHz"), PrintReport::tr("差频 MHz"), PrintReport::tr("解码亚音"),
                                  PrintReport::tr("编码亚音"), PrintReport::tr("功率"), PrintReport::tr("带宽"),
                                  PrintReport::tr("扫描"), PrintReport::tr("繁忙禁发")},
                                 "th");
    return html + QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" width=\"100%\">"
                                 "<thead>%1</thead>%2</table>")
                      .arg(header, rows);
}

QString settingsSection(const FieldValueStore &store)
{
    QString rows;
    // Group by group, row by row, as the function settings tab shows them.
    for (const Settings::Group &group : Settings::tabGroups()) {
        rows += QStringLiteral("<tr><td colspan=\"2\" bgcolor=\"#e8e8e8\"><b>%1</b></td></tr>")
                    .arg(esc(Settings::groupTitle(group)));
        for (const char *key : group.keys) {
            // Any key without a settings index is printed as the boot message row, read from boot
            // band slot 3000.
            const int i = Settings::indexOfKey(QLatin1String(key));
            if (i >= 0)
                rows += cells({Settings::name(i), settingText(store, i)});
            else
                rows += cells({FieldLabels::name(Label::BootMessage),
                               BootBandValues::decodeBootMessage(store.value(Slots::bootBand(3000)))});
        }
    }
    return heading(PrintReport::tr("整 机 设 置")) + table(rows);
}

QString dtmfSection(const FieldValueStore &store)
{
    using namespace DtmfValues;
    auto slot = [&](int id) { return store.value(Slots::dtmf(id)); };
    const int sideTone = Settings::indexOfKey(QStringLiteral("dtmf_side_tone"));
    QString rows;
    rows += cells({FieldLabels::name(Label::PttIdStart), packedToText(slot(7000))});
    rows += cells({FieldLabels::name(Label::PttIdEnd), packedToText(slot(7001))});
    rows += cells({Settings::name(sideTone), settingText(store, sideTone)});
    rows += cells({FieldLabels::name(Label::IdCode), idCodeToText(slot(7012))});
    rows += cells({FieldLabels::name(Label::StunCode), countedToText(slot(7010))});
    rows += cells({FieldLabels::name(Label::KillCode), countedToText(slot(7011))});
    rows += cells(
        {FieldLabels::name(Label::GroupCall), ValueWords::word(List::GroupCall, groupCallToIndex(slot(7013)))});
    rows += QStringLiteral("<tr><td colspan=\"2\" bgcolor=\"#e8e8e8\"><b>%1</b></td></tr>")
                .arg(esc(FieldLabels::text(Label::AutoDial)));
    // Memory m reads slot 7001 + m, so memories 1 to 8 take slots 7002 to 7009, after the PTT ID
    // end code in 7001.
    for (int m = 1; m <= 8; ++m)
        rows += cells({QString::number(m), packedToText(slot(7001 + m))});
    return heading(PrintReport::tr("DTMF设 置")) + table(rows);
}

QString fmSection(const FieldValueStore &store)
{
    // The FM table's header cells, in the language the report's other texts are in.
    const auto header = [](TableHeaders::Cell cell) { return TableHeaders::text(cell, translatedLanguage()); };
    const int workMode = Settings::indexOfKey(QStringLiteral("fm_work_mode"));
    QString rows;
    rows += cells({Settings::name(workMode), settingText(store, workMode)});
    rows += cells({Settings::name(Settings::RadioBanIndex), settingText(store, Settings::RadioBanIndex)});
    rows += cells({header(TableHeaders::FmFreeTuning), FmValues::slotToText(store.value(Slots::fm(25)))});
    rows += QStringLiteral("<tr><td bgcolor=\"#e8e8e8\"><b>%1</b></td><td bgcolor=\"#e8e8e8\"><b>%2</b></td></tr>")
                .arg(esc(header(TableHeaders::FmChannel)), esc(header(TableHeaders::FmFrequency)));
    int used = 0;
    // FM slots 0 to 24 print as channels 1 to 25, and slots whose text is empty are left out; slot
    // 25 is the free tuning row above.
    for (int j = 0; j < 25; ++j) {
        const QString text = FmValues::slotToText(store.value(Slots::fm(j)));
        if (text.isEmpty())
            continue;
        ++used;
        rows += cells({QString::number(j + 1), text});
    }
    // With no FM channel stored, one placeholder row keeps the table from ending at its header.
    if (used == 0)
        rows += cells({PrintReport::tr("无"), QString()});
    return heading(PrintReport::tr("收音机设置")) + table(rows);
}
} // namespace

QString offsetText(int direction, const QString &rxFrequency, const QString &txFrequency)
{
    if (direction != 1 && direction != 2)
        return QString();
    // Frequencies are "ddd.ddddd": in 10 Hz units without the point, so no rounding enters.
    bool rxOk = false;
    bool txOk = false;
    // Removing the point turns "438.50000" into 43850000; any text that then fails to parse gives
    // an empty column.
    const qint64 rx = QString(rxFrequency).remove(QLatin1Char('.')).toLongLong(&rxOk);
    const qint64 tx = QString(txFrequency).remove(QLatin1Char('.')).toLongLong(&txOk);
    if (!rxOk || !txOk)
        return QString();
    const qint64 amount = qAbs(tx - rx);
    // Take rx "438.50000" and tx "431.90000": amount 660000 gives "6.60000", the loop chops it to
    // "6.600" where three decimals remain, and direction 1 prefixes "-" to give "-6.600".
    QString text = QStringLiteral("%1.%2").arg(amount / 100000).arg(amount % 100000, 5, 10, QLatin1Char('0'));
    while (text.endsWith(QLatin1Char('0')) && text.size() - text.indexOf(QLatin1Char('.')) > 4)
        text.chop(1);
    return (direction == 1 ? QStringLiteral("-") : QStringLiteral("+")) + text;
}

// The sections follow in this order, each with its own heading, and the whole is wrapped in html
// and body tags.
QString reportHtml(const FieldValueStore &store)
{
    QString html = QStringLiteral("<html><body>");
    html += QStringLiteral("<h1>%1</h1>").arg(esc(PrintReport::tr("KQ83 写频数据")));
    html += bandsText(store);
    html += channelSection(store);
    html += settingsSection(store);
    html += dtmfSection(store);
    html += fmSection(store);
    return html + QStringLiteral("</body></html>");
}
