/*
 * Removes examinations for good, with their protocol pages and every comparison page, CSV and PDF
 * that shows them. PlanForgetting gathers what exists before anything is touched, ForgetQuestion
 * turns the plan into the confirmation text, and Forget removes the files in removalOrder, stops
 * at the first failure and rewrites the protocol index once anything went. ForgetResult::report
 * then tells what was removed, what remained and whether the index was rewritten.
 */
#include "archive/forgetting.h"

#include "archive/archiveentry.h"
#include "archive/comparison.h"
#include "examination/savenames.h"
#include "platform/fileerror.h"
#include "platform/filenamebytes.h"
#include "platform/filereader.h"
#include "platform/filewriter.h"
#include "platform/folderlisting.h"
#include "platform/logicalpath.h"
#include "report/indexpage.h"

#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace vuziri {
namespace {

QString describe(const QString& file)
{
    const QString host = hostPath(file);
    const QFileInfo info(host);
    const std::optional<FileStamp> stamp = fileStamp(host);
    // A missing or non-regular file stops planning with a FileError, before anything is removed.
    if (!stamp)
        throw FileError(QStringLiteral("File not found")).naming(file);
    const ArchiveEntry entry = readArchiveEntry(info.path(), info.fileName(), *stamp);
    // The text reads as the code or "(kód nélkül)", then the name if any, then the file name in
    // parentheses.
    QString text = entry.code.isEmpty() ? QStringLiteral("(kód nélkül)") : entry.code;
    if (!entry.name.isEmpty())
        text += QLatin1Char(' ') + entry.name;
    return text + QStringLiteral(" (") + fileNamePart(file) + QLatin1Char(')');
}

// The platform's file functions go through QFile, which cannot name a file
// whose name is not UTF-8; forgetting must remove those too, so it speaks to
// the system with the name's bytes.
bool isOrdinaryFile(const QString& path)
{
    struct stat info {};
    return ::stat(encodeFileName(hostPath(path)).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

void removeFile(const QString& path, bool examination)
{
    const QByteArray name = encodeFileName(hostPath(path));
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        throw FileError::fromErrno(errno);
    // Only the owner's write bit is checked, and only examination files are made writable before
    // unlinking.
    const bool readOnly = (info.st_mode & S_IWUSR) == 0;
    // The program's home platform refuses to delete a read-only file.
    if (examination && readOnly && ::chmod(name.constData(), info.st_mode | S_IWUSR) != 0)
        throw FileError::fromErrno(errno);
    if (::unlink(name.constData()) != 0) {
        // errno is saved at once, since the chmod restoring the read-only mode could overwrite it.
        const int error = errno;
        if (examination && readOnly)
            (void)::chmod(name.constData(), info.st_mode);
        throw FileError::fromErrno(error);
    }
}

QStringList comparisonPagesShowing(const QSet<QString>& keys)
{
    QStringList pages;
    const QString folder = ComparisonFolder();
    // Without a comparison folder there are no pages to remove.
    if (!QFileInfo(hostPath(folder)).isDir())
        return pages;
    for (const QString& name : listFolder(folder, QStringLiteral("*.htm"))) {
        const QString page = folder + name;
        const QStringList shown = ComparedFilesOfPage(readLines(page));
        // A page counts when its marker names any of the keys, compared as ComparedFileKey makes
        // them.
        if (std::any_of(shown.begin(), shown.end(),
                        [&keys](const QString& key) { return keys.contains(key); })) {
            pages << page;
            // The CSV and the PDF beside it show the same people.
            for (const char* suffix : {".csv", ".pdf"}) {
                const QString beside = page.left(page.size() - 4) + QLatin1String(suffix);
                if (isOrdinaryFile(beside))
                    pages << beside;
            }
        }
    }
    return pages;
}

} // namespace

QStringList ForgetPlan::removalOrder() const
{
    // Examination files come last, so a failure on a page stops Forget before any examination file
    // is removed.
    return comparisonPages + protocolPages + examinationFiles;
}

ForgetPlan PlanForgetting(const QStringList& examinationFiles)
{
    ForgetPlan plan;
    QSet<QString> keys;
    for (const QString& file : examinationFiles) {
        plan.examinations << describe(file);
        plan.examinationFiles << file;
        keys.insert(ComparedFileKey(file));
        const QString page = ProtocolPagePath(file);
        // A protocol page reached from two files is listed once; examinationFiles itself is not
        // deduplicated.
        if (isOrdinaryFile(page) && !plan.protocolPages.contains(page))
            plan.protocolPages << page;
    }
    plan.comparisonPages = comparisonPagesShowing(keys);
    return plan;
}

ForgetResult Forget(const ForgetPlan& plan)
{
    ForgetResult result;
    const QStringList order = plan.removalOrder();
    for (qsizetype i = 0; i < order.size(); ++i) {
        const QString& path = order.at(i);
        try {
            // Only paths listed as examination files get the read-only handling.
            removeFile(path, plan.examinationFiles.contains(path));
            result.removed << path;
        } catch (const FileError& error) {
            result.failure = path + QStringLiteral(": ") + error.message();
            // remaining starts with the failed path itself, followed by every path not yet tried.
            result.remaining = order.mid(i);
            break;
        }
    }
    // The index is rewritten only when something was removed, and its failure is reported rather
    // than thrown, since the removals have already happened.
    if (!result.removed.isEmpty()) {
        try {
            WriteIndexPage();
        } catch (const FileError& error) {
            result.indexProblem =
                QStringLiteral("A jegyzőkönyvek listája (000.htm) nem írható újra: ") +
                (error.file().isEmpty() ? QString() : error.file() + QStringLiteral(": ")) +
                error.message();
        }
    }
    return result;
}

QString ForgetResult::report() const
{
    QStringList lines;
    if (removed.isEmpty())
        lines << QStringLiteral("Semmi sem törlődött.");
    else
        lines << QStringLiteral("Törölve:") << removed;
    if (!failure.isEmpty())
        lines << QString() << QStringLiteral("Nem sikerült törölni: ") + failure
              << QStringLiteral("Megmaradt:") << remaining;
    if (!indexProblem.isEmpty())
        lines << QString() << indexProblem;
    else if (!removed.isEmpty())
        lines << QStringLiteral("A jegyzőkönyvek listája (000.htm) újra elkészült.");
    return lines.join(QLatin1Char('\n'));
}

QString ForgetQuestion(const ForgetPlan& plan)
{
    QStringList lines{QStringLiteral("Véglegesen törli ezeket a vizsgálatokat, a "
                                     "jegyzőkönyveiket és az őket mutató "
                                     "összehasonlításokat?"),
                      QString()};
    lines << plan.examinations;
    // Protocol and comparison pages, their CSVs and PDFs included, are counted together as pages.
    const int pages = int(plan.protocolPages.size() + plan.comparisonPages.size());
    lines << QString()
          << QStringLiteral("%1 vizsgálati fájl és %2 oldal törlődik.")
                 .arg(plan.examinationFiles.size())
                 .arg(pages);
    return lines.join(QLatin1Char('\n'));
}

} // namespace vuziri
