// The texts the tabs take from the core tables (option lists, labels, the offset buttons,
// group titles) are exactly the texts the forms showed when they listed them themselves, in
// both languages and after switching back; the settings tab's groups, which the printed
// report follows, are the form's own.
#include "editors/channeltab.h"
#include "editors/dtmftab.h"
#include "editors/editorstate.h"
#include "editors/fmtab.h"
#include "editors/modeltab.h"
#include "editors/settingstab.h"
#include "image/fieldvaluestore.h"
#include "image/settingstable.h"
#include "offscreenleaks.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTranslator>
#include <QtTest>

namespace {
// One widget's text in both languages, held as UTF-8 C strings; for option lists the options are
// joined by |.
struct FormText
{
    const char *widget;
    const char *chinese;
    const char *english;
};

// Captured from the forms as they were when they held these texts themselves.
// Option lists: object name, Chinese options, English options ("|" between options).
const FormText kOptionLists[] = {
    {"emiLigcomboBox", "关|橙色|蓝色|紫色", "Off|Orange|Blue|Purple"},
    {"recLigcomboBox", "关|橙色|蓝色|紫色", "Off|Orange|Blue|Purple"},
    {"waitLigcomboBox", "关|橙色|蓝色|紫色", "Off|Orange|Blue|Purple"},
    {"DTMFtoneEnablcomboBox", "关|开", "Off|On"},
    {"scanModcomboBox", "时间|载波|搜索", "Time|Carrier|Search"},
    {"keyLookcomboBox", "关|开", "Off|On"},
    {"keyAutoLockcomboBox", "关|开", "Off|On"},
    {"savModcomboBox", "关|开", "Off|On"},
    {"promTonecomboBox", "关|开", "Off|On"},
    {"vioTonecomboBox", "关|中文|英文", "Off|Chinese|English"},
    {"workModcomboBox", "VFO|CH", "VFO|CH"},
    {"autoLigcomboBox", "自动|开|关", "Auto|On|Off"},
    {"NAMEcomboBox", "关|开", "Off|On"},
    {"aBandcomboBox", "全频模式|记忆模式|信道模式", "Frequency|Memory|Channel"},
    {"bootShowModcomboBox", "全频|电压|信息", "Full|Voltage|Message"},
    {"curWorkcomboBox", "B MODE|A MODE", "B MODE|A MODE"},
    {"douWaitcomboBox", "关|开", "Off|On"},
    {"bBandcomboBox", "全频模式|记忆模式|信道模式", "Frequency|Memory|Channel"},
    {"tailToneDelcomboBox", "关|开", "Off|On"},
    {"callEndTonecomboBox", "关|开", "Off|On"},
    {"remStatcomboBox", "关|开", "Off|On"},
    {"halStatcomboBox", "关|开", "Off|On"},
    {"voiGainLevcomboBox", "关|1|2|3|4|5", "Off|1|2|3|4|5"},
    {"aStepcomboBox", "5.00K|6.25K|10.00K|12.50K|25.00K|50.00K|100.00K", "5.00K|6.25K|10.00K|12.50K|25.00K|50.00K|100.00K"},
    {"bStepcomboBox", "5.00K|6.25K|10.00K|12.50K|25.00K|50.00K|100.00K", "5.00K|6.25K|10.00K|12.50K|25.00K|50.00K|100.00K"},
    {"SQclasscomboBox", "0|1|2|3|4|5|6|7|8|9", "0|1|2|3|4|5|6|7|8|9"},
    {"timeoutTMcomboBox", "关|30S|60S|90S|120S|150S|180S|210S|240S|270S", "Off|30S|60S|90S|120S|150S|180S|210S|240S|270S"},
    {"emiChancomboBox", "自动|手动", "Auto|Manual"},
    {"callNumbercomboBox", "DTMF|CALL|TALARM|1750|TFR|LALARM", "DTMF|CALL|TALARM|1750|TFR|LALARM"},
    {"grdAlarmcomboBox", "关|本地报警|远程报警", "Off|Local|Remote"},
    {"WorkIndcomboBox", "关|开", "Off|On"},
    {"VcoModecomboBox", "关|开", "Off|On"},
    {"emiPowcomboBox", "低功率|中功率|高功率", "Low|Middle|High"},
    {"emiTonecomboBox", "关闭|发射前|发射结束|发射前后", "Off|BOT|EOT|Both"},
    {"grCallCodecomboBox", "关|A|B|C|D|*|#", "Off|A|B|C|D|*|#"},
};
// Labels, check boxes, radio buttons and group box titles: object name, Chinese, English.
const FormText kCaptions[] = {
    {"label_42", "V段背光灯", "VHF Light"},
    {"label_43", "U段背光灯", "UHF Light"},
    {"label_44", "待机背光灯", "Standby Light"},
    {"label_49", "DTMF侧音使能", "DTMF Sidetone"},
    {"label_45", "扫描模式", "Scan Mode"},
    {"label_50", "键盘锁定", "Keypad Lock"},
    {"label_51", "键盘自动锁", "Auto Lock"},
    {"label_48", "省电模式", "Power Save"},
    {"label_82", "提示音", "Beep"},
    {"label_46", "语音提示", "Voice Prompt"},
    {"label_19", "工作模式", "Work Mode"},
    {"label_47", "背光灯开关", "Light Switch"},
    {"label_52", "NAME", "NAME"},
    {"label_53", "A 信道", "A Channel"},
    {"label_55", "开机显示模式", "Boot Display"},
    {"label_56", "当前工作频道", "Work Channel"},
    {"label_57", "双守候", "Dual Watch"},
    {"label_54", "B 信道", "B Channel"},
    {"label_68", "尾音消除", "Tail Cut"},
    {"label_69", "通话结束提示音", "Roger Beep"},
    {"label_70", "遥毙状态", "Kill Status"},
    {"label_71", "遥晕状态", "Stun Status"},
    {"label_72", "声控增益电平", "VOX Level"},
    {"label_73", "A信道步进", "A Step"},
    {"label_74", "B信道步进", "B Step"},
    {"label_75", "静躁等级", "Squelch"},
    {"label_76", "超时定时器", "TX Timeout"},
    {"label_84", "发射信道选择", "TX Channel"},
    {"label_78", "侧键编程", "Side Key"},
    {"label_32", "倒地报警", "Man Down"},
    {"label_80", "独立工作", "Independent"},
    {"label_81", "VFO模式切换", "VFO Switch"},
    {"label_79", "开机信息", "Boot Message"},
    {"label", "接收频率[MHZ]", "RX Freq[MHZ]"},
    {"label_3", "发射频率[MHZ]", "TX Freq[MHZ]"},
    {"label_10", "差频方向：", "Direction:"},
    {"label_11", "差频方向：", "Direction:"},
    {"label_12", "差频方向：", "Direction:"},
    {"label_4", "QT/DQT解码", "QT/DQT Decode"},
    {"label_9", "QT/DQT编码", "QT/DQT Encode"},
    {"label_13", "信道名称", "Channel Name"},
    {"label_16", "发射功率  ", "TX Power  "},
    {"label_14", "发射编码", "PTT-ID"},
    {"label_21", "PPT ID发射开始ID码", "PTT ID at TX Start"},
    {"label_22", "PPT ID发射结束ID码", "PTT ID at TX End"},
    {"label_29", "ID  码", "ID Code"},
    {"label_25", "遥晕码", "Stun Code"},
    {"label_26", "遥毙码", "Kill Code"},
    {"label_31", "组呼码           ", "Group Call Code  "},
    {"raidoBanRcvcheckBox", "收音时禁用接收器", "Receiver Off in FM Mode"},
    {"openANIcheckBox", "DTMF信令", "DTMF Signalling"},
    {"bandWcheckBox", "窄带", "Narrow Band"},
    {"scancheckBox", "扫描添加", "Scan Add"},
    {"busyBancheckBox", "繁忙禁发", "Busy Lockout"},
    {"noDifFrqradioButton", "无", "None"},
    {"posDifFrqradioButton", "正", "Plus"},
    {"negDifFrqradioButton", "负", "Minus"},
    {"groupBox_12", "开机设置", "Power-On"},
    {"groupBox_13", "背光灯设置", "Backlight"},
    {"groupBox_16", "遥毙/遥晕设置", "Kill/Stun"},
    {"groupBox_18", "键盘设置", "Keypad"},
    {"groupBox_14", "提示音设置", "Prompt Tones"},
    {"groupBox_15", "A/B信道设置", "A/B Channel"},
    {"groupBox_19", "其他设置", "Others"},
    {"groupBox_8", "自动拨号存储器(0-9/A-D/*/#)", "Auto-Dial Memory(0-9/A-D/*/#)"},
    {"groupBox_4", "频段范围[MHZ]", "Band Range[MHZ]"},
    {"label_2", "Band A", "Band A"},
    {"label_5", "Band B", "Band B"},
};

// The five tabs standing alone, as the window holds them.
struct Tabs
{
    // Every tab is attached to this state and the store below, so all five edit the same values.
    EditorState state;
    FieldValueStore store;
    ModelTab model;
    ChannelTab channels;
    SettingsTab settings;
    DtmfTab dtmf;
    FmTab fm;

