/*
 * Converts between Unicode text and the Windows-1250 code page. Decoding maps each high byte
 * through highHalf. Encoding uses a table from code point to byte, built once by inverting
 * highHalf. encodeInto does the encoding work for appendWindows1250, encodeWindows1250,
 * firstUnencodable and fitsWindows1250. A character that does not fit stops encoding at its index,
 * and appendWindows1250 turns that into an EncodingError once out holds only the bytes before it.
 */
#include "platform/windows1250.h"

#include "platform/fileerror.h"

#include <array>

namespace vuziri {
namespace {

constexpr std::array<char16_t, 128> highHalf = {
#include "platform/cp1250table.inc"
};

// Unicode code point to Windows-1250 byte, 0 for "cannot hold".
const std::array<unsigned char, 0x2200>& encodingTable()
{
    // Built once, on first use. A code point at or above 0x2200 never fits, because of the bounds
    // check in every user.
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
    // Out grows by the whole text first and is truncated back on failure, leaving only the bytes
    // before the bad character.
    out.resize(start + text.size());
    char* bytes = out.data() + start;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        const unsigned char b = c < table.size() ? table[c] : 0;
        // NUL has table value 0 yet fits, encoding as byte 0.
        if (b == 0 && c != 0) {
            out.truncate(start + i);
            return i;
        }
        bytes[i] = static_cast<char>(b);
    }
    return -1;
}

} // namespace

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

} // namespace vuziri
