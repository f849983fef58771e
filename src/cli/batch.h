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

int evaluate(QStringList args, Streams& io);
int protocol(QStringList args, Streams& io);
int index(QStringList args, Streams& io);
int rebuild(QStringList args, Streams& io);
int check(QStringList args, Streams& io);
int exportArchive(QStringList args, Streams& io);
int find(QStringList args, Streams& io);
int compare(QStringList args, Streams& io);
int forget(QStringList args, Streams& io);

// "file: message" on the error stream.
void reportFailure(Streams& io, const QString& file, const QString& message);
// The line that reports a failure while working on input: "input: message"
// when the input itself failed, else the file that failed, its message and
// what it was needed for ("... (purpose)").
[[nodiscard]] QString failureLine(const QString& input, const FileError& error,
                                  const QString& purpose);
// Throws FileError naming target when the tool must not write there: a
// folder, a folder that does not exist, or an existing examination file
// (".szo", by its name or where a link leads).
void checkOutputTarget(const QString& target);
// Writes bytes to the standard output, after what the text stream holds.
void writeRaw(Streams& io, const QByteArray& bytes);

} // namespace vuziri::batch
