/*
 * Reads and writes the program's Windows-1250 text files and lists its folders. Bytes come in
 * through readAllBytes, are decoded and split into lines, and go out through encodeLines and an
 * atomic replace. Host file names pass through decodeFileName and encodeFileName, which keep bytes
 * that are not UTF-8 as lone low surrogates, so a name comes back out as the same bytes. A
 * ReadOnce installs a mutex-guarded SharedReads that readLines and folderEntries consult before
 * touching the disk, and it must outlive the threads it serves. Failures surface as FileError,
 * with errno cleared before each checked call so that only a fresh code is reported.
 */
#include "platform/textfile.h"

#include "platform/fileerror.h"
#include "platform/logicalpath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#ifndef Q_OS_WIN
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vuziri {
namespace {

// Entry k is the code point of byte 0x80 + k.
constexpr std::array<char16_t, 128> highHalf = {
#include "platform/cp1250table.inc"
};

// Unicode code point to Windows-1250 byte, 0 for "cannot hold".
const std::array<unsigned char, 0x2200>& encodingTable()
{
    // Built once, on first use, and indexed by code point. A code point at or above 0x2200 never
    // fits, because every user checks the bound before indexing.
    static const auto table = [] {
        std::array<unsigned char, 0x2200> t{};
        for (int b = 1; b < 0x80; ++b)
            t[b] = static_cast<unsigned char>(b);
        // Inverts highHalf: the code point of each high byte is given that byte.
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
    // Grows out by the whole text up front and fills it in place. A failure truncates out again,
    // so it keeps the bytes of the characters before the bad one. For 5 characters whose third
    // does not fit, out grows by 5, is cut to start + 2, and 2 is returned.
    out.resize(start + text.size());
    char* bytes = out.data() + start;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // Surrogate halves lie far beyond the table, so no character outside the BMP ever fits.
        const unsigned char b = c < table.size() ? table[c] : 0;
        // A table 0 means "cannot hold", except for NUL itself, which encodes to byte 0.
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
        // Names the character and its code as four hex digits, so 0x41 shows as U+0041.
        throw EncodingError(QStringLiteral("A(z) „%1” karakter (U+%2) nem tárolható Windows-1250 "
                                           "kódlapú fájlban; a fájl nem íródott ki.")
                                .arg(text.at(bad))
                                .arg(text.at(bad).unicode(), 4, 16, QLatin1Char('0')));
    }
}

FileError lastSystemError(int fallback)
{
    // Callers clear errno before the call they check, so a nonzero value belongs to that call. The
    // fallback stands in when that call left errno untouched.
    return FileError::fromErrno(errno != 0 ? errno : fallback);
}

#ifdef Q_OS_WIN
int errnoOfQtError(QFileDevice::FileError error)
{
    // Open and permission failures become access denied, resource failures a full disk, and
    // anything else an I/O error.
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
#endif

FileError readFailure(const QString& path, ReadFailure failure, int error)
{
    // CannotOpen reports only the path, whatever the system error was.
    if (failure == ReadFailure::CannotOpen)
        return FileError::cannotOpen(path).naming(path);
    return FileError::fromErrno(error).naming(path);
}

#ifdef Q_OS_WIN
QByteArray readAllBytes(const QString& path, ReadFailure failure)
{
    QFile file(hostPath(path));
    const QFileInfo info(file.fileName());
    // Before open is tried, a folder is refused as access denied and any other non-file is
    // reported as missing.
    if (info.exists() && !info.isFile())
        throw readFailure(path, failure, info.isDir() ? EACCES : ENOENT);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        throw readFailure(path, failure, errno != 0 ? errno : ENOENT);
    return file.readAll();
}
#else
class Descriptor {
public:
    // Owns a POSIX descriptor and closes it on every exit, the throws included. A negative value
    // owns nothing.
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    [[nodiscard]] int get() const { return m_fd; }
    // Closes now and returns errno of a failed close, else 0.
    int close()
    {
        // Leaving -1 behind keeps the destructor from closing the descriptor a second time, even
        // when this close fails.
        const int fd = std::exchange(m_fd, -1);
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

// The errno for a descriptor that is not an ordinary file, else 0. Opened
// without blocking, so that a FIFO cannot hold the program up.
int notOrdinaryFile(int fd, struct stat& info)
{
    // The type comes from the opened descriptor, not the name, so what is read is what was
    // checked.
    if (::fstat(fd, &info) != 0)
        return errno;
    if (S_ISREG(info.st_mode))
        return 0;
    return S_ISDIR(info.st_mode) ? EACCES : ENOENT;
}

QByteArray readAllBytes(const QString& path, ReadFailure failure)
{
    errno = 0;
    // O_NONBLOCK keeps open from waiting on a FIFO that has no writer. O_CLOEXEC keeps the
    // descriptor out of child processes.
    const Descriptor file(
        ::open(encodeFileName(hostPath(path)).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        throw readFailure(path, failure, errno != 0 ? errno : ENOENT);
    struct stat info {};
    if (const int error = notOrdinaryFile(file.get(), info))
        throw readFailure(path, failure, error);
    QByteArray bytes;
    // The size is only a hint for the buffer. The loop reads until end of file, so the result does
    // not depend on st_size being exact.
    bytes.reserve(qsizetype(info.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        // A read cut short by a signal is retried. Any other error throws, and 0 bytes means end
        // of file.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw readFailure(path, failure, errno);
        if (n == 0)
            return bytes;
        bytes.append(buffer, qsizetype(n));
    }
}
#endif

// A file mask of the program's home platform, "*" any run and "?" any one
// character, matched against a name; both are given in lower case.
bool matchesMask(QStringView name, QStringView mask)
{
    // The masks that the program uses, "*.szo" and "*.htm*", without recursion.
    const auto isPlain = [](QStringView text) {
        return !text.contains(QLatin1Char('*')) && !text.contains(QLatin1Char('?'));
    };
    // Handles "*suffix" directly: "*.szo" matches "a.szo" by its ending. A lone "*" lands here
    // with an empty suffix and matches every name.
    if (mask.startsWith(QLatin1Char('*')) && isPlain(mask.mid(1)))
        return name.endsWith(mask.mid(1));
    // Handles "*infix*" directly: "*.htm*" matches "index.html" because ".htm" occurs in it.
    if (mask.size() >= 2 && mask.startsWith(QLatin1Char('*')) && mask.endsWith(QLatin1Char('*')) &&
        isPlain(mask.mid(1).chopped(1)))
        return name.contains(mask.mid(1).chopped(1));
    if (mask.isEmpty())
        return name.isEmpty();
    if (mask.front() == QLatin1Char('*')) {
        // A star tries every split, from taking nothing to taking the whole rest; skip == size
        // leaves an empty name.
        for (qsizetype skip = 0; skip <= name.size(); ++skip) {
            if (matchesMask(name.mid(skip), mask.mid(1)))
                return true;
        }
        return false;
    }
    if (name.isEmpty())
        return false;
    // Plain characters must be equal. This matches without regard to case only because both sides
    // are already lower case.
    const bool same = mask.front() == QLatin1Char('?') || name.front() == mask.front();
    return same && matchesMask(name.mid(1), mask.mid(1));
}

std::u16string_view view(const QString& text)
{
    // A view of the UTF-16 units, so compare orders by code-unit value, not by locale.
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
        // Equal keys fall back to the original names, so names that differ only in case keep a
        // fixed order. "B.szo", "a.szo", "A.szo" sort to "A.szo", "a.szo", "B.szo", since 'A'
        // (0x41) comes before 'a' (0x61).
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
    // d_type spares a stat for most entries. Only links and entries of unknown type are stat'ed,
    // and stat follows a link, so a link to an ordinary file counts.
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
    const QByteArray folder = encodeFileName(hostFolder);
    errno = 0;
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        throw FileError::fromErrno(errno != 0 ? errno : ENOENT).naming(hostFolder);
    QStringList names;
    while (const dirent* entry = ::readdir(dir)) {
        // The leading-dot test drops hidden files as well as "." and "..".
        if (entry->d_name[0] != '.' && isRegularFile(folder, entry))
            names.append(decodeFileName(QByteArray(entry->d_name)));
    }
    ::closedir(dir);
    return names;
}
#endif

// Decodes one UTF-8 sequence at bytes[i]; its length, or 0 when the bytes
// there are not valid UTF-8 (overlong forms and surrogates included).
int utf8SequenceAt(const QByteArray& bytes, qsizetype i, char32_t& code)
{
    const auto byte = [&](qsizetype k) { return static_cast<unsigned char>(bytes.at(k)); };
    // Lead bytes 0xC0, 0xC1 and 0xF5 and up, and continuation bytes 0x80 to 0xBF, cannot start a
    // sequence.
    const unsigned char lead = byte(i);
    int length = 0;
    char32_t minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of bytes is invalid.
    if (i + length > bytes.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        // E2 82 AC builds 0x2, then 0x82, then 0x20AC, which is at least 0x800, so the length is
        // 3. The overlong E0 80 80 ends as 0, below 0x800, and is refused.
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < minimum || code > 0x10FFFF || surrogate ? 0 : length;
}

// A stray byte b (0x80 to 0xFF) is kept as U+DC00 + b, so 0xF5 becomes U+DCF5. ASCII bytes are
// never stray.
constexpr char16_t strayByteBase = 0xDC00;

// A lone low surrogate of the kept range; the low half of a surrogate pair
// (a character outside the BMP) is text, whatever its value.
bool isStrayByte(const QString& name, qsizetype i)
{
    const char16_t c = name.at(i).unicode();
    // U+DC00 to U+DC7F stay text, since no stray byte maps there.
    return c >= 0xDC80 && c <= 0xDCFF && (i == 0 || !name.at(i - 1).isHighSurrogate());
}

bool hasStrayByte(const QString& name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (isStrayByte(name, i))
            return true;
    }
    return false;
}

QString decodeWithStrayBytes(const QByteArray& bytes)
{
    QString name;
    for (qsizetype i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes.at(i));
        char32_t code = 0;
        if (lead < 0x80) {
            name += QChar(lead);
            ++i;
        } else if (const int length = utf8SequenceAt(bytes, i, code)) {
            // For a code point above U+FFFF, fromUcs4 yields a surrogate pair.
            name += QString::fromUcs4(&code, 1);
            i += length;
        } else {
            // Only the lead byte becomes stray, and the next byte is tried again as a lead, so one
            // bad byte does not swallow the valid text after it.
            name += QChar(char16_t(strayByteBase + lead));
            ++i;
        }
    }
    return name;
}

// What a ReadOnce shares between threads.
struct SharedReads {
    // Guards all three hashes; every lookup and insert takes it.
    QMutex mutex;
    // Lines and failures are keyed by lower-cased path plus the ReadFailure digit. Folders are
    // keyed by the host folder exactly as given.
    QHash<QString, QStringList> lines;
    QHash<QString, FileError> failures;
    QHash<QString, QStringList> folders;
};

// Set only while a ReadOnce lives; the threads that it serves start after it.
std::unique_ptr<SharedReads>& sharedReadsOwner()
{
    // ReadOnce's constructor and destructor set and clear this without locking, which is why no
    // serving thread may run across either.
    static std::unique_ptr<SharedReads> reads;
    return reads;
}

SharedReads* sharedReads()
{
    return sharedReadsOwner().get();
}

// Installed files are read many times over; the archive's examinations once.
bool isSharedRead(const QString& path)
{
    // True only while a ReadOnce lives, for paths under InstallRoot() but not under
    // ArchiveFolder(), both compared without regard to case.
    return sharedReads() && path.startsWith(InstallRoot(), Qt::CaseInsensitive) &&
           !path.startsWith(ArchiveFolder(), Qt::CaseInsensitive);
}

QStringList readLinesUnshared(const QString& path, ReadFailure failure)
{
    return splitLines(decodeWindows1250(readAllBytes(path, failure)));
}

QStringList readLinesShared(const QString& path, ReadFailure failure)
{
    SharedReads& reads = *sharedReads();
    // The failure kind is part of the key because it changes the error thrown: "c:\tarkon\a.txt"
    // read with CannotOpen is keyed "c:\tarkon\a.txt1", and with SystemMessage it ends in "0".
    const QString key = path.toLower() + QLatin1Char(char('0' + int(failure)));
    {
        const QMutexLocker lock(&reads.mutex);
        if (const auto found = reads.lines.constFind(key); found != reads.lines.cend())
            return *found;
        // A remembered failure is thrown again as stored, so a missing file is looked for only
        // once.
        if (const auto failed = reads.failures.constFind(key); failed != reads.failures.cend())
            throw *failed;
    }
    try {
        // The read happens outside the lock, so other threads do not wait on the disk. Two threads
        // may read the same file at once, and the later insert stores the same lines again.
        QStringList lines = readLinesUnshared(path, failure);
        const QMutexLocker lock(&reads.mutex);
        reads.lines.insert(key, lines);
        return lines;
    } catch (const FileError& error) {
        const QMutexLocker lock(&reads.mutex);
        // Only FileError is remembered; an error of any other type passes through uncached.
        reads.failures.insert(key, error);
        throw;
    }
}

#ifndef Q_OS_WIN
// A name for the temporary file of an atomic replace: hidden, so that no
// listing ("*.htm*") takes it while it is being written.
QByteArray temporaryName(const QByteArray& target)
{
    // With no slash, slash is -1 and the whole target is used: "a.htm" gives ".a.htm." plus six
    // characters.
    const qsizetype slash = target.lastIndexOf('/');
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name = target.left(slash + 1) + '.' + target.mid(slash + 1) + '.';
    for (int i = 0; i < 6; ++i)
        name += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
    return name;
}

// The file that a replace writes: through a link to where it points.
QByteArray replacedFile(const QByteArray& target)
{
    struct stat info {};
    // Only a target that is itself a link is resolved. realpath follows the whole chain, and the
    // temporary then lies beside the real file, so the rename stays on one file system.
    if (::lstat(target.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
        return target;
    char* resolved = ::realpath(target.constData(), nullptr);
    // A link that points nowhere is replaced itself.
    if (!resolved)
        return target;
    QByteArray file(resolved);
    std::free(resolved);
    return file;
}

int writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, std::size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes would loop forever, so it counts as a full disk.
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        data += n;
        left -= n;
    }
    return 0;
}

// Writes, flushes to disk and closes; errno of the first failure, else 0.
int fillTemporary(Descriptor& file, const QByteArray& bytes, const QByteArray& target)
{
    struct stat existing {};
    // The replacement takes the permission bits of the file it replaces. A new file keeps 0666 as
    // the umask leaves it.
    if (::stat(target.constData(), &existing) == 0 &&
        ::fchmod(file.get(), existing.st_mode & 07777) != 0)
        return errno;
    if (const int error = writeAll(file.get(), bytes))
        return error;
    // Flushed before the rename, so the name never points at data that has not reached the disk.
    if (::fsync(file.get()) != 0)
        return errno;
    // A failed close can report a delayed write error, so it counts as a failure too.
    return file.close();
}

void replaceAtomically(const QByteArray& requested, const QByteArray& bytes)
{
    const QByteArray target = replacedFile(requested);
    QByteArray temporary;
    int fd = -1;
    // O_EXCL refuses an existing name. A clash draws a new random name, and any other error stops
    // the loop.
    do {
        temporary = temporaryName(target);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EEXIST);
    if (fd < 0)
        throw FileError::fromErrno(errno);
    Descriptor file(fd);
    int error = fillTemporary(file, bytes, target);
    // rename puts the new file under the name in one step, so readers see either the old file or
    // the new one.
    if (error == 0 && ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        throw FileError::fromErrno(error);
    }
}
#endif

} // namespace

QString decodeWindows1250(const QByteArray& bytes)
{
    // One UTF-16 unit per byte, so the string is sized once and every slot is written.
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
    // encodeInto is used here only for the index it returns; the bytes are thrown away.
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
    // For "a\r\nb\rc\n" the lines are "a", "b" and "c", and "\n\n" gives two empty lines.
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            continue;
        lines.append(text.mid(start, i - start));
        // Skipping the LF of a CR LF keeps it from ending an extra empty line.
        if (c == QLatin1Char('\r') && i + 1 < size && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // A trailing line end adds no empty last line.
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}

QString decodeFileName(const QByteArray& bytes)
{
    // Valid UTF-8 is by far the common case.
    if (QUtf8StringView(bytes).isValidUtf8())
        return QString::fromUtf8(bytes);
    // Only names with invalid bytes take the slower byte-by-byte decoding.
    return decodeWithStrayBytes(bytes);
}

QByteArray encodeFileName(const QString& name)
{
    if (!hasStrayByte(name))
        return name.toUtf8();
    QByteArray bytes;
    for (qsizetype i = 0; i < name.size();) {
        if (isStrayByte(name, i)) {
            // Undoes decodeWithStrayBytes: U+DCF5 gives back byte 0xF5.
            bytes += char(name.at(i).unicode() - strayByteBase);
            ++i;
            continue;
        }
        // Runs of text between stray bytes are encoded as one piece, so a surrogate pair is never
        // split across two toUtf8 calls.
        qsizetype end = i;
        while (end < name.size() && !isStrayByte(name, end))
            ++end;
        bytes += QStringView(name).mid(i, end - i).toUtf8();
        i = end;
    }
    return bytes;
}

QByteArray readBytes(const QString& path)
{
    return readAllBytes(path, ReadFailure::SystemMessage);
}

QStringList readLines(const QString& path, ReadFailure failure)
{
    if (isSharedRead(path))
        return readLinesShared(path, failure);
    return readLinesUnshared(path, failure);
}

ReadOnce::ReadOnce()
{
    sharedReadsOwner() = std::make_unique<SharedReads>();
}

ReadOnce::~ReadOnce()
{
    sharedReadsOwner().reset();
}

QStringList folderEntries(const QString& hostFolder)
{
    // The lookup and the store each take the lock, and the listing runs without it. The key is the
    // host folder as given, not lower-cased.
    SharedReads* reads = sharedReads();
    if (reads) {
        const QMutexLocker lock(&reads->mutex);
        if (const auto found = reads->folders.constFind(hostFolder); found != reads->folders.cend())
            return *found;
    }
    QStringList entries;
#ifdef Q_OS_WIN
    entries = QDir(hostFolder)
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
#else
    DIR* dir = ::opendir(encodeFileName(hostFolder).constData());
    // A folder that cannot be opened gives an empty list. It is not cached, so a later call tries
    // again.
    if (!dir)
        return {};
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            entries.append(decodeFileName(name));
    }
    ::closedir(dir);
#endif
    if (reads) {
        const QMutexLocker lock(&reads->mutex);
        reads->folders.insert(hostFolder, entries);
    }
    return entries;
}

bool hostEntryExists(const QString& hostPath)
{
#ifdef Q_OS_WIN
    return QFileInfo::exists(hostPath);
#else
    struct stat info {};
    // lstat does not follow a link, so a link that points nowhere still counts as existing.
    return ::lstat(encodeFileName(hostPath).constData(), &info) == 0;
#endif
}

QByteArray encodeLines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        appendWindows1250(line, bytes);
        // Every line, the last one included, ends in CR LF: ["a", "b"] gives "a\r\nb\r\n", and an
        // empty list gives no bytes. A line that does not fit throws before anything is returned.
        bytes += "\r\n";
    }
    return bytes;
}

void writeLines(const QString& path, const QStringList& lines)
{
    writeBytes(path, encodeLines(lines));
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    const QString host = hostPath(path);
    const QFileInfo info(host);
    // A read-only target is refused here, since a rename over it would otherwise replace it
    // whatever its write bits.
    if (info.exists() && (info.isDir() || !(info.permissions() & QFile::WriteOwner)))
        throw FileError::fromErrno(EACCES).naming(path);
#ifdef Q_OS_WIN
    QSaveFile file(host);
    // errno is cleared before each step so that lastSystemError takes only what that step set.
    errno = 0;
    // Unbuffered, so that a short write (a full disk) shows in write()'s
    // result: a buffered QSaveFile can commit a truncated file as success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw lastSystemError(errnoOfQtError(file.error())).naming(path);
    errno = 0;
    // A short count covers a full disk. cancelWriting discards the temporary and leaves the old
    // file.
    if (file.write(bytes) != bytes.size()) {
        const FileError error = lastSystemError(errnoOfQtError(file.error()));
        file.cancelWriting();
        throw error.naming(path);
    }
    errno = 0;
    if (!file.commit())
        throw lastSystemError(errnoOfQtError(file.error())).naming(path);
#else
    try {
        // FileErrors from the replace carry no name yet; the path as the caller gave it is added
        // here.
        replaceAtomically(encodeFileName(host), bytes);
    } catch (const FileError& error) {
        throw error.naming(path);
    }
#endif
}

bool fileExists(const QString& path)
{
    const QFileInfo info(hostPath(path));
    // Anything but a folder counts. QFileInfo follows links, so a link to a missing file does not
    // count.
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
    // Read-only clears all four write bits, while clearing it adds back only the owner and user
    // bits. ReadOwner|WriteOwner|ReadGroup|WriteGroup made read-only becomes ReadOwner|ReadGroup.
    const QFile::Permissions wanted =
        readOnly ? (now & ~writeBits) : (now | QFile::WriteOwner | QFile::WriteUser);
    errno = 0;
    // Nothing is set when the bits already match.
    if (wanted != now && !file.setPermissions(wanted))
        throw lastSystemError(EACCES);
}

bool isReadOnly(const QString& path)
{
    const QFileInfo info(hostPath(path));
    // A missing file is not read-only.
    return info.exists() && !(info.permissions() & QFile::WriteOwner);
}

QStringList listFolder(const QString& folder, const QString& mask)
{
    try {
        // Errors carry the folder as the caller gave it.
        return matchingSortedWithoutCase(ordinaryFiles(hostPath(folder)), mask);
    } catch (const FileError& error) {
        throw error.naming(folder);
    }
}

} // namespace vuziri
