#pragma once
// Interface language: the first-run rule and the English translator.

#include "image/interfacelanguage.h"

#include <QLocale>
#include <QString>
#include <memory>

class QTranslator;

// True for a system locale of Chinese as used in China or in Taiwan.
bool isChineseSystemLocale(const QLocale &locale);

// The language to start in: Chinese or English as chosen; FollowSystem follows the given
// system locale.
Language resolveStartLanguage(Language chosen, const QLocale &systemLocale);

// Keeps the English translator installed in the application while English is the language.
class EnglishTranslation
{
public:
    EnglishTranslation();
    ~EnglishTranslation();
    EnglishTranslation(const EnglishTranslation &) = delete;
    EnglishTranslation &operator=(const EnglishTranslation &) = delete;

    // Loads a compiled translation file and installs it; false when the file cannot be loaded.
    bool install(const QString &qmFile);
    // Removes and destroys the installed translator, if any.
    void remove();
    // True while a translator is installed.
    bool isInstalled() const { return m_translator != nullptr; }

private:
    std::unique_ptr<QTranslator> m_translator;
};
