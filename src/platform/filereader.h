#pragma once

#include "platform/resolvedpath.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Reading the program's files. A FileError thrown here names the path as it
// was given.
namespace vuziri {

// How a file that cannot be read is reported.
enum class ReadFailure {
    SystemMessage, // "File not found", "File access denied", ...
    CannotOpen,    // "Cannot open file " + the path as given (lists and pages)
};

// Only an ordinary file is read: a folder is refused ("File access denied"),
// anything else (a FIFO, a device) is reported as not an ordinary file, and
// opening it never waits. The lines are Windows-1250 text split by
// splitLines.
[[nodiscard]] QStringList readLines(const ResolvedPath& path,
                                    ReadFailure failure = ReadFailure::SystemMessage);
// The file's bytes as they are; the same rules as readLines.
[[nodiscard]] QByteArray readBytes(const ResolvedPath& path);

// For a path read once: resolves it and reads.
[[nodiscard]] inline QStringList readLines(const QString& path,
                                           ReadFailure failure = ReadFailure::SystemMessage)
{
    return readLines(ResolvedPath(path), failure);
}
[[nodiscard]] inline QByteArray readBytes(const QString& path)
{
    return readBytes(ResolvedPath(path));
}

} // namespace vuziri
