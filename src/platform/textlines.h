#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Lines as the program's files hold them.
namespace vuziri {

// The lines of a text: CR LF, LF or a lone CR end a line; a last line without
// a line end counts, an empty text has no lines.
[[nodiscard]] QStringList splitLines(const QString& text);

// The lines as a file holds them: Windows-1250, each ended by CR LF. Throws
// EncodingError like encodeWindows1250.
[[nodiscard]] QByteArray encodeLines(const QStringList& lines);

} // namespace vuziri
