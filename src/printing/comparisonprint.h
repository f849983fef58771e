#pragma once

#include "archive/comparison.h"

#include <QByteArray>
#include <QString>

class QPagedPaintDevice;

namespace vuziri {

class Prompter;

// The comparison for paper: its table, a column per examination in date
// order with the changed values in bold and marked, under it the profiles of
// each examination drawn small. More examinations than a page's width holds
// continue in a further table with the row titles repeated.
void PaintComparison(QPagedPaintDevice& device, const Comparison& comparison);

// The comparison as an A4 PDF, fonts embedded; landscape when the columns
// do not fit upright.
[[nodiscard]] QByteArray ComparisonPdf(const Comparison& comparison);

// Beside the comparison's page: the same name with ".pdf".
[[nodiscard]] QString ComparisonPdfPath(const Comparison& comparison);

// Writes ComparisonPdf in one atomic replace, creating the comparison folder;
// returns the logical path. Throws FileError.
QString WriteComparisonPdf(const Comparison& comparison);

// "PDF": writes the PDF with the page and the CSV (SaveComparison) beside it,
// says where, and hands the PDF to the desktop's viewer. The page is what
// forgetting a person reads, so the PDF never stands without it.
void ShowComparisonPdf(Prompter& prompter, const Comparison& comparison);

} // namespace vuziri
