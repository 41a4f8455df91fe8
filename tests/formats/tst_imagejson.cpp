// JSON of the decoded image: the default image and a fixture whose bytes were placed by hand.
#include "formats/imagejson.h"

#include "formats/imagefile.h"
#include "image/imagecodec.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

// Each test reads an image file, decodes it into a FieldValueStore and turns that into JSON with
// imageToJson. The JSON is then parsed back into objects for comparison. Only keyOrder looks at
// the raw text, because parsing loses key order.
class TestImageJson : public QObject
{
    Q_OBJECT

    static QByteArray jsonOf(const QString &fileName)
    {
        ImageList lines;
        // An unreadable file yields empty bytes. parse then warns and returns an empty object, so
        // the test fails on a comparison rather than crashing.
        if (!readImageSection(fileName, lines))
            return QByteArray();
        FieldValueStore store;
        decodeImage(lines, store);
        return imageToJson(store);
    }

    static QJsonObject parse(const QByteArray &json)
    {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
        // The warning prints the JSON text next to the parser message. On error, or if the top
        // level is not an object, doc.object() is empty.
        if (error.error != QJsonParseError::NoError)
            qWarning() << error.errorString() << json;
        return doc.object();
    }

    // The settings of the default image, with a few values replaced.
    static QJsonObject settings(const QJsonObject &changes = {})
    {
        // This is the full settings object of the default image. fm_receiver_off is the one
        // boolean; every other value is a string.
        QJsonObject s = parse(R"({
            "vhf_light": "Orange", "uhf_light": "Blue", "standby_light": "Purple", "dtmf_side_tone": "Off",
            "scan_mode": "Carrier", "keypad_lock": "Off", "keypad_auto_lock": "Off", "power_save": "On",
            "beep": "On", "voice_prompt": "English", "fm_work_mode": "VFO", "light_switch": "Auto",
            "fm_receiver_off": false, "name_display": "On", "a_channel_mode": "Frequency", "boot_display": "Full",
            "work_channel": "A MODE", "dual_watch": "On", "b_channel_mode": "Frequency", "tail_cut": "On",
            "roger_beep": "Off", "kill_status": "Off", "stun_status": "Off", "vox_level": "Off",
            "a_step": "12.50K", "b_step": "12.50K", "squelch": "3", "tx_timeout": "120S",
            "tx_channel": "Auto", "side_key": "CALL", "man_down": "Off", "independent": "Off",
            "vfo_switch": "Off"})");
        // insert replaces keys that already exist. For example, settings({{"tx_timeout", "270S"}})
        // differs from the default in that one value only.
        for (auto it = changes.begin(); it != changes.end(); ++it)
            s.insert(it.key(), it.value());
        return s;
    }

    static QJsonArray strings(int count, const QMap<int, QString> &set = {})
    {
        QJsonArray a;
        // Indices missing from set give an empty QString, which becomes "". For example,
        // strings(25, {{0, "88.10"}, {24, "108.0"}}) gives 25 strings with only the first and last
        // filled.
        for (int i = 0; i < count; ++i)
            a.append(set.value(i));
        return a;
    }

