/*
 * Sets screen-reader names, descriptions and label buddies on the main window's fields from the
 * kFields table. It then overwrites the descriptions of the receive and transmit frequency edits
 * with ranges read from the band limit edits, and last it names the line edits inside the FM and
 * auto-dial tables. Every text goes through the translator when it is applied, so running
 * applyAccessibleNames again after a language switch re-texts everything. Widgets and labels are
 * found by object name under root. A missing widget is skipped, and a missing label gives an empty
 * label text.
 */
#include "editors/accessiblenames.h"

#include "editors/numberedtable.h"
#include "image/fieldlabels.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace {
// This must match the context written in every QT_TRANSLATE_NOOP below, or the lookups find no
// translation.
const char *const kContext = "AccessibleNames";

// Literal texts are marked QT_TRANSLATE_NOOP("AccessibleNames", …) so that lupdate files
// them in this context.
QString translated(const char *source)
{
    // When no installed translator has the source, translate returns the source text itself, so
    // the untranslated texts still show.
    return QCoreApplication::translate(kContext, source);
}

// One field: its object name, the object name of the label that names it (nullptr when
// none), the name pattern ("%1" stands for the label's visible text; nullptr keeps the
// widget's own text, as for buttons and check boxes), a description (nullptr for none) and
// whether the label becomes the field's buddy.
struct FieldName
{
    const char *widget;
    const char *label;
    const char *name;
    const char *description;
    // A label holds one buddy, and setting it again replaces it. Where one label serves a start
    // field and an end field, only the start field has buddy set, so the label stays with it.
    bool buddy;
};

