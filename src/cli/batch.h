#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

namespace vuziri {
class FileError;
}

// The commands of vuziri-batch. Each takes the arguments after its name and
// returns the exit status.
namespace vuziri::batch {

enum Status { Success = 0, Failure = 1, WrongUsage = 2 };

struct Streams {
    QTextStream& out;
    QTextStream& err;
};

// Removes "--name" from args; true when it was there.
[[nodiscard]] bool takeFlag(QStringList& args, const QString& name);
// Removes "name VALUE" from args. A name without a value is wrong usage.
[[nodiscard]] std::optional<QString> takeOption(QStringList& args, const QString& name,
                                                bool& wrongUsage);
// True when an argument left over looks like an option ("-x", not "-").
[[nodiscard]] bool hasUnknownOption(const QStringList& args);
// Writes on the error stream why the call is wrong; returns WrongUsage, after
// which the tool prints the command's synopsis.
int usageError(Streams& io, const QString& reason);
// Why the files left after the options cannot be the files of a command that
// reads at least one examination: none given, or an unknown option; empty
// when they can.
[[nodiscard]] QString filesProblem(const QStringList& args);

// The Hungarian reason for a failed read or write of a file; the program's
// own messages stay the system's ("File not found") for its windows.
[[nodiscard]] QString readFailureText(const FileError& error);
[[nodiscard]] QString writeFailureText(const FileError& error);
// Throws FileError when an input names a folder.
void checkInputFile(const QString& file);

int evaluate(QStringList args, Streams& io);
int protocol(QStringList args, Streams& io);
int index(QStringList args, Streams& io);
int rebuild(QStringList args, Streams& io);
int check(QStringList args, Streams& io);
int exportArchive(QStringList args, Streams& io);
int backup(QStringList args, Streams& io);
int verify(QStringList args, Streams& io);
int restore(QStringList args, Streams& io);
int pdf(QStringList args, Streams& io);
int find(QStringList args, Streams& io);
int compare(QStringList args, Streams& io);
int forget(QStringList args, Streams& io);

// "file: reason" on the error stream.
void reportFailure(Streams& io, const QString& file, const FileError& error);
// The line that reports a failure while working on input: "input: message"
// when the input itself failed, else the file that failed, its message and
// what it was needed for ("... (purpose)").
[[nodiscard]] QString failureLine(const QString& input, const FileError& error,
                                  const QString& purpose);
// The line that reports an output that could not be written:
// "target: nem írható (purpose): reason".
[[nodiscard]] QString writeFailureLine(const QString& target, const FileError& error,
                                       const QString& purpose);
// Throws FileError naming target when the tool must not write there: a
// folder, a folder that does not exist, or an existing examination file
// (".szo", by its name or where a link leads).
void checkOutputTarget(const QString& target);
// Writes bytes to the standard output, after what the text stream holds.
void writeRaw(Streams& io, const QByteArray& bytes);

} // namespace vuziri::batch
