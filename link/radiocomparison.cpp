/*
 * Decodes both image-line lists into separate field stores and compares them with compareStores.
 * The two helpers split each difference's field name into a place and the rest.
 */
#include "link/radiocomparison.h"

#include "image/fieldvaluestore.h"
#include "image/imagecodec.h"

#include <QRegularExpression>

QList<FieldDifference> compareRadioWithImage(const ImageList &radioLines, const ImageList &expectedLines)
{
    FieldValueStore radio;
    FieldValueStore expected;
    decodeImage(radioLines, radio);
    decodeImage(expectedLines, expected);
    return compareStores(radio, expected);
}

namespace {
// "channel 12" and the rest, or the first word and the rest.
QStringList splitName(const QString &name)
{
    // A name starting with "channel" and digits keeps both words as the place, so "channel 5
    // rxFrequency" gives "channel 5" and "rxFrequency". Other names split at the first space, and
    // a name without a space has an empty field.
    static const QRegularExpression channel(QStringLiteral("^(channel \\d+) ?(.*)$"));
    const QRegularExpressionMatch m = channel.match(name);
    if (m.hasMatch())
        return {m.captured(1), m.captured(2)};
    const int space = name.indexOf(QLatin1Char(' '));
    if (space < 0)
        return {name, QString()};
    return {name.left(space), name.mid(space + 1)};
}
} // namespace

QString differencePlace(const FieldDifference &difference)
{
    return splitName(difference.field).value(0);
}

QString differenceField(const FieldDifference &difference)
{
    return splitName(difference.field).value(1);
}
