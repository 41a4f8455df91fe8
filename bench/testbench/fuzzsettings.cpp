#include "testbench/fuzzdrivers.h"
#include "testbench/fuzzsupport.h"

#include "settings/language.h"
#include "settings/settingsfile.h"

#include <QLocale>

void fuzzSettingsFile(const uint8_t *data, size_t size)
{
    // 1. Read the bytes the way the program reads "./SYS_CONFIG.ini" at start.
    const QString fileName = writeScratchFile("SYS_CONFIG.ini", data, size);
    AppSettings settings;
    KQ83_FUZZ_CHECK(loadSettingsFile(fileName, settings), "an existing settings file cannot be read");
    const Language language = resolveStartLanguage(settings.language, QLocale::c());
    KQ83_FUZZ_CHECK(language == Language::Chinese || language == Language::English, "no language chosen");

    // 2. What the program writes at the end reads back as the same settings; the first-run
    //    letter is written as the language it resolved to.
    const QByteArray written = formatSettings(settings);
    AppSettings reread;
    applySettingsLines(splitSettingsText(written), reread);
    KQ83_FUZZ_CHECK(reread.password == settings.password, "the password changed on a round trip");
    KQ83_FUZZ_CHECK(reread.port == settings.port, "the port changed on a round trip");
    const Language writtenAs = settings.language == Language::English ? Language::English : Language::Chinese;
    KQ83_FUZZ_CHECK(reread.language == writtenAs, "the language changed on a round trip");
    KQ83_FUZZ_CHECK(formatSettings(reread) == written, "a second write differs from the first");
}
