/*
 * Runs the pdf command, which makes one PDF protocol per examination file, named after the
 * examination's code. Work runs in two parallel passes over Job slots. planOne loads each file and
 * fixes its target. sameTargetFailures then runs on one thread and rejects later files that would
 * share a target. writeOne loads each remaining file again, renders and writes it. Results are
 * printed in argument order after both passes.
 */
#include "cli/batch.h"
#include "cli/progressbar.h"
#include "commands/loadedexamination.h"
#include "examination/savenames.h"
#include "platform/fileerror.h"
#include "platform/filewriter.h"
#include "platform/logicalpath.h"
#include "printing/protocolprint.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QThread>
#include <QtConcurrent/QtConcurrentMap>

#include <atomic>
#include <numeric>
#include <optional>
#include <vector>

namespace vuziri::batch {
namespace {

QString pdfPurpose(const QString& file)
{
    return QStringLiteral("kellett a(z) %1 PDF-jegyzőkönyvéhez").arg(fileNamePart(file));
}

const QString outputPurpose = QStringLiteral("a PDF-jegyzőkönyv kimenete");

// Where one file's PDF goes, or why it cannot be made.
struct Job {
    QString target;
    QString failure;
};

// The PDF is named after the examination's code, as the program names it.
Job planOne(const QString& file, const std::optional<QString>& folder)
{
    QString code;
    try {
        const LoadedExamination loaded(file);
        code = loaded.subject.code();
    } catch (const FileError& error) {
        return {{}, failureLine(file, error, {})};
    }
    try {
        QString target = ProtocolPdfPath(code);
        if (folder)
            target = QDir(*folder).filePath(fileNamePart(target));
        checkOutputTarget(target);
        return {target, {}};
    } catch (const FileError& error) {
        return {{}, failureLine(file, error, outputPurpose)};
    }
}

QString writeOne(const QString& file, const QString& target)
{
    // The examination is loaded again here instead of reusing planOne's load. Each of the three
    // steps reports with its own purpose.
    std::optional<LoadedExamination> loaded;
    try {
        loaded.emplace(file);
    } catch (const FileError& error) {
        return failureLine(file, error, {});
    }
    QByteArray pdf;
    try {
        pdf = ProtocolPdf(loaded->subject, loaded->record);
    } catch (const FileError& error) {
        return failureLine(file, error, pdfPurpose(file));
    }
    try {
        writeBytes(target, pdf);
    } catch (const FileError& error) {
        return failureLine(file, error, outputPurpose);
    }
    return {};
}

// Two examinations with one code would write one PDF: the later one of the
// arguments gets a failure line naming both, the earlier one is written.
void sameTargetFailures(const QStringList& files, std::vector<Job>& jobs)
{
    // Jobs that already failed are skipped. The key is the case-folded host path, so a.pdf and
    // A.pdf collide and only the earlier argument keeps its target.
    QHash<QString, qsizetype> firstOfTarget;
    for (qsizetype i = 0; i < files.size(); ++i) {
        Job& job = jobs[std::size_t(i)];
        if (!job.failure.isEmpty())
            continue;
        const QString key = hostPath(job.target).toCaseFolded();
        const auto first = firstOfTarget.constFind(key);
        if (first == firstOfTarget.cend()) {
            firstOfTarget.insert(key, i);
            continue;
        }
        job.failure = QStringLiteral("%1, %2: a két vizsgálat kódja ugyanaz, így ugyanaz a PDF "
                                     "jutna mindkettőnek (%3); csak a(z) %1 PDF-je készült el.")
                          .arg(files.at(*first), files.at(i), job.target);
    }
}

template <typename Work> void onEveryCore(qsizetype count, ProgressBar* bar, Work work)
{
    // A null bar runs the work with no progress shown, as in the planning pass.
    std::vector<qsizetype> order(std::size_t(count), 0);
    std::iota(order.begin(), order.end(), 0);
    std::atomic<qsizetype> done = 0;
    QFuture<void> future = QtConcurrent::map(order, [&](qsizetype i) {
        work(i);
        ++done;
    });
    // Workers increment done atomically while this loop reads it for the bar.
    while (bar && bar->enabled() && !future.isFinished()) {
        bar->show(done);
        QThread::msleep(100);
    }
    future.waitForFinished();
}

} // namespace

int pdf(QStringList args, Streams& io)
{
    bool wrongUsage = false;
    const std::optional<QString> folder = takeOption(args, QStringLiteral("-o"), wrongUsage);
    // These cases return WrongUsage without a message of their own; main then prints the command's
    // synopsis. An empty -o value counts as wrong usage.
    if (wrongUsage || args.isEmpty() || hasUnknownOption(args) || (folder && folder->isEmpty()))
        return WrongUsage;
    if (folder && !QFileInfo(hostPath(*folder)).isDir()) {
        reportFailure(io, *folder, FileError(QStringLiteral("nincs ilyen mappa (a PDF-ek helye)")));
        return Failure;
    }
    // Targets are built from the host form of the folder that was just checked.
    const std::optional<QString> hostFolder =
        folder ? std::optional<QString>(hostPath(*folder)) : std::nullopt;
    // Fonts are checked before any file is loaded, so a missing font fails the whole command at
    // once.
    if (!PrepareReportFont()) {
        io.err << QStringLiteral("A DejaVu Sans betűkészlet nem található; a PDF nem készülhet "
                                 "el (telepítse: fonts-dejavu-core).")
               << Qt::endl;
        return Failure;
    }
    // Sized before both passes so that each worker writes only its own slot.
    std::vector<Job> jobs(std::size_t(args.size()));
    {
        onEveryCore(args.size(), nullptr,
                    [&](qsizetype i) { jobs[std::size_t(i)] = planOne(args.at(i), hostFolder); });
        // Must run between the passes: every target is known, and nothing has been written yet.
        sameTargetFailures(args, jobs);
        ProgressBar bar(io.err, args.size());
        onEveryCore(args.size(), &bar, [&](qsizetype i) {
            Job& job = jobs[std::size_t(i)];
            if (job.failure.isEmpty())
                job.failure = writeOne(args.at(i), job.target);
        });
        // The bar is cleared before the result lines, so they do not share its line.
        bar.clear();
    }
    int failed = 0;
    for (const Job& job : jobs) {
        if (job.failure.isEmpty()) {
            // Success lines are not flushed one by one; the closing endl flushes them.
            io.out << QStringLiteral("Elkészült: ") << job.target << '\n';
        } else {
            io.err << job.failure << Qt::endl;
            ++failed;
        }
    }
    // Example: 5 files with 1 failure report 4 made and 1 faulty.
    io.out << QStringLiteral("PDF: %1 jegyzőkönyv elkészült, %2 fájl hibás.")
                  .arg(args.size() - failed)
                  .arg(failed)
           << Qt::endl;
    return failed == 0 ? Success : Failure;
}

} // namespace vuziri::batch
