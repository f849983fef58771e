/*
 * Implements the backup, verify and restore batch commands on top of WriteBackup, VerifyBackup and
 * RestoreBackup. Their results become Hungarian lines on the standard output, and any FileError
 * becomes a failure line and Failure. The arguments are strict: backup takes only an optional -o,
 * and verify and restore take exactly one backup file.
 */
#include "cli/batch.h"
#include "cli/progressbar.h"
#include "commands/backup.h"
#include "platform/fileerror.h"

#include <QDateTime>
#include <QLocale>

#include <optional>

namespace vuziri::batch {
namespace {

QString sizeText(qint64 bytes)
{
    // SI units step by 1000, not 1024, and the size is shown with one decimal in Hungarian number
    // format.
    return QLocale(QLocale::Hungarian).formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

void printFindings(Streams& io, const BackupReport& report)
{
    for (const QString& finding : report.findings)
        io.out << finding << '\n';
}

} // namespace

int backup(QStringList args, Streams& io)
{
    bool wrong = false;
    const std::optional<QString> output = takeOption(args, QStringLiteral("-o"), wrong);
    // No positional argument is allowed. An -o with an empty value is wrong usage; it does not
    // fall back to the default path.
    if (wrong || !args.isEmpty() || (output && output->isEmpty()))
        return WrongUsage;
    try {
        const QString target = output ? *output : DefaultBackupPath(QDateTime::currentDateTime());
        // The bar is created on the first progress call, once the total is known. If no progress
        // is ever reported, no bar is drawn or cleared.
        std::optional<ProgressBar> bar;
        const BackupSummary summary = WriteBackup(target, [&](int done, int total) {
            if (!bar)
                bar.emplace(io.err, total);
            bar->show(done);
            return true;
        });
        // The bar is cleared before the summary line is printed.
        if (bar)
            bar->clear();
        io.out << QStringLiteral("Mentve: %1 (%2 fájl, %3; a mentés %4)\n")
                      .arg(summary.archive)
                      .arg(summary.files)
                      .arg(sizeText(summary.bytes), sizeText(summary.archiveBytes));
        return Success;
    } catch (const FileError& error) {
        reportFailure(io, error.file(), error);
        return Failure;
    }
}

int verify(QStringList args, Streams& io)
{
    if (args.size() != 1 || hasUnknownOption(args))
        return WrongUsage;
    try {
        const BackupReport report = VerifyBackup(args.first());
        printFindings(io, report);
        io.out << QStringLiteral("%1: %2 fájl, %3, minden ellenőrzőösszeg egyezik")
                      .arg(args.first())
                      .arg(report.files)
                      .arg(sizeText(report.bytes));
        io.out << (report.findings.isEmpty()
                       ? QStringLiteral("; rendben\n")
                       : QStringLiteral("; a vizsgálati fájlokban %1 eltérés a formátumtól\n")
                             .arg(report.findings.size()));
        // The findings are format deviations in the examination files. Any one of them turns the
        // exit status into Failure, even though the backup itself read back.
        return report.findings.isEmpty() ? Success : Failure;
    } catch (const FileError& error) {
        // A FileError that carries no file name is reported under the backup's own name.
        reportFailure(io, error.file().isEmpty() ? args.first() : error.file(), error);
        return Failure;
    }
}

int restore(QStringList args, Streams& io)
{
    if (args.size() != 1 || hasUnknownOption(args))
        return WrongUsage;
    try {
        const RestoreResult result = RestoreBackup(args.first(), QDateTime::currentDateTime());
        printFindings(io, result.report);
        io.out << QStringLiteral("Visszaállítva: %1 (%2 fájl, %3)\n")
                      .arg(result.installFolder)
                      .arg(result.report.files)
                      .arg(sizeText(result.report.bytes));
        // The earlier installation's folder is named only when the restore kept one.
        if (!result.keptFolder.isEmpty())
            io.out << QStringLiteral("A korábbi telepítés megmaradt: %1\n").arg(result.keptFolder);
        return Success;
    } catch (const FileError& error) {
        reportFailure(io, error.file().isEmpty() ? args.first() : error.file(), error);
        // Every restore failure is followed by the note that the installation did not change.
        io.err << QStringLiteral("A telepítés nem változott.\n");
        return Failure;
    }
}

} // namespace vuziri::batch
