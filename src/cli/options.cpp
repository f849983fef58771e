#include "batch.h"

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

} // namespace vuziri::batch
