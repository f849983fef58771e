#include "cli/spreadsheet.h"

#include "platform/fileerror.h"

#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <vector>

namespace vuziri::batch {
namespace {

constexpr double maximumWidth = 60;

FileError workbookError(lxw_error error)
{
    return FileError(QStringLiteral("a munkafüzet nem készült el: %1")
                         .arg(QString::fromUtf8(lxw_strerror(error))));
}

void writeRow(lxw_worksheet* sheet, lxw_row_t row, const QStringList& cells, lxw_format* format,
              std::vector<double>& widths)
{
    for (qsizetype column = 0; column < cells.size(); ++column) {
        const QByteArray text = cells.at(column).toUtf8();
        // A text cell: libxlsxwriter writes it as a shared string, never a formula.
        const lxw_error error =
            worksheet_write_string(sheet, row, lxw_col_t(column), text.constData(), format);
        if (error != LXW_NO_ERROR)
            throw workbookError(error);
        if (std::size_t(column) >= widths.size())
            widths.resize(std::size_t(column) + 1, 0);
        widths[std::size_t(column)] =
            std::max(widths[std::size_t(column)], double(cells.at(column).size()));
    }
}

void fillSheet(lxw_workbook* book, const QStringList& header, const QList<QStringList>& rows)
{
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Vuziri");
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    std::vector<double> widths;
    writeRow(sheet, 0, header, bold, widths);
    for (qsizetype i = 0; i < rows.size(); ++i)
        writeRow(sheet, lxw_row_t(i + 1), rows.at(i), nullptr, widths);
    worksheet_freeze_panes(sheet, 1, 0);
    for (std::size_t column = 0; column < widths.size(); ++column) {
        const double width = std::min(widths[column] + 2, maximumWidth);
        worksheet_set_column(sheet, lxw_col_t(column), lxw_col_t(column), width, nullptr);
    }
}

} // namespace

QByteArray xlsxWorkbook(const QStringList& header, const QList<QStringList>& rows)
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
        fillSheet(book, header, rows);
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
