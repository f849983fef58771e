/*
 * Splits decoded text into lines and joins lines back into Windows-1250 bytes, each ended by CR
 * LF. Encoding goes through appendWindows1250, so a character that does not fit throws
 * EncodingError.
 */
#include "platform/textlines.h"

#include "platform/windows1250.h"

namespace vuziri {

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
        // A CR LF ends one line, not two.
        if (c == QLatin1Char('\r') && i + 1 < size && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}

QByteArray encodeLines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        appendWindows1250(line, bytes);
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace vuziri
