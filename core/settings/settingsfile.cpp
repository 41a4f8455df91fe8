/*
 * Keeps the program's settings in a small key=value text file. loadSettingsFile opens the file,
 * splitSettingsText turns its bytes into lines, and applySettingsLines passes each line to
 * applySettingsLine. A line changes only the field its key names, so any key the file lacks keeps
 * its default. saveSettingsFile writes the five lines of formatSettings back through the safe-file
 * writer.
 */
#include "settings/settingsfile.h"

#include "formats/safefile.h"

#include <QFile>

namespace {
const QString kLanguageKey = QStringLiteral("Language=");
const QString kPasswordKey = QStringLiteral("Password=");
const QString kPortKey = QStringLiteral("Comp=");
// Matched as a whole line. formatSettings always writes FirstRun=NO, so only a file this code did
// not write can reset the language to FollowSystem.
const QString kFirstRunLine = QStringLiteral("FirstRun=YES");
} // namespace

void applySettingsLine(const QString &line, AppSettings &settings)
{
    // Keys are matched case-sensitively at the very start of the line, without trimming.
    if (line.startsWith(kLanguageKey)) {
        const QString value = line.mid(kLanguageKey.size());
        // Any other spelling, such as "English", leaves the language as it was.
        if (value == QLatin1String("CHINESE") || value == QLatin1String("chinese"))
            settings.language = Language::Chinese;
        else if (value == QLatin1String("ENGLISH") || value == QLatin1String("english"))
            settings.language = Language::English;
    }
    if (line.startsWith(kPasswordKey))
        settings.password = line.mid(kPasswordKey.size());
    if (line.startsWith(kPortKey)) {
        // Not a number gives port 0; the port number keeps the low 16 bits.
        const int value = line.mid(kPortKey.size()).toInt();
        settings.port = static_cast<quint16>(value);
    }
    // Across lines, order decides: Language=ENGLISH followed by FirstRun=YES ends as FollowSystem,
    // while the reverse order ends as English.
    if (line == kFirstRunLine)
        settings.language = Language::FollowSystem;
}

void applySettingsLines(const QStringList &lines, AppSettings &settings)
{
    for (const QString &line : lines)
        applySettingsLine(line, settings);
}

QStringList splitSettingsText(const QByteArray &content)
{
    QString text = QString::fromUtf8(content);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList lines = text.split(QLatin1Char('\n'));
    // The end of the last line is no line of its own.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // For "A\r\nB\r\n" the split gives "A\r", "B\r" and "". The empty end is dropped and each CR
    // chopped, leaving "A" and "B".
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

QByteArray formatSettings(const AppSettings &settings)
{
    // A first run not yet resolved to a language is written as Chinese.
    const QString language = settings.language == Language::English ? QStringLiteral("ENGLISH")
                                                                     : QStringLiteral("CHINESE");
    const QStringList lines = {
        QStringLiteral("[SYS]"),
        kLanguageKey + language,
        kPasswordKey + settings.password,
        kPortKey + QString::number(settings.port),
        QStringLiteral("FirstRun=NO"),
    };
    QByteArray out;
    for (const QString &line : lines)
        out += line.toUtf8() + "\r\n";
    return out;
}

bool loadSettingsFile(const QString &fileName, AppSettings &settings)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    applySettingsLines(splitSettingsText(file.readAll()), settings);
    return true;
}

bool saveSettingsFile(const QString &fileName, const AppSettings &settings, QString *error)
{
    const FileWriteResult result = writeFileSafelyOrInPlace(fileName, formatSettings(settings));
    // The error text is written whenever a pointer is given, replacing whatever the caller held.
    if (error)
        *error = result.error;
    return result.ok;
}
