/*
 * Walks a parsed YAML tree and collects problems with line, column and dotted path. YamlPlace
 * carries a node, its path and the mark of its key, and child extends the path one key at a time.
 * YamlWalker's forEachKey, scalar and fieldValue check shapes and report through error or warning
 * into m_problems. fieldValue takes either the normal text form, through the caller's reader, or
 * the {raw: ...} form, through readRaw.
 */
#include "formats/yamlnodes.h"

#include "formats/yamlkeys.h"

#include <QHash>

using namespace YamlValues;

YamlPlace YamlPlace::child(const QString &key, const YAML::Node &keyNode, const YAML::Node &value) const
{
    // A top-level key's path is the key itself; below it keys join with dots, so "5" under
    // "channels" gives "channels.5".
    return {value, path.isEmpty() ? key : path + QLatin1Char('.') + key, keyNode.Mark()};
}

YAML::Mark markOf(const YamlPlace &at)
{
    // A value's own mark is used when it has one; a null or missing value, as in "rx:" with
    // nothing after it, points at its key instead.
    if (at.node.IsDefined() && !at.node.IsNull() && at.node.Mark().line >= 0)
        return at.node.Mark();
    return at.keyMark;
}

void YamlWalker::add(const YamlPlace &at, const QString &text, bool warning)
{
    const YAML::Mark mark = markOf(at);
    YamlProblem problem;
    // yaml-cpp marks count from 0 and problems count from 1; 0 stands where the mark is negative,
    // that is unknown.
    problem.line = mark.line >= 0 ? mark.line + 1 : 0;
    problem.column = mark.column >= 0 ? mark.column + 1 : 0;
    problem.path = at.path;
    problem.text = text;
    problem.warning = warning;
    m_problems << problem;
}

void YamlWalker::error(const YamlPlace &at, const QString &text)
{
    add(at, text, false);
}

void YamlWalker::warning(const YamlPlace &at, const QString &text)
{
    add(at, text, true);
}

void YamlWalker::forEachKey(const YamlPlace &at, const QStringList &allowed,
                            const std::function<void(const QString &, const YamlPlace &)> &visit, bool refuseRepeats)
{
    if (!at.node.IsMap()) {
        error(at, allowed.isEmpty() ? YamlProblem::tr("应为键值映射")
                                    : YamlProblem::tr("应为键值映射，键为：%1").arg(YamlWords::listed(allowed)));
        return;
    }
    QHash<QString, int> seen; // key: its line
    for (auto it = at.node.begin(); it != at.node.end(); ++it) {
        const YAML::Node keyNode = it->first;
        // A non-scalar key gets an empty name here, but it is reported and skipped below before
        // the name is used.
        const QString key = keyNode.IsScalar() ? QString::fromStdString(keyNode.Scalar()) : QString();
        const YamlPlace value = at.child(key, keyNode, it->second);
        const YamlPlace keyPlace{keyNode, value.path, keyNode.Mark()};
        if (!keyNode.IsScalar()) {
            error(YamlPlace{keyNode, at.path, keyNode.Mark()}, YamlProblem::tr("键应为文本"));
            continue;
        }
        if (!allowed.isEmpty() && !allowed.contains(key)) {
            error(keyPlace, YamlProblem::tr("未知的键；允许的键：%1").arg(YamlWords::listed(allowed)));
            continue;
        }
        if (refuseRepeats && seen.contains(key)) {
            error(keyPlace, YamlProblem::tr("键重复（第一次在第 %1 行）").arg(seen.value(key)));
            continue;
        }
        // Keeps the 1-based line of the key for the repeat message; with refuseRepeats false a
        // repeated key is visited again.
        seen.insert(key, keyNode.Mark().line + 1);
        visit(key, value);
    }
}

bool YamlWalker::scalar(const YamlPlace &at, const QString &expected, QString &text, bool nullIsEmpty)
{
    if (at.node.IsScalar()) {
        text = QString::fromStdString(at.node.Scalar());
        return true;
    }
    // With nullIsEmpty, a key with no value reads as empty text rather than as an error.
    if (nullIsEmpty && at.node.IsNull()) {
        text.clear();
        return true;
    }
    error(at, expected);
    return false;
}

bool YamlWalker::isRaw(const YamlPlace &at)
{
    // Any map holding a raw key is taken as the raw form; forEachKey then rejects any other key
    // beside it.
    return at.node.IsMap() && at.node[YamlKeys::Raw].IsDefined();
}

bool YamlWalker::fieldValue(const YamlPlace &at, const RawShape &shape, const QString &expected,
                            const NormalReading &normal, QString &value)
{
    if (isRaw(at)) {
        bool ok = false;
        forEachKey(at, {QLatin1String(YamlKeys::Raw)}, [&](const QString &, const YamlPlace &rawValue) {
            // Problems name the field, at the raw value's place.
            const YamlPlace raw{rawValue.node, at.path, rawValue.keyMark};
            QString text;
            const QString rawExpected = shape.isNumber()
                ? YamlProblem::tr("原始值应为 0 到 %1 之间的整数").arg(shape.maxNumber)
                : YamlProblem::tr("原始值应为 %1 位十六进制数字").arg(shape.hexDigits);
            if (!scalar(raw, rawExpected, text))
                return;
            const Read read = readRaw(text, shape);
            if (!read.ok()) {
                error(raw, read.error);
                return;
            }
            // A good raw value is still reported, as a warning, so a caller that counts only
            // errors keeps it while the user is told it went in unchanged.
            warning(raw, YamlProblem::tr("原始值 %1 按原样写入").arg(text));
            value = read.value;
            ok = true;
        });
        // ok stays false when the raw value is not a scalar or fails readRaw, and value is then
        // left untouched.
        return ok;
    }
    QString text;
    if (!scalar(at, expected, text))
        return false;
    const Read read = normal(text);
    if (!read.ok()) {
        error(at, read.error);
        return false;
    }
    // A reader's warning is reported, but the value is still taken.
    if (!read.warning.isEmpty())
        warning(at, read.warning);
    value = read.value;
    return true;
}
