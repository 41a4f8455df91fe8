#include "settings/recoveryfiles.h"

#include "formats/imagefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>

namespace {
const QString kPrefix = QStringLiteral(".kq83-recovery-");
const QString kSuffix = QStringLiteral(".ini");
const QString kLockSuffix = QStringLiteral(".lock");
const QString kDamagedSuffix = QStringLiteral(".damaged");
// Serials tried per process id; a program needs one name, tests a few windows at once.
constexpr int kMaxSerial = 1000;

QString withSuffix(const QString &fileName, const QString &suffix)
{
    return fileName.left(fileName.size() - kSuffix.size()) + suffix;
}

// A lock on the recovery file's lock file, taken at once or not at all. Only a running
// program makes a lock current: one whose process is gone counts as released however
// young it is, and one whose process runs is never taken over however old it is.
std::unique_ptr<QLockFile> tryLock(const QString &recoveryFile)
{
    auto lock = std::make_unique<QLockFile>(withSuffix(recoveryFile, kLockSuffix));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}
} // namespace

QString recoveryFileName(const QString &folder, qint64 pid, int serial)
{
    return QDir(folder).filePath(kPrefix + QString::number(pid) + QLatin1Char('-') + QString::number(serial) + kSuffix);
}

bool isWholeImage(const ImageList &lines, const ImageList &templateLines)
{
    ImageList blocks;
    for (const QString &line : templateLines) {
        if (isWellFormedImageLine(line))
            blocks << line.left(8);
    }
    if (blocks.isEmpty() || lines.size() != blocks.size())
        return false;
    for (int i = 0; i < lines.size(); ++i) {
        if (!isWellFormedImageLine(lines.at(i)) || lines.at(i).left(8) != blocks.at(i))
            return false;
    }
    return true;
}

// ---- This program's file ----

OwnRecoveryFile::OwnRecoveryFile(const QString &folder)
    : m_folder(QDir(folder).absolutePath())
{
}

OwnRecoveryFile::~OwnRecoveryFile()
{
    remove();
}

bool OwnRecoveryFile::claim(QString *error)
{
    // The first serial of this process whose lock is free and that holds no file: a file
    // there was left by an earlier program with the same process id and waits to be offered.
    if (!QFileInfo(m_folder).isWritable()) {
        *error = QStringLiteral("The folder %1 cannot be written.").arg(QDir::toNativeSeparators(m_folder));
        return false;
    }
    const qint64 pid = QCoreApplication::applicationPid();
    for (int serial = 1; serial <= kMaxSerial; ++serial) {
        const QString name = recoveryFileName(m_folder, pid, serial);
        std::unique_ptr<QLockFile> lock = tryLock(name);
        if (!lock || QFileInfo::exists(name))
            continue;
        m_fileName = name;
        m_lock = std::move(lock);
        return true;
    }
    *error = QStringLiteral("No recovery file name is free in %1.").arg(QDir::toNativeSeparators(m_folder));
    return false;
}

FileWriteResult OwnRecoveryFile::write(const ImageList &lines)
{
    FileWriteResult result;
    if (!m_lock && !claim(&result.error))
        return result;
    return writeImageFile(m_fileName, lines);
}

void OwnRecoveryFile::remove()
{
    if (!m_lock)
        return;
    // The file goes before its lock: a file without a held lock is an orphan.
    QFile::remove(m_fileName);
    m_lock.reset();
    m_fileName.clear();
}

// ---- Files left by other programs ----

OrphanedRecoveryFile::OrphanedRecoveryFile(const QString &fileName, std::unique_ptr<QLockFile> lock)
    : m_fileName(fileName)
    , m_lock(std::move(lock))
{
}

OrphanedRecoveryFile::~OrphanedRecoveryFile() = default;

std::vector<std::unique_ptr<OrphanedRecoveryFile>> OrphanedRecoveryFile::find(const QString &folder)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(kPrefix) + QStringLiteral("\\d+-\\d+") + QRegularExpression::escape(kSuffix)));
    QDir dir(folder);
    const QFileInfoList candidates = dir.entryInfoList({kPrefix + QLatin1Char('*') + kSuffix},
                                                       QDir::Files | QDir::Hidden, QDir::Time);
    std::vector<std::unique_ptr<OrphanedRecoveryFile>> found;
    for (const QFileInfo &info : candidates) {
        if (!pattern.match(info.fileName()).hasMatch())
            continue;
        std::unique_ptr<QLockFile> lock = tryLock(info.absoluteFilePath());
        // The lock was taken after the file was seen: the file's owner may have removed
        // it meanwhile, in which case there is nothing to offer.
        if (lock && QFileInfo::exists(info.absoluteFilePath()))
            found.push_back(std::unique_ptr<OrphanedRecoveryFile>(
                new OrphanedRecoveryFile(info.absoluteFilePath(), std::move(lock))));
    }
    return found;
}

bool OrphanedRecoveryFile::read(const ImageList &templateLines, ImageList &lines) const
{
    lines.clear();
    ImageList read;
    if (!readImageSection(m_fileName, read) || !isWholeImage(read, templateLines))
        return false;
    lines = read;
    return true;
}

bool OrphanedRecoveryFile::remove()
{
    return QFile::remove(m_fileName);
}

QString OrphanedRecoveryFile::setAside()
{
    const QString aside = withSuffix(m_fileName, kDamagedSuffix);
    QFile::remove(aside);
    return QFile::rename(m_fileName, aside) ? aside : QString();
}