    // Built as the window holds them: every tab is attached first, then the channels, DTMF and FM
    // tabs set up their tables.
    Tabs()
    {
        for (EditorTab *tab : std::initializer_list<EditorTab *>{&model, &channels, &settings, &dtmf, &fm})
            tab->attach(state, store);
        channels.setUpTable();
        dtmf.setUpTable();
        fm.setUpTable();
    }
    // This order also decides which widget find returns when two pages hold the same object name.
    QList<QWidget *> pages() { return {&model, &channels, &settings, &dtmf, &fm}; }
    // Retranslates every tab for the given language; the caller installs or removes the translator
    // beforehand.
    void retranslate(Language language)
    {
        for (EditorTab *tab : std::initializer_list<EditorTab *>{&model, &channels, &settings, &dtmf, &fm})
            tab->retranslate(language);
    }
    // Searches the pages in pages() order and returns the first child with that type and object
    // name, or nullptr when none has it. The callers turn nullptr into a failed check that names
    // the widget.
    template <typename T>
    T *find(const char *name)
    {
        for (QWidget *page : pages()) {
            if (T *found = page->findChild<T *>(QLatin1String(name)))
                return found;
        }
        return nullptr;
    }
};

// Reads the text a widget shows according to its kind: a label's text, a button's text (check
// boxes and radio buttons included) or a group box's title.
QString caption(QWidget *widget)
{
    if (const auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (const auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    if (const auto *group = qobject_cast<QGroupBox *>(widget))
        return group->title();
    // Any other widget gives a text that no table entry holds, so the comparison fails and shows
    // that the widget had no caption.
    return QStringLiteral("(no caption)");
}
} // namespace

class TestFormTexts : public QObject
{
    Q_OBJECT

    QTranslator m_english;

private slots:
    void initTestCase()
    {
        // The English translation is loaded once from the directory that KQ83_BIN_DIR names. If
        // the load fails, initTestCase fails and no row runs.
        QVERIFY(m_english.load(QStringLiteral(KQ83_BIN_DIR "/english.qm")));
    }

    void textsAsTheFormsHad_data()
    {
        // The languages switched to, in order. An empty list leaves the tabs as constructed, and
        // they must then show Chinese.
        QTest::addColumn<QList<int>>("switches");
        QTest::addColumn<bool>("english");
        QTest::newRow("Chinese at start") << QList<int>{} << false;
        QTest::newRow("English") << QList<int>{int(Language::English)} << true;
        // Switching to English and back must restore every Chinese text and leave no English
        // behind.
        QTest::newRow("Chinese again") << QList<int>{int(Language::English), int(Language::Chinese)} << false;
    }

    void textsAsTheFormsHad()
    {
        QFETCH(QList<int>, switches);
        QFETCH(bool, english);
        // Fresh tabs for each row, so one row's switches never carry into the next.
        Tabs tabs;
        for (int language : switches) {
            // Switching to English installs the shared translator before the tabs retranslate;
            // switching to any other language removes it first.
            if (Language(language) == Language::English)
                QCoreApplication::installTranslator(&m_english);
            else
                QCoreApplication::removeTranslator(&m_english);
            tabs.retranslate(Language(language));
        }
        // Removed before the checks, so the comparisons read the texts the tabs left in their
        // widgets. This also keeps the shared translator from staying installed into the next row.
        QCoreApplication::removeTranslator(&m_english);

        // Each combo's items are joined with | in order, so a missing, extra or reordered option
        // fails the comparison.
        for (const FormText &list : kOptionLists) {
            auto *combo = tabs.find<QComboBox>(list.widget);
            QVERIFY2(combo, list.widget);
            QStringList shown;
            for (int i = 0; i < combo->count(); ++i)
                shown << combo->itemText(i);
            QCOMPARE(shown.join(QLatin1Char('|')), QString::fromUtf8(english ? list.english : list.chinese));
        }
        for (const FormText &text : kCaptions) {
            // Searching for QWidget finds labels, buttons and group boxes alike; caption then
            // picks the text by kind.
            QWidget *widget = tabs.find<QWidget>(text.widget);
            QVERIFY2(widget, text.widget);
            QCOMPARE(caption(widget), QString::fromUtf8(english ? text.english : text.chinese));
        }
    }

    // Every setting on the settings tab stands in the group the table puts it in, once, in the
    // form's order from top to bottom.
    void settingsGroupsFollowTheForm()
    {
        // A lone tab that is never attached; only its widgets and their layout positions are
        // examined.
        SettingsTab tab;
        QStringList listed;
        // Walks the table's groups and their keys in order. Each key must name an editor inside
        // its own group box.
        for (const Settings::Group &group : Settings::tabGroups()) {
            auto *box = tab.findChild<QGroupBox *>(QLatin1String(group.groupBox));
            QVERIFY2(box, group.groupBox);
            int lastTop = -1;
            for (const char *key : group.keys) {
                const int i = Settings::indexOfKey(QLatin1String(key));
                // A key that is missing from the settings table maps to bootMsglineEdit, and the
                // next check allows this only for Settings::BootMessageKey.
                const QString widget = i >= 0 ? Settings::widgetName(i) : QStringLiteral("bootMsglineEdit");
                QVERIFY2(i >= 0 || qstrcmp(key, Settings::BootMessageKey) == 0, key);
                QWidget *editor = box->findChild<QWidget *>(widget);
                QVERIFY2(editor, key);
                // Rows come down the form in the table's order.
                const int top = box->layout()->indexOf(editor);
                QVERIFY2(top > lastTop, key);
                lastTop = top;
                // Collected for the final check that the groups list each widget once.
                listed << widget;
            }
        }
        // Every widget of the settings table that exists on the tab, plus the boot message edit,
        // which the table has no index for.
        QStringList onTheTab;
        for (int i = 0; i < Settings::Count; ++i) {
            if (tab.findChild<QWidget *>(Settings::widgetName(i)))
                onTheTab << Settings::widgetName(i);
        }
        onTheTab << QStringLiteral("bootMsglineEdit");
        // Both lists are sorted, so order is ignored and only the contents are compared. A widget
        // left out of every group, or listed twice, makes the lists differ.
        listed.sort();
        onTheTab.sort();
        QCOMPARE(listed, onTheTab);
    }
};

QTEST_MAIN(TestFormTexts)
#include "tst_formtexts.moc"
