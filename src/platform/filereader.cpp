/*
 * Reads a whole file after making sure it is an ordinary file. readAllBytes opens without
 * blocking, checks the type with fstat and reads in 16 KiB chunks. readLines decodes the bytes as
 * Windows-1250 and splits them into lines. readFailure chooses between the cannot-open text and
 * the errno text, and attaches the path as it was given.
 */
#include "platform/filereader.h"

#include "platform/filedescriptor.h"
#include "platform/fileerror.h"
#include "platform/textlines.h"
#include "platform/windows1250.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vuziri {
namespace {

FileError readFailure(const QString& path, ReadFailure failure, int error)
{
    if (failure == ReadFailure::CannotOpen)
        return FileError::cannotOpen(path).naming(path);
    return FileError::fromErrno(error).naming(path);
}

// Opened without blocking, so that a FIFO cannot hold the program up; what
// is not an ordinary file is refused before anything is read from it.
QByteArray readAllBytes(const ResolvedPath& path, ReadFailure failure)
{
    // Reset so that a failed open which leaves errno at 0 still reports ENOENT ("File not found").
    errno = 0;
    const FileDescriptor file(
        ::open(path.hostBytes().constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        throw readFailure(path.given(), failure, errno != 0 ? errno : ENOENT);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        throw readFailure(path.given(), failure, errno);
    // A folder gives EACCES, which is "File access denied", or the cannot-open text.
    if (S_ISDIR(info.st_mode))
        throw readFailure(path.given(), failure, EACCES);
    if (!S_ISREG(info.st_mode)) {
        // In CannotOpen mode a FIFO or device gets the same cannot-open message as a missing file.
        if (failure == ReadFailure::CannotOpen)
            throw readFailure(path.given(), failure, ENOENT);
        throw FileError::notOrdinaryFile(path.given()).naming(path.given());
    }
    QByteArray bytes;
    // st_size is only a hint: a file that grows is still read until read returns 0.
    bytes.reserve(qsizetype(info.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        // An interrupted read is retried rather than reported.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw readFailure(path.given(), failure, errno);
        if (n == 0)
            return bytes;
        bytes.append(buffer, qsizetype(n));
    }
}

} // namespace

QByteArray readBytes(const ResolvedPath& path)
{
    return readAllBytes(path, ReadFailure::SystemMessage);
}

QStringList readLines(const ResolvedPath& path, ReadFailure failure)
{
    return splitLines(decodeWindows1250(readAllBytes(path, failure)));
}

} // namespace vuziri
