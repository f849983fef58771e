#include "platform/filewriter.h"

#include "platform/filedescriptor.h"
#include "platform/fileerror.h"
#include "platform/textlines.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vuziri {
namespace {

constexpr mode_t writeBits = S_IWUSR | S_IWGRP | S_IWOTH;

// A temporary file younger than this may belong to a replace still going on
// in another run of the program; one older is left over.
constexpr std::time_t leftOverAge = 10 * 60;

std::function<void(ReplaceStep, const QByteArray&)>& replaceObserver()
{
    static std::function<void(ReplaceStep, const QByteArray&)> observer;
    return observer;
}

void observe(ReplaceStep step, const QByteArray& temporary)
{
    if (replaceObserver())
        replaceObserver()(step, temporary);
}

constexpr char temporaryLetters[] =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

QByteArray folderOf(const QByteArray& file)
{
    const qsizetype slash = file.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : file.left(slash);
}

// A name for the temporary file of an atomic replace: hidden, so that no
// listing ("*.htm*") takes it while it is being written.
QByteArray temporaryName(const QByteArray& target)
{
    const qsizetype slash = target.lastIndexOf('/');
    QByteArray name = target.left(slash + 1) + '.' + target.mid(slash + 1) + '.';
    for (int i = 0; i < 6; ++i)
        name +=
            temporaryLetters[QRandomGenerator::global()->bounded(int(sizeof temporaryLetters) - 1)];
    return name;
}

// Removes the temporary files that a replace killed part way left in the
// folder: our own pattern only, ordinary files of this user only, and only
// when they are old enough not to be another run's replace in progress.
void removeLeftOverTemporaries(const QByteArray& folder)
{
    // A folder is looked through at most once in that time by one run: a
    // rebuild writes thousands of pages into the html folder, and what it
    // could find there meanwhile is only younger than that.
    {
        static QMutex mutex;
        static QHash<QByteArray, std::time_t> lookedThrough;
        const QMutexLocker lock(&mutex);
        const std::time_t now = std::time(nullptr);
        const auto last = lookedThrough.constFind(folder);
        if (last != lookedThrough.cend() && now - *last < leftOverAge)
            return;
        lookedThrough.insert(folder, now);
    }
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return; // the replace itself reports what is wrong with the folder
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] != '.' || !isReplaceTemporaryName(QByteArray(entry->d_name)))
            continue;
        if (entry->d_type != DT_REG && entry->d_type != DT_UNKNOWN)
            continue;
        struct stat info {};
        if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
            now - info.st_mtime < leftOverAge)
            continue;
        ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

int writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, std::size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        data += n;
        left -= n;
    }
    return 0;
}

// Gives the temporary file its mode, writes, flushes to disk and closes;
// errno of the first failure, else 0. A read-only replacement loses its
// write bits here, before it is renamed into place: a kill after the rename
// must not leave a writable examination file.
int fillTemporary(FileDescriptor& file, const QByteArray& bytes, const struct stat* existing,
                  Replacement replacement)
{
    mode_t mode = 0;
    if (existing) {
        mode = existing->st_mode & 07777;
    } else {
        struct stat created {};
        if (::fstat(file.get(), &created) != 0)
            return errno;
        mode = created.st_mode & 07777;
    }
    if (replacement == Replacement::ReadOnly)
        mode &= ~writeBits;
    if ((existing || replacement == Replacement::ReadOnly) && ::fchmod(file.get(), mode) != 0)
        return errno;
    if (const int error = writeAll(file.get(), bytes))
        return error;
    if (::fsync(file.get()) != 0)
        return errno;
    return file.close();
}

// Flushes the folder, so that the rename itself reaches the disk.
int flushFolder(const QByteArray& folder)
{
    const FileDescriptor dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0)
        return errno;
    // Some file systems cannot flush a folder; their renames are as safe as
    // they get.
    if (::fsync(dir.get()) != 0 && errno != EINVAL && errno != ENOTSUP)
        return errno;
    return 0;
}

