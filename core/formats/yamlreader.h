#pragma once
// Reading the YAML form into a field store with the window's rules: every value in normal
// form is checked as the window checks what is typed or chosen, a raw value is taken as it
// stands. Nothing is changed when the text has an error.

#include "formats/yamlproblem.h"
#include "image/fieldvaluestore.h"

#include <QByteArray>

enum class YamlDocument {
    // The whole image: channels and FM memories the text leaves out are empty; every other
    // field it leaves out keeps the store's value (the template's).
    WholeImage,
    // Changes: only what the text names changes.
    Changes,
};

// Applies the text to the store; the store stays as it was when a problem is an error.
YamlProblems readYaml(const QByteArray &text, FieldValueStore &store, YamlDocument kind);
