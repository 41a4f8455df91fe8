/*
 * Turns collected YAML problems into text. message adds the key path and a warning prefix,
 * toString heads that with the file and place, and problemLines sorts a copy by line and column
 * before formatting each one.
 */
#include "formats/yamlproblem.h"

#include <QStringList>
#include <algorithm>

QString YamlProblem::message() const
{
    const QString said = path.isEmpty() ? text : tr("%1：%2").arg(path, text);
    return warning ? tr("警告：%1").arg(said) : said;
}

QString YamlProblem::toString(const QString &fileName) const
{
    // A problem with no line (0) gets only the file name, as "FILE: message".
    if (line <= 0)
        return QStringLiteral("%1: %2").arg(fileName, message());
    return QStringLiteral("%1:%2:%3: %4").arg(fileName).arg(line).arg(column).arg(message());
}

bool hasErrors(const YamlProblems &problems)
{
    return std::any_of(problems.cbegin(), problems.cend(), [](const YamlProblem &p) { return !p.warning; });
}

QStringList problemLines(const YamlProblems &problems, const QString &fileName)
{
    YamlProblems sorted = problems;
    std::stable_sort(sorted.begin(), sorted.end(), [](const YamlProblem &a, const YamlProblem &b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    QStringList lines;
    for (const YamlProblem &p : qAsConst(sorted))
        lines << p.toString(fileName);
    return lines;
}
