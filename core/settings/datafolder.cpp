#include "settings/datafolder.h"

#include "formats/safefile.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStandardPaths>

namespace {

const char kDefaultImage[] = "RWFdefault.ini";
const char kSettings[] = "SYS_CONFIG.ini";

// Installed files are a few kilobytes; anything far larger is not ours to copy.
const qint64 kMaxFileSize = 16 * 1024 * 1024;

// Reads a whole file; false when it cannot be read or is too large.
bool readWhole(const QString &fileName, QByteArray &content)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize)
        return false;
    content = file.readAll();
    return file.error() == QFileDevice::NoError;
}

// Replaces a file as a whole, so a failed write never leaves half a file behind.
bool writeWhole(const QString &fileName, const QByteArray &content)
{
    return writeFileSafely(fileName, content).ok;
}

QByteArray digest(const QByteArray &content)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex();
}

// The record of seeded copies: file name to the digest of the copy last seeded.
QMap<QString, QByteArray> readSeedRecord(const QString &fileName)
{
    QMap<QString, QByteArray> record;
    QByteArray content;
    if (!readWhole(fileName, content))
        return record;
    for (const QByteArray &line : content.split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() == 2)
            record.insert(QString::fromUtf8(parts.at(0)), parts.at(1));
    }
    return record;
}

bool writeSeedRecord(const QString &fileName, const QMap<QString, QByteArray> &record)
{
    QByteArray content;
    for (auto it = record.cbegin(); it != record.cend(); ++it)
        content += it.key().toUtf8() + ' ' + it.value() + '\n';
    return writeWhole(fileName, content);
}

// The folder of the running executable, without symbolic links.
QString executableDir(const char *argv0)
{
    // Linux names the running executable exactly; argv[0] may be a bare name or a link.
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (!self.isEmpty())
        return QFileInfo(self).absolutePath();
    if (!argv0 || !*argv0)
        return QString();
    QString path = QFile::decodeName(argv0);
    if (!path.contains(QLatin1Char('/')))
        path = QStandardPaths::findExecutable(path);
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QString() : QFileInfo(canonical).absolutePath();
}

} // namespace

QStringList seededFileNames()
{
    return {QString::fromLatin1(kDefaultImage), QStringLiteral("english.qm")};
}

QByteArray firstStartSettings()
{
    return QByteArrayLiteral("[SYS]\r\nFirstRun=YES\r\n");
}

QString installedDataDir(const QString &exeDir)
{
    if (exeDir.isEmpty())
        return QString();
    // Beside its own default image the program runs as it was built or unpacked.
    if (QFileInfo::exists(QDir(exeDir).filePath(QString::fromLatin1(kDefaultImage))))
        return QString();
    const QString shared = QDir::cleanPath(exeDir + QStringLiteral("/../share/") + dataFolderName());
    if (!QFileInfo(QDir(shared).filePath(QString::fromLatin1(kDefaultImage))).isFile())
        return QString();
    return shared;
}

bool seedDataFolder(const QString &sourceDir, const QString &userDir, QString *error)
{
    QString failure;
    auto fail = [&failure](const QString &reason) {
        if (failure.isEmpty())
            failure = reason;
    };

    // Step 1: the folder itself.
    if (userDir.isEmpty() || !QDir().mkpath(userDir)) {
        if (error)
            *error = QStringLiteral("cannot create the data folder %1").arg(userDir);
        return false;
    }
    const QDir user(userDir);
    const QDir source(sourceDir);

    // Step 2: the program files, copied when missing, refreshed when untouched since seeding.
    const QString recordFile = user.filePath(seedRecordName());
    QMap<QString, QByteArray> record = readSeedRecord(recordFile);
    const QMap<QString, QByteArray> recordBefore = record;
    for (const QString &name : seededFileNames()) {
        QByteArray installed;
        if (!readWhole(source.filePath(name), installed))
            continue; // not shipped (a translation is optional): nothing to seed
        const QByteArray installedDigest = digest(installed);
        const QString target = user.filePath(name);
        const QFileInfo targetInfo(target);

        if (!targetInfo.exists() && !targetInfo.isSymLink()) {
            if (writeWhole(target, installed))
                record.insert(name, installedDigest);
            else
                fail(QStringLiteral("cannot write %1").arg(target));
            continue;
        }
        QByteArray current;
        if (!targetInfo.isFile() || !readWhole(target, current))
            continue; // something of the user's own: leave it
        const QByteArray currentDigest = digest(current);
        if (currentDigest == installedDigest) {
            record.insert(name, installedDigest);
        } else if (record.value(name) == currentDigest) {
            // The copy is still the one seeded earlier: the installed file changed.
            if (writeWhole(target, installed))
                record.insert(name, installedDigest);
            else
                fail(QStringLiteral("cannot write %1").arg(target));
        }
        // Otherwise the user changed the file or put it there: it stays as it is.
    }
    if (record != recordBefore && !writeSeedRecord(recordFile, record))
        fail(QStringLiteral("cannot write %1").arg(recordFile));

    // Step 3: a first-start settings file, only when the user has none.
    const QString settings = user.filePath(QString::fromLatin1(kSettings));
    const QFileInfo settingsInfo(settings);
    if (!settingsInfo.exists() && !settingsInfo.isSymLink() && !writeWhole(settings, firstStartSettings()))
        fail(QStringLiteral("cannot write %1").arg(settings));

    if (error)
        *error = failure;
    return failure.isEmpty();
}

QString enterDataFolder(const QString &exeDir, const QString &userDir)
{
    const QString installed = installedDataDir(exeDir);
    if (installed.isEmpty())
        return QString();

    QString reason;
    if (!seedDataFolder(installed, userDir, &reason))
        qWarning().noquote() << "kq83: per-user data folder:" << reason;

    // The per-user folder serves once it holds the default image; else the installed
    // folder does, read-only: the program starts, only its settings are not kept.
    QString target = installed;
    if (!userDir.isEmpty() && QFileInfo(QDir(userDir).filePath(QString::fromLatin1(kDefaultImage))).isFile())
        target = userDir;
    if (!QDir::setCurrent(target)) {
        qWarning().noquote() << "kq83: cannot enter" << target;
        return QString();
    }
    return QDir::currentPath();
}

QString enterUserDataFolder(const char *argv0)
{
    const QString exeDir = executableDir(argv0);
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString userDir = base.isEmpty() ? QString() : QDir(base).filePath(dataFolderName());
    return enterDataFolder(exeDir, userDir);
}
