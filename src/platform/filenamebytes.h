#pragma once

#include <QByteArray>
#include <QString>

// File names as a folder holds them: bytes, mostly UTF-8. A byte that is not
// part of valid UTF-8 (a name copied from a Windows-1250 machine) is kept as
// U+DC80..U+DCFF, so that the name opens, links and lists again as it is.
namespace vuziri {

[[nodiscard]] QString decodeFileName(const QByteArray& bytes);
[[nodiscard]] QByteArray encodeFileName(const QString& name);

} // namespace vuziri