// Fields whose frequency range follows the band limits get their description elsewhere.
const FieldName kFields[] = {
    // Model information
    {"modelcomboBox", "label_8", "%1", nullptr, true},
    {"AbandStalineEdit", "label_2", QT_TRANSLATE_NOOP("AccessibleNames", "%1 起始"),
     QT_TRANSLATE_NOOP("AccessibleNames", "兆赫，整数；按“改频”解锁"), true},
    {"AbandEndlineEdit", "label_2", QT_TRANSLATE_NOOP("AccessibleNames", "%1 结束"),
     QT_TRANSLATE_NOOP("AccessibleNames", "兆赫，整数；按“改频”解锁"), false},
    {"BbandStalineEdit", "label_5", QT_TRANSLATE_NOOP("AccessibleNames", "%1 起始"),
     QT_TRANSLATE_NOOP("AccessibleNames", "兆赫，整数；按“改频”解锁"), true},
    {"BbandEndlineEdit", "label_5", QT_TRANSLATE_NOOP("AccessibleNames", "%1 结束"),
     QT_TRANSLATE_NOOP("AccessibleNames", "兆赫，整数；按“改频”解锁"), false},
    {"changFrqpushButton", nullptr, nullptr,
     QT_TRANSLATE_NOOP("AccessibleNames", "输入改频密码后可修改频段范围"), false},
    {"sureFrqpushButton", nullptr, nullptr,
     QT_TRANSLATE_NOOP("AccessibleNames", "检查并锁定频段范围"), false},

    // Channel information
    {"chMsgtableWidget", nullptr, QT_TRANSLATE_NOOP("AccessibleNames", "信道表"),
     QT_TRANSLATE_NOOP("AccessibleNames", "上下键选择信道，回车编辑，菜单键或 Shift+F10 打开信道操作"), false},
    {"chNumlineEdit", "label_15", "%1", QT_TRANSLATE_NOOP("AccessibleNames", "正在编辑的信道，只读"), true},
    {"AchStalineEdit", "label_20", QT_TRANSLATE_NOOP("AccessibleNames", "%1 起始"),
     QT_TRANSLATE_NOOP("AccessibleNames", "兆赫，来自机型信息，只读"), true},
    {"AchEndlineEdit", "label_20", QT_TRANSLATE_NOOP("AccessibleNames", "%1 结束"),
     QT_TRANSLATE_NOOP("AccessibleNames", "兆赫，来自机型信息，只读"), false},
    {"BchStalineEdit", "label_83", QT_TRANSLATE_NOOP("AccessibleNames", "%1 起始"),
     QT_TRANSLATE_NOOP("AccessibleNames", "兆赫，来自机型信息，只读"), true},
    {"BchEndlineEdit", "label_83", QT_TRANSLATE_NOOP("AccessibleNames", "%1 结束"),
     QT_TRANSLATE_NOOP("AccessibleNames", "兆赫，来自机型信息，只读"), false},
    {"OCchcheckBox", nullptr, nullptr,
     QT_TRANSLATE_NOOP("AccessibleNames", "勾选建立信道，取消勾选清空信道"), false},
    {"recFrqlineEdit", "label", "%1", nullptr, true},
    {"emiFrqlineEdit", "label_3", "%1", nullptr, true},
    {"difStepemiFrqlineEdit", "label_77", "%1",
     QT_TRANSLATE_NOOP("AccessibleNames", "兆赫，0.05 兆赫步进；差频方向为正或负时可编辑"), true},
    {"sepcheckBox", nullptr, nullptr,
     QT_TRANSLATE_NOOP("AccessibleNames", "勾选后可直接输入发射频率"), false},
    {"noDifFrqradioButton", "label_10", QT_TRANSLATE_NOOP("AccessibleNames", "%1：%2"), nullptr, false},
    {"posDifFrqradioButton", "label_11", QT_TRANSLATE_NOOP("AccessibleNames", "%1：%2"), nullptr, false},
    {"negDifFrqradioButton", "label_12", QT_TRANSLATE_NOOP("AccessibleNames", "%1：%2"), nullptr, false},
    {"QTDQTdeccomboBox", "label_4", "%1",
     QT_TRANSLATE_NOOP("AccessibleNames", "接收亚音：CTCSS 赫兹或 DCS 码，OFF 为不用"), true},
    {"QTDQTcodecomboBox", "label_9", "%1",
     QT_TRANSLATE_NOOP("AccessibleNames", "发射亚音：CTCSS 赫兹或 DCS 码，OFF 为不用"), true},
    {"chNamelineEdit", "label_13", "%1",
     QT_TRANSLATE_NOOP("AccessibleNames", "最多 7 个字符：大写字母、数字、空格和 @>=<;:?"), true},
    {"emiPowcomboBox", "label_16", "%1", nullptr, true},
    {"emiTonecomboBox", "label_14", "%1", nullptr, true},
    {"lastChanpushButton", nullptr, nullptr, QT_TRANSLATE_NOOP("AccessibleNames", "选择上一个信道"), false},
    {"nextChanpushButton", nullptr, nullptr, QT_TRANSLATE_NOOP("AccessibleNames", "选择下一个信道"), false},
    {"insertChanpushButton", nullptr, nullptr,
     QT_TRANSLATE_NOOP("AccessibleNames", "在此插入空信道，后面的信道下移"), false},
    {"delChanpushButton", nullptr, nullptr,
     QT_TRANSLATE_NOOP("AccessibleNames", "删除此信道，后面的信道上移"), false},

    // Function settings
    {"bootMsglineEdit", "label_79", "%1", QT_TRANSLATE_NOOP("AccessibleNames", "最多 6 个字符"), true},
    {"bootShowModcomboBox", "label_55", "%1", nullptr, true},
    {"autoLigcomboBox", "label_47", "%1", nullptr, true},
    {"recLigcomboBox", "label_43", "%1", nullptr, true},
    {"emiLigcomboBox", "label_42", "%1", nullptr, true},
    {"waitLigcomboBox", "label_44", "%1", nullptr, true},
    {"halStatcomboBox", "label_71", "%1", nullptr, true},
    {"remStatcomboBox", "label_70", "%1", nullptr, true},
    {"keyLookcomboBox", "label_50", "%1", nullptr, true},
    {"keyAutoLockcomboBox", "label_51", "%1", nullptr, true},
    {"promTonecomboBox", "label_82", "%1", nullptr, true},
    {"vioTonecomboBox", "label_46", "%1", nullptr, true},
    {"callEndTonecomboBox", "label_69", "%1", nullptr, true},
    {"aBandcomboBox", "label_53", "%1", nullptr, true},
    {"bBandcomboBox", "label_54", "%1", nullptr, true},
    {"aStepcomboBox", "label_73", "%1", QT_TRANSLATE_NOOP("AccessibleNames", "千赫"), true},
    {"bStepcomboBox", "label_74", "%1", QT_TRANSLATE_NOOP("AccessibleNames", "千赫"), true},
    {"douWaitcomboBox", "label_57", "%1", nullptr, true},
    {"curWorkcomboBox", "label_56", "%1", nullptr, true},
    {"WorkIndcomboBox", "label_80", "%1", nullptr, true},
    {"VcoModecomboBox", "label_81", "%1", nullptr, true},
    {"NAMEcomboBox", "label_52", "%1", QT_TRANSLATE_NOOP("AccessibleNames", "显示信道名称"), true},
    {"SQclasscomboBox", "label_75", "%1", QT_TRANSLATE_NOOP("AccessibleNames", "0 到 9"), true},
    {"scanModcomboBox", "label_45", "%1", nullptr, true},
    {"savModcomboBox", "label_48", "%1", nullptr, true},
    {"callNumbercomboBox", "label_78", "%1", nullptr, true},
    {"grdAlarmcomboBox", "label_32", "%1", nullptr, true},
    {"tailToneDelcomboBox", "label_68", "%1", nullptr, true},
    {"timeoutTMcomboBox", "label_76", "%1", QT_TRANSLATE_NOOP("AccessibleNames", "秒"), true},
    {"emiChancomboBox", "label_84", "%1", nullptr, true},
    {"voiGainLevcomboBox", "label_72", "%1", nullptr, true},

    // DTMF settings
    {"PPTIDstaCodelineEdit", "label_21", "%1",
     QT_TRANSLATE_NOOP("AccessibleNames", "最多 16 个字符：0-9、A-D、* 和 #"), true},
    {"PPTIDendCodelineEdit", "label_22", "%1",
     QT_TRANSLATE_NOOP("AccessibleNames", "最多 16 个字符：0-9、A-D、* 和 #"), true},
    {"DTMFtoneEnablcomboBox", "label_49", "%1", nullptr, true},
    {"IDcodelineEdit", "label_29", "%1", QT_TRANSLATE_NOOP("AccessibleNames", "最多 3 位数字"), true},
    {"halCodelineEdit", "label_25", "%1",
     QT_TRANSLATE_NOOP("AccessibleNames", "最多 10 个字符：0-9 和 A-D"), true},
    {"remCodelineEdit", "label_26", "%1",
     QT_TRANSLATE_NOOP("AccessibleNames", "最多 10 个字符：0-9 和 A-D"), true},
    {"grCallCodecomboBox", "label_31", "%1", nullptr, true},
    {"autoCalltableWidget", nullptr, QT_TRANSLATE_NOOP("AccessibleNames", "自动拨号存储器表"),
     QT_TRANSLATE_NOOP("AccessibleNames", "8 个存储器，每个最多 16 个字符：0-9、A-D、* 和 #"), false},

    // FM radio
    {"workModcomboBox", "label_19", "%1", nullptr, true},
    {"radiotableWidget", nullptr, QT_TRANSLATE_NOOP("AccessibleNames", "收音机信道表"),
     QT_TRANSLATE_NOOP("AccessibleNames", "全频频率和 25 个收音机信道，兆赫，65.0 到 108.0"), false},
};

