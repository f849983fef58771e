#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace vuziri {

// A failed file operation. The text is exactly what the user is shown.
class FileError : public std::exception {
public:
    explicit FileError(QString message);

    [[nodiscard]] const QString& message() const { return m_message; }
    [[nodiscard]] const char* what() const noexcept override { return m_utf8.constData(); }
    // The file that failed, as it was given; empty when not known. The message
    // stays the system's own, so that a caller can say what the file was for.
    [[nodiscard]] const QString& file() const { return m_file; }
    [[nodiscard]] FileError naming(const QString& file) const;

    // The message for a system error number (errno), as the user sees it:
    // "File not found", "Invalid filename", "Too many open files",
    // "File access denied", "Disk full" or "I/O error %d".
    [[nodiscard]] static FileError fromErrno(int error);
    // "Cannot open file %s": a list or a page that cannot be read.
    [[nodiscard]] static FileError cannotOpen(const QString& path);
    // A FIFO, a device or the like where a file to read was expected.
    [[nodiscard]] static FileError notOrdinaryFile(const QString& path);

private:
    QString m_message;
    QByteArray m_utf8;
    QString m_file;
};

// A text that the Windows-1250 code page cannot hold: refused before anything
// is written, never stored as "?".
class EncodingError : public FileError {
public:
    using FileError::FileError;
};

} // namespace vuziri
