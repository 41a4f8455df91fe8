/*
 * Keeps the 33 function settings as one constant table and answers lookups on them by setting
 * index, which is the field id minus 2000. Entries hold untranslated source texts marked with
 * QT_TRANSLATE_NOOP, and each accessor passes them through QCoreApplication::translate when it is
 * called, so the translator installed at that moment decides the language; the English variants go
 * through inEnglish instead. Stored values are read through comboIndex, and encodedValue and
 * valueText build on it, while the receiver-disabled check box, which has no options, takes its
 * own branch first in each. Lookups by key or widget name scan the table linearly.
 */
#include "image/settingstable.h"

#include "image/charactersets.h"
#include "image/englishtexts.h"
#include "image/fieldcodec.h"
#include "image/fieldlabels.h"
#include "image/valuewords.h"

#include <QCoreApplication>

namespace {
// Off and on, shared by every two-state combo box; index 0 is off, so a stored 0 shows the first
// text.
const QVector<const char *> kOffOn{
    QT_TRANSLATE_NOOP("FunctionSettings", "关"), QT_TRANSLATE_NOOP("FunctionSettings", "开")};
// Backlight colours for the three light settings; index 0 turns the light off.
const QVector<const char *> kColours{QT_TRANSLATE_NOOP("FunctionSettings", "关"),
    QT_TRANSLATE_NOOP("FunctionSettings", "橙色"), QT_TRANSLATE_NOOP("FunctionSettings", "蓝色"),
    QT_TRANSLATE_NOOP("FunctionSettings", "紫色")};
// Channel modes shared by the A and B channel settings, so both give a stored index the same
// meaning.
const QVector<const char *> kChannelModes{QT_TRANSLATE_NOOP("FunctionSettings", "全频模式"),
    QT_TRANSLATE_NOOP("FunctionSettings", "记忆模式"), QT_TRANSLATE_NOOP("FunctionSettings", "信道模式")};
// Step sizes shared by the A and B step settings; a stored 0..6 selects one, and anything higher
// shows as no such option.
const QVector<const char *> kSteps{QT_TRANSLATE_NOOP("FunctionSettings", "5.00K"),
    QT_TRANSLATE_NOOP("FunctionSettings", "6.25K"), QT_TRANSLATE_NOOP("FunctionSettings", "10.00K"),
    QT_TRANSLATE_NOOP("FunctionSettings", "12.50K"), QT_TRANSLATE_NOOP("FunctionSettings", "25.00K"),
    QT_TRANSLATE_NOOP("FunctionSettings", "50.00K"), QT_TRANSLATE_NOOP("FunctionSettings", "100.00K")};

// In field-id order 2000..2032.
const Settings::Setting kSettings[Settings::Count] = {
    {"vhf_light", "emiLigcomboBox", "label_42", QT_TRANSLATE_NOOP("FunctionSettings", "V段背光灯"), kColours},
    {"uhf_light", "recLigcomboBox", "label_43", QT_TRANSLATE_NOOP("FunctionSettings", "U段背光灯"), kColours},
    {"standby_light", "waitLigcomboBox", "label_44", QT_TRANSLATE_NOOP("FunctionSettings", "待机背光灯"), kColours},
    {"dtmf_side_tone", "DTMFtoneEnablcomboBox", "label_49", QT_TRANSLATE_NOOP("FunctionSettings", "DTMF侧音使能"),
        kOffOn},
    {"scan_mode", "scanModcomboBox", "label_45", QT_TRANSLATE_NOOP("FunctionSettings", "扫描模式"),
        {QT_TRANSLATE_NOOP("FunctionSettings", "时间"), QT_TRANSLATE_NOOP("FunctionSettings", "载波"),
            QT_TRANSLATE_NOOP("FunctionSettings", "搜索")}},
    {"keypad_lock", "keyLookcomboBox", "label_50", QT_TRANSLATE_NOOP("FunctionSettings", "键盘锁定"), kOffOn},
    {"keypad_auto_lock", "keyAutoLockcomboBox", "label_51", QT_TRANSLATE_NOOP("FunctionSettings", "键盘自动锁"),
        kOffOn},
    {"power_save", "savModcomboBox", "label_48", QT_TRANSLATE_NOOP("FunctionSettings", "省电模式"), kOffOn},
    {"beep", "promTonecomboBox", "label_82", QT_TRANSLATE_NOOP("FunctionSettings", "提示音"), kOffOn},
    {"voice_prompt", "vioTonecomboBox", "label_46", QT_TRANSLATE_NOOP("FunctionSettings", "语音提示"),
        {QT_TRANSLATE_NOOP("FunctionSettings", "关"), QT_TRANSLATE_NOOP("FunctionSettings", "中文"),
            QT_TRANSLATE_NOOP("FunctionSettings", "英文")}},
    {"fm_work_mode", "workModcomboBox", "label_19", QT_TRANSLATE_NOOP("FunctionSettings", "工作模式"),
        {QT_TRANSLATE_NOOP("FunctionSettings", "VFO"), QT_TRANSLATE_NOOP("FunctionSettings", "CH")}},
    {"light_switch", "autoLigcomboBox", "label_47", QT_TRANSLATE_NOOP("FunctionSettings", "背光灯开关"),
        {QT_TRANSLATE_NOOP("FunctionSettings", "自动"), QT_TRANSLATE_NOOP("FunctionSettings", "开"),
            QT_TRANSLATE_NOOP("FunctionSettings", "关")}},
    {"fm_receiver_off", "raidoBanRcvcheckBox", nullptr, QT_TRANSLATE_NOOP("FunctionSettings", "收音时禁用接收器"), {}},
    {"name_display", "NAMEcomboBox", "label_52", QT_TRANSLATE_NOOP("FunctionSettings", "NAME"), kOffOn},
    {"a_channel_mode", "aBandcomboBox", "label_53", QT_TRANSLATE_NOOP("FunctionSettings", "A 信道"), kChannelModes},
    {"boot_display", "bootShowModcomboBox", "label_55", QT_TRANSLATE_NOOP("FunctionSettings", "开机显示模式"),
        {QT_TRANSLATE_NOOP("FunctionSettings", "全频"), QT_TRANSLATE_NOOP("FunctionSettings", "电压"),
            QT_TRANSLATE_NOOP("FunctionSettings", "信息")}},
    {"work_channel", "curWorkcomboBox", "label_56", QT_TRANSLATE_NOOP("FunctionSettings", "当前工作频道"),
        {QT_TRANSLATE_NOOP("FunctionSettings", "B MODE"), QT_TRANSLATE_NOOP("FunctionSettings", "A MODE")}},
    {"dual_watch", "douWaitcomboBox", "label_57", QT_TRANSLATE_NOOP("FunctionSettings", "双守候"), kOffOn},
    {"b_channel_mode", "bBandcomboBox", "label_54", QT_TRANSLATE_NOOP("FunctionSettings", "B 信道"), kChannelModes},
    {"tail_cut", "tailToneDelcomboBox", "label_68", QT_TRANSLATE_NOOP("FunctionSettings", "尾音消除"), kOffOn},
    {"roger_beep", "callEndTonecomboBox", "label_69", QT_TRANSLATE_NOOP("FunctionSettings", "通话结束提示音"), kOffOn},
    {"kill_status", "remStatcomboBox", "label_70", QT_TRANSLATE_NOOP("FunctionSettings", "遥毙状态"), kOffOn},
    {"stun_status", "halStatcomboBox", "label_71", QT_TRANSLATE_NOOP("FunctionSettings", "遥晕状态"), kOffOn},
    {"vox_level", "voiGainLevcomboBox", "label_72", QT_TRANSLATE_NOOP("FunctionSettings", "声控增益电平"),
        {QT_TRANSLATE_NOOP("FunctionSettings", "关"), QT_TRANSLATE_NOOP("FunctionSettings", "1"),
            QT_TRANSLATE_NOOP("FunctionSettings", "2"), QT_TRANSLATE_NOOP("FunctionSettings", "3"),
            QT_TRANSLATE_NOOP("FunctionSettings", "4"), QT_TRANSLATE_NOOP("FunctionSettings", "5")}},
    {"a_step", "aStepcomboBox", "label_73", QT_TRANSLATE_NOOP("FunctionSettings", "A信道步进"), kSteps},
    {"b_step", "bStepcomboBox", "label_74", QT_TRANSLATE_NOOP("FunctionSettings", "B信道步进"), kSteps},
    {"squelch", "SQclasscomboBox", "label_75", QT_TRANSLATE_NOOP("FunctionSettings", "静躁等级"),
        {QT_TRANSLATE_NOOP("FunctionSettings", "0"), QT_TRANSLATE_NOOP("FunctionSettings", "1"),
            QT_TRANSLATE_NOOP("FunctionSettings", "2"), QT_TRANSLATE_NOOP("FunctionSettings", "3"),
            QT_TRANSLATE_NOOP("FunctionSettings", "4"), QT_TRANSLATE_NOOP("FunctionSettings", "5"),
            QT_TRANSLATE_NOOP("FunctionSettings", "6"), QT_TRANSLATE_NOOP("FunctionSettings", "7"),
            QT_TRANSLATE_NOOP("FunctionSettings", "8"), QT_TRANSLATE_NOOP("FunctionSettings", "9")}},
    {"tx_timeout", "timeoutTMcomboBox", "label_76", QT_TRANSLATE_NOOP("FunctionSettings", "超时定时器"),
        {QT_TRANSLATE_NOOP("FunctionSettings", "关"), QT_TRANSLATE_NOOP("FunctionSettings", "30S"),
            QT_TRANSLATE_NOOP("FunctionSettings", "60S"), QT_TRANSLATE_NOOP("FunctionSettings", "90S"),
            QT_TRANSLATE_NOOP("FunctionSettings", "120S"), QT_TRANSLATE_NOOP("FunctionSettings", "150S"),
            QT_TRANSLATE_NOOP("FunctionSettings", "180S"), QT_TRANSLATE_NOOP("FunctionSettings", "210S"),
            QT_TRANSLATE_NOOP("FunctionSettings", "240S"), QT_TRANSLATE_NOOP("FunctionSettings", "270S")}},
    {"tx_channel", "emiChancomboBox", "label_84", QT_TRANSLATE_NOOP("FunctionSettings", "发射信道选择"),
        {QT_TRANSLATE_NOOP("FunctionSettings", "自动"), QT_TRANSLATE_NOOP("FunctionSettings", "手动")}},
    {"side_key", "callNumbercomboBox", "label_78", QT_TRANSLATE_NOOP("FunctionSettings", "侧键编程"),
        {QT_TRANSLATE_NOOP("FunctionSettings", "DTMF"), QT_TRANSLATE_NOOP("FunctionSettings", "CALL"),
            QT_TRANSLATE_NOOP("FunctionSettings", "TALARM"), QT_TRANSLATE_NOOP("FunctionSettings", "1750"),
            QT_TRANSLATE_NOOP("FunctionSettings", "TFR"), QT_TRANSLATE_NOOP("FunctionSettings", "LALARM")}},
    {"man_down", "grdAlarmcomboBox", "label_32", QT_TRANSLATE_NOOP("FunctionSettings", "倒地报警"),
        {QT_TRANSLATE_NOOP("FunctionSettings", "关"), QT_TRANSLATE_NOOP("FunctionSettings", "本地报警"),
            QT_TRANSLATE_NOOP("FunctionSettings", "远程报警")}},
    {"independent", "WorkIndcomboBox", "label_80", QT_TRANSLATE_NOOP("FunctionSettings", "独立工作"), kOffOn},
    {"vfo_switch", "VcoModecomboBox", "label_81", QT_TRANSLATE_NOOP("FunctionSettings", "VFO模式切换"), kOffOn},
};

// Translates a source text in the settings context; without a translation the Chinese source comes
// back unchanged.
QString translated(const char *source)
{
    return QCoreApplication::translate(Settings::Context, source);
}

// Guards the accessors that take an index, so an index outside 0..Count-1 gives an empty text, an
// empty list or -1 rather than reading past kSettings.
bool validIndex(int i)
{
    return i >= 0 && i < Settings::Count;
}
} // namespace

