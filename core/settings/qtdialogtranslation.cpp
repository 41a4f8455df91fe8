/*
 * Keeps at most one Qt catalogue in the application, held in a function-local static that lives
 * across calls. setQtDialogsLanguage always removes the current catalogue first, so repeated calls
 * never stack catalogues. English stops there, while Chinese loads qtbase_zh_CN from the given
 * folder.
 */
#include "settings/qtdialogtranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {
// One catalogue for the whole program, installed in the application while Chinese is on.
std::unique_ptr<QTranslator> &installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

void removeInstalled()
{
    if (!installed())
        return;
    QCoreApplication::removeTranslator(installed().get());
    installed().reset();
}
} // namespace

QString qtTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool setQtDialogsLanguage(Language language, const QString &folder)
{
    removeInstalled();
    if (language == Language::English)
        return true;
    auto translator = std::make_unique<QTranslator>();
    // On failure, the earlier catalogue is already gone, so Qt's texts fall back to English.
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), folder))
        return false;
    QCoreApplication::installTranslator(translator.get());
    installed() = std::move(translator);
    return true;
}

bool qtDialogsChinese()
{
    // This reports only whether a catalogue is held, which is true only after a successful Chinese
    // load.
    return installed() != nullptr;
}
