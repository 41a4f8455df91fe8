#pragma once
// The English translation (english.qm beside the programs), installed while an object of
// this class lives: what the window shows in English.

#include <QCoreApplication>
#include <QTranslator>

class EnglishTexts
{
public:
    EnglishTexts()
    {
        m_installed = m_translator.load(QStringLiteral(KQ83_BIN_DIR "/english.qm"))
                      && QCoreApplication::installTranslator(&m_translator);
    }
    ~EnglishTexts() { QCoreApplication::removeTranslator(&m_translator); }
    EnglishTexts(const EnglishTexts &) = delete;
    EnglishTexts &operator=(const EnglishTexts &) = delete;

    // False when english.qm is missing (build the kq83_translations target).
    bool installed() const { return m_installed; }

private:
    QTranslator m_translator;
    bool m_installed = false;
};
