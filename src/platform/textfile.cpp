#include "textfile.h"

#include "fileerror.h"
#include "logicalpath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <string_view>
#include <utility>
#include <vector>

#ifndef Q_OS_WIN
#include <dirent.h>
#include <sys/stat.h>
#endif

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
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char* bytes = out.data() + start;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        const unsigned char b = c < table.size() ? table[c] : 0;
        if (b == 0 && c != 0) {
            out.truncate(start + i);
            return i;
        }
        bytes[i] = static_cast<char>(b);
    }
    return -1;
}

// Appends the encoded text; throws EncodingError when the code page cannot
// hold a character.
void appendWindows1250(const QString& text, QByteArray& out)
{
    const qsizetype bad = encodeInto(text, out);
    if (bad >= 0) {
        throw EncodingError(QStringLiteral("A(z) „%1” karakter (U+%2) nem tárolható Windows-1250 "
                                           "kódlapú fájlban; a fájl nem íródott ki.")
                                .arg(text.at(bad))
                                .arg(text.at(bad).unicode(), 4, 16, QLatin1Char('0')));
    }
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

QByteArray readAllBytes(const QString& path, ReadFailure failure)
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
    return file.readAll();
}

// A file mask of the program's home platform, "*" any run and "?" any one
// character, matched against a name; both are given in lower case.
bool matchesMask(QStringView name, QStringView mask)
{
    // The masks that the program uses, "*.szo" and "*.htm*", without recursion.
    const auto isPlain = [](QStringView text) {
        return !text.contains(QLatin1Char('*')) && !text.contains(QLatin1Char('?'));
    };
    if (mask.startsWith(QLatin1Char('*')) && isPlain(mask.mid(1)))
        return name.endsWith(mask.mid(1));
    if (mask.size() >= 2 && mask.startsWith(QLatin1Char('*')) && mask.endsWith(QLatin1Char('*')) &&
        isPlain(mask.mid(1).chopped(1)))
        return name.contains(mask.mid(1).chopped(1));
    if (mask.isEmpty())
        return name.isEmpty();
    if (mask.front() == QLatin1Char('*')) {
        for (qsizetype skip = 0; skip <= name.size(); ++skip) {
            if (matchesMask(name.mid(skip), mask.mid(1)))
                return true;
        }
        return false;
    }
    if (name.isEmpty())
        return false;
    const bool same = mask.front() == QLatin1Char('?') || name.front() == mask.front();
    return same && matchesMask(name.mid(1), mask.mid(1));
}

std::u16string_view view(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.constData()), std::size_t(text.size())};
}

// The names that match the mask, sorted by name without regard to case.
QStringList matchingSortedWithoutCase(const QStringList& names, const QString& mask)
{
    const QString lowerMask = mask.toLower();
    std::vector<QString> keys;
    std::vector<qsizetype> order;
    keys.reserve(std::size_t(names.size()));
    order.reserve(std::size_t(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        keys.push_back(names.at(i).toLower());
        if (matchesMask(keys.back(), lowerMask))
            order.push_back(i);
    }
    // Indices are sorted, not strings: cheaper to move.
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const auto byKey = view(keys[std::size_t(a)]).compare(view(keys[std::size_t(b)]));
        return byKey != 0 ? byKey < 0 : view(names.at(a)) < view(names.at(b));
    });
    QStringList sorted;
    sorted.reserve(qsizetype(order.size()));
    for (const qsizetype i : order)
        sorted.append(names.at(i));
    return sorted;
}

#ifdef Q_OS_WIN
QStringList ordinaryFiles(const QString& hostFolder)
{
    const QDir dir(hostFolder);
    if (!dir.exists())
        throw FileError::fromErrno(ENOENT);
    return dir.entryList(QDir::Files);
}
#else
bool isRegularFile(const QByteArray& folder, const dirent* entry)
{
    if (entry->d_type == DT_REG)
        return true;
    if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
        return false;
    struct stat info {};
    return ::stat((folder + '/' + entry->d_name).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

// The names of the ordinary, not hidden files of a folder. readdir() rather
// than QDir: the html folder may hold many thousands of pages, and QDir would
// stat each of them.
QStringList ordinaryFiles(const QString& hostFolder)
{
    const QByteArray folder = QFile::encodeName(hostFolder);
    errno = 0;
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        throw FileError::fromErrno(errno != 0 ? errno : ENOENT);
    QStringList names;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] != '.' && isRegularFile(folder, entry))
            names.append(QFile::decodeName(entry->d_name));
    }
    ::closedir(dir);
    return names;
}
#endif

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

bool fitsWindows1250(QChar c)
{
    const auto& table = encodingTable();
    return c.unicode() == 0 || (c.unicode() < table.size() && table[c.unicode()] != 0);
}

bool fitsWindows1250(const QString& text)
{
    return firstUnencodable(text).isNull();
}

QByteArray encodeWindows1250(const QString& text)
{
    QByteArray out;
    appendWindows1250(text, out);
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

void writeLines(const QString& path, const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        appendWindows1250(line, bytes);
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
    return matchingSortedWithoutCase(ordinaryFiles(hostPath(folder)), mask);
}

} // namespace vuziri