// Returns the raw table entry; the index is checked only by Q_ASSERT, so callers must keep it
// within 0..Count-1.
const Settings::Setting &Settings::setting(int i)
{
    Q_ASSERT(validIndex(i));
    return kSettings[i];
}

// Compares each key in table order and returns the first match; BootMessageKey belongs to no
// entry, so it gives -1 here although tabGroups lists it.
int Settings::indexOfKey(const QString &key)
{
    for (int i = 0; i < Count; ++i) {
        if (key == QLatin1String(kSettings[i].key))
            return i;
    }
    return -1;
}

// The same linear scan over the editors' object names; the check box's name is found like any
// combo box's.
int Settings::indexOfWidget(const QString &widget)
{
    for (int i = 0; i < Count; ++i) {
        if (widget == QLatin1String(kSettings[i].widget))
            return i;
    }
    return -1;
}

// Empty for an index outside the table.
QString Settings::widgetName(int i)
{
    return validIndex(i) ? QString::fromLatin1(kSettings[i].widget) : QString();
}

// Translated on every call, so the result follows a translator that is installed or removed at run
// time.
QString Settings::label(int i)
{
    return validIndex(i) ? translated(kSettings[i].label) : QString();
}

// Built from the translated label, so the name is in the same language as the window.
QString Settings::name(int i)
{
    return FieldLabels::nameFromLabel(label(i));
}

