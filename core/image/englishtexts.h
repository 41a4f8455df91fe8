#pragma once
// The English translation compiled into the core library (data/english.ts made into
// english.qm), for the programs that need no file beside them and for output that is
// English whatever the interface language (JSON).

#include <QString>

class QTranslator;

// The compiled-in English translation; kq83-cli installs it at start.
QTranslator &englishTexts();

// A source text in English, whether or not a translation is installed.
QString inEnglish(const char *context, const char *source);
