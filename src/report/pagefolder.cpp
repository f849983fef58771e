#include "report/pagefolder.h"

#include "platform/fileerror.h"
#include "platform/filenamebytes.h"
#include "platform/windows1250.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace vuziri {
namespace {

// Follows the line ends of a page as its bytes arrive, looking at each byte
// once: a page with long lines must not slow down every save.
class FifthLineScanner {
public:
    // True when the fifth line is complete.
    bool feed(const char* bytes, qsizetype size)
    {
        qsizetype lineStart = 0; // where the current line starts in this chunk
        for (qsizetype i = 0; i < size; ++i) {
            const char c = bytes[i];
            if (m_afterCr) {
                m_afterCr = false;
                if (c == '\n') {
                    lineStart = i + 1;
                    continue;
                }
            }
            if (c != '\r' && c != '\n')
                continue;
            if (m_lineNumber == 5) {
                m_line.append(bytes + lineStart, i - lineStart);
                return true;
            }
            ++m_lineNumber;
            m_afterCr = c == '\r';
            lineStart = i + 1;
        }
        if (m_lineNumber == 5)
            m_line.append(bytes + lineStart, size - lineStart);
        return false;
    }
    // The fifth line; empty when the page has fewer than five lines.
    [[nodiscard]] const QByteArray& line() const { return m_line; }

private:
    int m_lineNumber = 1;
    bool m_afterCr = false;
    QByteArray m_line;
};

class PageFile {
public:
    // Without blocking: a FIFO put in place of a listed page must not hold up
    // the index.
    explicit PageFile(const QByteArray& path)
        : m_fd(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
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

} // namespace

FifthLineReader::FifthLineReader(const QString& hostFolder)
{
    m_path = encodeFileName(hostFolder);
    if (!m_path.endsWith('/'))
        m_path.append('/');
    m_folderLength = m_path.size();
}

QString FifthLineReader::fifthLine(const QString& pageName)
{
    try {
        return readFifthLine(pageName);
    } catch (const FileError& error) {
        throw error.naming(decodeFileName(m_path.left(m_folderLength)) + pageName);
    }
}

QString FifthLineReader::readFifthLine(const QString& pageName)
{
    m_path.truncate(m_folderLength);
    m_path.append(encodeFileName(pageName));
    PageFile file(m_path);
    FifthLineScanner scanner;
    char buffer[1024];
    for (;;) {
        errno = 0;
        const qsizetype n = file.read(buffer, sizeof buffer);
        if (n < 0 && errno == EAGAIN)
            throw FileError::fromErrno(ENOENT);
        if (n < 0)
            throw FileError::fromErrno(errno != 0 ? errno : EIO);
        if (n == 0 || scanner.feed(buffer, n))
            return decodeWindows1250(scanner.line());
    }
}

} // namespace vuziri
