#include "archive/archivecache.h"
#include "archive/archivecatalog.h"
#include "cli/batch.h"
#include "platform/logicalpath.h"
#include "platform/textfile.h"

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
    QByteArray line = encodeFileName(catalog.filePath(row));
    for (int c = 0; c < ArchiveColumnCount; ++c)
        line += '\t' + oneCell(row.text(ArchiveColumn(c))).toUtf8();
    return line + '\n';
}

QByteArray jsonLine(const ArchiveCatalog& catalog, const ArchiveRow& row)
{
    QJsonObject object{{QStringLiteral("file"), catalog.filePath(row)}};
    for (int c = 0; c < ArchiveColumnCount; ++c)
        object.insert(jsonKeys.at(std::size_t(c)), row.text(ArchiveColumn(c)));
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

} // namespace

int find(QStringList args, Streams& io)
{
    const bool json = takeFlag(args, QStringLiteral("--json"));
    if (hasUnknownOption(args))
        return WrongUsage;
    ArchiveCatalog catalog(ArchiveFolder(), ArchiveCachePath());
    const SyncReport report = catalog.sync();
    if (!report.folderProblem.isEmpty()) {
        io.err << report.folderProblem << Qt::endl;
        return Failure;
    }
    // The answer is right without the cache, only slower: a note, not a failure.
    if (!catalog.cacheProblem().isEmpty())
        io.err << catalog.cacheProblem() << Qt::endl;
    catalog.sortBy(ArchiveColumn::Code, true);
    QByteArray bytes;
    for (const int index : catalog.filter(args.join(QLatin1Char(' ')))) {
        const ArchiveRow& row = catalog.rows().at(std::size_t(index));
        bytes += json ? jsonLine(catalog, row) : tabLine(catalog, row);
    }
    writeRaw(io, bytes);
    return Success;
}

} // namespace vuziri::batch
