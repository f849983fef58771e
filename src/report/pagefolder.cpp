#include "pagefolder.h"

#include "fileerror.h"
#include "textfile.h"

#include <QFile>

#include <cerrno>

#ifdef Q_OS_WIN
#include <cstdio>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vuziri {
namespace {

// Finds the fifth line in the bytes read so far; false while more bytes are
// needed to tell.
bool findFifthLine(const QByteArray& bytes, bool atEnd, QByteArray& line)
{
    int lineNumber = 1;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c != '\n' && c != '\r')
            continue;
        if (c == '\r' && i + 1 == bytes.size() && !atEnd)
            return false; // the LF of a CR LF may follow
        if (lineNumber == 5) {
            line = bytes.mid(start, i - start);
            return true;
        }
        if (c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n')
            ++i;
        start = i + 1;
        ++lineNumber;
    }
    if (!atEnd)
        return false;
    line = lineNumber == 5 ? bytes.mid(start) : QByteArray();
    return true;
}

#ifdef Q_OS_WIN

class PageFile {
public:
    explicit PageFile(const QString& path)
        : m_file(_wfopen(reinterpret_cast<const wchar_t*>(path.utf16()), L"rb"))
    {
        if (!m_file)
            throw FileError::fromErrno(errno != 0 ? errno : ENOENT);
    }
    ~PageFile() { std::fclose(m_file); }
    qsizetype read(char* buffer, qsizetype size)
    {
        const std::size_t n = std::fread(buffer, 1, std::size_t(size), m_file);
        return n == 0 && std::ferror(m_file) ? -1 : qsizetype(n);
    }

private:
    std::FILE* m_file;
};

#else

class PageFile {
public:
    explicit PageFile(const QByteArray& path) : m_fd(::open(path.constData(), O_RDONLY | O_CLOEXEC))
    {
        if (m_fd < 0)
            throw FileError::fromErrno(errno != 0 ? errno : ENOENT);
    }
    ~PageFile() { ::close(m_fd); }
    PageFile(const PageFile&) = delete;
    PageFile& operator=(const PageFile&) = delete;
    qsizetype read(char* buffer, qsizetype size) { return ::read(m_fd, buffer, std::size_t(size)); }

private:
    int m_fd;
};

#endif

} // namespace

FifthLineReader::FifthLineReader(const QString& hostFolder)
{
#ifdef Q_OS_WIN
    m_path = hostFolder.toUtf8();
#else
    m_path = QFile::encodeName(hostFolder);
#endif
    if (!m_path.endsWith('/'))
        m_path.append('/');
    m_folderLength = m_path.size();
}

QString FifthLineReader::fifthLine(const QString& pageName)
{
    m_path.truncate(m_folderLength);
#ifdef Q_OS_WIN
    PageFile file(QString::fromUtf8(m_path) + pageName);
#else
    m_path.append(QFile::encodeName(pageName));
    PageFile file(m_path);
#endif
    m_bytes.clear();
    QByteArray line;
    char buffer[1024];
    for (;;) {
        errno = 0;
        const qsizetype n = file.read(buffer, sizeof buffer);
        if (n < 0)
            throw FileError::fromErrno(errno != 0 ? errno : EIO);
        m_bytes.append(buffer, n);
        if (findFifthLine(m_bytes, n == 0, line))
            return decodeWindows1250(line);
    }
}

} // namespace vuziri
