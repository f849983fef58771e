#pragma once

#include <QString>
#include <QStringList>

// Lines of the form key "=" value ";" and file base names.
namespace vuziri {

// The text before the last "="; the whole line without "="; "" when the last
// "=" is the first character.
[[nodiscard]] QString LineKey(const QString& line);
// The text strictly between the last "=" and the last ";"; "" when either is
// missing or the ";" does not stand at least two positions after the "=".
[[nodiscard]] QString LineValue(const QString& line);
// The LineValue of the first line whose LineKey equals key; "" when none.
[[nodiscard]] QString LookupLineValue(const QStringList& lines, const QString& key);
// The text before the first "."; the whole name without "."; "" for ".x".
[[nodiscard]] QString FileBaseName(const QString& name);

} // namespace vuziri
