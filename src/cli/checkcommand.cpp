/*
 * Implements the check command. Each named examination file is read as bytes and checked, and each
 * problem is printed as "file:line: text". A clean file prints an "in order" line. Any problem or
 * read failure sets the status to Failure, but the remaining files are still checked.
 */
#include "cli/batch.h"
#include "examination/examinationcheck.h"
#include "platform/fileerror.h"
#include "platform/filereader.h"
#include "platform/textlines.h"
#include "platform/windows1250.h"

namespace vuziri::batch {
namespace {

QList<FormatProblem> problemsOf(const QString& file)
{
    // A folder given as input throws here, before any read.
    checkInputFile(file);
    return CheckExaminationBytes(readBytes(file));
}

} // namespace

int check(QStringList args, Streams& io)
{
    if (const QString problem = filesProblem(args); !problem.isEmpty())
        return usageError(io, problem);
    int status = Success;
    for (const QString& file : std::as_const(args)) {
        try {
            const QList<FormatProblem> problems = problemsOf(file);
            for (const FormatProblem& problem : problems)
                io.out << file << ':' << problem.line << ": " << problem.text << '\n';
            if (problems.isEmpty())
                io.out << file << ": rendben\n";
            else
                status = Failure;
        } catch (const FileError& error) {
            reportFailure(io, file, error);
            status = Failure;
        }
    }
    return status;
}

} // namespace vuziri::batch
