#include "cli/batch.h"
#include "cli/spreadsheet.h"
#include "commands/loadedexamination.h"
#include "platform/fileerror.h"
#include "platform/filewriter.h"
#include "platform/folderlisting.h"
#include "platform/installation.h"
#include "platform/logicalpath.h"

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

// The reactions and constellations at the end of a row are the program's own
// signs ("+!", "-", "(0;-)"); only the typed texts before them can hold
// something a spreadsheet would take for a formula.
constexpr qsizetype signColumns = 2 * FactorCount + 2 * VectorCount;

// A typed text that starts like a formula gets a leading apostrophe, so that a
// spreadsheet shows it instead of evaluating it.
QString formulaSafe(const QString& text)
{
    static const QString starts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && starts.contains(text.front()))
        return QLatin1Char('\'') + text;
    return text;
}

QString csvRow(const QStringList& fields)
{
    QStringList quoted;
    const qsizetype typed = fields.size() - signColumns;
    for (qsizetype i = 0; i < fields.size(); ++i)
        quoted << csvField(i < typed ? formulaSafe(fields.at(i)) : fields.at(i));
    return quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

QByteArray csvText(const QStringList& header, const QList<QStringList>& rows)
{
    // The byte-order mark lets spreadsheet programs read the accents as UTF-8.
    QString text = QStringLiteral("\uFEFF") + csvRow(header);
    for (const QStringList& fields : rows)
        text += csvRow(fields);
    return text.toUtf8();
}

QStringList header(bool withNames)
{
    QStringList fields{QStringLiteral("fájl"), QStringLiteral("kód")};
    if (withNames)
        fields << QStringLiteral("név") << QStringLiteral("születési idő");
    fields << QStringLiteral("bevitel") << QStringLiteral("nem")
           << QStringLiteral("vizsgálat időpontja") << QStringLiteral("vizsgálat helye")
           << QStringLiteral("vizsgálatvezető") << QStringLiteral("vizsgálat célja")
           << QStringLiteral("feltételezett diagnózis");
    for (const QString& profile : {QStringLiteral("I."), QStringLiteral("II.")}) {
        for (int f = 0; f < FactorCount; ++f)
            fields << profile + QLatin1Char(' ') + factorText(f);
    }
    for (const QString& profile : {QStringLiteral("I."), QStringLiteral("II.")}) {
        for (const Vector& vector : vectors())
            fields << profile + QLatin1Char(' ') + vector.caption;
    }
    return fields;
}

QStringList row(const QString& name, const LoadedExamination& loaded, bool withNames)
{
    const SubjectData& d = loaded.subject.data();
    QStringList fields{name, loaded.subject.code()};
    if (withNames)
        fields << d.name << d.birthDate;
    fields << entryModeMarker(loaded.record.entryMode())
           << (d.sex == Sex::Boy ? QStringLiteral("fiú") : QStringLiteral("lány"))
           << d.examinationDate << d.place << d.examiner << d.aim << d.diagnosis;
    const Evaluation& evaluation = loaded.record.evaluation();
    for (const auto& reactions : evaluation.factorReaction)
        fields << QStringList(reactions.begin(), reactions.end());
    for (const auto& constellations : evaluation.vectorConstellation)
        fields << QStringList(constellations.begin(), constellations.end());
    return fields;
}

QList<QStringList> archiveRows(const QStringList& files, bool withNames, Streams& io, int& failed)
{
    QList<QStringList> rows;
    for (const QString& name : files) {
        const QString file = ArchiveFolder() + name;
        try {
            const LoadedExamination loaded(file);
            rows << row(name, loaded, withNames);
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
        const QList<QStringList> rows = archiveRows(files, withNames, io, failed);
        const QByteArray bytes = wantsWorkbook(xlsxFlag, output)
                                     ? xlsxWorkbook(header(withNames), rows)
                                     : csvText(header(withNames), rows);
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
