#pragma once
// The interface language written as the letters the tests' data rows use: c Chinese,
// e English, s the system's (the first run). Letters compare case-folded; any other letter
// stands for Chinese, the language the program falls back to.

#include "image/interfacelanguage.h"

#include <QString>

inline Language languageOf(const QString &letter)
{
    const QString folded = letter.toLower();
    if (folded == QLatin1String("e"))
        return Language::English;
    if (folded == QLatin1String("s"))
        return Language::FollowSystem;
    return Language::Chinese;
}

inline QString languageLetter(Language language)
{
    switch (language) {
    case Language::English: return QStringLiteral("e");
    case Language::FollowSystem: return QStringLiteral("s");
    case Language::Chinese: break;
    }
    return QStringLiteral("c");
}
