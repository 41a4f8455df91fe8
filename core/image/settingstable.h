#pragma once
// The 33 function settings of the block at 0x0830, in field-id order 2000..2032, written
// once: the stable key files name each by, the object names of its editor and of the label
// beside it, its label and its options in index order (the order is part of the memory
// format). Labels, options and the settings tab's group titles are the window's Chinese
// source texts, translated in the context "FunctionSettings" (English in data/english.ts).
// The tabs fill their option lists and labels from here, the settings region finds its
// widgets here, and show, JSON, the comparison and the printed report name settings and
// their values from here.

#include <QString>
#include <QStringList>
#include <QVector>

namespace Settings {
// Number of function settings.
constexpr int Count = 33;
// Index (id - 2000) of the receiver-disabled check box, stored inverted.
constexpr int RadioBanIndex = 12;
// The translation context of the labels, options and group titles.
constexpr const char *Context = "FunctionSettings";

struct Setting
{
    const char *key;                // stable key, e.g. "vhf_light"
    const char *widget;             // object name of the editor, e.g. "emiLigcomboBox"
    const char *labelWidget;        // object name of its label; nullptr for the check box, its own label
    const char *label;              // source text of the label, e.g. "V段背光灯"
    QVector<const char *> options;  // source texts of the options by index; none for the check box
};

// Setting index i (0..Count-1).
const Setting &setting(int i);
// The index of the setting with this key or editor object name; -1 when none has it.
int indexOfKey(const QString &key);
int indexOfWidget(const QString &widget);

// The widget object name of setting index i (field 2000 + i), e.g. "emiLigcomboBox".
QString widgetName(int i);
// The label as the window shows it, in the installed translation ("V段背光灯", "VHF Light").
QString label(int i);
// The label as a name (see FieldLabels::nameFromLabel): "A 信道", "VHF Light".
QString name(int i);
// The options as the window shows them, in index order (empty for the check box).
QStringList options(int i);

// The combo index a stored value selects; -1 when the value is no option of that combo box.
int comboIndex(int i, const QString &value);
// The check state of the receiver-disabled check box for a stored value (checked when 0).
bool radioBanChecked(const QString &value);
// The value string the settings encoder writes for a stored value of setting i:
// the selected index, or the stored value itself when it selects no option.
QString encodedValue(int i, const QString &value);

// What the window shows for a stored value: the option, yes or no for the check box, or
// the stored value with "no such option"; in the installed translation.
QString valueText(int i, const QString &value);
// The same in English whatever translation is installed (JSON).
QString valueTextInEnglish(int i, const QString &value);

// The boot message shares the settings tab; its row in a group is named by this key.
constexpr const char *BootMessageKey = "boot_message";

// One group box of the settings tab: its object name, the source text of its title and its
// rows in the form's order, by key.
struct Group
{
    const char *groupBox;
    const char *title;
    QVector<const char *> keys;
};

// The settings tab's groups in the form's order (the DTMF and FM tabs' settings are in none).
const QVector<Group> &tabGroups();
// A group's title in the installed translation.
QString groupTitle(const Group &group);
} // namespace Settings
