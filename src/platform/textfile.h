#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Text files of the program: Windows-1250, CR LF. Every path may be logical
// ("c:\tarkon\...") or a plain host path; failures throw FileError.
namespace vuziri {

// How a file that cannot be read is reported.
enum class ReadFailure {
    SystemMessage, // "File not found", "File access denied", ...
    CannotOpen,    // "Cannot open file " + the path as given (lists and pages)
};

[[nodiscard]] QString decodeWindows1250(const QByteArray& bytes);
// Throws EncodingError naming the first character the code page cannot hold.
[[nodiscard]] QByteArray encodeWindows1250(const QString& text);
[[nodiscard]] bool fitsWindows1250(const QString& text);
[[nodiscard]] bool fitsWindows1250(QChar c);
// The first character of text that Windows-1250 cannot hold, or a null QChar.
[[nodiscard]] QChar firstUnencodable(const QString& text);

// The lines of a text: CR LF, LF or a lone CR end a line; a last line without
// a line end counts, an empty text has no lines.
[[nodiscard]] QStringList splitLines(const QString& text);

[[nodiscard]] QStringList readLines(const QString& path,
                                    ReadFailure failure = ReadFailure::SystemMessage);
// Replaces the file atomically with the lines, each ended by CR LF. A line that
// Windows-1250 cannot hold stops the write before anything is written; a
// failed write leaves the previous file whole. A read-only file is refused
// ("File access denied"), as the program's home platform does.
void writeLines(const QString& path, const QStringList& lines);
// The same for bytes that are already encoded.
void writeBytes(const QString& path, const QByteArray& bytes);

[[nodiscard]] bool fileExists(const QString& path);
void deleteFile(const QString& path);
// Read-only is "no write bits"; clearing it gives the owner's write bit back.
void setReadOnly(const QString& path, bool readOnly);
[[nodiscard]] bool isReadOnly(const QString& path);

// The ordinary files of folder matching mask ("*.htm*", "*.szo"), without
// folders and hidden files, sorted by name without regard to case.
[[nodiscard]] QStringList listFolder(const QString& folder, const QString& mask);

} // namespace vuziri
