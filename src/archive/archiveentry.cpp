/*
 * Turns one examination file into an ArchiveEntry. fileStamp gives the size and nanosecond
 * modification time that tell a changed file, and readArchiveEntry reads the bytes, rejects empty
 * or binary content, decodes Windows-1250, takes the subject lines and adds the format problems
 * found by CheckExaminationLines, so every failure becomes problem text rather than an exception.
 */
#include "archive/archiveentry.h"

#include "examination/examinationcheck.h"
#include "examination/keyvaluelines.h"
#include "examination/subjectdates.h"
#include "platform/fileerror.h"
#include "platform/filenamebytes.h"
#include "platform/filereader.h"
#include "platform/textlines.h"
#include "platform/windows1250.h"

#include <QFileInfo>

#include <sys/stat.h>

namespace vuziri {
namespace {

QString lineAt(const QStringList& lines, int index)
{
    // A line past the end reads as empty, so a short file leaves the later fields empty instead of
    // failing.
    return index < lines.size() ? lines.at(index) : QString();
}

void takeSubjectLines(const QStringList& lines, ArchiveEntry& entry)
{
    const QString first = lineAt(lines, 0);
    entry.code = LineKey(first);
    // Only a value of exactly "egysz" keeps that mode; anything else, a missing first line
    // included, counts as "komp".
    entry.entryMode = LineValue(first) == QLatin1String("egysz") ? QStringLiteral("egysz")
                                                                 : QStringLiteral("komp");
    entry.name = lineAt(lines, 1);
    entry.birthDate = lineAt(lines, 2);
    entry.examinationDate = lineAt(lines, 3);
    entry.place = lineAt(lines, 4);
    entry.aim = lineAt(lines, 5);
    entry.diagnosis = lineAt(lines, 6);
    entry.examiner = lineAt(lines, 7);
    // Only a ninth line starting with '1' gives "fiú"; a missing or other line gives "lány".
    entry.sex = lineAt(lines, 8).startsWith(QLatin1Char('1')) ? QStringLiteral("fiú")
                                                              : QStringLiteral("lány");
}

QString formatProblemText(const QList<FormatProblem>& problems)
{
    const FormatProblem& first = problems.first();
    QString text = QStringLiteral("%1. sor: %2").arg(first.line).arg(first.text);
    if (problems.size() > 1)
        text += QStringLiteral(" (és még %1 eltérés)").arg(problems.size() - 1);
    return text;
}

} // namespace

std::optional<FileStamp> fileStamp(const QString& hostFile)
{
    struct stat info {};
    // stat gets the name's encoded bytes, so a name that is not valid UTF-8 can still be stamped;
    // directories and other non-regular files count as gone.
    if (::stat(encodeFileName(hostFile).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    // A 2-byte file changed at 5 s and 300 ns gets {2, 5000000300}.
    return FileStamp{qint64(info.st_size),
                     qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

ArchiveEntry readArchiveEntry(const QString& hostFolder, const QString& fileName,
                              const FileStamp& stamp)
{
    ArchiveEntry entry;
    entry.fileName = fileName;
    entry.stamp = stamp;
    QByteArray bytes;
    try {
        bytes = readBytes(hostFolder + QLatin1Char('/') + fileName);
    } catch (const FileError& error) {
        entry.problem = QStringLiteral("nem olvasható: ") + error.message();
        entry.unreadable = true;
        return entry;
    }
    // A NUL byte marks the file as binary before any decoding is tried.
    if (bytes.isEmpty() || bytes.contains('\0')) {
        entry.problem = bytes.isEmpty() ? QStringLiteral("üres fájl")
                                        : QStringLiteral("bináris fájl, nem vizsgálati anyag");
        entry.unreadable = true;
        return entry;
    }
    const QStringList lines = splitLines(decodeWindows1250(bytes));
    takeSubjectLines(lines, entry);
    const QList<FormatProblem> problems = CheckExaminationLines(lines);
    if (!problems.isEmpty())
        entry.problem = formatProblemText(problems);
    return entry;
}

std::optional<int> yearsAtExamination(const QDate& birth, const QDate& examined)
{
    const std::optional<Age> age = ageAtExamination(birth, examined);
    return age ? std::optional<int>(age->years) : std::nullopt;
}

} // namespace vuziri
