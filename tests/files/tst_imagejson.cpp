// JSON of the decoded image: the default image and a fixture whose bytes were placed by hand.
#include "files/imagejson.h"

#include "files/imagefile.h"
#include "image/imagecodec.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

// Each test turns an image file, or a store, into JSON and compares parsed objects; keyOrder reads
// the raw text instead, because parsing loses key order.
class TestImageJson : public QObject
{
    Q_OBJECT

    static QByteArray jsonOf(const QString &fileName)
    {
        // Reads the image section, decodes it into a fresh store and converts it. If the file
        // cannot be read, the result is an empty byte array, which parse reports and turns into an
        // empty object, so a missing file fails at the comparisons.
        ImageList lines;
        if (!readImageSection(fileName, lines))
            return QByteArray();
        FieldValueStore store;
        decodeImage(lines, store);
        return imageToJson(store);
    }

    // On a parse error, the message and the text are logged, and doc.object() gives an empty
    // object; a top-level array would also come back empty.
    static QJsonObject parse(const QByteArray &json)
    {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
        if (error.error != QJsonParseError::NoError)
            qWarning() << error.errorString() << json;
        return doc.object();
    }

    // The settings of the default image, with a few values replaced.
    static QJsonObject settings(const QJsonObject &changes = {})
    {
        // The 33 settings of the default image: 32 combo box indexes plus the check box as a
        // boolean.
        QJsonObject s = parse(R"({
            "emiLigcomboBox": 1, "recLigcomboBox": 2, "waitLigcomboBox": 3, "DTMFtoneEnablcomboBox": 0,
            "scanModcomboBox": 1, "keyLookcomboBox": 0, "keyAutoLockcomboBox": 0, "savModcomboBox": 1,
            "promTonecomboBox": 1, "vioTonecomboBox": 2, "workModcomboBox": 0, "autoLigcomboBox": 0,
            "raidoBanRcvcheckBox": false, "NAMEcomboBox": 1, "aBandcomboBox": 0, "bootShowModcomboBox": 0,
            "curWorkcomboBox": 1, "douWaitcomboBox": 1, "bBandcomboBox": 0, "tailToneDelcomboBox": 1,
            "callEndTonecomboBox": 0, "remStatcomboBox": 0, "halStatcomboBox": 0, "voiGainLevcomboBox": 0,
            "aStepcomboBox": 3, "bStepcomboBox": 3, "SQclasscomboBox": 3, "timeoutTMcomboBox": 4,
            "emiChancomboBox": 0, "callNumbercomboBox": 1, "grdAlarmcomboBox": 0, "WorkIndcomboBox": 0,
            "VcoModecomboBox": 0})");
        // insert replaces keys already present, so changes override defaults; a misspelled key is
        // added instead and makes the comparison fail.
        for (auto it = changes.begin(); it != changes.end(); ++it)
            s.insert(it.key(), it.value());
        return s;
    }

    // Builds count strings and fills the indexes missing from set with empty strings: strings(8,
    // {{2, "555"}}) gives eight entries, "555" at index 2.
    static QJsonArray strings(int count, const QMap<int, QString> &set = {})
    {
        QJsonArray a;
        for (int i = 0; i < count; ++i)
            a.append(set.value(i));
        return a;
    }

