#pragma once
// The texts of the printed report that name the form's own fields: the section and group
// titles, labels and option lists exactly as the form shows them. They are the form's
// source texts, translated in the form's context, so the printout reads like the screen
// in either language.

#include <QString>
#include <QStringList>
#include <QVector>

namespace ReportTexts {

// One function setting as the form shows it.
struct SettingRow
{
    const char *widget;      // object name of the editor, e.g. "emiLigcomboBox"
    const char *label;       // source text of its label
};

// One group box of the function settings tab with its settings, in the form's order.
struct SettingGroup
{
    const char *title;
    QVector<SettingRow> rows;
};

// The function settings tab, group by group; the boot message row has the widget
// "bootMsglineEdit", every other row a combo box.
const QVector<SettingGroup> &settingGroups();

// The source texts of a combo box's options in index order (empty for unknown widgets).
QStringList optionSources(const char *widget);

// A form text translated as the form showing it translates it (its form's context).
QString form(const char *source);

} // namespace ReportTexts
