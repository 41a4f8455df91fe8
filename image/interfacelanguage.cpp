#include "image/interfacelanguage.h"

#include <QCoreApplication>

Language translatedLanguage()
{
    // The English translation says "English" for the name of its own language.
    const char *source = QT_TRANSLATE_NOOP("InterfaceLanguage", "中文");
    return QCoreApplication::translate("InterfaceLanguage", source) == QString::fromUtf8(source) ? Language::Chinese
                                                                                                  : Language::English;
}
