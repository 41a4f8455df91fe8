/*
 * Decodes both line lists into separate field value stores and compares them field by field; the
 * two accessors only read a difference's place and field.
 */
#include "link/radiocomparison.h"

#include "image/fieldvaluestore.h"
#include "image/imagecodec.h"

QList<FieldDifference> compareRadioWithImage(const ImageList &radioLines, const ImageList &expectedLines)
{
    FieldValueStore radio;
    FieldValueStore expected;
    decodeImage(radioLines, radio);
    decodeImage(expectedLines, expected);
    return compareStores(radio, expected);
}

QString differencePlace(const FieldDifference &difference)
{
    return difference.place;
}

QString differenceField(const FieldDifference &difference)
{
    return difference.field;
}
