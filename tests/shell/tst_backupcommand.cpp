/*
 * Runs the backup command from the menu and directly, with a ScriptedPrompter answering the file
 * dialog and recording messages. Each test installs a temporary drive, queues a target or none,
 * runs the command, and then checks the prompter's records and what the drive holds afterwards.
 */
#include "shell/backupcommand.h"

#include "commands/backup.h"
#include "shell/mainwindow.h"
#include "shell/programwindows.h"
#include "support/filesizelimit.h"
#include "support/scriptedprompter.h"
#include "support/tempdrive.h"

#include <QAction>
#include <QDir>
#include <QTest>

using namespace vuziri;

class TestBackupCommand : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void menuItemWritesTheBackupAndReportsIt();
    void cancelledDialogWritesNothing();
    void failureIsOneMessageAndLeavesNothing();
};

void TestBackupCommand::menuItemWritesTheBackupAndReportsIt()
{
    TempDrive drive;
    drive.install();
    drive.writeFile("tarkon/vuziri/archivum/kb01.szo", "KB01=egysz;\r\n");
    ScriptedPrompter prompter;
    ProgramWindows windows(prompter);
    // Queuing this host path answers the save dialog.
    const QString target = drive.host("mentes.tar.zst");
    prompter.setNextFileName(target);

    windows.mainWindow().backupAction->trigger();

    QCOMPARE(prompter.fileDialogs.size(), 1);
    QVERIFY(prompter.fileDialogs.first().fileName.startsWith("vuziri-mentes-"));
    QVERIFY(prompter.fileDialogs.first().fileName.endsWith(".tar.zst"));
    QCOMPARE(prompter.messages.size(), 1);
    // The file count in the message must equal the count read back from the written archive.
    const BackupReport report = VerifyBackup(target);
    QVERIFY2(
        prompter.messages.first().startsWith(
            QStringLiteral("Biztonsági mentés kész: %1\n%2 fájl, ").arg(target).arg(report.files)),
        qPrintable(prompter.messages.first()));
}

void TestBackupCommand::cancelledDialogWritesNothing()
{
    TempDrive drive;
    drive.install();
    ScriptedPrompter prompter;
    BackupCommand command(prompter);
    // No file name is queued, so the dialog yields none; run then returns an empty string and
    // writes nothing.
    QCOMPARE(command.run(nullptr), QString());
    QVERIFY(prompter.messages.isEmpty());
    QCOMPARE(QDir(drive.root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"tarkon"});
}

void TestBackupCommand::failureIsOneMessageAndLeavesNothing()
{
    TempDrive drive;
    drive.install();
    ScriptedPrompter prompter;
    BackupCommand command(prompter);
    const QString target = drive.host("mentes.tar.zst");
    prompter.setNextFileName(target);
    {
        // The size limit holds only within this block, so the write fails and the checks below run
        // without it.
        const FileSizeLimit limit(4096);
        QCOMPARE(command.run(nullptr), QString());
    }
    QCOMPARE(prompter.messages.size(), 1);
    QVERIFY2(prompter.messages.first().startsWith(
                 QStringLiteral("A biztonsági mentés nem sikerült: %1: ").arg(target)),
             qPrintable(prompter.messages.first()));
    // Hidden entries are listed too, so no partial or hidden temporary file may remain.
    QCOMPARE(QDir(drive.root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"tarkon"});
}

QTEST_MAIN(TestBackupCommand)
#include "tst_backupcommand.moc"