QString labelText(const QWidget *root, const char *labelName)
{
    // When no QLabel of that name exists under root, this gives an empty string, and the pattern's
    // %1 is then filled with nothing.
    const auto *label = root->findChild<QLabel *>(QLatin1String(labelName));
    return label ? FieldLabels::nameFromLabel(label->text()) : QString();
}

void applyField(QWidget *root, const FieldName &field)
{
    // A field the table lists but the form lacks is skipped without a warning.
    auto *widget = root->findChild<QWidget *>(QLatin1String(field.widget));
    if (!widget)
        return;
    // A null pattern leaves the widget's accessible name as it is, but the description below is
    // still set.
    if (field.name) {
        QString name = translated(field.name);
        // Each arg fills the lowest remaining marker. For a radio button with the pattern "%1：%2",
        // the label's text goes into %1 first and the button's own text into %2 next, so a label
        // "A" and a button "B" give "A：B".
        if (field.label)
            name = name.arg(labelText(root, field.label));
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            name = name.arg(FieldLabels::nameFromLabel(button->text()));
        widget->setAccessibleName(name);
    }
    // The description is always written, and a null one clears it. This is why the frequency
    // edits, listed without a description, are cleared here and refilled by applyFrequencyRanges,
    // which must run after this.
    widget->setAccessibleDescription(field.description ? translated(field.description) : QString());
    // A label gets a buddy only when the entry asks for it and names a label.
    if (field.buddy && field.label) {
        if (auto *label = root->findChild<QLabel *>(QLatin1String(field.label)))
            label->setBuddy(widget);
    }
}

