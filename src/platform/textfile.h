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
// The lines as a file holds them: Windows-1250, each ended by CR LF. Throws
// EncodingError like encodeWindows1250.
[[nodiscard]] QByteArray encodeLines(const QStringList& lines);
[[nodiscard]] bool fitsWindows1250(const QString& text);
[[nodiscard]] bool fitsWindows1250(QChar c);
// The first character of text that Windows-1250 cannot hold, or a null QChar.
[[nodiscard]] QChar firstUnencodable(const QString& text);

// The lines of a text: CR LF, LF or a lone CR end a line; a last line without
// a line end counts, an empty text has no lines.
[[nodiscard]] QStringList splitLines(const QString& text);

// File names as a folder holds them: bytes, mostly UTF-8. A byte that is not
// part of valid UTF-8 (a name copied from a Windows-1250 machine) is kept as
// U+DC80..U+DCFF, so that the name opens, links and lists again as it is.
[[nodiscard]] QString decodeFileName(const QByteArray& bytes);
[[nodiscard]] QByteArray encodeFileName(const QString& name);

// Only an ordinary file is read: a folder is refused ("File access denied"),
// anything else (a FIFO, a device) counts as missing, so that no read waits.
// A FileError thrown here names the path.
[[nodiscard]] QStringList readLines(const QString& path,
                                    ReadFailure failure = ReadFailure::SystemMessage);
// The file's bytes as they are; the same rules as readLines.
[[nodiscard]] QByteArray readBytes(const QString& path);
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

// The ordinary files of folder matching mask ("*.htm*", "*.szo"), without
// folders and hidden files, sorted by name without regard to case.
[[nodiscard]] QStringList listFolder(const QString& folder, const QString& mask);

// While one lives, each installed file that readLines reads (not the
// examinations of the archive) and each folder listed to resolve a logical
// path are read once and shared by every thread: building thousands of
// protocols reads the same literature pages and folders for each. Files that
// change meanwhile are not seen again, so only a command that writes none of
// what it reads may use it.
class ReadOnce {
public:
    ReadOnce();
    ~ReadOnce();
    ReadOnce(const ReadOnce&) = delete;
    ReadOnce& operator=(const ReadOnce&) = delete;
};

// The names of all entries of a host folder (hidden ones too, no "." and
// ".."), shared while a ReadOnce lives. Throws FileError.
[[nodiscard]] QStringList folderEntries(const QString& hostFolder);
// True when the host path names an existing entry of any kind.
[[nodiscard]] bool hostEntryExists(const QString& hostPath);

} // namespace vuziri
