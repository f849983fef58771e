#pragma once

#include "platform/resolvedpath.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// Writing the program's files, and their read-only attribute. A FileError
// thrown here names the path as it was given.
namespace vuziri {

enum class Replacement {
    // A read-only file is refused ("File access denied"), as the program's
    // home platform does; the new file keeps the mode of the one it replaces.
    Writable,
    // The examination file: kept read-only, so replacing it is allowed, and
    // the new file is read-only before it takes the old one's place.
    ReadOnly,
};

// Replaces the file atomically with the lines, each ended by CR LF. A line that
// Windows-1250 cannot hold stops the write before anything is written; a
// failed write leaves the previous file whole. The bytes go to a hidden
// temporary file beside the target (".name.XXXXXX", which no listing takes),
// flushed to disk and renamed over the target, and the folder is flushed
// after the rename so that the new name survives a power cut; a link is
// replaced through, at the file it points to. Temporary files of that
// pattern that a killed program left in the folder are removed on the way
// (a folder is looked through once in ten minutes).
void writeLines(const ResolvedPath& path, const QStringList& lines,
                Replacement replacement = Replacement::Writable);
// The same for bytes that are already encoded.
void writeBytes(const ResolvedPath& path, const QByteArray& bytes,
                Replacement replacement = Replacement::Writable);

[[nodiscard]] bool fileExists(const ResolvedPath& path);
void deleteFile(const ResolvedPath& path);
// Read-only is "no write bits"; clearing it gives the owner's write bit back.
void setReadOnly(const ResolvedPath& path, bool readOnly);
[[nodiscard]] bool isReadOnly(const ResolvedPath& path);

// For a path used once: resolves it and goes on as above.
inline void writeLines(const QString& path, const QStringList& lines)
{
    writeLines(ResolvedPath(path), lines);
}
inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    writeBytes(ResolvedPath(path), bytes);
}
[[nodiscard]] inline bool fileExists(const QString& path)
{
    return fileExists(ResolvedPath(path));
}
inline void deleteFile(const QString& path)
{
    deleteFile(ResolvedPath(path));
}
inline void setReadOnly(const QString& path, bool readOnly)
{
    setReadOnly(ResolvedPath(path), readOnly);
}
[[nodiscard]] inline bool isReadOnly(const QString& path)
{
    return isReadOnly(ResolvedPath(path));
}

// A hidden temporary file of a replace, ".name.XXXXXX" with six letters or
// digits, of a name with an extension (every file the program writes has
// one). Only such a file is ever removed as left over.
[[nodiscard]] bool isReplaceTemporaryName(const QByteArray& name);

// The steps of a replace, for tests that look at the files between them
// (what a kill at that moment would leave).
enum class ReplaceStep {
    TemporaryWritten, // flushed and closed, not yet renamed
    Renamed,
    FolderFlushed,
};
// Called with each step and the temporary file's host path; an empty
// function (the default) turns it off.
void setReplaceObserver(std::function<void(ReplaceStep, const QByteArray& temporary)> observer);

} // namespace vuziri
