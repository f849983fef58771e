/*
 * Builds an .xlsx workbook in memory by letting libxlsxwriter write it into a temporary folder and
 * then reading the file back. fillSheet writes the header into row 0 and each data row below it.
 * For each cell, writeCell picks a number, date or text cell from the column's kind, while widen
 * records each column's longest text. After the rows, the sheet freezes the header, adds the
 * autofilter and sets the widths. Every library status goes through check, which turns a failure
 * into a FileError.
 */
#include "cli/spreadsheet.h"

#include "examination/subjectdates.h"
#include "platform/fileerror.h"

#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <vector>

namespace vuziri::batch {
namespace {

// Upper bound on a column width in fillSheet: a column whose longest text has 70 characters still
// gets 60.
constexpr double maximumWidth = 60;

FileError workbookError(lxw_error error)
{
    return FileError(QStringLiteral("a munkafüzet nem készült el: %1")
                         .arg(QString::fromUtf8(lxw_strerror(error))));
}

struct Formats {
    lxw_format* header;
    lxw_format* date;
};

void check(lxw_error error)
{
    if (error != LXW_NO_ERROR)
        throw workbookError(error);
}

void writeCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const QString& text,
               ColumnKind kind, const Formats& formats)
{
    if (kind == ColumnKind::Number && !text.isEmpty()) {
        bool isNumber = false;
        const double number = text.toDouble(&isNumber);
        if (isNumber)
            return check(worksheet_write_number(sheet, row, column, number, nullptr));
    }
    if (kind == ColumnKind::Date) {
        // A date that cannot be read stays the text it is, never a guess.
        const QDate date = readDateText(text);
        if (date.isValid()) {
            lxw_datetime value{date.year(), date.month(), date.day(), 0, 0, 0};
            return check(worksheet_write_datetime(sheet, row, column, &value, formats.date));
        }
    }
    // A text cell: libxlsxwriter writes it as a shared string, never a formula.
    check(worksheet_write_string(sheet, row, column, text.toUtf8().constData(), nullptr));
}

// Width is counted in QString units of the text, so "kb01.szo" counts 8. The vector grows with
// zeros, so a row longer than the header still gets a width for its extra columns.
void widen(std::vector<double>& widths, qsizetype column, const QString& text)
{
    if (std::size_t(column) >= widths.size())
        widths.resize(std::size_t(column) + 1, 0);
    widths[std::size_t(column)] = std::max(widths[std::size_t(column)], double(text.size()));
}

void writeHeader(lxw_worksheet* sheet, const QStringList& header, const Formats& formats,
                 std::vector<double>& widths)
{
    for (qsizetype column = 0; column < header.size(); ++column) {
        check(worksheet_write_string(sheet, 0, lxw_col_t(column),
                                     header.at(column).toUtf8().constData(), formats.header));
        widen(widths, column, header.at(column));
    }
}

// Data row i goes to sheet row i + 1, under the header. A column past the end of kinds is treated
// as Typed. The autofilter spans rows 0 to rows.size() and the header's columns: 3 rows and 4
// header texts give rows 0–3 and columns 0–3. Without a header the autofilter is skipped, since
// header.size() - 1 would be -1. Each width is the longest text plus 2, capped at maximumWidth, so
// 10 gives 12.
void fillSheet(lxw_workbook* book, const QStringList& header, const QList<ColumnKind>& kinds,
               const QList<QStringList>& rows)
{
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Vuziri");
    Formats formats{workbook_add_format(book), workbook_add_format(book)};
    format_set_bold(formats.header);
    format_set_num_format(formats.date, "yyyy.mm.dd.");
    std::vector<double> widths;
    writeHeader(sheet, header, formats, widths);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QStringList& cells = rows.at(i);
        for (qsizetype column = 0; column < cells.size(); ++column) {
            writeCell(sheet, lxw_row_t(i + 1), lxw_col_t(column), cells.at(column),
                      kinds.value(column, ColumnKind::Typed), formats);
            widen(widths, column, cells.at(column));
        }
    }
    // Freezing at row 1 keeps the header row in view while the rows below scroll.
    worksheet_freeze_panes(sheet, 1, 0);
    if (!header.isEmpty())
        check(worksheet_autofilter(sheet, 0, 0, lxw_row_t(rows.size()),
                                   lxw_col_t(header.size() - 1)));
    for (std::size_t column = 0; column < widths.size(); ++column) {
        const double width = std::min(widths[column] + 2, maximumWidth);
        worksheet_set_column(sheet, lxw_col_t(column), lxw_col_t(column), width, nullptr);
    }
}

} // namespace

// workbook_close both writes the file and frees the workbook, so the catch still calls it before
// rethrowing. Only the ordinary close's status tells whether the file was written. The bytes must
// be read before returning, because scratch removes its folder when it goes out of scope.
QByteArray xlsxWorkbook(const QStringList& header, const QList<ColumnKind>& kinds,
                        const QList<QStringList>& rows)
{
    // The library writes to a file by name; the caller then writes the bytes
    // where they belong, atomically, or to the standard output.
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        throw FileError(QStringLiteral("a munkafüzetnek nincs ideiglenes helye"));
    const QString path = scratch.filePath(QStringLiteral("kivonat.xlsx"));
    lxw_workbook* book = workbook_new(QFile::encodeName(path).constData());
    if (!book)
        throw FileError(QStringLiteral("a munkafüzet nem hozható létre"));
    try {
        fillSheet(book, header, kinds, rows);
    } catch (...) {
        workbook_close(book);
        throw;
    }
    if (const lxw_error error = workbook_close(book); error != LXW_NO_ERROR)
        throw workbookError(error);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError::cannotOpen(path);
    return file.readAll();
}

} // namespace vuziri::batch