void replaceAtomically(const QByteArray& requested, const QByteArray& bytes,
                       Replacement replacement)
{
    // One look at the target: what it is, where a link leads, its mode.
    QByteArray target = requested;
    struct stat info {};
    bool exists = ::lstat(requested.constData(), &info) == 0;
    if (exists && S_ISLNK(info.st_mode)) {
        if (char* resolved = ::realpath(requested.constData(), nullptr)) {
            target = QByteArray(resolved);
            std::free(resolved);
        }
        exists = ::stat(target.constData(), &info) == 0;
    }
    if (exists && (S_ISDIR(info.st_mode) ||
                   (replacement == Replacement::Writable && !(info.st_mode & S_IWUSR))))
        throw FileError::fromErrno(EACCES);
    const QByteArray folder = folderOf(target);
    removeLeftOverTemporaries(folder);
    QByteArray temporary;
    int fd = -1;
    do {
        temporary = temporaryName(target);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EEXIST);
    if (fd < 0)
        throw FileError::fromErrno(errno);
    FileDescriptor file(fd);
    int error = fillTemporary(file, bytes, exists ? &info : nullptr, replacement);
    if (error == 0)
        observe(ReplaceStep::TemporaryWritten, temporary);
    if (error == 0 && ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        throw FileError::fromErrno(error);
    }
    observe(ReplaceStep::Renamed, temporary);
    if (const int flushError = flushFolder(folder))
        throw FileError::fromErrno(flushError);
    observe(ReplaceStep::FolderFlushed, temporary);
}

} // namespace

bool isReplaceTemporaryName(const QByteArray& name)
{
    constexpr qsizetype suffix = 7; // ".XXXXXX"
    if (name.size() < 1 + 3 + suffix || name.front() != '.' || name.at(1) == '.' ||
        name.at(name.size() - suffix) != '.')
        return false;
    for (qsizetype i = name.size() - suffix + 1; i < name.size(); ++i) {
        const char c = name.at(i);
        const bool letterOrDigit =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit)
            return false;
    }
    // The replaced file's name: "kb01.szo", an extension after a stem.
    const QByteArray replaced = name.mid(1, name.size() - 1 - suffix);
    const qsizetype dot = replaced.lastIndexOf('.');
    return dot > 0 && dot < replaced.size() - 1;
}

void setReplaceObserver(std::function<void(ReplaceStep, const QByteArray&)> observer)
{
    replaceObserver() = std::move(observer);
}

void writeLines(const ResolvedPath& path, const QStringList& lines, Replacement replacement)
{
    writeBytes(path, encodeLines(lines), replacement);
}

void writeBytes(const ResolvedPath& path, const QByteArray& bytes, Replacement replacement)
{
    try {
        replaceAtomically(path.hostBytes(), bytes, replacement);
    } catch (const FileError& error) {
        throw error.naming(path.given());
    }
}

bool fileExists(const ResolvedPath& path)
{
    struct stat info {};
    return ::stat(path.hostBytes().constData(), &info) == 0 && !S_ISDIR(info.st_mode);
}

void deleteFile(const ResolvedPath& path)
{
    struct stat info {};
    if (::stat(path.hostBytes().constData(), &info) != 0)
        throw FileError::fromErrno(ENOENT);
    if (::unlink(path.hostBytes().constData()) != 0)
        throw FileError::fromErrno(errno != 0 ? errno : EACCES);
}

void setReadOnly(const ResolvedPath& path, bool readOnly)
{
    struct stat info {};
    if (::stat(path.hostBytes().constData(), &info) != 0)
        throw FileError::fromErrno(ENOENT);
    const mode_t now = info.st_mode & 07777;
    const mode_t wanted = readOnly ? (now & ~writeBits) : (now | S_IWUSR);
    if (wanted != now && ::chmod(path.hostBytes().constData(), wanted) != 0)
        throw FileError::fromErrno(errno != 0 ? errno : EACCES);
}

bool isReadOnly(const ResolvedPath& path)
{
    struct stat info {};
    return ::stat(path.hostBytes().constData(), &info) == 0 && !(info.st_mode & S_IWUSR);
}

} // namespace vuziri
