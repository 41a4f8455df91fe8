#pragma once
// Qt's own texts (file dialogs, the standard buttons OK, Cancel, Yes, No, ...) in Chinese
// while the interface is Chinese. They come from Qt's translation catalogue
// "qtbase_zh_CN.qm" (Debian package qt6-translations-l10n); without it they stay English.

#include "image/interfacelanguage.h"

#include <QString>

// The folder searched for Qt's catalogues: Qt's own translations folder.
QString qtTranslationsFolder();

// Installs Qt's Chinese catalogue for Chinese or removes it for English. Installing twice
// keeps one catalogue. False when Chinese was asked for and no catalogue could be loaded,
// in which case Qt's texts stay English.
bool setQtDialogsLanguage(Language language, const QString &folder = qtTranslationsFolder());

// True while Qt's Chinese catalogue is installed.
bool qtDialogsChinese();
