#pragma once
// The per-user data folder of an installed program.
//
// The program reads and writes its files relative to the working directory
// ("./RWFdefault.ini", "./SYS_CONFIG.ini", "./english.qm"). Run from its build or
// unpacked folder (the executable lies beside a RWFdefault.ini) it keeps the working
// directory it was started in. Installed (the executable in <prefix>/bin, the data in
// <prefix>/share/kq83) it works in a folder of its own per user, seeded from the
// installed copies, so the settings stay writable and users don't share them.
// Widget-free: it runs before the application object exists.

#include <QString>
#include <QStringList>

// Name of the per-user folder below the user's data location (~/.local/share/kq83).
inline QString dataFolderName() { return QStringLiteral("kq83"); }

// Name of the record of seeded copies kept in the per-user folder.
inline QString seedRecordName() { return QStringLiteral(".kq83-seeded"); }

// The installed program files copied into the per-user folder.
QStringList seededFileNames();

// Content of the first-start settings file: the first run follows the system's language.
QByteArray firstStartSettings();

// The installed data folder for an executable in exeDir: <exeDir>/../share/kq83 when it
// holds RWFdefault.ini. Empty when the executable lies beside its own RWFdefault.ini
// (build tree, unpacked folder) or no installed data exists.
QString installedDataDir(const QString &exeDir);

// Seeds userDir from the installed folder sourceDir. A missing program file is copied; a
// copy the user never changed is refreshed when the installed file changed (an upgrade);
// a file the user changed or put there is never touched. A missing settings file is
// written with the first-start content. False with a one-line reason when the folder
// cannot be created or a missing file cannot be written.
bool seedDataFolder(const QString &sourceDir, const QString &userDir, QString *error = nullptr);

// For an installed executable in exeDir: seeds userDir and makes it the working directory
// (the installed folder itself when userDir cannot be used). Returns the new working
// directory, or an empty string when the program is not installed and nothing changed.
QString enterDataFolder(const QString &exeDir, const QString &userDir);

// Program start: finds the executable (argv0 as a fallback) and the user's data location
// and runs enterDataFolder. Called before the application object exists.
QString enterUserDataFolder(const char *argv0);
