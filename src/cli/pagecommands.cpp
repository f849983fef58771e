/*
 * Runs the protocol, index and rebuild commands, which write the examinations' protocol pages and
 * the index page. buildProtocol loads one examination and encodes its page. writeProtocol writes
 * that page. Both turn every FileError into a failure line instead of throwing, so parallel
 * workers can collect one line per file. rebuild lists the archive folder and marks files whose
 * page names collide by case. It then builds the rest on every core and prints the failures in
 * file order. Last it writes the index, whose status joins the result.
 */
#include "cli/batch.h"
#include "cli/progressbar.h"
#include "commands/archivewriter.h"
#include "commands/loadedexamination.h"
#include "examination/savenames.h"
#include "platform/fileerror.h"
#include "platform/filewriter.h"
#include "platform/folderlisting.h"
#include "platform/installation.h"
#include "platform/logicalpath.h"
#include "platform/readoncecache.h"
#include "platform/resolvedpath.h"
#include "platform/textlines.h"
#include "report/protocolpage.h"

#include <QHash>
#include <QThread>
#include <QtConcurrent/QtConcurrentMap>

#include <atomic>
#include <numeric>
#include <optional>
#include <vector>

namespace vuziri::batch {
namespace {

// The page that the save command would write beside the archive; a reserved
// name would replace one of the installed pages and is refused.
QString defaultPagePath(const QString& file)
{
    // The reserved-name check comes before the path is used, so no installed page is ever the
    // target.
    if (hasReservedName(file)) {
        throw FileError(QStringLiteral("tiltott fájlnév: a jegyzőkönyv felülírná a program "
                                       "saját lapját (%1)")
                            .arg(fileNamePart(ProtocolPagePath(file))));
    }
    return ProtocolPagePath(file);
}

QString protocolPurpose(const QString& file)
{
    return QStringLiteral("kellett a(z) %1 jegyzőkönyvéhez").arg(fileNamePart(file));
}

const QString outputPurpose = QStringLiteral("a jegyzőkönyv kimenete");

// The page's bytes, or the failure line naming what failed.
struct Page {
    QByteArray bytes;
    QString failure;
};

Page buildProtocol(const QString& file, const ReadOnceCache& installed)
{
    // Two try blocks keep the failures apart. A load failure is named by the file alone. A failure
    // while building the page may concern another file, so it carries the purpose.
    std::optional<LoadedExamination> loaded;
    try {
        checkInputFile(file);
        loaded.emplace(file);
    } catch (const FileError& error) {
        return {{}, failureLine(file, error, {})};
    }
    try {
        return {encodeLines(ProtocolPageLines(loaded->subject, loaded->record, installed)), {}};
    } catch (const FileError& error) {
        return {{}, failureLine(file, error, protocolPurpose(file))};
    }
}

// Builds and writes one protocol; the failure line, or empty.
QString writeProtocol(const QString& file, const QString& target, const ReadOnceCache& installed)
{
    // A load or build failure returns before writing, so the target is not touched.
    const Page page = buildProtocol(file, installed);
    if (!page.failure.isEmpty())
        return page.failure;
    try {
        writeProtocolPage(target, page.bytes);
    } catch (const FileError& error) {
        return writeFailureLine(target, error, outputPurpose);
    }
    return {};
}

// Without -o the page goes beside the archive file. With -o the target may not be the input
// itself. Both are checked and throw, and the caller catches.
QString protocolTarget(const QString& file, const std::optional<QString>& output)
{
    if (!output) {
        const QString page = defaultPagePath(file);
        checkOutputTarget(page);
        return page;
    }
    if (namesSameFile(file, *output))
        throw FileError(QStringLiteral("A jegyzőkönyv nem írhatja felül a vizsgálati fájlt."));
    checkOutputTarget(*output);
    return *output;
}

// Two archive files whose names differ only in letter case have one page
// name where names are compared without regard to case: the later one of a
// pair gets a failure line naming both, the earlier one is still written.
std::vector<QString> casePairFailures(const QStringList& files)
{
    // One slot per file, filled only for the later file of a pair; rebuildAll leaves filled slots
    // unbuilt. Example: A.szo then a.szo give slot 1 a line naming "A.szo, a.szo", while A.szo is
    // still written. A third same-key file names the first again.
    std::vector<QString> failures(std::size_t(files.size()));
    QHash<QString, qsizetype> firstOfPage;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString key = ProtocolPagePath(files.at(i)).toCaseFolded();
        const auto first = firstOfPage.constFind(key);
        if (first == firstOfPage.cend()) {
            firstOfPage.insert(key, i);
            continue;
        }
        failures[std::size_t(i)] =
            QStringLiteral("%1, %2: a két fájl neve csak kis- és nagybetűben különbözik, így "
                           "ugyanaz a jegyzőkönyv-lap jutna mindkettőnek; csak a(z) %1 "
                           "jegyzőkönyve készült el. Nevezze át az egyiket!")
                .arg(files.at(*first), files.at(i));
    }
    return failures;
}

// defaultPagePath can throw for a reserved name; catching here keeps exceptions out of the worker
// threads.
QString rebuildOne(const QString& file, const ReadOnceCache& installed)
{
    try {
        return writeProtocol(file, defaultPagePath(file), installed);
    } catch (const FileError& error) {
        return failureLine(file, error, {});
    }
}

// Builds and writes the protocols on every core; the failure line of each
// file, empty for a written page.
std::vector<QString> rebuildAll(const QStringList& files, ProgressBar& bar)
{
    // One cache is shared by every build in this run.
    const ReadOnceCache installed;
    std::vector<QString> failures = casePairFailures(files);
    // Mapping over indices lets each call write only its own slot of failures.
    std::vector<qsizetype> order(failures.size());
    std::iota(order.begin(), order.end(), 0);
    // Atomic because workers increment it while this thread reads it for the bar.
    std::atomic<qsizetype> done = 0;
    QFuture<void> work = QtConcurrent::map(order, [&](qsizetype i) {
        QString& failure = failures[std::size_t(i)];
        if (failure.isEmpty())
            failure = rebuildOne(files.at(i), installed);
        ++done;
    });
    // With the bar disabled the loop is skipped and the wait below does all the waiting.
    while (bar.enabled() && !work.isFinished()) {
        bar.show(done);
        QThread::msleep(100);
    }
    work.waitForFinished();
    return failures;
}

} // namespace

