// The Windows-1250 decoder and encoder, and the byte form of file names: every
// byte sequence must come back unchanged.
#include "platform/filenamebytes.h"
#include "platform/textlines.h"
#include "platform/windows1250.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = vuziri::decodeWindows1250(bytes);
    if (vuziri::encodeWindows1250(text) != bytes || !vuziri::fitsWindows1250(text))
        std::abort();
    const QStringList lines = vuziri::splitLines(text);
    for (const QString& line : lines) {
        if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')))
            std::abort();
    }
    if (vuziri::encodeFileName(vuziri::decodeFileName(bytes)) != bytes)
        std::abort();
    return 0;
}