// Options are translated in index order, so a text's position equals its stored value; the check
// box yields an empty list because its entry has no options.
QStringList Settings::options(int i)
{
    QStringList texts;
    if (validIndex(i)) {
        for (const char *option : kSettings[i].options)
            texts << translated(option);
    }
    return texts;
}

// Reads the stored value as a number and accepts it only as an index into this setting's options.
// Example: scan_mode has three options, so a value reading 2 selects index 2 and one reading 3
// gives -1. The check box has no options, so it always gets -1 here.
int Settings::comboIndex(int i, const QString &value)
{
    // An empty slot (block never read) selects the first option, as the editor does.
    const int v = hexValue(value, 0);
    return validIndex(i) && v >= 0 && v < kSettings[i].options.size() ? v : -1;
}

// The stored byte is inverted against the tick: 0 ticks the box, and any other value leaves it
// clear.
bool Settings::radioBanChecked(const QString &value)
{
    return hexValue(value, 0) == 0;
}

// The check box is rewritten from its tick rather than copied, so a stored 05 is written as 01;
// this branch must come first because comboIndex rejects every value of the check box.
QString Settings::encodedValue(int i, const QString &value)
{
    if (i == RadioBanIndex)
        return radioBanChecked(value) ? QStringLiteral("00") : QStringLiteral("01");
    const int index = comboIndex(i, value);
    // A value no option shows is kept as it is, so loading and saving never changes it.
    if (index < 0)
        return value;
    // Only an index inside the option list reaches this line, so the byte written always names an
    // existing option.
    return hexByteText(index);
}

