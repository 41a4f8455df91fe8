#pragma once
// What the editors of the main window share: the editor-fill flag that silences their
// change handlers while the program fills them, the interface language letter, and the
// frequency change password.

#include <QChar>
#include <QString>

struct EditorState
{
    bool filling = false;                 // editor-fill flag
    QChar language = QLatin1Char('c');    // 'c', 'e', or 's' before start-up ends
    QString password;                     // frequency change password

    // True while the interface is English.
    bool isEnglish() const { return language.toUpper() == QLatin1Char('E'); }
};
