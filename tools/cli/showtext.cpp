/*
 * Builds the text that showText returns from a decoded FieldValueStore, in three parts joined by
 * blank lines: a padded channel table, the function settings, and the boot message, bands, FM and
 * DTMF values. Each part looks up its values in the store by Slots ids and turns them into words
 * with the ValueWords and value helpers; nothing in the store is changed. Channel names and the
 * boot message pass through quotedEscaped, so a control character in them cannot split an output
 * line.
 */
#include "showtext.h"

#include "image/channelrecord.h"
#include "image/regionvalues.h"
#include "image/settingstable.h"
#include "image/valuewords.h"

#include <QStringList>

namespace {
using ValueWords::List;
using ValueWords::word;
using ValueWords::yesNo;

QString quoted(const QString &text)
{
    // The quotes are added without any escaping; the DTMF codes below use this form.
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// A stored text in quotes with control characters, the backslash and the quote escaped, so a
// name or boot message holding a line break keeps its channel on one line and reads back unambiguously.
QString quotedEscaped(const QString &text)
{
    QString out;
    // Backslash and quote are escaped first so the result reads back unambiguously. For example,
    // A"B followed by a tab becomes "A\"B\t".
    for (QChar c : text) {
        const ushort u = c.unicode();
        if (c == QLatin1Char('\\') || c == QLatin1Char('"')) {
            out += QLatin1Char('\\');
            out += c;
        } else if (u == '\n') {
            out += QStringLiteral("\\n");
        } else if (u == '\r') {
            out += QStringLiteral("\\r");
        } else if (u == '\t') {
            out += QStringLiteral("\\t");
        } else if (u < 0x20 || (u >= 0x7F && u < 0xA0)) {
            out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    return quoted(out);
}

// Cells padded to the column widths, separated by two spaces.
QString row(const QStringList &cells, const QList<int> &widths)
{
    QString line;
    // Every cell except the last is padded to its column width, so lines carry no trailing spaces.
    // A cell wider than its width is kept whole, because leftJustified is called without
    // truncation.
    for (int i = 0; i < cells.size(); ++i) {
        if (i > 0)
            line += QStringLiteral("  ");
        line += i + 1 < cells.size() ? cells.at(i).leftJustified(widths.at(i)) : cells.at(i);
    }
    return line + QLatin1Char('\n');
}

QString channelTable(const FieldValueStore &store)
{
    const QStringList header{"No", "Name", "RX MHz", "TX MHz", "Offset", "RX tone", "TX tone", "Power",
                             "Band", "Scan", "Busy lock", "PTT-ID", "DTMF"};
    QList<QStringList> rows;
    // Channels 1 to 128 are shown with three digits, so 7 becomes 007. Empty channels are skipped,
    // and the numbers of the others are kept.
    for (int n = 1; n <= 128; ++n) {
        const ChannelRecord c = ChannelRecord::fromStore(store, n);
        if (c.isEmpty())
            continue;
        rows << QStringList{QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')), quotedEscaped(c.name), c.rxFrequency,
                            c.txFrequency, word(List::OffsetDirection, c.offsetDirection), c.rxTone, c.txTone,
                            word(List::Power, c.power), ValueWords::bandwidth(c.narrow), yesNo(c.scan),
                            yesNo(c.busyLockout), word(List::PttId, c.pttIdMode), yesNo(c.dtmfSignalling)};
    }
    QString text = QStringLiteral("Channels: %1 of 128 in use\n").arg(rows.size());
    // With no channel in use, only the count line is returned, with no header.
    if (rows.isEmpty())
        return text;
    // Widths start at the header lengths and grow to the widest cell. For example, a Name cell
    // "Repeater 1" (12 characters with its quotes) widens that column from 4 to 12. Rows and
    // header both have 13 cells, so the indexes line up.
    QList<int> widths;
    for (const QString &h : header)
        widths << h.size();
    for (const QStringList &r : qAsConst(rows)) {
        for (int i = 0; i < r.size(); ++i)
            widths[i] = qMax(widths[i], r.at(i).size());
    }
    text += QStringLiteral("  ") + row(header, widths);
    for (const QStringList &r : qAsConst(rows))
        text += QStringLiteral("  ") + row(r, widths);
    return text;
}

QString settingsText(const FieldValueStore &store)
{
    QString text = QStringLiteral("Function settings:\n");
    // Labelled and worded as the window shows them, in field order.
    for (int i = 0; i < Settings::Count; ++i) {
        // Setting index i is read from id 2000 + i; for example, index 3 reads
        // Slots::setting(2003).
        const QString value = store.value(Slots::setting(2000 + i));
        text += QStringLiteral("  %1: %2\n").arg(Settings::name(i), Settings::valueText(i, value));
    }
    return text;
}

QString otherText(const FieldValueStore &store)
{
    using namespace DtmfValues;
    // A band limit that decodes to an empty text is shown as ?, so the Bands line always keeps its
    // four places.
    auto band = [&](int id) {
        const QString t = BootBandValues::decodeBandLimit(store.value(Slots::bootBand(id)));
        return t.isEmpty() ? QStringLiteral("?") : t;
    };
    QString text;
    text += QStringLiteral("Boot message: %1\n")
                .arg(quotedEscaped(BootBandValues::decodeBootMessage(store.value(Slots::bootBand(3000)))));
    text += QStringLiteral("Bands: A %1-%2 MHz, B %3-%4 MHz\n").arg(band(3001), band(3002), band(3003), band(3004));

    QStringList fm;
    // FM slots 0 to 24 are the channels, numbered from 1 in the text, and empty ones are left out.
    // Slot 25, read next, is the current frequency.
    for (int j = 0; j < 25; ++j) {
        const QString t = FmValues::slotToText(store.value(Slots::fm(j)));
        if (!t.isEmpty())
            fm << QStringLiteral("%1: %2").arg(j + 1).arg(t);
    }
    const QString current = FmValues::slotToText(store.value(Slots::fm(25)));
    text += QStringLiteral("FM radio: current %1; channels: %2\n")
                .arg(current.isEmpty() ? QStringLiteral("none") : current,
                     fm.isEmpty() ? QStringLiteral("none") : fm.join(QStringLiteral(", ")));

    auto slot = [&](int id) { return store.value(Slots::dtmf(id)); };
    // Ids 7000 and 7001 are the PTT-ID start and end codes, 7012 is the ID code, 7010 and 7011 are
    // the stun and kill codes, and 7013 is the group call. The group call is shown as a word
    // rather than a quoted code.
    text += QStringLiteral("DTMF: PTT-ID start %1, PTT-ID end %2, ID code %3, stun code %4, kill code %5, group call %6\n")
                .arg(quoted(heldPackedText(slot(7000))), quoted(heldPackedText(slot(7001))),
                     quoted(heldIdCodeText(slot(7012))), quoted(heldCountedText(slot(7010))),
                     quoted(heldCountedText(slot(7011))), word(List::GroupCall, groupCallToIndex(slot(7013))));
    // Codes as the DTMF editor holds them, which is what a save writes.
    QStringList dial;
    // Auto-dial memory m is read from id 7001 + m, so memories 1 to 8 sit at 7002 to 7009. Empty
    // codes are left out.
    for (int m = 1; m <= 8; ++m) {
        const QString code = heldPackedText(slot(7001 + m));
        if (!code.isEmpty())
            dial << QStringLiteral("%1: %2").arg(m).arg(code);
    }
    text += QStringLiteral("Auto-dial: %1\n").arg(dial.isEmpty() ? QStringLiteral("none") : dial.join(QStringLiteral(", ")));
    return text;
}
} // namespace

QString showText(const FieldValueStore &store)
{
    // Each part ends with a line end, so the line end added between parts leaves exactly one blank
    // line.
    return channelTable(store) + QLatin1Char('\n') + settingsText(store) + QLatin1Char('\n') + otherText(store);
}
