#pragma once
// What the editors of the main window share: the editor-fill flag that silences their
// change handlers while the program fills them, the interface language, and the frequency
// change password.

#include "image/interfacelanguage.h"

#include <QString>

struct EditorState
{
    bool filling = false;                    // editor-fill flag
    Language language = Language::Chinese;   // FollowSystem only before start-up ends
    QString password;                        // frequency change password
};
