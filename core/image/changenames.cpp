/*
 * Builds the translated names of undo steps. Names for one channel fill the number into a
 * translated text; names for several channels go through withChannels, which normalises the list
 * with ChannelOrder, passes its size to QCoreApplication::translate to pick the singular or plural
 * form, and fills %1 with channelRange. Each call translates anew in the ChangeNames context, and
 * the QT_TRANSLATE macros only mark the source texts for extraction.
 */
#include "image/changenames.h"

#include "image/channelorder.h"
#include "image/fieldlabels.h"

#include <QCoreApplication>

namespace {
// At most this many runs are shown; a further run becomes "…".
constexpr int kShownRuns = 3;

QString translated(const char *source, int count = -1)
{
    // The default count of -1 asks translate for no plural form.
    return QCoreApplication::translate(ChangeNames::Context, source, nullptr, count);
}

// A command's name with its channels; the count chooses the singular or plural form.
QString withChannels(const char *source, const QList<int> &channels)
{
    const QList<int> numbers = ChannelOrder::normalised(channels);
    return translated(source, numbers.size()).arg(ChangeNames::channelRange(numbers));
}
} // namespace

QString ChangeNames::channelRange(const QList<int> &channels)
{
    const QList<int> numbers = ChannelOrder::normalised(channels);
    QStringList runs;
    for (int i = 0; i < numbers.size();) {
        int j = i;
        // Extends j while the next number follows on by one, so j ends at the last number of the
        // current run.
        while (j + 1 < numbers.size() && numbers.at(j + 1) == numbers.at(j) + 1)
            ++j;
        // Checked before a run is added: exactly three runs show no "…". Example: 1, 3, 7, 8, 9,
        // 12 gives "1, 3, 7–9, …".
        if (runs.size() == kShownRuns) {
            runs << QStringLiteral("…");
            break;
        }
        runs << (i == j ? QString::number(numbers.at(i))
                        : QStringLiteral("%1–%2").arg(numbers.at(i)).arg(numbers.at(j)));
        i = j + 1;
    }
    return runs.join(QStringLiteral(", "));
}

QString ChangeNames::channelField(int channel, ChannelFieldNames::Field field)
{
    return FieldLabels::channel(channel) + QLatin1Char(' ') + ChannelFieldNames::name(field);
}

QString ChangeNames::newChannel(int channel)
{
    return translated(QT_TRANSLATE_NOOP("ChangeNames", "新建信道 %1")).arg(channel);
}

QString ChangeNames::insertChannel(int channel)
{
    return translated(QT_TRANSLATE_NOOP("ChangeNames", "插入信道 %1")).arg(channel);
}

QString ChangeNames::deleteChannel(int channel)
{
    return translated(QT_TRANSLATE_NOOP("ChangeNames", "删除信道 %1")).arg(channel);
}

QString ChangeNames::clearChannels(const QList<int> &channels)
{
    return withChannels(QT_TRANSLATE_N_NOOP("ChangeNames", "清除信道 %1"), channels);
}

QString ChangeNames::cutChannels(const QList<int> &channels)
{
    return withChannels(QT_TRANSLATE_N_NOOP("ChangeNames", "剪切信道 %1"), channels);
}

QString ChangeNames::pasteChannels(const QList<int> &channels)
{
    return withChannels(QT_TRANSLATE_N_NOOP("ChangeNames", "粘贴信道 %1"), channels);
}

QString ChangeNames::moveChannels(const QList<int> &channels)
{
    return withChannels(QT_TRANSLATE_N_NOOP("ChangeNames", "移动信道 %1"), channels);
}

QString ChangeNames::sortChannels(const QList<int> &channels, bool byName)
{
    // Two separate source texts, so each sort order has its own translation and both are
    // extracted.
    return byName ? withChannels(QT_TRANSLATE_N_NOOP("ChangeNames", "按名称排序信道 %1"), channels)
                  : withChannels(QT_TRANSLATE_N_NOOP("ChangeNames", "按接收频率排序信道 %1"), channels);
}

QString ChangeNames::editChannels(const QList<int> &channels)
{
    return withChannels(QT_TRANSLATE_N_NOOP("ChangeNames", "编辑信道 %1"), channels);
}

QString ChangeNames::fillChannels(const QList<int> &channels)
{
    return withChannels(QT_TRANSLATE_N_NOOP("ChangeNames", "填充信道 %1"), channels);
}

QString ChangeNames::importChannels()
{
    return translated(QT_TRANSLATE_NOOP("ChangeNames", "导入信道"));
}

QString ChangeNames::anyChange()
{
    return translated(QT_TRANSLATE_NOOP("ChangeNames", "修改"));
}
