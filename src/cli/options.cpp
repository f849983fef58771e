/*
 * Reads command arguments and turns FileError into the tool's Hungarian error lines. takeFlag and
 * takeOption remove what they consume from the list in place, so a command takes its options first
 * and only then checks the rest with hasUnknownOption or filesProblem. A FileError's message is
 * mapped by exact text to a Hungarian reason. failureLine, writeFailureLine and reportFailure then
 * build the line that names the file. checkInputFile and checkOutputTarget throw before any
 * reading or writing, so a wrong path gets its own message.
 */
#include "cli/batch.h"
#include "commands/archivewriter.h"
#include "platform/fileerror.h"
#include "platform/logicalpath.h"

#include <QDir>
#include <QFileInfo>

namespace vuziri::batch {

// Removes every occurrence, so a flag given twice counts once; true if it was present at all.
bool takeFlag(QStringList& args, const QString& name)
{
    return args.removeAll(name) > 0;
}

// Takes the first occurrence and the argument after it, removing both: {"a.szo","-o","x"} yields
// "x" and leaves {"a.szo"}. A name in last place only sets wrongUsage and leaves args as they
// were. wrongUsage is never reset to false, so the caller starts it false. A second occurrence
// stays in args for the unknown-option check.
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
        // A lone "-" is not an option, so it passes as an ordinary argument.
        return arg.size() > 1 && arg.startsWith(QLatin1Char('-'));
    });
}

// Returning WrongUsage makes main print the command's synopsis after this reason.
int usageError(Streams& io, const QString& reason)
{
    io.err << reason << Qt::endl;
    return WrongUsage;
}

// An empty string means no problem; otherwise the first argument that looks like an option is
// named.
QString filesProblem(const QStringList& args)
{
    if (args.isEmpty())
        return QStringLiteral("Hiányzik a vizsgálati fájl: legalább egy .szo fájlt meg kell adni.");
    for (const QString& arg : args) {
        if (arg.size() > 1 && arg.startsWith(QLatin1Char('-')))
            return QStringLiteral("Ismeretlen kapcsoló: ") + arg;
    }
    return {};
}

namespace {

// The system's messages of FileError::fromErrno and cannotOpen; a message
// of our own (already Hungarian) passes as it is.
QString hungarianReason(const QString& message, bool writing)
{
    // Only exact texts match; when writing, a missing file means its folder cannot take a new one.
    if (message == QLatin1String("File not found"))
        return writing ? QStringLiteral("a mappájában nem hozható létre fájl")
                       : QStringLiteral("nincs ilyen fájl");
    if (message == QLatin1String("Invalid filename"))
        return QStringLiteral("érvénytelen fájlnév");
    if (message == QLatin1String("Too many open files"))
        return QStringLiteral("túl sok a megnyitott fájl");
    if (message == QLatin1String("File access denied"))
        return writing ? QStringLiteral("nincs írási jog") : QStringLiteral("nincs olvasási jog");
    if (message == QLatin1String("Disk full"))
        return QStringLiteral("megtelt a lemez");
    // mid(10) keeps what follows the ten characters of "I/O error ".
    if (message.startsWith(QLatin1String("I/O error ")))
        return QStringLiteral("írási-olvasási hiba (%1)").arg(message.mid(10));
    // mid(17) keeps the file name after the seventeen characters of "Cannot open file ".
    if (message.startsWith(QLatin1String("Cannot open file ")))
        return QStringLiteral("nem nyitható meg: ") + message.mid(17);
    return message;
}

} // namespace

QString readFailureText(const FileError& error)
{
    return hungarianReason(error.message(), false);
}

QString writeFailureText(const FileError& error)
{
    return hungarianReason(error.message(), true);
}

void checkInputFile(const QString& file)
{
    // A folder is refused before reading, so it gets this message instead of whatever opening it
    // would give.
    if (QFileInfo(hostPath(file)).isDir())
        throw FileError(QStringLiteral("ez egy mappa, nem vizsgálati fájl"));
}

void reportFailure(Streams& io, const QString& file, const FileError& error)
{
    io.err << file << QStringLiteral(": ") << readFailureText(error) << Qt::endl;
}

QString failureLine(const QString& input, const FileError& error, const QString& purpose)
{
    // The input alone is named when the error names no file, names the input, or no purpose is
    // given. Otherwise the failing file comes first, with the purpose in parentheses, e.g. error
    // on x.htm for a.szo gives "x.htm: reason (purpose)".
    if (error.file().isEmpty() || error.file() == input || purpose.isEmpty())
        return input + QStringLiteral(": ") + readFailureText(error);
    return error.file() + QStringLiteral(": ") + readFailureText(error) + QStringLiteral(" (") +
           purpose + QLatin1Char(')');
}

QString writeFailureLine(const QString& target, const FileError& error, const QString& purpose)
{
    return QStringLiteral("%1: nem írható (%2): %3").arg(target, purpose, writeFailureText(error));
}

void checkOutputTarget(const QString& target)
{
    const QFileInfo info(hostPath(target));
    // The checks run in order: the target itself is a folder, its folder is missing, then the
    // archive rule. Each thrown error names the target.
    if (info.isDir())
        throw FileError(QStringLiteral("ez egy mappa, nem fájl")).naming(target);
    if (!info.dir().exists())
        throw FileError(QStringLiteral("nincs ilyen mappa: %1").arg(info.path())).naming(target);
    // Every output of the tool is kept off the examinations as a page is.
    checkArchiveTarget(target, ArchiveItem::ProtocolPage);
}

void writeRaw(Streams& io, const QByteArray& bytes)
{
    // The buffered text is flushed first, so it reaches the device before the raw bytes.
    io.out.flush();
    io.out.device()->write(bytes);
}

} // namespace vuziri::batch
