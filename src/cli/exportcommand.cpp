#include "cli/batch.h"
#include "cli/exportcolumns.h"
#include "cli/spreadsheet.h"
#include "commands/loadedexamination.h"
#include "platform/fileerror.h"
#include "platform/logicalpath.h"
#include "platform/textfile.h"

namespace vuziri::batch {
namespace {

// RFC 4180: a field with a comma, a quote or a line break is quoted, and its
// quotes are doubled.
QString csvField(const QString& text)
{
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
    static const QString starts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && starts.contains(text.front()))
        return QLatin1Char('\'') + text;
    return text;
}

bool isTyped(ColumnKind kind)
{
    return kind == ColumnKind::Typed || kind == ColumnKind::Date;
}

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
QString verifiedOrEmpty(const LoadedExamination& loaded, Streams& io, bool& reported, int& failed)
{
    try {
        return verifiedText(loaded);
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

QList<QStringList> archiveRows(const QStringList& files, const QList<ExportColumn>& columns,
                               Streams& io, int& failed)
{
    QList<QStringList> rows;
    bool verifiedReported = false;
    for (const QString& name : files) {
        const QString file = ArchiveFolder() + name;
        try {
            const LoadedExamination loaded(file);
            const QString verified = verifiedOrEmpty(loaded, io, verifiedReported, failed);
            rows << exportRow(columns, RowSource{name, loaded, verified});
        } catch (const FileError& error) {
            io.err << failureLine(file, error, {}) << Qt::endl;
            ++failed;
        }
    }
    return rows;
}

bool wantsWorkbook(bool xlsxFlag, const std::optional<QString>& output)
{
    return xlsxFlag || (output && output->endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive));
}

bool toStandardOutput(const std::optional<QString>& output)
{
    return !output || *output == QLatin1String("-");
}

} // namespace

int exportArchive(QStringList args, Streams& io)
{
    bool wrongUsage = false;
    const bool withNames = takeFlag(args, QStringLiteral("--with-names"));
    const bool xlsxFlag = takeFlag(args, QStringLiteral("--xlsx"));
    const std::optional<QString> output = takeOption(args, QStringLiteral("-o"), wrongUsage);
    if (wrongUsage || !args.isEmpty())
        return WrongUsage;
    int failed = 0;
    const QString purpose = QStringLiteral("a kivonat kimenete");
    try {
        if (!toStandardOutput(output))
            checkOutputTarget(*output);
        const QStringList files = listFolder(ArchiveFolder(), QStringLiteral("*.szo"));
        const QList<ExportColumn> columns = exportColumns(withNames);
        const QList<QStringList> rows = archiveRows(files, columns, io, failed);
        const QByteArray bytes = wantsWorkbook(xlsxFlag, output)
                                     ? xlsxWorkbook(exportHeader(columns), kindsOf(columns), rows)
                                     : csvText(exportHeader(columns), kindsOf(columns), rows);
        if (toStandardOutput(output))
            writeRaw(io, bytes);
        else
            writeBytes(*output, bytes);
    } catch (const FileError& error) {
        io.err << failureLine(output.value_or(ArchiveFolder()), error, purpose) << Qt::endl;
        return Failure;
    }
    return failed == 0 ? Success : Failure;
}

} // namespace vuziri::batch
