/*
 * Runs the export command over every *.szo file in the archive folder, writing CSV, xlsx, SPSS
 * data or the codebook to a file or to standard output. exportOptions turns the arguments into
 * ExportOptions. exportBytes then builds the whole output in memory: rows from the column table
 * for CSV and xlsx, or cases from the statistics variables for SPSS. Nothing is written until
 * every file has been read. A problem with one file is reported on the error stream and counted in
 * failed while the others continue. Any counted failure makes the exit status Failure, even though
 * the output is still written.
 */
#include "cli/batch.h"
#include "cli/codebook.h"
#include "cli/exportcolumns.h"
#include "cli/spreadsheet.h"
#include "cli/spssfile.h"
#include "commands/loadedexamination.h"
#include "examination/fileformat.h"
#include "platform/fileerror.h"
#include "platform/filewriter.h"
#include "platform/folderlisting.h"
#include "platform/installation.h"
#include "platform/logicalpath.h"
#include "platform/readoncecache.h"

namespace vuziri::batch {
namespace {

// RFC 4180: a field with a comma, a quote or a line break is quoted, and its
// quotes are doubled.
QString csvField(const QString& text)
{
    // For example, the text a"b,c contains a quote and a comma, so it becomes "a""b,c". A text
    // with none of the four characters is returned unchanged.
    static const QString special = QStringLiteral(",\"\r\n");
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return special.contains(c); }))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A typed text that starts like a formula gets a leading apostrophe, so that a
// spreadsheet shows it instead of evaluating it. The program's own signs
// ("+!", "-", "(0;-)"), numbers and lists are written as they are.
QString formulaSafe(const QString& text)
{
    // For example, "=SUM(A1)" becomes "'=SUM(A1)" and "-5" becomes "'-5". An empty text is
    // returned as it is.
    static const QString starts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && starts.contains(text.front()))
        return QLatin1Char('\'') + text;
    return text;
}

bool isTyped(ColumnKind kind)
{
    // Free text and dates get the formula guard. Sign, Number and Own texts are produced by the
    // program and are written unchanged.
    return kind == ColumnKind::Typed || kind == ColumnKind::Date;
}