// The receive and transmit frequency ranges follow the band limits shown on the channel tab.
void applyFrequencyRanges(QWidget *root)
{
    // A missing edit gives an empty bound, so the range text still forms, only with a blank at
    // that place.
    const auto text = [root](const char *name) {
        const auto *edit = root->findChild<QLineEdit *>(QLatin1String(name));
        return edit ? edit->text() : QString();
    };
    // The four-argument arg fills %1 to %4 in one pass. For example, limits 136, 174, 400 and 480
    // put "136–174" and "400–480" into the text.
    const QString range = translated(QT_TRANSLATE_NOOP("AccessibleNames", "兆赫，%1–%2 或 %3–%4，步进 5 或 6.25 千赫"))
                              .arg(text("AchStalineEdit"), text("AchEndlineEdit"), text("BchStalineEdit"),
                                   text("BchEndlineEdit"));
    if (auto *receive = root->findChild<QWidget *>(QStringLiteral("recFrqlineEdit")))
        receive->setAccessibleDescription(range);
    // The transmit field gets the same range with one more translated clause appended after it.
    if (auto *transmit = root->findChild<QWidget *>(QStringLiteral("emiFrqlineEdit")))
        transmit->setAccessibleDescription(range + translated(QT_TRANSLATE_NOOP("AccessibleNames", "；勾选“分开信道”后可编辑")));
}

// The line edits inside the FM and auto-dial tables, one per row below the header row.
void applyCellEditors(QWidget *root)
{
    if (auto *fm = root->findChild<QTableWidget *>(QStringLiteral("radiotableWidget"))) {
        // Row 0 is the header, and column 1 holds each row's line edit; a cell without a QLineEdit
        // is skipped.
        for (int row = 1; row < fm->rowCount(); ++row) {
            auto *edit = qobject_cast<QLineEdit *>(fm->cellWidget(row, 1));
            if (!edit)
                continue;
            // Row 1 is the free-tuning frequency, named by its row label; the memories follow.
            edit->setAccessibleName(row == 1 ? FieldLabels::nameFromLabel(tableLabelText(fm, 1, 0))
                                             : FieldLabels::fmChannel(row - 1));
            edit->setAccessibleDescription(translated(QT_TRANSLATE_NOOP("AccessibleNames", "兆赫，65.0 到 108.0，空为不用")));
        }
    }
    if (auto *dial = root->findChild<QTableWidget *>(QStringLiteral("autoCalltableWidget"))) {
        for (int row = 1; row < dial->rowCount(); ++row) {
            if (auto *edit = qobject_cast<QLineEdit *>(dial->cellWidget(row, 1))) {
                // The auto-dial table has no free row, so row 1 gives autoDialMemory(1) with no
                // offset.
                edit->setAccessibleName(FieldLabels::autoDialMemory(row));
                edit->setAccessibleDescription(translated(QT_TRANSLATE_NOOP("AccessibleNames", "最多 16 个字符：0-9、A-D、* 和 #")));
            }
        }
    }
}
} // namespace

void applyAccessibleNames(QWidget *root)
{
    // The table comes first, so the frequency ranges and cell names below overwrite what it set.
    for (const FieldName &field : kFields)
        applyField(root, field);
    applyFrequencyRanges(root);
    applyCellEditors(root);
}