// Shows the option text for a valid index, and otherwise the stored value inside the
// no-such-option text, so an unknown value stays visible instead of being replaced by a default.
QString Settings::valueText(int i, const QString &value)
{
    if (i == RadioBanIndex)
        return ValueWords::yesNo(radioBanChecked(value));
    const int index = comboIndex(i, value);
    return index >= 0 ? translated(kSettings[i].options.at(index)) : ValueWords::noSuchOption(value);
}

// Takes the same branches as valueText but looks each text up through inEnglish in its own
// context, so JSON does not depend on the installed translation; the stored value is filled into
// the English no-such-option template afterwards.
QString Settings::valueTextInEnglish(int i, const QString &value)
{
    if (i == RadioBanIndex)
        return inEnglish(ValueWords::Context, ValueWords::yesNoSource(radioBanChecked(value)));
    const int index = comboIndex(i, value);
    return index >= 0 ? inEnglish(Context, kSettings[i].options.at(index))
                      : inEnglish(ValueWords::Context, ValueWords::noSuchOptionSource()).arg(value);
}

// Built once on first use and shared afterwards. Keys name kSettings entries, except
// BootMessageKey, so a caller resolving rows through indexOfKey gets -1 for that row and must
// handle it. The groups cover 30 of the 33 settings: dtmf_side_tone, fm_work_mode and
// fm_receiver_off are in none.
const QVector<Settings::Group> &Settings::tabGroups()
{
    static const QVector<Group> groups{
        {"groupBox_12", QT_TRANSLATE_NOOP("FunctionSettings", "开机设置"), {BootMessageKey, "boot_display"}},
        {"groupBox_13", QT_TRANSLATE_NOOP("FunctionSettings", "背光灯设置"),
            {"light_switch", "uhf_light", "vhf_light", "standby_light"}},
        {"groupBox_16", QT_TRANSLATE_NOOP("FunctionSettings", "遥毙/遥晕设置"), {"stun_status", "kill_status"}},
        {"groupBox_18", QT_TRANSLATE_NOOP("FunctionSettings", "键盘设置"), {"keypad_lock", "keypad_auto_lock"}},
        {"groupBox_14", QT_TRANSLATE_NOOP("FunctionSettings", "提示音设置"), {"beep", "voice_prompt", "roger_beep"}},
        {"groupBox_15", QT_TRANSLATE_NOOP("FunctionSettings", "A/B信道设置"),
            {"a_channel_mode", "b_channel_mode", "a_step", "b_step", "dual_watch", "work_channel"}},
        {"groupBox_19", QT_TRANSLATE_NOOP("FunctionSettings", "其他设置"),
            {"independent", "vfo_switch", "name_display", "squelch", "scan_mode", "power_save", "side_key", "man_down",
                "tail_cut", "tx_timeout", "tx_channel", "vox_level"}},
    };
    return groups;
}

// Titles are kept as source texts and translated here on each call, like labels.
QString Settings::groupTitle(const Group &group)
{
    return translated(group.title);
}
