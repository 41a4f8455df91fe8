/*
 * Renders the whole field store as one HTML document for printing. The document holds a title, the
 * band limits, a channel table, the function settings in the groups ReportTexts lists, the DTMF
 * settings and the FM radio settings, in that order. Each section reads values from the
 * FieldValueStore by Slots ids and decodes them to text. It then wraps them in rows made by cells,
 * which escapes every cell. Labels come from form, so they follow the translations of the editing
 * tabs, while words that belong to the report alone go through PrintReport::tr.
 */
#include "print/reportcontent.h"

#include "image/channelrecord.h"
#include "image/regionvalues.h"
#include "image/settingnames.h"
#include "print/reporttexts.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
// Exists only to give tr a translation context for the report's own words.
class PrintReport
{
    Q_DECLARE_TR_FUNCTIONS(PrintReport)
};

using ReportTexts::form;

QString esc(const QString &text)
{
    return text.toHtmlEscaped();
}

// Every text is HTML-escaped here, so callers pass plain text, never markup; tag is td for data
// rows or th for header rows.
QString cells(const QStringList &texts, const char *tag = "td")
{
    QString row = QStringLiteral("<tr>");
    for (const QString &text : texts)
        row += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), esc(text));
    return row + QStringLiteral("</tr>");
}

QString yesNo(bool on)
{
    return on ? PrintReport::tr("是") : PrintReport::tr("否");
}

// A two-column table of label and value rows.
QString table(const QString &rows)
{
    return QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">%1</table>")
        .arg(rows);
}

// The setting index (id - 2000) edited by a widget; -1 when none.
int settingIndex(const char *widget)
{
    // A linear search over the setting names. The position found is both the setting index and the
    // offset added to 2000 for its store slot.
    for (int i = 0; i < Settings::Count; ++i) {
        if (Settings::widgetName(i) == QLatin1String(widget))
            return i;
    }
    return -1;
}

// A function setting's value as the form shows it.
QString settingText(const FieldValueStore &store, const char *widget)
{
    // The boot message is not a numbered setting; it is decoded from boot-band slot 3000 instead.
    if (qstrcmp(widget, "bootMsglineEdit") == 0)
        return BootBandValues::decodeBootMessage(store.value(Slots::bootBand(3000)));
    const int i = settingIndex(widget);
    if (i < 0)
        return QString();
    const QString value = store.value(Slots::setting(2000 + i));
    // The radio-ban setting prints yes or no rather than an option label.
    if (i == Settings::RadioBanIndex)
        return yesNo(Settings::radioBanChecked(value));
    const QStringList options = ReportTexts::optionSources(widget);
    const int index = Settings::comboIndex(i, value);
    // A stored value that maps to no option, or a widget with no list in optionSources, prints the
    // raw value with a no-such-option note.
    if (index < 0 || index >= options.size())
        return PrintReport::tr("存储值 %1（无此选项）").arg(value);
    return form(options.at(index).toUtf8().constData());
}

QString heading(const QString &text)
{
    return QStringLiteral("<h2>%1</h2>").arg(esc(text));
}

QString bandsText(const FieldValueStore &store)
{
    auto band = [&](int id) {
        const QString t = BootBandValues::decodeBandLimit(store.value(Slots::bootBand(id)));
        // A limit that decodes to nothing shows as a question mark.
        return t.isEmpty() ? QStringLiteral("?") : t;
    };
    return QStringLiteral("<p>%1: %2 %3–%4, %5 %6–%7</p>")
        .arg(esc(form("频段范围[MHZ]")), esc(form("Band A")), band(3001), band(3002), esc(form("Band B")), band(3003),
             band(3004));
}

QString channelSection(const FieldValueStore &store)
{
    const QStringList powers{form("低功率"), form("中功率"), form("高功率")};
    QString rows;
    int used = 0;
    // Reads channels 1 to 128 and skips empty records without a row. The table lists only used
    // channels but keeps their real numbers.
    for (int n = 1; n <= 128; ++n) {
        const ChannelRecord c = ChannelRecord::fromStore(store, n);
        if (c.isEmpty())
            continue;
        ++used;
        // Direction 3 gets its own word. Directions 1 and 2 get a signed offset from offsetText,
        // and any other value gets an empty cell.
        const QString offset = c.offsetDirection == 3 ? PrintReport::tr("分开")
                                                      : offsetText(c.offsetDirection, c.rxFrequency, c.txFrequency);
        rows += cells({QString::number(n), c.name, c.rxFrequency, c.txFrequency, offset, c.rxTone, c.txTone,
                       c.power >= 0 && c.power < powers.size() ? powers.at(c.power) : QString::number(c.power),
                       c.narrow ? PrintReport::tr("窄带") : PrintReport::tr("宽带"), yesNo(c.scan),
                       yesNo(c.busyLockout)});
    }
    QString html = heading(form("信 道 信 息"));
    html += QStringLiteral("<p>%1</p>").arg(esc(PrintReport::tr("已用信道：%1 个，共 128 个").arg(used)));
    // With no used channel the section ends after the count line, without an empty table.
    if (used == 0)
        return html;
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
    for (const ReportTexts::SettingGroup &group : ReportTexts::settingGroups()) {
        rows += QStringLiteral("<tr><td colspan=\"2\" bgcolor=\"#e8e8e8\"><b>%1</b></td></tr>").arg(esc(form(group.title)));
        for (const ReportTexts::SettingRow &row : group.rows)
            rows += cells({form(row.label).trimmed(), settingText(store, row.widget)});
    }
    return heading(form("整 机 设 置")) + table(rows);
}

