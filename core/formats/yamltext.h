#pragma once
// Scalars as the YAML form writes them: texts in double quotes, words plain where every YAML
// reader (1.1 and 1.2) takes them as the same text, and the raw form.

#include <QString>

namespace YamlText {
// "text" with \" \\ and \xHH escapes.
QString quoted(const QString &text);
// The word as it stands when a YAML reader takes it as that text, else quoted: High, "Off", "5.00K".
QString word(const QString &text);
// {raw: 3} or {raw: "12E4FFFF"}.
QString raw(const QString &text, bool isNumber);
} // namespace YamlText