// kinds must have an entry for every field index, since at() is used. Rows end in CRLF, as RFC
// 4180 asks.
QString csvRow(const QStringList& fields, const QList<ColumnKind>& kinds)
{
    QStringList quoted;
    for (qsizetype i = 0; i < fields.size(); ++i)
        quoted << csvField(isTyped(kinds.at(i)) ? formulaSafe(fields.at(i)) : fields.at(i));
    return quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

QByteArray csvText(const QStringList& header, const QList<ColumnKind>& kinds,
                   const QList<QStringList>& rows)
{
    // The byte-order mark lets spreadsheet programs read the accents as UTF-8.
    QString text = QStringLiteral("\uFEFF") +
                   csvRow(header, QList<ColumnKind>(header.size(), ColumnKind::Own));
    for (const QStringList& fields : rows)
        text += csvRow(fields, kinds);
    return text.toUtf8();
}

QList<ColumnKind> kindsOf(const QList<ExportColumn>& columns)
{
    QList<ColumnKind> kinds;
    for (const ExportColumn& column : columns)
        kinds << column.kind;
    return kinds;
}

// The verified constellations of one examination; a reference file that
// cannot be read leaves the column empty and is reported once, not per row.
QString verifiedOrEmpty(const LoadedExamination& loaded, const ReadOnceCache& installed,
                        Streams& io, bool& reported, int& failed)
{
    // reported and failed are shared across all rows. The first failure prints one message and
    // adds one to failed; later rows get the empty text silently. For example, 50 files with an
    // unreadable reference file give one message, failed grows by one, and all 50 rows have an
    // empty column.
    try {
        return verifiedText(loaded, installed);
    } catch (const FileError& error) {
        if (!reported) {
            io.err << InstallRoot() << QStringLiteral("font_kon.txt: ") << error.message()
                   << QStringLiteral(" (a klinikailag igazolt konstellációk)") << Qt::endl;
            reported = true;
            ++failed;
        }
        return {};
    }
}

using ExaminationVisitor = std::function<void(const QString& name, const LoadedExamination&)>;

// Reads every archive file in turn; one that cannot be read is reported by
// name and left out, and the others go on.
void forEachExamination(const QStringList& files, Streams& io, int& failed,
                        const ExaminationVisitor& visit)
{
    for (const QString& name : files) {
        // The loaded examination lives only for the visit call. visit receives the bare name, so
        // the "fájl" column holds the name without the folder.
        const QString file = ArchiveFolder() + name;
        try {
            const LoadedExamination loaded(file);
            visit(name, loaded);
        } catch (const FileError& error) {
            // The message names the full path. The purpose argument is left empty because the file
            // is an input.
            io.err << failureLine(file, error, {}) << Qt::endl;
            ++failed;
        }
    }
}

QList<QStringList> archiveRows(const QStringList& files, const QList<ExportColumn>& columns,
                               Streams& io, int& failed)
{
    QList<QStringList> rows;
    bool verifiedReported = false;
    // One cache serves every row of the run.
    const ReadOnceCache installed;
    forEachExamination(files, io, failed,
                       [&](const QString& name, const LoadedExamination& loaded) {
                           const QString verified =
                               verifiedOrEmpty(loaded, installed, io, verifiedReported, failed);
                           // RowSource holds references to name, loaded and verified, which live
                           // only for this call. exportRow copies them into strings before they go
                           // out of scope.
                           rows << exportRow(columns, RowSource{name, loaded, verified});
                       });
    return rows;
}

// A text that an SPSS string cannot hold is left empty and reported: cut
// short, it would pass for the whole text.
QVariant spssValue(const StatisticsVariable& variable, const RowSource& source, Streams& io,
                   int& failed)
{
    // Non-text values pass unchanged. A text is measured in UTF-8 bytes, not characters, and an
    // accented letter takes two bytes.
    const QVariant value = variable.value(source);
    if (variable.type != VariableType::Text)
        return value;
    const qsizetype bytes = value.toString().toUtf8().size();
    if (bytes <= spssStringLimit)
        return value;
    // The message gives the file, the variable's label, the byte count and the limit. The case
    // itself stays in the output, with only that field empty.
    io.err << ArchiveFolder() + source.file
           << QStringLiteral(": %1: %2 bájt, az SPSS-fájl legfeljebb %3 bájtot tart meg egy "
                             "szövegben; a mező üresen marad.")
                  .arg(variable.label)
                  .arg(bytes)
                  .arg(spssStringLimit)
           << Qt::endl;
    ++failed;
    return QString();
}

QList<QVariantList> archiveCases(const QStringList& files,
                                 const QList<StatisticsVariable>& variables, Streams& io,
                                 int& failed)
{
    QList<QVariantList> cases;
    // The SPSS path gives every source an empty verified text and does not look up the verified
    // constellations.
    const QString noVerified;
    forEachExamination(files, io, failed,
                       [&](const QString& name, const LoadedExamination& loaded) {
                           const RowSource source{name, loaded, noVerified};
                           QVariantList values;
                           for (const StatisticsVariable& variable : variables)
                               values << spssValue(variable, source, io, failed);
                           cases << values;
                       });
    return cases;
}

enum class ExportFormat { Csv, Xlsx, Sav, Codebook };

// The defaults are CSV, no names, and no output, which means standard output.
struct ExportOptions {
    ExportFormat format = ExportFormat::Csv;
    bool withNames = false;
    std::optional<QString> output;
};

bool endsWith(const std::optional<QString>& output, const char* suffix)
{
    // The comparison ignores case, so "OUT.XLSX" matches. With no output it is false.
    return output && output->endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
}

// The format from its flag or else from the output's name; two flags are
// wrong usage.
std::optional<ExportOptions> exportOptions(QStringList args, QString& wrong)
{
    ExportOptions options;
    bool wrongUsage = false;
    options.withNames = takeFlag(args, QStringLiteral("--with-names"));
    const bool xlsx = takeFlag(args, QStringLiteral("--xlsx"));
    const bool sav = takeFlag(args, QStringLiteral("--sav"));
    const bool codebook = takeFlag(args, QStringLiteral("--codebook"));
    // The flags are taken out first, so any argument still left after -o is unknown or surplus.
    // The checks report, in this order: a missing -o value, leftover arguments, then more than one
    // format flag.
    options.output = takeOption(args, QStringLiteral("-o"), wrongUsage);
    if (wrongUsage)
        wrong = QStringLiteral("A -o után meg kell adni a kimenetet (egy fájlt, vagy - a "
                               "szabványos kimenethez).");
    else if (!args.isEmpty())
        wrong = (hasUnknownOption(args) ? QStringLiteral("Ismeretlen kapcsoló: ")
                                        : QStringLiteral("Fölösleges paraméter: ")) +
                args.join(QLatin1Char(' '));
    else if (int(xlsx) + int(sav) + int(codebook) > 1)
        wrong = QStringLiteral("A --xlsx, a --sav és a --codebook közül csak egy adható meg.");
    if (!wrong.isEmpty())
        return std::nullopt;
    // The codebook wins. Next comes SPSS, from --sav or a .sav name unless --xlsx is given. Then
    // xlsx, from --xlsx or an .xlsx name. Anything else is CSV. For example, "-o out.sav --xlsx"
    // gives xlsx, and "-o out.txt" gives CSV.
    if (codebook)
        options.format = ExportFormat::Codebook;
    else if (sav || (!xlsx && endsWith(options.output, ".sav")))
        options.format = ExportFormat::Sav;
    else if (xlsx || endsWith(options.output, ".xlsx"))
        options.format = ExportFormat::Xlsx;
    return options;
}

QByteArray exportBytes(const ExportOptions& options, Streams& io, int& failed, qsizetype& rowCount)
{
    // The codebook needs no archive files, and rowCount stays 0.
    if (options.format == ExportFormat::Codebook)
        return codebookText().toUtf8();
    const QStringList files = listFolder(ArchiveFolder(), QStringLiteral("*.szo"));
    if (options.format == ExportFormat::Sav) {
        const QList<StatisticsVariable> variables = statisticsVariables(options.withNames);
        const auto cases = archiveCases(files, variables, io, failed);
        rowCount = cases.size();
        return spssFile(variables, cases);
    }
    const QList<ExportColumn> columns = exportColumns(options.withNames);
    const QList<QStringList> rows = archiveRows(files, columns, io, failed);
    rowCount = rows.size();
    // The header and the kinds come from the same columns list as the rows.
    return options.format == ExportFormat::Xlsx
               ? xlsxWorkbook(exportHeader(columns), kindsOf(columns), rows)
               : csvText(exportHeader(columns), kindsOf(columns), rows);
}

bool toStandardOutput(const std::optional<QString>& output)
{
    // No -o, or "-o -", means standard output.
    return !output || *output == QLatin1String("-");
}

} // namespace

