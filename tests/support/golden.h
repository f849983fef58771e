#pragma once

#include <QByteArray>
#include <QString>

namespace vuziri {

// Compares bytes with a golden file under tests/data, first line by line
// (decoded from Windows-1250, so that a failure shows the first differing
// line readably), then byte for byte (line ends and encoding).
// With VUZIRI_UPDATE_GOLDEN=1 in the environment the golden file is written
// instead, for a change of the format that was meant: review it with git diff.
void compareWithGolden(const QByteArray& actual, const QString& relative);

} // namespace vuziri
