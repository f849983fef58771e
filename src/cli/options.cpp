#include "cli/batch.h"
#include "commands/archivewriter.h"
#include "platform/fileerror.h"
#include "platform/logicalpath.h"

#include <QDir>
#include <QFileInfo>

namespace vuziri::batch {

bool takeFlag(QStringList& args, const QString& name)
{
    return args.removeAll(name) > 0;
}

std::optional<QString> takeOption(QStringList& args, const QString& name, bool& wrongUsage)
{
    const qsizetype at = args.indexOf(name);
    if (at < 0)
        return std::nullopt;
    if (at + 1 >= args.size()) {
        wrongUsage = true;
        return std::nullopt;
    }
    const QString value = args.at(at + 1);
    args.remove(at, 2);
    return value;
}

bool hasUnknownOption(const QStringList& args)
{
    return std::any_of(args.begin(), args.end(), [](const QString& arg) {
        return arg.size() > 1 && arg.startsWith(QLatin1Char('-'));
    });
}

void reportFailure(Streams& io, const QString& file, const QString& message)
{
    io.err << file << QStringLiteral(": ") << message << Qt::endl;
}

QString failureLine(const QString& input, const FileError& error, const QString& purpose)
{
    if (error.file().isEmpty() || error.file() == input || purpose.isEmpty())
        return input + QStringLiteral(": ") + error.message();
    return error.file() + QStringLiteral(": ") + error.message() + QStringLiteral(" (") + purpose +
           QLatin1Char(')');
}

void checkOutputTarget(const QString& target)
{
    const QFileInfo info(hostPath(target));
    if (info.isDir())
        throw FileError(QStringLiteral("ez egy mappa, nem fájl")).naming(target);
    if (!info.dir().exists())
        throw FileError(QStringLiteral("nincs ilyen mappa: %1").arg(info.path())).naming(target);
    // Every output of the tool is kept off the examinations as a page is.
    checkArchiveTarget(target, ArchiveItem::ProtocolPage);
}

void writeRaw(Streams& io, const QByteArray& bytes)
{
    io.out.flush();
    io.out.device()->write(bytes);
}

} // namespace vuziri::batch
