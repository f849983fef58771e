/*
 * Runs the backup command in four steps. It offers a dated name from DefaultBackupPath in a save
 * dialog that opens at the host path of c:\tarkon. It then calls WriteBackup with a callback that
 * drives a window-modal progress dialog and returns false once "Mégse" is pressed. A FileError
 * ends the command with one message naming the failing file, or the target when the error names
 * none. On success it reports the archive, the file count and both sizes; a summary with an empty
 * archive gets no message and returns empty.
 */
#include "shell/backupcommand.h"

#include "commands/backup.h"
#include "platform/fileerror.h"
#include "platform/logicalpath.h"
#include "platform/prompter.h"

#include <QDateTime>
#include <QLocale>
#include <QProgressDialog>

namespace vuziri {

BackupCommand::BackupCommand(Prompter& prompter) : m_prompter(prompter) {}

QString BackupCommand::run(QWidget* window)
{
    const QString proposed = DefaultBackupPath(QDateTime::currentDateTime());
    FileDialogOptions options;
    options.title = QStringLiteral("Biztonsági mentés");
    options.filter = QStringLiteral("Vuziri mentések(*.tar.zst)|*.tar.zst");
    options.initialFolder = hostPath(QStringLiteral("c:\\tarkon"));
    options.defaultExtension = QStringLiteral("tar.zst");
    // Only the file-name part of the proposed path is offered; the folder comes from
    // initialFolder.
    options.fileName = fileNamePart(proposed);
    const QString target = m_prompter.saveFileName(options);
    // An empty name means the save dialog was cancelled; nothing is written.
    if (target.isEmpty())
        return {};

    // Made for each run, as a message box is: a progress dialog that lived
    // on would show itself after its minimum duration.
    QProgressDialog progress(QStringLiteral("Biztonsági mentés: %1").arg(target),
                             QStringLiteral("Mégse"), 0, 1, window);
    progress.setWindowTitle(QStringLiteral("VUZIRI"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    BackupSummary summary;
    try {
        // The dialog starts with range 0 to 1 and takes WriteBackup's total on every report, so
        // the bar follows whatever total is reported.
        summary = WriteBackup(target, [&progress](int done, int total) {
            progress.setMaximum(total);
            progress.setValue(done);
            return !progress.wasCanceled();
        });
    } catch (const FileError& error) {
        // Reset hides the progress dialog before the message box, so the message does not open
        // under it.
        progress.reset();
        m_prompter.message(
            QStringLiteral("A biztonsági mentés nem sikerült: %1: %2")
                .arg(error.file().isEmpty() ? target : error.file(), error.message()));
        return {};
    }
    progress.reset();
    if (summary.archive.isEmpty())
        return {};
    // Sizes use one decimal in SI units with the Hungarian decimal comma: 1500000 bytes shows as
    // "1,5 MB".
    const QLocale hungarian(QLocale::Hungarian);
    m_prompter.message(
        QStringLiteral("Biztonsági mentés kész: %1\n%2 fájl, %3 (a mentés %4)")
            .arg(summary.archive)
            .arg(summary.files)
            .arg(hungarian.formattedDataSize(summary.bytes, 1, QLocale::DataSizeSIFormat),
                 hungarian.formattedDataSize(summary.archiveBytes, 1, QLocale::DataSizeSIFormat)));
    return summary.archive;
}

} // namespace vuziri
