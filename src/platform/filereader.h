#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Reading the program's files. Every path may be logical ("c:\tarkon\...")
// or a plain host path; failures throw FileError naming the path.
namespace vuziri {

// How a file that cannot be read is reported.
enum class ReadFailure {
    SystemMessage, // "File not found", "File access denied", ...
    CannotOpen,    // "Cannot open file " + the path as given (lists and pages)
};

// Only an ordinary file is read: a folder is refused ("File access denied"),
// anything else (a FIFO, a device) counts as missing, so that no read waits.
// The lines are Windows-1250 text split by splitLines.
[[nodiscard]] QStringList readLines(const QString& path,
                                    ReadFailure failure = ReadFailure::SystemMessage);
// The file's bytes as they are; the same rules as readLines.
[[nodiscard]] QByteArray readBytes(const QString& path);

} // namespace vuziri
