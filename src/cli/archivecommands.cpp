/*
 * Implements three batch commands over the examination archive: find lists the archived
 * examinations whose data match the given words, compare puts several examinations side by side as
 * a page or as CSV, and forget removes the files of the given codes. find first syncs an
 * ArchiveCatalog with its cache, sorts it by the code column and writes one tab-separated or JSON
 * line per matching row. forget plans the removal first and, without --yes, only prints the plan;
 * with --yes it removes the files and then syncs a fresh catalog. Each returns a Status:
 * WrongUsage for bad arguments, Failure when a file or folder fails, else Success.
 */
#include "archive/archivecache.h"
#include "archive/archivecatalog.h"
#include "archive/comparison.h"
#include "archive/forgetting.h"
#include "cli/batch.h"
#include "examination/savenames.h"
#include "platform/fileerror.h"
#include "platform/filenamebytes.h"
#include "platform/filewriter.h"
#include "platform/logicalpath.h"
#include "platform/textlines.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace vuziri::batch {
namespace {

// The keys of the JSON objects, one per column, in English like the other
// JSON of the tool.
const std::array<QString, ArchiveColumnCount> jsonKeys = {
    QStringLiteral("code"),
    QStringLiteral("name"),
    QStringLiteral("sex"),
    QStringLiteral("birthDate"),
    QStringLiteral("examinationDate"),
    QStringLiteral("age"),
    QStringLiteral("place"),
    QStringLiteral("examiner"),
    QStringLiteral("aim"),
    QStringLiteral("diagnosis"),
    QStringLiteral("entryMode"),
    QStringLiteral("fileDate"),
    QStringLiteral("problem"),
};

// A tab or a line break typed into a field would split the line.
QString oneCell(QString text)
{
    // Each tab, LF or CR becomes one space, so a value "a<tab>b" comes out as "a b" and the line
    // keeps exactly one cell per column.
    for (QChar& c : text) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    }
    return text;
}

// The file name as the folder holds it, so that a name that is not UTF-8
// can be handed on to another command.
QByteArray tabLine(const ArchiveCatalog& catalog, const ArchiveRow& row)
{
    // The first cell is the path in the folder's own bytes, not UTF-8; the other cells are UTF-8,
    // one per column in ArchiveColumn order, each after a tab, and the line ends in one LF.
    QByteArray line = encodeFileName(catalog.filePath(row));
    for (int c = 0; c < ArchiveColumnCount; ++c)
        line += '\t' + oneCell(row.text(ArchiveColumn(c))).toUtf8();
    return line + '\n';
}

QByteArray jsonLine(const ArchiveCatalog& catalog, const ArchiveRow& row)
{
    // Unlike tabLine, the path goes in as a QString under "file", and the values skip oneCell
    // because JSON escapes tabs and line breaks itself. Keys are taken by column index, so
    // jsonKeys must stay in ArchiveColumn order.
    QJsonObject object{{QStringLiteral("file"), catalog.filePath(row)}};
    for (int c = 0; c < ArchiveColumnCount; ++c)
        object.insert(jsonKeys.at(std::size_t(c)), row.text(ArchiveColumn(c)));
    // The compact form keeps each object on one line, giving one JSON object per line.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

} // namespace

int find(QStringList args, Streams& io)
{
    // Every argument left after --json is a search word; one starting with "-" (other than "-"
    // itself) makes the call WrongUsage.
    const bool json = takeFlag(args, QStringLiteral("--json"));
    if (hasUnknownOption(args))
        return WrongUsage;
    ArchiveCatalog catalog(ArchiveFolder(), ArchiveCachePath());
    const SyncReport report = catalog.sync();
    // Without the folder no answer can be given, so the command fails before anything reaches the
    // standard output.
    if (!report.folderProblem.isEmpty()) {
        io.err << report.folderProblem << Qt::endl;
        return Failure;
    }
    // The answer is right without the cache, only slower: a note, not a failure.
    if (!catalog.cacheProblem().isEmpty())
        io.err << catalog.cacheProblem() << Qt::endl;
    // Sorting before filtering fixes the order of the printed lines.
    catalog.sortBy(ArchiveColumn::Code, true);
    QByteArray bytes;
    for (const int index : catalog.filter(args.join(QLatin1Char(' ')))) {
        const ArchiveRow& row = catalog.rows().at(std::size_t(index));
        bytes += json ? jsonLine(catalog, row) : tabLine(catalog, row);
    }
    // All lines are gathered first and written as raw bytes, because the first cell of a tab line
    // need not be valid UTF-8 and could not pass through the text stream.
    writeRaw(io, bytes);
    return Success;
}

int compare(QStringList args, Streams& io)
{
    bool wrongUsage = false;
    const bool csv = takeFlag(args, QStringLiteral("--csv"));
    const std::optional<QString> output = takeOption(args, QStringLiteral("-o"), wrongUsage);
    if (wrongUsage || args.isEmpty() || hasUnknownOption(args))
        return WrongUsage;
    // No -o and "-o -" both mean the standard output. A named target is checked before any
    // examination is read, so a forbidden target fails without any work being done.
    const bool toStandardOutput = !output || *output == QLatin1String("-");
    try {
        if (!toStandardOutput)
            checkOutputTarget(*output);
        const Comparison comparison = CompareExaminations(args);
        const QByteArray bytes =
            csv ? ComparisonCsv(comparison) : encodeLines(ComparisonPageLines(comparison));
        if (toStandardOutput)
            writeRaw(io, bytes);
        else
            writeBytes(*output, bytes);
    } catch (const FileError& error) {
        // The failure line names the -o target when one was given, else all input files joined by
        // spaces.
        io.err << failureLine(output.value_or(args.join(QLatin1Char(' '))), error,
                              QStringLiteral("az összehasonlítás"))
               << Qt::endl;
        return Failure;
    }
    return Success;
}

int forget(QStringList args, Streams& io)
{
    const bool yes = takeFlag(args, QStringLiteral("--yes"));
    if (args.isEmpty() || hasUnknownOption(args))
        return WrongUsage;
    QStringList files;
    // Each code becomes a save path. A code with no examination makes PlanForgetting throw, and
    // the file it names is reported as missing.
    for (const QString& code : std::as_const(args))
        files << DirectSavePath(code);
    ForgetPlan plan;
    try {
        plan = PlanForgetting(files);
    } catch (const FileError& error) {
        io.err << QStringLiteral("Nincs ilyen vizsgálat: ") << error.file() << Qt::endl;
        return Failure;
    }
    // Without --yes this is a dry run: it lists the examinations, then the files in removal order,
    // and succeeds without touching anything.
    if (!yes) {
        io.out << QStringLiteral("Törlendő (a --yes törli):") << '\n'
               << plan.examinations.join(QLatin1Char('\n')) << '\n'
               << plan.removalOrder().join(QLatin1Char('\n')) << '\n';
        io.out.flush();
        return Success;
    }
    const ForgetResult result = Forget(plan);
    // The cache rows of the removed files go with the next sync.
    ArchiveCatalog catalog(ArchiveFolder(), ArchiveCachePath());
    (void)catalog.sync();
    (result.complete() ? io.out : io.err) << result.report() << '\n';
    // Both streams are flushed, because the report may be on either one.
    io.out.flush();
    io.err.flush();
    return result.complete() ? Success : Failure;
}

} // namespace vuziri::batch
