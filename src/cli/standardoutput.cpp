#include "cli/standardoutput.h"

#include <cerrno>
#include <cstdio>

#include <unistd.h>

namespace vuziri::batch {

StandardOutput::StandardOutput()
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 StandardOutput::readData(char*, qint64)
{
    return -1;
}

qint64 StandardOutput::writeData(const char* data, qint64 size)
{
    // After a failure the rest is dropped: what reached the output is already
    // incomplete, and the command reports that at its end.
    for (qint64 written = 0; written < size && m_failure == 0;) {
        const auto n = ::write(1, data + written, static_cast<unsigned>(size - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            m_failure = n < 0 ? errno : ENOSPC;
        else
            written += n;
    }
    return size;
}

} // namespace vuziri::batch
