#include "platform/filewriter.h"

#include "platform/fileerror.h"
#include "platform/filenamebytes.h"
#include "platform/logicalpath.h"
#include "platform/textlines.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdlib>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vuziri {
namespace {

FileError lastSystemError(int fallback)
{
    return FileError::fromErrno(errno != 0 ? errno : fallback);
}

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    [[nodiscard]] int get() const { return m_fd; }
    // Closes now and returns errno of a failed close, else 0.
    int close()
    {
        const int fd = std::exchange(m_fd, -1);
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

// A name for the temporary file of an atomic replace: hidden, so that no
// listing ("*.htm*") takes it while it is being written.
QByteArray temporaryName(const QByteArray& target)
{
    const qsizetype slash = target.lastIndexOf('/');
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name = target.left(slash + 1) + '.' + target.mid(slash + 1) + '.';
    for (int i = 0; i < 6; ++i)
        name += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
    return name;
}

// The file that a replace writes: through a link to where it points.
QByteArray replacedFile(const QByteArray& target)
{
    struct stat info {};
    if (::lstat(target.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
        return target;
    char* resolved = ::realpath(target.constData(), nullptr);
    if (!resolved)
        return target;
    QByteArray file(resolved);
    std::free(resolved);
    return file;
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

// Writes, flushes to disk and closes; errno of the first failure, else 0.
int fillTemporary(Descriptor& file, const QByteArray& bytes, const QByteArray& target)
{
    struct stat existing {};
    if (::stat(target.constData(), &existing) == 0 &&
        ::fchmod(file.get(), existing.st_mode & 07777) != 0)
        return errno;
    if (const int error = writeAll(file.get(), bytes))
        return error;
    if (::fsync(file.get()) != 0)
        return errno;
    return file.close();
}

void replaceAtomically(const QByteArray& requested, const QByteArray& bytes)
{
    const QByteArray target = replacedFile(requested);
    QByteArray temporary;
    int fd = -1;
    do {
        temporary = temporaryName(target);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EEXIST);
    if (fd < 0)
        throw FileError::fromErrno(errno);
    Descriptor file(fd);
    int error = fillTemporary(file, bytes, target);
    if (error == 0 && ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        throw FileError::fromErrno(error);
    }
}
} // namespace

void writeLines(const QString& path, const QStringList& lines)
{
    writeBytes(path, encodeLines(lines));
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    const QString host = hostPath(path);
    const QFileInfo info(host);
    if (info.exists() && (info.isDir() || !(info.permissions() & QFile::WriteOwner)))
        throw FileError::fromErrno(EACCES).naming(path);
    try {
        replaceAtomically(encodeFileName(host), bytes);
    } catch (const FileError& error) {
        throw error.naming(path);
    }
}

bool fileExists(const QString& path)
{
    const QFileInfo info(hostPath(path));
    return info.exists() && !info.isDir();
}

void deleteFile(const QString& path)
{
    const QString host = hostPath(path);
    errno = 0;
    if (!QFile::exists(host))
        throw FileError::fromErrno(ENOENT);
    if (!QFile::remove(host))
        throw lastSystemError(EACCES);
}

void setReadOnly(const QString& path, bool readOnly)
{
    const QString host = hostPath(path);
    QFile file(host);
    if (!file.exists())
        throw FileError::fromErrno(ENOENT);
    constexpr QFile::Permissions writeBits =
        QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
    const QFile::Permissions now = file.permissions();
    const QFile::Permissions wanted =
        readOnly ? (now & ~writeBits) : (now | QFile::WriteOwner | QFile::WriteUser);
    errno = 0;
    if (wanted != now && !file.setPermissions(wanted))
        throw lastSystemError(EACCES);
}

bool isReadOnly(const QString& path)
{
    const QFileInfo info(hostPath(path));
    return info.exists() && !(info.permissions() & QFile::WriteOwner);
}

} // namespace vuziri
