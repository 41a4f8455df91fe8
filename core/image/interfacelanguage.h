#pragma once
// The interface language as one type, and the language the installed translation speaks.

enum class Language {
    Chinese,      // the source texts
    English,      // the texts of data/english.ts
    FollowSystem, // the first run: the system's language decides, once, at start
};

// English while a translation into English is installed in the application, else Chinese.
// The texts that follow the installed translation (the printed report, the comparison)
// pick their few untranslated words (the table header cells) by it.
Language translatedLanguage();
