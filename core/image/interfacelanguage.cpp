#include "image/interfacelanguage.h"

#include <QCoreApplication>

Language translatedLanguage()
{
    // The English translation says "English" for the name of its own language.
    const char *source = QT_TRANSLATE_NOOP("InterfaceLanguage", "中文");
    const bool untranslated = QCoreApplication::translate("InterfaceLanguage", source) == QString::fromUtf8(source);
    return untranslated ? Language::Chinese : Language::English;
}
