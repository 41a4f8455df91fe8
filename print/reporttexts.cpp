/*
 * Holds the report's source texts and resolves their translations. settingGroups and optionSources
 * are static tables built once on first use. The report walks the groups to lay out its settings
 * table and looks up each widget's option list to turn a stored combo index into a label. Every
 * source passes through form before it is shown.
 */
#include "print/reporttexts.h"

#include <QCoreApplication>
#include <QHash>

namespace ReportTexts {

QString form(const char *source)
{
    // Each form translates in its own context: the window's, then the tabs' the report
    // takes labels from. The first that knows the text gives it.
    static const char *const contexts[] = {"MainWindow", "SettingsTab", "DtmfTab", "ModelTab", "ChannelTab", "FmTab"};
    // A context counts as knowing the text only when its translation differs from the source. A
    // translation equal to the source falls through to the next context.
    const QString untranslated = QString::fromUtf8(source);
    for (const char *context : contexts) {
        const QString text = QCoreApplication::translate(context, source);
        if (text != untranslated)
            return text;
    }
    // If no context translates the text, the source itself is shown.
    return untranslated;
}

const QVector<SettingGroup> &settingGroups()
{
    // The order of groups, and of the rows inside each, is the order the settings table prints.
    // Each row pairs a widget name, looked up in Settings and optionSources, with the source of
    // its label.
    static const QVector<SettingGroup> groups{
        {"开机设置", {{"bootMsglineEdit", "开机信息"}, {"bootShowModcomboBox", "开机显示模式"}}},
        {"背光灯设置",
         {{"autoLigcomboBox", "背光灯开关"},
          {"recLigcomboBox", "U段背光灯"},
          {"emiLigcomboBox", "V段背光灯"},
          {"waitLigcomboBox", "待机背光灯"}}},
        {"遥毙/遥晕设置", {{"halStatcomboBox", "遥晕状态"}, {"remStatcomboBox", "遥毙状态"}}},
        {"键盘设置", {{"keyLookcomboBox", "键盘锁定"}, {"keyAutoLockcomboBox", "键盘自动锁"}}},
        {"提示音设置",
         {{"promTonecomboBox", "提示音"}, {"vioTonecomboBox", "语音提示"}, {"callEndTonecomboBox", "通话结束提示音"}}},
        {"A/B信道设置",
         {{"aBandcomboBox", "A 信道"},
          {"bBandcomboBox", "B 信道"},
          {"aStepcomboBox", "A信道步进"},
          {"bStepcomboBox", "B信道步进"},
          {"douWaitcomboBox", "双守候"},
          {"curWorkcomboBox", "当前工作频道"}}},
        {"其他设置",
         {{"WorkIndcomboBox", "独立工作"},
          {"VcoModecomboBox", "VFO模式切换"},
          {"NAMEcomboBox", "NAME"},
          {"SQclasscomboBox", "静躁等级"},
          {"scanModcomboBox", "扫描模式"},
          {"savModcomboBox", "省电模式"},
          {"callNumbercomboBox", "侧键编程"},
          {"grdAlarmcomboBox", "倒地报警"},
          {"tailToneDelcomboBox", "尾音消除"},
          {"timeoutTMcomboBox", "超时定时器"},
          {"emiChancomboBox", "发射信道选择"},
          {"voiGainLevcomboBox", "声控增益电平"}}},
    };
    return groups;
}

QStringList optionSources(const char *widget)
{
    // Shared lists serve every widget with the same choices. A label's position in its list must
    // match the index Settings::comboIndex gives for that setting.
    static const QStringList offOn{"关", "开"};
    static const QStringList colours{"关", "橙色", "蓝色", "紫色"};
    static const QStringList modes{"全频模式", "记忆模式", "信道模式"};
    static const QStringList steps{"5.00K", "6.25K", "10.00K", "12.50K", "25.00K", "50.00K", "100.00K"};
    static const QHash<QString, QStringList> lists{
        {"bootShowModcomboBox", {"全频", "电压", "信息"}},
        {"autoLigcomboBox", {"自动", "开", "关"}},
        {"recLigcomboBox", colours},
        {"emiLigcomboBox", colours},
        {"waitLigcomboBox", colours},
        {"halStatcomboBox", offOn},
        {"remStatcomboBox", offOn},
        {"keyLookcomboBox", offOn},
        {"keyAutoLockcomboBox", offOn},
        {"promTonecomboBox", offOn},
        {"vioTonecomboBox", {"关", "中文", "英文"}},
        {"callEndTonecomboBox", offOn},
        {"aBandcomboBox", modes},
        {"bBandcomboBox", modes},
        {"aStepcomboBox", steps},
        {"bStepcomboBox", steps},
        {"douWaitcomboBox", offOn},
        {"curWorkcomboBox", {"B MODE", "A MODE"}},
        {"WorkIndcomboBox", offOn},
        {"VcoModecomboBox", offOn},
        {"NAMEcomboBox", offOn},
        {"SQclasscomboBox", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {"scanModcomboBox", {"时间", "载波", "搜索"}},
        {"savModcomboBox", offOn},
        {"callNumbercomboBox", {"DTMF", "CALL", "TALARM", "1750", "TFR", "LALARM"}},
        {"grdAlarmcomboBox", {"关", "本地报警", "远程报警"}},
        {"tailToneDelcomboBox", offOn},
        {"timeoutTMcomboBox", {"关", "30S", "60S", "90S", "120S", "150S", "180S", "210S", "240S", "270S"}},
        {"emiChancomboBox", {"自动", "手动"}},
        {"voiGainLevcomboBox", {"关", "1", "2", "3", "4", "5"}},
        {"DTMFtoneEnablcomboBox", offOn},
        {"workModcomboBox", {"VFO", "CH"}},
    };
    // A widget not in the table returns an empty list, so settingText prints its stored value with
    // the no-such-option note.
    return lists.value(QString::fromLatin1(widget));
}

} // namespace ReportTexts
