#pragma once

#include "cli/exportcolumns.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace vuziri::batch {

// An .xlsx workbook of one sheet: the first row is the bold, frozen header
// with an autofilter, and each column is as wide as its longest text. Cells
// are text (a "=..." or "+!" is shown as typed, never evaluated), except in
// number columns and, where the text reads as a date, in date columns.
// Throws FileError.
[[nodiscard]] QByteArray xlsxWorkbook(const QStringList& header, const QList<ColumnKind>& kinds,
                                      const QList<QStringList>& rows);

} // namespace vuziri::batch