QString formatName(ExportFormat format)
{
    // Csv leaves the switch and reaches the final return, so every enum value gets a name.
    switch (format) {
    case ExportFormat::Xlsx:
        return QStringLiteral("Excel-munkafüzet");
    case ExportFormat::Sav:
        return QStringLiteral("SPSS-adatfájl");
    case ExportFormat::Codebook:
        return QStringLiteral("kódkönyv");
    case ExportFormat::Csv:
        break;
    }
    return QStringLiteral("CSV");
}

int exportArchive(QStringList args, Streams& io)
{
    QString wrong;
    const std::optional<ExportOptions> options = exportOptions(args, wrong);
    if (!options)
        return usageError(io, wrong);
    const std::optional<QString>& output = options->output;
    const QString purpose = QStringLiteral("a kivonat kimenete");
    int failed = 0;
    QByteArray bytes;
    qsizetype rowCount = 0;
    try {
        // The target is checked before the archive is read, so a bad target fails without reading
        // every file.
        if (!toStandardOutput(output))
            checkOutputTarget(*output);
        bytes = exportBytes(*options, io, failed, rowCount);
    } catch (const FileError& error) {
        // The message names the output, or the archive folder when there is no -o.
        io.err << failureLine(output.value_or(ArchiveFolder()), error, purpose) << Qt::endl;
        return Failure;
    }
    const QString kind = formatName(options->format);
    // The codebook has no rows, so its messages give no count.
    const bool counted = options->format != ExportFormat::Codebook;
    if (toStandardOutput(output)) {
        // The data goes to the output stream and the summary to the error stream, so the count
        // never mixes into the exported bytes.
        writeRaw(io, bytes);
        if (counted)
            io.err << QStringLiteral("Kivonat (%1): %2 sor a szabványos kimenetre.")
                          .arg(kind)
                          .arg(rowCount)
                   << Qt::endl;
    } else {
        try {
            writeBytes(*output, bytes);
        } catch (const FileError& error) {
            io.err << writeFailureLine(*output, error, purpose) << Qt::endl;
            return Failure;
        }
        // When a file is written, the summary goes to the output stream, since the data is not
        // there.
        io.out
            << (counted
                    ? QStringLiteral("Elkészült: %1 (%2, %3 sor)").arg(*output, kind).arg(rowCount)
                    : QStringLiteral("Elkészült: %1 (%2)").arg(*output, kind))
            << Qt::endl;
    }
    // Per-file failures counted earlier turn a completed export into Failure.
    return failed == 0 ? Success : Failure;
}

} // namespace vuziri::batch
