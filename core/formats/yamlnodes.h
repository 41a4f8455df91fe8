#pragma once
// Walking a parsed YAML document for the reader: each node with the key path that leads to
// it, mappings whose keys are checked (unknown and repeated keys are errors), scalars, and a
// field's value in its normal or its raw form. Every problem is collected with its place.

#include "formats/yamlproblem.h"
#include "formats/yamlvalues.h"

#include <yaml-cpp/yaml.h>

#include <functional>

// A node, the key path that leads to it and where its key stands (a null value has no place
// of its own: its problems are put at the key).
struct YamlPlace
{
    YAML::Node node;
    QString path;
    YAML::Mark keyMark;

    // The place of a value under this mapping's key.
    YamlPlace child(const QString &key, const YAML::Node &keyNode, const YAML::Node &value) const;
};

class YamlWalker
{
public:
    // A value read from a node: the normal form's reading, with the text it was read from.
    using NormalReading = std::function<YamlValues::Read(const QString &text)>;

    void error(const YamlPlace &at, const QString &text);
    void warning(const YamlPlace &at, const QString &text);
    const YamlProblems &problems() const { return m_problems; }
    bool failed() const { return hasErrors(m_problems); }

    // Calls visit for every key of a mapping in file order. A node that is no mapping, a key
    // that is no text, a key `allowed` lacks (when it is not empty) and a repeated key (unless
    // the caller tells repeats apart itself) are errors.
    void forEachKey(const YamlPlace &at, const QStringList &allowed,
                    const std::function<void(const QString &key, const YamlPlace &value)> &visit,
                    bool refuseRepeats = true);
    // The text of a scalar (null reads as an empty text when nullIsEmpty); an error with
    // `expected` for anything else.
    bool scalar(const YamlPlace &at, const QString &expected, QString &text, bool nullIsEmpty = false);
    // True when the node is a mapping holding the key raw.
    static bool isRaw(const YamlPlace &at);
    // A stored field's value: the raw form {raw: ...} (written as it stands, with a warning),
    // or a scalar in normal form read by `normal`. False after an error.
    bool fieldValue(const YamlPlace &at, const YamlValues::RawShape &shape, const QString &expected,
                    const NormalReading &normal, QString &value);

private:
    void add(const YamlPlace &at, const QString &text, bool warning);

    YamlProblems m_problems;
};

// The mark of a node for a problem: its own, or its key's when it has none.
YAML::Mark markOf(const YamlPlace &at);
