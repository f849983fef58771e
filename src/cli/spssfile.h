#pragma once

#include "cli/statisticsvariables.h"

#include <QByteArray>
#include <QList>
#include <QVariantList>

namespace vuziri::batch {

// The longest text an SPSS string variable holds, in bytes of UTF-8: an
// accented letter takes two.
constexpr qsizetype spssStringLimit = 32767;

// An SPSS system file (.sav) of the cases, one value per variable in the
// variables' order, with the variable labels and the value labels; texts in
// UTF-8, each text variable as wide as its longest value. A text longer than
// spssStringLimit must have been dealt with before. Throws FileError.
[[nodiscard]] QByteArray spssFile(const QList<StatisticsVariable>& variables,
                                  const QList<QVariantList>& cases);

} // namespace vuziri::batch
