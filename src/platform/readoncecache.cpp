/*
 * Keeps the lines of installed files and host folder listings behind one mutex in the private Kept
 * struct. readLines sends paths outside the installation straight to vuziri::readLines; installed
 * ones are keyed by lower-case path and failure mode, and each result or FileError is stored and
 * handed out again. The lock is released during a read, so two threads missing the same key may
 * both read it, and the later insert replaces the earlier.
 */
#include "platform/readoncecache.h"

#include "platform/fileerror.h"
#include "platform/folderlisting.h"
#include "platform/installation.h"
#include "platform/resolvedpath.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace vuziri {
namespace {

// Installed files are read many times over; the archive's examinations once.
bool isInstalledFile(const QString& path)
{
    // Both prefixes are logical, compared without case; a host path never matches and is not
    // cached.
    return path.startsWith(InstallRoot(), Qt::CaseInsensitive) &&
           !path.startsWith(ArchiveFolder(), Qt::CaseInsensitive);
}

} // namespace

struct ReadOnceCache::Kept {
    QMutex mutex;
    QHash<QString, QStringList> lines;
    QHash<QString, FileError> failures;
    QHash<QString, QStringList> folders;
};

ReadOnceCache::ReadOnceCache() : m_kept(std::make_unique<Kept>()) {}

ReadOnceCache::~ReadOnceCache() = default;

QStringList ReadOnceCache::readLines(const QString& path, ReadFailure failure) const
{
    if (!isInstalledFile(path))
        return vuziri::readLines(ResolvedPath(path, this), failure);
    Kept& kept = *m_kept;
    // The failure mode is appended as one digit, so one file read with two modes is kept under two
    // keys.
    const QString key = path.toLower() + QLatin1Char(char('0' + int(failure)));
    {
        const QMutexLocker lock(&kept.mutex);
        if (const auto found = kept.lines.constFind(key); found != kept.lines.cend())
            return *found;
        if (const auto failed = kept.failures.constFind(key); failed != kept.failures.cend())
            throw *failed;
    }
    try {
        QStringList lines = vuziri::readLines(ResolvedPath(path, this), failure);
        const QMutexLocker lock(&kept.mutex);
        kept.lines.insert(key, lines);
        return lines;
    } catch (const FileError& error) {
        const QMutexLocker lock(&kept.mutex);
        kept.failures.insert(key, error);
        // The stored error is thrown again, unchanged, for each later read of this key.
        throw;
    }
}

// Keys are host folders with exact case; an empty listing from an unreadable folder is kept as
// well.
QStringList ReadOnceCache::folderEntries(const QString& hostFolder) const
{
    Kept& kept = *m_kept;
    {
        const QMutexLocker lock(&kept.mutex);
        if (const auto found = kept.folders.constFind(hostFolder); found != kept.folders.cend())
            return *found;
    }
    QStringList entries = vuziri::folderEntries(hostFolder);
    const QMutexLocker lock(&kept.mutex);
    kept.folders.insert(hostFolder, entries);
    return entries;
}

} // namespace vuziri
