#include "platform/filenamebytes.h"

#include <QUtf8StringView>

namespace vuziri {
namespace {

// Decodes one UTF-8 sequence at bytes[i]; its length, or 0 when the bytes
// there are not valid UTF-8 (overlong forms and surrogates included).
int utf8SequenceAt(const QByteArray& bytes, qsizetype i, char32_t& code)
{
    const auto byte = [&](qsizetype k) { return static_cast<unsigned char>(bytes.at(k)); };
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
    if (i + length > bytes.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < minimum || code > 0x10FFFF || surrogate ? 0 : length;
}

constexpr char16_t strayByteBase = 0xDC00;

// A lone low surrogate of the kept range; the low half of a surrogate pair
// (a character outside the BMP) is text, whatever its value.
bool isStrayByte(const QString& name, qsizetype i)
{
    const char16_t c = name.at(i).unicode();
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
            name += QString::fromUcs4(&code, 1);
            i += length;
        } else {
            name += QChar(char16_t(strayByteBase + lead));
            ++i;
        }
    }
    return name;
}

} // namespace

QString decodeFileName(const QByteArray& bytes)
{
    // Valid UTF-8 is by far the common case.
    if (QUtf8StringView(bytes).isValidUtf8())
        return QString::fromUtf8(bytes);
    return decodeWithStrayBytes(bytes);
}

QByteArray encodeFileName(const QString& name)
{
    if (!hasStrayByte(name))
        return name.toUtf8();
    QByteArray bytes;
    for (qsizetype i = 0; i < name.size();) {
        if (isStrayByte(name, i)) {
            bytes += char(name.at(i).unicode() - strayByteBase);
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < name.size() && !isStrayByte(name, end))
            ++end;
        bytes += QStringView(name).mid(i, end - i).toUtf8();
        i = end;
    }
    return bytes;
}

} // namespace vuziri
