/*
 * Gives each channel field its display name. The field's enum value indexes a table of source
 * texts marked for translation, and the chosen text is passed to Qt's translator under the names'
 * context.
 */
#include "image/channelfieldnames.h"

#include <QCoreApplication>

namespace {
// By ChannelFieldNames::Field.
const char *const kNames[] = {
    QT_TRANSLATE_NOOP("ChannelFieldNames", "接收频率"),
    QT_TRANSLATE_NOOP("ChannelFieldNames", "发射频率"),
    QT_TRANSLATE_NOOP("ChannelFieldNames", "差频"),
    QT_TRANSLATE_NOOP("ChannelFieldNames", "差频方向"),
    QT_TRANSLATE_NOOP("ChannelFieldNames", "接收亚音"),
    QT_TRANSLATE_NOOP("ChannelFieldNames", "发射亚音"),
    QT_TRANSLATE_NOOP("ChannelFieldNames", "发射功率"),
    QT_TRANSLATE_NOOP("ChannelFieldNames", "带宽"),
    QT_TRANSLATE_NOOP("ChannelFieldNames", "扫描"),
    QT_TRANSLATE_NOOP("ChannelFieldNames", "繁忙禁发"),
    QT_TRANSLATE_NOOP("ChannelFieldNames", "DTMF信令"),
    QT_TRANSLATE_NOOP("ChannelFieldNames", "发射编码"),
    QT_TRANSLATE_NOOP("ChannelFieldNames", "信道名称"),
};
} // namespace

QString ChannelFieldNames::name(Field field)
{
    // The table holds one text per enumerator in declaration order, so a new field needs its text
    // at the same place.
    return QCoreApplication::translate(Context, kNames[int(field)]);
}
