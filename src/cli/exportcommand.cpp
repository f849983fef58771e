#include "batch.h"
#include "fileerror.h"
#include "loadedexamination.h"
#include "logicalpath.h"
#include "textfile.h"

#include <cstdio>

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

QString csvRow(const QStringList& fields)
{
    QStringList quoted;
    for (const QString& field : fields)
        quoted << csvField(field);
    return quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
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

QString archiveRows(const QStringList& files, bool withNames, Streams& io, int& failed)
{
    QString text;
    for (const QString& name : files) {
        const QString file = ArchiveFolder() + name;
        try {
            const LoadedExamination loaded(file);
            text += csvRow(row(name, loaded, withNames));
        } catch (const FileError& error) {
            reportFailure(io, file, error.message());
            ++failed;
        }
    }
    return text;
}

} // namespace

int exportArchive(QStringList args, Streams& io)
{
    bool wrongUsage = false;
    const bool withNames = takeFlag(args, QStringLiteral("--with-names"));
    const std::optional<QString> output = takeOption(args, QStringLiteral("-o"), wrongUsage);
    if (wrongUsage || !args.isEmpty())
        return WrongUsage;
    int failed = 0;
    try {
        const QStringList files = listFolder(ArchiveFolder(), QStringLiteral("*.szo"));
        const QByteArray csv =
            (csvRow(header(withNames)) + archiveRows(files, withNames, io, failed)).toUtf8();
        if (output && *output != QLatin1String("-")) {
            writeBytes(*output, csv);
        } else {
            io.out.flush();
            std::fwrite(csv.constData(), 1, std::size_t(csv.size()), stdout);
            std::fflush(stdout);
        }
    } catch (const FileError& error) {
        reportFailure(io, output.value_or(ArchiveFolder()), error.message());
        return Failure;
    }
    return failed == 0 ? Success : Failure;
}

} // namespace vuziri::batch
