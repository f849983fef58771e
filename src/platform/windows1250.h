#pragma once

#include <QByteArray>
#include <QString>

// The code page of every text file and page of the program.
namespace vuziri {

[[nodiscard]] QString decodeWindows1250(const QByteArray& bytes);
// Throws EncodingError naming the first character the code page cannot hold.
[[nodiscard]] QByteArray encodeWindows1250(const QString& text);
// Appends the encoded text to out; throws like encodeWindows1250, leaving out
// as it was up to the character that does not fit.
void appendWindows1250(const QString& text, QByteArray& out);
[[nodiscard]] bool fitsWindows1250(const QString& text);
[[nodiscard]] bool fitsWindows1250(QChar c);
// The first character of text that Windows-1250 cannot hold, or a null QChar.
[[nodiscard]] QChar firstUnencodable(const QString& text);

} // namespace vuziri
