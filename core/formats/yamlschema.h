#pragma once
// The JSON Schema of the YAML form (draft-07): every section, key, range, pattern and word, so
// editors that know YAML schemas check and complete a file as it is typed. Made from the same
// tables as the writer and the reader; docs/kq83.schema.json is its output.

#include <QByteArray>

QByteArray yamlSchemaJson();
