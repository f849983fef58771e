#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace vuziri::batch {

// An .xlsx workbook of one sheet: the first row is the bold, frozen header,
// every cell is text (a "=..." or "+!" is shown as typed, never evaluated) and
// each column is as wide as its longest text. Throws FileError.
[[nodiscard]] QByteArray xlsxWorkbook(const QStringList& header, const QList<QStringList>& rows);

} // namespace vuziri::batch