private slots:
    void defaultImage()
    {
        // The default image must hold no channels and exactly the six top-level keys checked
        // below.
        const QJsonObject json = parse(jsonOf(QStringLiteral(KQ83_DEFAULT_IMAGE)));
        QCOMPARE(json.value("channels").toArray(), QJsonArray());
        QCOMPARE(json.value("settings").toObject(), settings());
        QCOMPARE(json.value("bootMessage").toString(), QStringLiteral("KQ83  "));
        QCOMPARE(json.value("bands").toObject(), parse(R"({"aStart":136,"aEnd":174,"bStart":400,"bEnd":480})"));
        // All 25 FM channel entries of the default image are empty strings.
        QCOMPARE(json.value("fm").toObject(), (QJsonObject{{"current", "87.50"}, {"channels", strings(25)}}));
        QCOMPARE(json.value("dtmf").toObject(),
                 (QJsonObject{{"pttIdStart", ""}, {"pttIdEnd", ""}, {"idCode", "101"}, {"stunCode", ""},
                              {"killCode", ""}, {"groupCall", 0}, {"autoDial", strings(8)}}));
        QCOMPARE(json.keys().size(), 6);
    }

    void fixtureImage()
    {
        const QJsonObject json = parse(jsonOf(QStringLiteral(KQ83_TEST_DATA "/cli-fixture-image.ini")));
        // The expected array is wrapped in an object under "c", because parse returns only
        // objects.
        const QJsonArray channels = parse(R"({"c": [
            {"number":1,"name":"CH 001","rxFrequency":"438.12500","txFrequency":"438.12500","rxTone":"88.5",
             "txTone":"OFF","offsetDirection":0,"pttIdMode":1,"busyLockout":true,"dtmfSignalling":false,
             "power":2,"narrow":false,"scan":true},
            {"number":2,"name":"RPT","rxFrequency":"145.60000","txFrequency":"145.00000","rxTone":"OFF",
             "txTone":"88.5","offsetDirection":1,"pttIdMode":0,"busyLockout":false,"dtmfSignalling":true,
             "power":0,"narrow":true,"scan":false},
            {"number":5,"name":"A B","rxFrequency":"446.00625","txFrequency":"440.00000","rxTone":"D754N",
             "txTone":"D023I","offsetDirection":3,"pttIdMode":3,"busyLockout":false,"dtmfSignalling":false,
             "power":1,"narrow":false,"scan":true},
            {"number":128,"name":"ABCDEFG","rxFrequency":"173.99375","txFrequency":"174.59375","rxTone":"254.1",
             "txTone":"67.0","offsetDirection":2,"pttIdMode":0,"busyLockout":true,"dtmfSignalling":false,
             "power":2,"narrow":true,"scan":true}]})").value("c").toArray();
        // Array comparison is ordered, so channels must come out in the order 1, 2, 5, 128.
        QCOMPARE(json.value("channels").toArray(), channels);
        // Backlight switch 3 is no option of its combo box: index -1, as the editor shows it.
        QCOMPARE(json.value("settings").toObject(),
                 settings({{"emiLigcomboBox", 3}, {"autoLigcomboBox", -1}, {"raidoBanRcvcheckBox", true},
                           {"timeoutTMcomboBox", 9}}));
        // Like the default "KQ83  ", the boot message keeps its trailing spaces and is six
        // characters long.
        QCOMPARE(json.value("bootMessage").toString(), QStringLiteral("HELLO "));
        QCOMPARE(json.value("bands").toObject(), parse(R"({"aStart":144,"aEnd":148,"bStart":430,"bEnd":440})"));
        QCOMPARE(json.value("fm").toObject(),
                 (QJsonObject{{"current", "101.7"}, {"channels", strings(25, {{0, "88.10"}, {24, "108.0"}})}}));
        QCOMPARE(json.value("dtmf").toObject(),
                 (QJsonObject{{"pttIdStart", "12*#"}, {"pttIdEnd", ""}, {"idCode", "123"}, {"stunCode", "1A0"},
                              {"killCode", ""}, {"groupCall", 5}, {"autoDial", strings(8, {{2, "555"}})}}));
    }

    // Keys come in the documented order, which QJsonObject itself would not keep.
    void keyOrder()
    {
        const QString text = QString::fromUtf8(jsonOf(QStringLiteral(KQ83_TEST_DATA "/cli-fixture-image.ini")));
        QStringList top;
        // Top-level keys are found as lines starting with exactly two spaces and a quoted word;
        // deeper-indented keys do not match, so the check depends on that indentation.
        const QRegularExpression topKey(QStringLiteral("^  \"(\\w+)\":"), QRegularExpression::MultilineOption);
        for (auto it = topKey.globalMatch(text); it.hasNext();)
            top << it.next().captured(1);
        QCOMPARE(top, (QStringList{"channels", "settings", "bootMessage", "bands", "fm", "dtmf"}));

        // Takes the third line of the text, which the check expects to hold the whole first
        // channel object on one line.
        const QString firstChannel = text.section(QLatin1Char('\n'), 2, 2);
        QStringList keys;
        const QRegularExpression key(QStringLiteral("\"(\\w+)\": "));
        for (auto it = key.globalMatch(firstChannel); it.hasNext();)
            keys << it.next().captured(1);
        QCOMPARE(keys, (QStringList{"number", "name", "rxFrequency", "txFrequency", "rxTone", "txTone",
                                    "offsetDirection", "pttIdMode", "busyLockout", "dtmfSignalling", "power",
                                    "narrow", "scan"}));
        // For settings, only the first key is checked to come before the last one.
        QVERIFY(text.indexOf(QLatin1String("\"emiLigcomboBox\"")) < text.indexOf(QLatin1String("\"VcoModecomboBox\"")));
    }

    void textIsEscaped()
    {
        // Only the boot message slot is set; every other part of the JSON comes from an empty
        // store.
        FieldValueStore store;
        store.setValue(Slots::bootBand(3000), QStringLiteral("22415C0A2020")); // "A\ newline
        const QJsonObject json = parse(imageToJson(store));
        // The expected text is quote, A, backslash, newline and two spaces; it only comes back
        // after parsing if the output escapes the quote, backslash and newline correctly.
        QCOMPARE(json.value("bootMessage").toString(), QStringLiteral("\"A\\\n  "));
        // An empty store: no channels, empty band limits as null.
        QCOMPARE(json.value("channels").toArray(), QJsonArray());
        // QJsonObject::value gives Undefined for a missing key, so isNull passes only if aStart is
        // present and written as null.
        QVERIFY(json.value("bands").toObject().value("aStart").isNull());
    }
};

// No widgets are needed, so the tests run with a non-GUI application.
QTEST_GUILESS_MAIN(TestImageJson)
#include "tst_imagejson.moc"
