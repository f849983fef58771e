#include "batch.h"
#include "examinationcheck.h"
#include "fileerror.h"
#include "textfile.h"

namespace vuziri::batch {

int check(QStringList args, Streams& io)
{
    if (args.isEmpty() || hasUnknownOption(args))
        return WrongUsage;
    int status = Success;
    for (const QString& file : std::as_const(args)) {
        try {
            const QList<FormatProblem> problems = CheckExaminationLines(readLines(file));
            for (const FormatProblem& problem : problems)
                io.out << file << ':' << problem.line << ": " << problem.text << '\n';
            if (problems.isEmpty())
                io.out << file << ": rendben\n";
            else
                status = Failure;
        } catch (const FileError& error) {
            reportFailure(io, file, error.message());
            status = Failure;
        }
    }
    io.out.flush();
    return status;
}

} // namespace vuziri::batch