private slots:
    void defaultImage()
    {
        const QJsonObject json = parse(jsonOf(QStringLiteral(KQ83_DEFAULT_IMAGE)));
        QCOMPARE(json.value("channels").toArray(), QJsonArray());
        QCOMPARE(json.value("settings").toObject(), settings());
        // The boot message keeps its trailing blanks: six characters in all.
        QCOMPARE(json.value("bootMessage").toString(), QStringLiteral("KQ83  "));
        QCOMPARE(json.value("bands").toObject(), parse(R"({"aStart":136,"aEnd":174,"bStart":400,"bEnd":480})"));
        QCOMPARE(json.value("fm").toObject(), (QJsonObject{{"current", "87.50"}, {"channels", strings(25)}}));
        QCOMPARE(json.value("dtmf").toObject(),
                 (QJsonObject{{"pttIdStart", ""}, {"pttIdEnd", ""}, {"idCode", "101"}, {"stunCode", ""},
                              {"killCode", ""}, {"groupCall", "Off"}, {"autoDial", strings(8)}}));
        // Exactly six top-level keys, so any extra key in the output fails this test.
        QCOMPARE(json.keys().size(), 6);
    }

    void fixtureImage()
    {
        const QJsonObject json = parse(jsonOf(QStringLiteral(KQ83_TEST_DATA "/cli-fixture-image.ini")));
        // Only channels in use appear, in ascending order: 1, 2, 5 and 128. They are compared as
        // parsed objects, so key order is not checked here.
        const QJsonArray channels = parse(R"({"c": [
            {"number":1,"name":"CH 001","rxFrequency":"438.12500","txFrequency":"438.12500","rxTone":"88.5",
             "txTone":"OFF","offsetDirection":"None","pttIdMode":"BOT","busyLockout":true,"dtmfSignalling":false,
             "power":"High","narrow":false,"scan":true},
            {"number":2,"name":"RPT","rxFrequency":"145.60000","txFrequency":"145.00000","rxTone":"OFF",
             "txTone":"88.5","offsetDirection":"Minus","pttIdMode":"Off","busyLockout":false,"dtmfSignalling":true,
             "power":"Low","narrow":true,"scan":false},
            {"number":5,"name":"A B","rxFrequency":"446.00625","txFrequency":"440.00000","rxTone":"D754N",
             "txTone":"D023I","offsetDirection":"split","pttIdMode":"Both","busyLockout":false,"dtmfSignalling":false,
             "power":"Middle","narrow":false,"scan":true},
            {"number":128,"name":"ABCDEFG","rxFrequency":"173.99375","txFrequency":"174.59375","rxTone":"254.1",
             "txTone":"67.0","offsetDirection":"Plus","pttIdMode":"Off","busyLockout":true,"dtmfSignalling":false,
             "power":"High","narrow":true,"scan":true}]})").value("c").toArray();
        QCOMPARE(json.value("channels").toArray(), channels);
        // Backlight switch 3 is no option of its combo box: said so, with the stored value.
        QCOMPARE(json.value("settings").toObject(),
                 settings({{"vhf_light", "Purple"}, {"light_switch", "stored value 03 (no such option)"},
                           {"fm_receiver_off", true}, {"tx_timeout", "270S"}}));
        QCOMPARE(json.value("bootMessage").toString(), QStringLiteral("HELLO "));
        QCOMPARE(json.value("bands").toObject(), parse(R"({"aStart":144,"aEnd":148,"bStart":430,"bEnd":440})"));
        QCOMPARE(json.value("fm").toObject(),
                 (QJsonObject{{"current", "101.7"}, {"channels", strings(25, {{0, "88.10"}, {24, "108.0"}})}}));
        QCOMPARE(json.value("dtmf").toObject(),
                 (QJsonObject{{"pttIdStart", "12*#"}, {"pttIdEnd", ""}, {"idCode", "123"}, {"stunCode", "1A0"},
                              {"killCode", ""}, {"groupCall", "*"}, {"autoDial", strings(8, {{2, "555"}})}}));
    }

    // Keys come in the documented order, which QJsonObject itself would not keep.
    void keyOrder()
    {
        const QString text = QString::fromUtf8(jsonOf(QStringLiteral(KQ83_TEST_DATA "/cli-fixture-image.ini")));
        QStringList top;
        // Only lines indented by exactly two blanks match. This relies on top-level keys being
        // indented two and deeper keys further.
        const QRegularExpression topKey(QStringLiteral("^  \"(\\w+)\":"), QRegularExpression::MultilineOption);
        for (auto it = topKey.globalMatch(text); it.hasNext();)
            top << it.next().captured(1);
        QCOMPARE(top, (QStringList{"channels", "settings", "bootMessage", "bands", "fm", "dtmf"}));

        // Section 2 is the third line. After "{" and the line opening "channels", it holds the
        // first channel, so each channel must be written on a single line.
        const QString firstChannel = text.section(QLatin1Char('\n'), 2, 2);
        QStringList keys;
        const QRegularExpression key(QStringLiteral("\"(\\w+)\": "));
        for (auto it = key.globalMatch(firstChannel); it.hasNext();)
            keys << it.next().captured(1);
        QCOMPARE(keys, (QStringList{"number", "name", "rxFrequency", "txFrequency", "rxTone", "txTone",
                                    "offsetDirection", "pttIdMode", "busyLockout", "dtmfSignalling", "power",
                                    "narrow", "scan"}));
        // Only the first and last settings are checked for order.
        QVERIFY(text.indexOf(QLatin1String("\"vhf_light\"")) < text.indexOf(QLatin1String("\"vfo_switch\"")));
    }

    void textIsEscaped()
    {
        // The store holds only the boot message. Every other field is empty, which the last two
        // checks rely on.
        FieldValueStore store;
        store.setValue(Slots::bootBand(3000), QStringLiteral("22415C0A2020")); // "A\ newline
        const QJsonObject json = parse(imageToJson(store));
        // The parse succeeds and gives back the quote, backslash and newline unchanged only if
        // imageToJson escaped them.
        QCOMPARE(json.value("bootMessage").toString(), QStringLiteral("\"A\\\n  "));
        // An empty store: no channels, empty band limits as null.
        QCOMPARE(json.value("channels").toArray(), QJsonArray());
        QVERIFY(json.value("bands").toObject().value("aStart").isNull());
    }
};

QTEST_GUILESS_MAIN(TestImageJson)
#include "tst_imagejson.moc"
