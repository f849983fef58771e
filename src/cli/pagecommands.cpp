#include "batch.h"
#include "fileerror.h"
#include "indexpage.h"
#include "loadedexamination.h"
#include "logicalpath.h"
#include "progressbar.h"
#include "protocolpage.h"
#include "savenames.h"
#include "textfile.h"

#include <cstdio>

namespace vuziri::batch {
namespace {

QByteArray pageBytes(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += encodeWindows1250(line) + "\r\n";
    return bytes;
}

// The page that the save command would write beside the archive; a reserved
// name would replace one of the installed pages and is refused.
QString defaultPagePath(const QString& file)
{
    if (hasReservedName(file)) {
        throw FileError(QStringLiteral("tiltott fájlnév: a jegyzőkönyv felülírná a program "
                                       "saját lapját (%1)")
                            .arg(fileNamePart(ProtocolPagePath(file))));
    }
    return ProtocolPagePath(file);
}

void writeProtocol(const QString& file, const QString& target)
{
    const LoadedExamination loaded(file);
    writeLines(target, ProtocolPageLines(loaded.subject, loaded.record));
}

void writeProtocolToStandardOutput(const QString& file, Streams& io)
{
    const LoadedExamination loaded(file);
    const QByteArray bytes = pageBytes(ProtocolPageLines(loaded.subject, loaded.record));
    io.out.flush();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

} // namespace

int protocol(QStringList args, Streams& io)
{
    bool wrongUsage = false;
    const std::optional<QString> output = takeOption(args, QStringLiteral("-o"), wrongUsage);
    if (wrongUsage || args.size() != 1 || hasUnknownOption(args))
        return WrongUsage;
    const QString file = args.first();
    try {
        if (output == QLatin1String("-")) {
            writeProtocolToStandardOutput(file, io);
            return Success;
        }
        const QString target = output ? *output : defaultPagePath(file);
        if (namesSameFile(file, target))
            throw FileError(QStringLiteral("A jegyzőkönyv nem írhatja felül a vizsgálati fájlt."));
        writeProtocol(file, target);
        io.out << QStringLiteral("Elkészült: ") << target << Qt::endl;
        return Success;
    } catch (const FileError& error) {
        reportFailure(io, file, error.message());
        return Failure;
    }
}

int index(QStringList args, Streams& io)
{
    if (!args.isEmpty())
        return WrongUsage;
    const QString page = HtmlFolder() + QStringLiteral("000.htm");
    try {
        WriteIndexPage();
    } catch (const FileError& error) {
        reportFailure(io, page, error.message());
        return Failure;
    }
    io.out << QStringLiteral("Elkészült: ") << page << Qt::endl;
    return Success;
}

int rebuild(QStringList args, Streams& io)
{
    if (!args.isEmpty())
        return WrongUsage;
    QStringList files;
    try {
        files = listFolder(ArchiveFolder(), QStringLiteral("*.szo"));
    } catch (const FileError& error) {
        reportFailure(io, ArchiveFolder(), error.message());
        return Failure;
    }
    ProgressBar bar(io.err, files.size());
    int failed = 0;
    for (qsizetype i = 0; i < files.size(); ++i) {
        bar.show(i);
        const QString file = ArchiveFolder() + files.at(i);
        try {
            writeProtocol(file, defaultPagePath(file));
        } catch (const FileError& error) {
            bar.clear();
            reportFailure(io, file, error.message());
            ++failed;
        }
    }
    bar.show(files.size());
    bar.clear();
    const int indexStatus = index({}, io);
    io.out << QStringLiteral("Újraépítve: %1 jegyzőkönyv elkészült, %2 fájl hibás.")
                  .arg(files.size() - failed)
                  .arg(failed)
           << Qt::endl;
    return failed == 0 && indexStatus == Success ? Success : Failure;
}

} // namespace vuziri::batch
