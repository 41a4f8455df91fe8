#pragma once
// The settings kept between runs in "./SYS_CONFIG.ini": reading, applying and writing them.
// Widget-free, so the rules can be tested and fuzzed on their own.

#include "image/interfacelanguage.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The frequency change password before the user sets one.
inline QString defaultPassword()
{
    return QStringLiteral("480317");
}

// The three settings the program remembers, with their defaults before the file is read.
struct AppSettings
{
    Language language = Language::Chinese;       // FollowSystem on the first run
    QString password = defaultPassword();        // frequency change password
    quint16 port = 1;                            // preferred serial port number
};

// Applies one line of a settings file (language, password, port and first-run rules).
void applySettingsLine(const QString &line, AppSettings &settings);

// Applies every line in order; a later line overrides an earlier one.
void applySettingsLines(const QStringList &lines, AppSettings &settings);

// Splits UTF-8 file content into lines (LF or CR LF; a leading byte-order mark is dropped).
QStringList splitSettingsText(const QByteArray &content);

// The five lines of a settings file as written: UTF-8, each ended by CR LF.
QByteArray formatSettings(const AppSettings &settings);

// Reads a settings file and applies its lines; false (settings unchanged) when it cannot be opened.
bool loadSettingsFile(const QString &fileName, AppSettings &settings);

// Replaces a settings file as a whole; when its folder takes no new file, rewrites it in
// place. False, with the system's reason in error, when it cannot be written at all.
bool saveSettingsFile(const QString &fileName, const AppSettings &settings, QString *error = nullptr);
