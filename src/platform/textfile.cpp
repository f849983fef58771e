#include "textfile.h"

#include "fileerror.h"
#include "logicalpath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>
#include <cerrno>

namespace vuziri {
namespace {

constexpr std::array<char16_t, 128> highHalf = {
#include "cp1250table.inc"
};

// Unicode code point to Windows-1250 byte, 0 for "cannot hold".
const std::array<unsigned char, 0x2200>& encodingTable()
{
    static const auto table = [] {
        std::array<unsigned char, 0x2200> t{};
        for (int b = 1; b < 0x80; ++b)
            t[b] = static_cast<unsigned char>(b);
        for (int b = 0x80; b < 0x100; ++b)
            t[highHalf[b - 0x80]] = static_cast<unsigned char>(b);
        return t;
    }();
    return table;
}

// Encodes into out; returns the index of the first character that does not
// fit, or -1.
qsizetype encodeInto(const QString& text, QByteArray& out)
{
    const auto& table = encodingTable();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == 0) {
            out.append('\0');
            continue;
        }
        const unsigned char b = c < table.size() ? table[c] : 0;
        if (b == 0)
            return i;
        out.append(static_cast<char>(b));
    }
    return -1;
}

FileError lastSystemError(int fallback)
{
    return FileError::fromErrno(errno != 0 ? errno : fallback);
}

int errnoOfQtError(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        return EACCES;
    case QFileDevice::ResourceError:
        return ENOSPC;
    default:
        return EIO;
    }
}

QByteArray readAllBytes(const QString& path, ReadFailure failure, qint64 limitLines = -1)
{
    QFile file(hostPath(path));
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        if (failure == ReadFailure::CannotOpen)
            throw FileError::cannotOpen(path);
        if (QFileInfo(file.fileName()).isDir())
            throw FileError::fromErrno(EACCES);
        throw lastSystemError(ENOENT);
    }
    if (limitLines < 0)
        return file.readAll();
    QByteArray bytes;
    for (qint64 n = 0; n < limitLines && !file.atEnd(); ++n)
        bytes += file.readLine();
    return bytes;
}

} // namespace

QString decodeWindows1250(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        *out++ = QChar(b < 0x80 ? char16_t(b) : highHalf[b - 0x80]);
    }
    return text;
}

QChar firstUnencodable(const QString& text)
{
    QByteArray scratch;
    scratch.reserve(text.size());
    const qsizetype bad = encodeInto(text, scratch);
    return bad < 0 ? QChar() : text.at(bad);
}

bool fitsWindows1250(const QString& text)
{
    return firstUnencodable(text).isNull();
}

QByteArray encodeWindows1250(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    const qsizetype bad = encodeInto(text, out);
    if (bad >= 0) {
        throw EncodingError(QStringLiteral("A(z) „%1” karakter (U+%2) nem tárolható Windows-1250 "
                                           "kódlapú fájlban; a fájl nem íródott ki.")
                                .arg(text.at(bad))
                                .arg(text.at(bad).unicode(), 4, 16, QLatin1Char('0')));
    }
    return out;
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            continue;
        lines.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < size && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}

QStringList readLines(const QString& path, ReadFailure failure)
{
    return splitLines(decodeWindows1250(readAllBytes(path, failure)));
}

QStringList readFirstLines(const QString& path, int count, ReadFailure failure)
{
    return splitLines(decodeWindows1250(readAllBytes(path, failure, count))).mid(0, count);
}

void writeLines(const QString& path, const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += encodeWindows1250(line);
        bytes += "\r\n";
    }
    writeBytes(path, bytes);
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    const QString host = hostPath(path);
    const QFileInfo info(host);
    if (info.exists() && (info.isDir() || !(info.permissions() & QFile::WriteOwner)))
        throw FileError::fromErrno(EACCES);
    QSaveFile file(host);
    errno = 0;
    // Unbuffered, so that a short write (a full disk) shows in write()'s
    // result: a buffered QSaveFile can commit a truncated file as success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw lastSystemError(errnoOfQtError(file.error()));
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        const FileError error = lastSystemError(errnoOfQtError(file.error()));
        file.cancelWriting();
        throw error;
    }
    errno = 0;
    if (!file.commit())
        throw lastSystemError(errnoOfQtError(file.error()));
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

QStringList listFolder(const QString& folder, const QString& mask)
{
    QDir dir(hostPath(folder));
    if (!dir.exists())
        throw FileError::fromErrno(ENOENT);
    dir.setNameFilters({mask});
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    return dir.entryList();
}

} // namespace vuziri