int protocol(QStringList args, Streams& io)
{
    bool wrongUsage = false;
    // -o is taken before the files are checked, so its value is not read as an examination file.
    const std::optional<QString> output = takeOption(args, QStringLiteral("-o"), wrongUsage);
    if (wrongUsage)
        return usageError(io, QStringLiteral("A -o után meg kell adni a kimenetet (egy fájlt, "
                                             "vagy - a szabványos kimenethez)."));
    if (const QString problem = filesProblem(args); !problem.isEmpty())
        return usageError(io, problem);
    if (args.size() != 1)
        return usageError(io,
                          QStringLiteral("A protocol egyetlen vizsgálati fájlt vár, nem %1-t: %2")
                              .arg(args.size())
                              .arg(args.join(QLatin1Char(' '))));
    const QString file = args.first();
    const ReadOnceCache installed;
    // An absent option compares unequal, so only an explicit "-" writes to the standard output,
    // with no target checks.
    if (output == QLatin1String("-")) {
        const Page page = buildProtocol(file, installed);
        if (!page.failure.isEmpty()) {
            io.err << page.failure << Qt::endl;
            return Failure;
        }
        writeRaw(io, page.bytes);
        return Success;
    }
    QString failure;
    QString target;
    try {
        target = protocolTarget(file, output);
        failure = writeProtocol(file, target, installed);
    } catch (const FileError& error) {
        // Catches what protocolTarget throws: a reserved name, the input as target, or a bad
        // target path.
        failure = failureLine(file, error, outputPurpose);
    }
    if (!failure.isEmpty()) {
        io.err << failure << Qt::endl;
        return Failure;
    }
    io.out << QStringLiteral("Elkészült: ") << target << Qt::endl;
    return Success;
}

int index(QStringList args, Streams& io)
{
    if (!args.isEmpty())
        return usageError(io, QStringLiteral("Az index nem vár paramétert: ") +
                                  args.join(QLatin1Char(' ')));
    // The path is taken before writing so that every message can name the index page.
    const QString page = IndexPagePath();
    try {
        writeIndexPage();
    } catch (const FileError& error) {
        // The pages are read by host path; the message names them as the program does.
        const FileError named =
            error.file().isEmpty() ? error : error.naming(logicalPath(error.file()));
        // If the failing file is the index page itself, writing failed; any other file was
        // something the index needed to read.
        if (named.file().compare(page, Qt::CaseInsensitive) == 0) {
            io.err << writeFailureLine(page, named,
                                       QStringLiteral("az összes jegyzőkönyv jegyzéke"))
                   << Qt::endl;
        } else {
            io.err << failureLine(page, named,
                                  QStringLiteral("kellett az index (000.htm) lapjához"))
                   << Qt::endl;
        }
        return Failure;
    }
    io.out << QStringLiteral("Elkészült: ") << page << Qt::endl;
    return Success;
}

int rebuild(QStringList args, Streams& io)
{
    if (!args.isEmpty())
        return usageError(io, QStringLiteral("A rebuild nem vár paramétert: ") +
                                  args.join(QLatin1Char(' ')));
    QStringList files;
    try {
        files = listFolder(ArchiveFolder(), QStringLiteral("*.szo"));
    } catch (const FileError& error) {
        reportFailure(io, ArchiveFolder(), error);
        return Failure;
    }
    // Each listed name is prefixed with the archive folder so the later steps get full paths.
    for (QString& file : files)
        file.prepend(ArchiveFolder());
    ProgressBar bar(io.err, files.size());
    const std::vector<QString> failures = rebuildAll(files, bar);
    bar.clear();
    int failed = 0;
    for (const QString& failure : failures) {
        if (!failure.isEmpty()) {
            io.err << failure << Qt::endl;
            ++failed;
        }
    }
    // The index is written even when some protocols failed, and its status is part of the result.
    const int indexStatus = index({}, io);
    // Example: 10 files with 2 failure lines report 8 made and 2 faulty.
    io.out << QStringLiteral("Újraépítve: %1 jegyzőkönyv elkészült, %2 fájl hibás.")
                  .arg(files.size() - failed)
                  .arg(failed)
           << Qt::endl;
    return failed == 0 && indexStatus == Success ? Success : Failure;
}

} // namespace vuziri::batch
