// The key-value lines ("key=value;") and file base names.
#include "examination/keyvaluelines.h"
#include "platform/textlines.h"
#include "platform/windows1250.h"

#include <cstdint>
#include <cstdlib>

// Reads each decoded line as a key-value line and aborts when a key or a value is longer than the
// line it came from.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = vuziri::splitLines(vuziri::decodeWindows1250(bytes));
    for (const QString& line : lines) {
        const QString key = vuziri::LineKey(line);
        const QString value = vuziri::LineValue(line);
        if (key.size() > line.size() || value.size() > line.size())
            std::abort();
        std::ignore = vuziri::FileBaseName(line);
    }
    // lines.value(0) gives an empty key when the input has no lines.
    std::ignore = vuziri::LookupLineValue(lines, lines.value(0));
    std::ignore = vuziri::LookupLineValue(lines, QStringLiteral("kód"));
    return 0;
}
