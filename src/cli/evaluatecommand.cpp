/*
 * Runs the evaluate command. It removes the --json flag and checks the remaining file arguments,
 * then loads each examination file in turn. For each file it prints either one compact JSON line
 * or a readable table followed by a blank line. A file that fails is reported and the loop goes on
 * to the next one, but any failure makes the exit status Failure.
 */
#include "cli/batch.h"
#include "cli/evaluation.h"
#include "commands/loadedexamination.h"
#include "platform/fileerror.h"
#include "platform/readoncecache.h"

#include <QJsonDocument>

namespace vuziri::batch {

int evaluate(QStringList args, Streams& io)
{
    const bool json = takeFlag(args, QStringLiteral("--json"));
    if (const QString problem = filesProblem(args); !problem.isEmpty())
        return usageError(io, problem);
    // Every file's verified constellations come from the same font_kon.txt.
    const ReadOnceCache installed;
    int status = Success;
    for (const QString& file : std::as_const(args)) {
        try {
            checkInputFile(file);
            const LoadedExamination loaded(file);
            if (json) {
                io.out << QString::fromUtf8(QJsonDocument(evaluationJson(file, loaded, installed))
                                                .toJson(QJsonDocument::Compact))
                       << '\n';
            } else {
                io.out << evaluationTable(file, loaded, installed).join(QLatin1Char('\n'))
                       << "\n\n";
            }
        } catch (const FileError& error) {
            reportFailure(io, file, error);
            status = Failure;
        }
    }
    // Flushed once, after the last file, so the output of every successful file is out before the
    // status is returned.
    io.out.flush();
    return status;
}

} // namespace vuziri::batch