QString dtmfSection(const FieldValueStore &store)
{
    using namespace DtmfValues;
    auto slot = [&](int id) { return store.value(Slots::dtmf(id)); };
    const QStringList groups{form("关"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                             QStringLiteral("D"), QStringLiteral("*"), QStringLiteral("#")};
    // The index picks from groups: 0 is the off text, and 1 to 6 are A to D, * and #. An index
    // outside that range prints a question mark.
    const int group = groupCallToIndex(slot(7013));
    QString rows;
    rows += cells({form("PPT ID发射开始ID码"), packedToText(slot(7000))});
    rows += cells({form("PPT ID发射结束ID码"), packedToText(slot(7001))});
    rows += cells({form("DTMF侧音使能"), settingText(store, "DTMFtoneEnablcomboBox")});
    rows += cells({form("ID  码").simplified(), idCodeToText(slot(7012))});
    rows += cells({form("遥晕码"), countedToText(slot(7010))});
    rows += cells({form("遥毙码"), countedToText(slot(7011))});
    rows += cells({form("组呼码           ").trimmed(),
                   group >= 0 && group < groups.size() ? groups.at(group) : QStringLiteral("?")});
    rows += QStringLiteral("<tr><td colspan=\"2\" bgcolor=\"#e8e8e8\"><b>%1</b></td></tr>")
                .arg(esc(form("自动拨号存储器(0-9/A-D/*/#)")));
    // Memories 1 to 8 are read from slots 7002 to 7009, right after end-ID slot 7001.
    for (int m = 1; m <= 8; ++m)
        rows += cells({QString::number(m), packedToText(slot(7001 + m))});
    return heading(form("DTMF设 置")) + table(rows);
}

QString fmSection(const FieldValueStore &store)
{
    QString rows;
    rows += cells({form("工作模式"), settingText(store, "workModcomboBox")});
    rows += cells({form("收音时禁用接收器"), settingText(store, "raidoBanRcvcheckBox")});
    rows += cells({form("全频频率"), FmValues::slotToText(store.value(Slots::fm(25)))});
    rows += QStringLiteral("<tr><td bgcolor=\"#e8e8e8\"><b>%1</b></td><td bgcolor=\"#e8e8e8\"><b>%2</b></td></tr>")
                .arg(esc(form("收音机信道")), esc(form("频率[MHZ]")));
    int used = 0;
    // Slots 0 to 24 are numbered 1 to 25 in the table, and slot 25 is shown above under its own
    // label. Empty channels are skipped.
    for (int j = 0; j < 25; ++j) {
        const QString text = FmValues::slotToText(store.value(Slots::fm(j)));
        if (text.isEmpty())
            continue;
        ++used;
        rows += cells({QString::number(j + 1), text});
    }
    if (used == 0)
        rows += cells({PrintReport::tr("无"), QString()});
    return heading(form("收音机设置")) + table(rows);
}
} // namespace

QString offsetText(int direction, const QString &rxFrequency, const QString &txFrequency)
{
    // Only directions 1 (minus) and 2 (plus) have an offset. Any other direction, or a frequency
    // that does not parse once the point is removed, gives an empty string.
    if (direction != 1 && direction != 2)
        return QString();
    // Frequencies are "ddd.ddddd": in 10 Hz units without the point, so no rounding enters.
    bool rxOk = false;
    bool txOk = false;
    const qint64 rx = QString(rxFrequency).remove(QLatin1Char('.')).toLongLong(&rxOk);
    const qint64 tx = QString(txFrequency).remove(QLatin1Char('.')).toLongLong(&txOk);
    if (!rxOk || !txOk)
        return QString();
    const qint64 amount = qAbs(tx - rx);
    // For example, rx "145.50000" and tx "144.90000" become 14550000 and 14490000, an amount of
    // 60000, formatted "0.60000". The loop chops zeros while more than three digits follow the
    // point, giving "0.600", so direction 1 prints "-0.600".
    QString text = QStringLiteral("%1.%2").arg(amount / 100000).arg(amount % 100000, 5, 10, QLatin1Char('0'));
    while (text.endsWith(QLatin1Char('0')) && text.size() - text.indexOf(QLatin1Char('.')) > 4)
        text.chop(1);
    return (direction == 1 ? QStringLiteral("-") : QStringLiteral("+")) + text;
}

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
