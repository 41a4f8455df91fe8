/*
 * Describes the 33 function settings in field-id order 2000..2032, giving each entry's widget
 * name, English label and option texts. The order must match the settings editor's combo box list,
 * since both are read by the same index i. The Settings functions look entries up by index and
 * answer empty for an index out of range. They turn a stored two-digit hex value into a combo
 * index, a check-box state or the text written back, by the same rules the settings editor
 * applies.
 */
#include "image/settingnames.h"

#include "image/charactersets.h"
#include "image/fieldcodec.h"

namespace {
struct SettingInfo
{
    const char *widget;
    const char *label;
    QStringList options;
};

// These option lists are shared by several settings; a setting's combo index is the position of
// its option in its list.
const QStringList OffOn{QStringLiteral("off"), QStringLiteral("on")};
const QStringList Colours{QStringLiteral("off"), QStringLiteral("orange"), QStringLiteral("blue"),
                          QStringLiteral("purple")};
const QStringList ChannelModes{QStringLiteral("frequency mode"), QStringLiteral("memory mode"),
                               QStringLiteral("channel mode")};
const QStringList Steps{QStringLiteral("5.00K"), QStringLiteral("6.25K"), QStringLiteral("10.00K"),
                        QStringLiteral("12.50K"), QStringLiteral("25.00K"), QStringLiteral("50.00K"),
                        QStringLiteral("100.00K")};

// In field-id order 2000..2032.
const QVector<SettingInfo> &infos()
{
    // Built once, on the first call. The receiver check box has an empty option list because
    // encodedValue and the editor treat it apart.
    static const QVector<SettingInfo> table{
        {"emiLigcomboBox", "V band backlight colour", Colours},
        {"recLigcomboBox", "U band backlight colour", Colours},
        {"waitLigcomboBox", "standby backlight colour", Colours},
        {"DTMFtoneEnablcomboBox", "DTMF side tone", OffOn},
        {"scanModcomboBox", "scan mode", {"time", "carrier", "search"}},
        {"keyLookcomboBox", "keypad lock", OffOn},
        {"keyAutoLockcomboBox", "automatic keypad lock", OffOn},
        {"savModcomboBox", "power save", OffOn},
        {"promTonecomboBox", "prompt tone", OffOn},
        {"vioTonecomboBox", "voice prompt", {"off", "Chinese", "English"}},
        {"workModcomboBox", "FM radio work mode", {"VFO", "CH"}},
        {"autoLigcomboBox", "backlight switch", {"automatic", "on", "off"}},
        {"raidoBanRcvcheckBox", "receiver disabled while the FM radio plays", {}},
        {"NAMEcomboBox", "name display", OffOn},
        {"aBandcomboBox", "A channel mode", ChannelModes},
        {"bootShowModcomboBox", "power-on display", {"full frequency", "voltage", "message"}},
        {"curWorkcomboBox", "current working channel", {"B MODE", "A MODE"}},
        {"douWaitcomboBox", "dual watch", OffOn},
        {"bBandcomboBox", "B channel mode", ChannelModes},
        {"tailToneDelcomboBox", "squelch tail elimination", OffOn},
        {"callEndTonecomboBox", "call end tone", OffOn},
        {"remStatcomboBox", "remote kill state", OffOn},
        {"halStatcomboBox", "remote stun state", OffOn},
        {"voiGainLevcomboBox", "VOX gain level", {"off", "1", "2", "3", "4", "5"}},
        {"aStepcomboBox", "A channel step", Steps},
        {"bStepcomboBox", "B channel step", Steps},
        {"SQclasscomboBox", "squelch level", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {"timeoutTMcomboBox", "time-out timer",
         {"off", "30S", "60S", "90S", "120S", "150S", "180S", "210S", "240S", "270S"}},
        {"emiChancomboBox", "transmit channel selection", {"automatic", "manual"}},
        {"callNumbercomboBox", "programmable side key", {"DTMF", "CALL", "TALARM", "1750", "TFR", "LALARM"}},
        {"grdAlarmcomboBox", "man-down alarm", {"off", "local", "remote"}},
        {"WorkIndcomboBox", "independent work", OffOn},
        {"VcoModecomboBox", "VFO mode switching", OffOn},
    };
    return table;
}

bool validIndex(int i)
{
    return i >= 0 && i < Settings::Count;
}
} // namespace

QString Settings::widgetName(int i)
{
    // The names are plain ASCII literals, so fromLatin1 keeps them as written.
    return validIndex(i) ? QString::fromLatin1(infos().at(i).widget) : QString();
}

QString Settings::label(int i)
{
    return validIndex(i) ? QString::fromLatin1(infos().at(i).label) : QString();
}

QStringList Settings::options(int i)
{
    return validIndex(i) ? infos().at(i).options : QStringList();
}

// Any value at or past the option count gives -1: for scanModcomboBox's three options, stored "02"
// gives 2 and "05" gives -1.
int Settings::comboIndex(int i, const QString &value)
{
    // An empty slot (block never read) selects the first option, as the editor does.
    const int v = hexValue(value, 0);
    return v >= 0 && v < options(i).size() ? v : -1;
}

bool Settings::radioBanChecked(const QString &value)
{
    // Only a stored 0 (or an empty slot) means checked; "01", "FF" and any other value mean
    // unchecked.
    return hexValue(value, 0) == 0;
}

QString Settings::encodedValue(int i, const QString &value)
{
    // The check box's value becomes "00" or "01", so any nonzero stored value is rewritten as
    // "01".
    if (i == RadioBanIndex)
        return radioBanChecked(value) ? QStringLiteral("00") : QStringLiteral("01");
    const int index = comboIndex(i, value);
    // A value no option shows is kept as it is, so loading and saving never changes it.
    if (index < 0)
        return value;
    // A listed index goes back through hexByteText, so index 2 is written as "02".
    return hexByteText(index);
}
