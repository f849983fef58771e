#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Writing the program's files, and their read-only attribute. Every path may
// be logical ("c:\tarkon\...") or a plain host path; failures throw FileError
// naming the path.
namespace vuziri {

// Replaces the file atomically with the lines, each ended by CR LF. A line that
// Windows-1250 cannot hold stops the write before anything is written; a
// failed write leaves the previous file whole. A read-only file is refused
// ("File access denied"), as the program's home platform does. The bytes go to
// a hidden temporary file beside the target (".name.XXXXXX", which no listing
// takes), flushed to disk and renamed over the target; a link is replaced
// through, at the file it points to.
void writeLines(const QString& path, const QStringList& lines);
// The same for bytes that are already encoded.
void writeBytes(const QString& path, const QByteArray& bytes);

[[nodiscard]] bool fileExists(const QString& path);
void deleteFile(const QString& path);
// Read-only is "no write bits"; clearing it gives the owner's write bit back.
void setReadOnly(const QString& path, bool readOnly);
[[nodiscard]] bool isReadOnly(const QString& path);

} // namespace vuziri
