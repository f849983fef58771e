#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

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

// "file: message" on the error stream.
void reportFailure(Streams& io, const QString& file, const QString& message);

} // namespace vuziri::batch
