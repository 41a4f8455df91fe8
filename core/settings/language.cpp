/*
 * Picks the start language and manages the one English translator that an EnglishTranslation owns.
 * FollowSystem becomes Chinese only for a Chinese locale of China or Taiwan, and English
 * otherwise. install always removes the previous translator first, and the destructor takes the
 * translator out of the application before destroying it.
 */
#include "settings/language.h"

#include <QCoreApplication>
#include <QTranslator>

bool isChineseSystemLocale(const QLocale &locale)
{
    return locale.language() == QLocale::Chinese
        && (locale.country() == QLocale::China || locale.country() == QLocale::Taiwan);
}

Language resolveStartLanguage(Language chosen, const QLocale &systemLocale)
{
    if (chosen == Language::FollowSystem)
        return isChineseSystemLocale(systemLocale) ? Language::Chinese : Language::English;
    return chosen;
}

EnglishTranslation::EnglishTranslation() = default;

EnglishTranslation::~EnglishTranslation()
{
    remove();
}

bool EnglishTranslation::install(const QString &qmFile)
{
    remove();
    auto translator = std::make_unique<QTranslator>();
    // remove has already run, so a failed load leaves no translator installed.
    if (!translator->load(qmFile))
        return false;
    QCoreApplication::installTranslator(translator.get());
    m_translator = std::move(translator);
    return true;
}

void EnglishTranslation::remove()
{
    if (!m_translator)
        return;
    QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
}
