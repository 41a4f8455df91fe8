#pragma once
// The 33 function settings by field id (2000..2032): the object name of the widget
// that edits each one, its option texts in English, and how a stored value shows.

#include <QString>
#include <QStringList>

namespace Settings {
// Number of function settings.
constexpr int Count = 33;
// Index (id - 2000) of the receiver-disabled check box, stored inverted.
constexpr int RadioBanIndex = 12;

// The widget object name of setting index i (field 2000 + i), e.g. "emiLigcomboBox".
QString widgetName(int i);
// An English description of setting index i, e.g. "V band backlight colour".
QString label(int i);
// The English option texts of setting index i in combo-box order (empty for the check box).
QStringList options(int i);
// The combo index a stored value selects; -1 when the value is no option of that combo box.
int comboIndex(int i, const QString &value);
// The check state of the receiver-disabled check box for a stored value (checked when 0).
bool radioBanChecked(const QString &value);
// The value string the settings encoder writes for a stored value of setting i:
// the selected index, or the stored value itself when it selects no option.
QString encodedValue(int i, const QString &value);
} // namespace Settings
