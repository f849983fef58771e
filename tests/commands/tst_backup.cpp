/*
 * Tests the backup commands end to end on a temporary drive. WriteBackup packs the user's part of
 * an installation into a zstd-compressed tar, VerifyBackup checks it against its MANIFEST.sha256,
 * and RestoreBackup swaps its contents in while moving the earlier installation aside. Each test
 * builds user data with makeUserData, then compares whole folder trees by SHA-256 (treeOf) and
 * top-level listings (entriesOf) before and after. Archives built by hand with writeCrafted and
 * manifestFor model damaged or foreign backups. failureOf turns a thrown FileError into its
 * message, so verify and restore can be required to fail with the same text and leave the drive as
 * it was.
 */
#include "commands/archivewriter.h"
#include "commands/backup.h"

#include "choices/choicerecord.h"
#include "examination/examinationfile.h"
#include "examination/examinationsubject.h"
#include "platform/fileerror.h"
#include "platform/filereader.h"
#include "platform/filewriter.h"
#include "platform/logicalpath.h"
#include "support/filesizelimit.h"
#include "support/tempdrive.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <archive.h>
#include <archive_entry.h>

using namespace vuziri;

namespace {

// Installation folder relative to the drive root; the trailing slash lets file names be appended
// directly.
const QString install = QStringLiteral("tarkon/vuziri/");
// A fixed restore moment, so the name of the folder that keeps the earlier installation is known
// in advance.
const QDateTime restoreTime(QDate(2026, 5, 4), QTime(10, 20, 30));

// Writes a minimal examination in simplified entry mode under ArchiveFolder(), named by the
// lower-cased code, e.g. "KB01" becomes kb01.szo, which the backup later holds as
// archivum/kb01.szo.
void writeExamination(const QString& code)
{
    ExaminationSubject subject;
    subject.setCode(code);
    ChoiceRecord record;
    record.setEntryMode(EntryMode::SimplifiedEntry);
    writeExaminationFile(ArchiveFolder() + code.toLower() + QStringLiteral(".szo"), subject,
                         record);
}

// An installation with two examinations, their pages and a changed pick list.
void makeUserData(const TempDrive& drive)
{
    drive.install();
    writeExamination(QStringLiteral("KB01"));
    writeExamination(QStringLiteral("KB02"));
    // The pages and text files written here are among the names backupHoldsWhatTheUserMade expects
    // in the archive.
    drive.writeFile(install + "html/kb01.htm", "<HTML>kb01</HTML>\r\n");
    drive.writeFile(install + "html/kb02.htm", "<HTML>kb02</HTML>\r\n");
    drive.writeFile(install + "vv.txt", "Dr. Minta\r\n");
    drive.writeFile(install + "profil.txt", "10 20 30 40\r\n");
}

QStringList entriesOf(const QString& folder)
{
    // Hidden and system entries are listed too, so a leftover temporary file makes a comparison
    // fail. QDir sorts by name, ignoring case, which fixes the order of the expected lists.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                  QDir::System);
}

// Every file under folder with its SHA-256, links as their targets' names.
QMap<QString, QByteArray> treeOf(const QString& folder)
{
    // Keys are paths relative to folder; folder must end in '/' for the keys to start without a
    // slash. Folders get no key of their own, so an empty folder does not change the map.
    QMap<QString, QByteArray> tree;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        // Strips the folder prefix, so trees from two different locations (install and kept
        // folder) compare equal when their contents match.
        const QString name = path.mid(folder.size());
        // Symbolic links are not followed by the iterator; a link is recorded as "-> " plus its
        // target's file name, so it is never hashed through.
        if (info.isSymLink())
            tree.insert(name, "-> " + QFileInfo(info.symLinkTarget()).fileName().toUtf8());
        else if (info.isFile())
            tree.insert(name,
                        QCryptographicHash::hash(readBytes(path), QCryptographicHash::Sha256));
    }
    return tree;
}

// An archive made by hand, as another program or an attacker would.
struct CraftedEntry {
    // A default constructor is needed for the type to be registered as a metatype and used as test
    // data.
    CraftedEntry() = default;
    CraftedEntry(QByteArray name_, QByteArray data_, int type_ = AE_IFREG, QByteArray link_ = {},
                 bool hardLink_ = false)
        : name(std::move(name_)), data(std::move(data_)), type(type_), link(std::move(link_)),
          hardLink(hardLink_)
    {
    }
    QByteArray name;
    QByteArray data;
    int type = AE_IFREG;
    // With hardLink false, a non-empty link makes a symbolic link; with hardLink true it names the
    // hard-link target.
    QByteArray link; // symbolic or hard link target
    bool hardLink = false;
};

void writeCrafted(const QString& path, const QList<CraftedEntry>& entries)
{
    // Builds the archive entry by entry, in the container the tests expect backups to use, so that
    // only the chosen entries and their headers differ.
    archive* a = archive_write_new();
    archive_write_add_filter_zstd(a);
    archive_write_set_format_pax_restricted(a);
    // QVERIFY returns from this void helper on failure, leaving the test failed.
    QVERIFY(archive_write_open_filename(a, QFile::encodeName(path).constData()) == ARCHIVE_OK);
    for (const CraftedEntry& crafted : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_copy_pathname(entry, crafted.name.constData());
        archive_entry_set_filetype(entry, mode_t(crafted.type));
        archive_entry_set_perm(entry, 0644);
        if (crafted.hardLink)
            archive_entry_copy_hardlink(entry, crafted.link.constData());
        else if (!crafted.link.isEmpty())
            archive_entry_copy_symlink(entry, crafted.link.constData());
        // Only regular entries that are not hard links declare their data size; links and FIFOs
        // declare zero, so the header agrees with what follows it.
        archive_entry_set_size(
            entry, crafted.type == AE_IFREG && !crafted.hardLink ? crafted.data.size() : 0);
        archive_write_header(a, entry);
        // Entries without data get no data write at all.
        if (!crafted.data.isEmpty())
            archive_write_data(a, crafted.data.constData(), size_t(crafted.data.size()));
        archive_entry_free(entry);
    }
    archive_write_close(a);
    archive_write_free(a);
}

QByteArray manifestFor(const QList<CraftedEntry>& entries)
{
    // The first line is the format header; each regular, non-link entry adds "hex SHA-256, size,
    // name". For data "kb01=komp;\r\n" (12 bytes) the line is the 64-character hash, then "12
    // archivum/kb01.szo".
    QByteArray manifest = "vuziri-mentes 1\n";
    for (const CraftedEntry& entry : entries) {
        // Links and special files have no contents to check, so they are left out of the manifest.
        if (entry.type != AE_IFREG || !entry.link.isEmpty())
            continue;
        manifest += QCryptographicHash::hash(entry.data, QCryptographicHash::Sha256).toHex() + ' ' +
                    QByteArray::number(entry.data.size()) + ' ' + entry.name + '\n';
    }
    return manifest;
}

// An empty result means the action finished without a FileError; any other exception propagates
// and fails the test.
QString failureOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const FileError& error) {
        return error.message();
    }
    return {};
}

} // namespace

// Declared before any test data uses it.
Q_DECLARE_METATYPE(CraftedEntry)

class TestBackup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void backupHoldsWhatTheUserMade();
    void restoreSwapsInTheBackupAndKeepsTheEarlierInstallation();
    void restoreWithoutInstallation();
    void namesAsTheFolderHoldsThem();
    void verifyChecksTheExaminationFiles();
    void fullDiskLeavesNoBackup();
    // Each _data slot supplies the rows for the slot of the same name.
    void targetThatIsNoPlainFile_data();
    void targetThatIsNoPlainFile();
    void damagedBackupIsRefused_data();
    void damagedBackupIsRefused();
    void foreignArchiveIsRefused_data();
    void foreignArchiveIsRefused();
};

void TestBackup::backupHoldsWhatTheUserMade()
{
    TempDrive drive;
    makeUserData(drive);
    drive.writeFile(install + "archivum/.kb03.szo.AbCdEf", "half a save");
    const QString target = drive.host("mentes.tar.zst");

    // The summary's counts must match what VerifyBackup finds, and verification must report
    // nothing for a fresh backup.
    const BackupSummary summary = WriteBackup(target);

    QCOMPARE(summary.archive, target);
    QCOMPARE(summary.archiveBytes, QFileInfo(target).size());
    const BackupReport report = VerifyBackup(target);
    QCOMPARE(report.files, summary.files);
    QCOMPARE(report.bytes, summary.bytes);
    QVERIFY(report.findings.isEmpty());
    // The pictures are the program's, not the user's; a writer's temporary
    // file is not an examination.
    QProcess tar;
    // Lists the archive with the system tar, so the entry names are checked by a reader other than
    // the program's own. The test machine's tar must support zstd.
    tar.start(QStringLiteral("tar"), {"--zstd", "-tf", target});
    QVERIFY(tar.waitForFinished());
    const QStringList names = QString::fromUtf8(tar.readAllStandardOutput()).split('\n');
    for (const char* expected : {"archivum/kb01.szo", "archivum/kb02.szo", "html/kb01.htm",
                                 "html/000.htm", "standard.dat", "font_kon.txt", "vv.txt", "dg.txt",
                                 "hely.txt", "cel.txt", "profil.txt", "MANIFEST.sha256"})
        QVERIFY2(names.contains(QLatin1String(expected)), expected);
    // At least one entry under irodalom/ is required; any entry naming pictures fails.
    QVERIFY(names.filter(QStringLiteral("irodalom/")).size() > 0);
    QVERIFY(names.filter(QStringLiteral("pictures")).isEmpty());
    QVERIFY(names.filter(QStringLiteral(".kb03")).isEmpty());
    // Only the archive and the installation remain at the root: no temporary file is left beside
    // the target.
    QCOMPARE(entriesOf(drive.root()), (QStringList{"mentes.tar.zst", "tarkon"}));
}

void TestBackup::restoreSwapsInTheBackupAndKeepsTheEarlierInstallation()
{
    TempDrive drive;
    makeUserData(drive);
    const QString target = drive.host("mentes.tar.zst");
    (void)WriteBackup(target);
    // The tree is taken right after the backup; the installation is then changed, so the restore
    // must bring back saved and move later aside unchanged.
    const QMap<QString, QByteArray> saved = treeOf(drive.host(install));
    // The examination file is read-only and must be made writable before it can be removed.
    setReadOnly(drive.host(install + "archivum/kb01.szo"), false);
    QFile::remove(drive.host(install + "archivum/kb01.szo"));
    drive.writeFile(install + "vv.txt", "changed later\r\n");
    const QMap<QString, QByteArray> later = treeOf(drive.host(install));

    const RestoreResult result = RestoreBackup(target, restoreTime);

    QCOMPARE(result.installFolder, drive.host("tarkon/vuziri"));
    // The kept folder's name is the installation folder's name, "-regi-", then restoreTime as
    // yyyyMMdd-hhmmss.
    QCOMPARE(result.keptFolder, drive.host("tarkon/vuziri-regi-20260504-102030"));
    QCOMPARE(treeOf(drive.host(install)), saved);
    // '/' is appended because treeOf strips the folder prefix including the slash.
    QCOMPARE(treeOf(result.keptFolder + '/'), later);
    // The read-only attribute of the examination file is restored along with its contents.
    QVERIFY(isReadOnly(drive.host(install + "archivum/kb01.szo")));
    QCOMPARE(entriesOf(drive.host("tarkon")),
             (QStringList{"vuziri", "vuziri-regi-20260504-102030"}));
    // A second restore in the same second keeps both earlier installations.
    const RestoreResult again = RestoreBackup(target, restoreTime);
    // The second restore moves the first restore's result aside; the name is already taken, so
    // "-2" is appended.
    QCOMPARE(again.keptFolder, drive.host("tarkon/vuziri-regi-20260504-102030-2"));
}

void TestBackup::restoreWithoutInstallation()
{
    TempDrive drive;
    makeUserData(drive);
    const QString target = drive.host("mentes.tar.zst");
    (void)WriteBackup(target);
    const QMap<QString, QByteArray> saved = treeOf(drive.host(install));
    // With the installation folder gone there is nothing to keep, so keptFolder stays empty.
    QDir(drive.host("tarkon/vuziri")).removeRecursively();

    const RestoreResult result = RestoreBackup(target, restoreTime);

    QVERIFY(result.keptFolder.isEmpty());
    QCOMPARE(treeOf(drive.host(install)), saved);
}

void TestBackup::namesAsTheFolderHoldsThem()
{
    TempDrive drive;
    makeUserData(drive);
    // A name from a Windows-1250 machine is not UTF-8; the folder may be
    // written in capitals.
    const QByteArray windowsName =
        QFile::encodeName(drive.host(install + "archivum/")) + QByteArray("b\xe9la.szo");
    QFile::copy(drive.host(install + "archivum/kb01.szo"), QFile::decodeName(windowsName));
    QVERIFY(QFile::exists(QFile::decodeName(windowsName)));
    drive.writeFile(install + "html/Béla.htm", "<HTML></HTML>\r\n");
    // After the rename, only the capitalised HTML folder exists.
    QVERIFY(QDir().rename(drive.host(install + "html"), drive.host(install + "HTML")));
    const QMap<QString, QByteArray> saved = treeOf(drive.host(install));
    const QString target = drive.host("mentes.tar.zst");
    (void)WriteBackup(target);

    QDir(drive.host("tarkon/vuziri")).removeRecursively();
    (void)RestoreBackup(target, restoreTime);

    QCOMPARE(treeOf(drive.host(install)), saved);
    // The restore must recreate the folder under its stored capitals, not under a lower-case name.
    QVERIFY(!QFileInfo::exists(drive.host(install + "html")));
}

void TestBackup::verifyChecksTheExaminationFiles()
{
    TempDrive drive;
    makeUserData(drive);
    // A damaged examination is backed up as it is; verification, not writing, reports it.
    drive.writeFile(install + "archivum/rossz.szo", fixture("batch/damaged.szo"));
    const QString target = drive.host("mentes.tar.zst");
    (void)WriteBackup(target);

    const BackupReport report = VerifyBackup(target);

    QVERIFY(!report.findings.isEmpty());
    // Each finding starts with the entry's name and a colon.
    for (const QString& finding : report.findings)
        QVERIFY2(finding.startsWith(QLatin1String("archivum/rossz.szo:")), qPrintable(finding));
}

void TestBackup::fullDiskLeavesNoBackup()
{
    TempDrive drive;
    makeUserData(drive);
    const QString target = drive.host("mentes.tar.zst");
    QString failure;
    {
        // The limit lives only in this block, so the later WriteBackup calls run without it.
        const FileSizeLimit limit(4096);
        failure = failureOf([&] { (void)WriteBackup(target); });
    }
    QVERIFY(!failure.isEmpty());
    // A failed write leaves neither a partial archive nor a temporary file at the root.
    QCOMPARE(entriesOf(drive.root()), QStringList{"tarkon"});
    // An earlier backup of that name stays whole.
    (void)WriteBackup(target);
    // Byte for byte, the earlier backup must survive a failed write to the same name.
    const QByteArray earlier = readBytes(target);
    {
        const FileSizeLimit limit(4096);
        failure = failureOf([&] { (void)WriteBackup(target); });
    }
    QVERIFY(!failure.isEmpty());
    QCOMPARE(readBytes(target), earlier);
    QCOMPARE(entriesOf(drive.root()), (QStringList{"mentes.tar.zst", "tarkon"}));
}

void TestBackup::targetThatIsNoPlainFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("folder") << "folder"
                            << "mappa";
    QTest::newRow("link") << "link"
                          << "hivatkozás (link)";
    // The link points to a path that does not exist.
    QTest::newRow("link to nowhere") << "dangling"
                                     << "hivatkozás (link)";
}

void TestBackup::targetThatIsNoPlainFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    TempDrive drive;
    makeUserData(drive);
    const QString good = drive.host("jo.tar.zst");
    (void)WriteBackup(good);
    const QString target = drive.host("mentes.tar.zst");
    if (kind == "folder")
        QDir().mkdir(target);
    else
        QFile::link(kind == "link" ? good : drive.host("sehol"), target);
    const QByteArray goodBytes = readBytes(good);

    QVERIFY(failureOf([&] { (void)WriteBackup(target); }).contains(message));
    QCOMPARE(readBytes(good), goodBytes);
    // Verifying a dangling link may fail with another message, so only the other kinds must name
    // the link.
    QVERIFY(failureOf([&] { (void)VerifyBackup(target); }).contains(message) || kind == "dangling");
    const QMap<QString, QByteArray> before = treeOf(drive.host(install));
    // Restore must refuse too, leaving the installation unchanged and creating no kept folder.
    QVERIFY(!failureOf([&] { (void)RestoreBackup(target, restoreTime); }).isEmpty());
    QCOMPARE(treeOf(drive.host(install)), before);
    QCOMPARE(entriesOf(drive.host("tarkon")), QStringList{"vuziri"});
}

void TestBackup::damagedBackupIsRefused_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");
    QTest::newRow("cut in half") << "cut"
                                 << "csonka";
    QTest::newRow("last bytes missing") << "tail"
                                        << "csonka";
    // Where the byte falls decides what is found; any of it refuses.
    QTest::newRow("a byte changed") << "flip"
                                    << "";
    // The expected text also confirms which stage reports an empty file.
    QTest::newRow("empty file") << "empty"
                                << "csonka mentés, már az első bejegyzése";
    QTest::newRow("file changed, manifest not") << "sum"
                                                << "sérült bejegyzés: archivum/kb02.szo";
    QTest::newRow("file missing") << "missing"
                                  << "hiányzó bejegyzés: archivum/kb02.szo";
}

void TestBackup::damagedBackupIsRefused()
{
    QFETCH(QString, damage);
    QFETCH(QString, message);
    TempDrive drive;
    makeUserData(drive);
    const QString target = drive.host("mentes.tar.zst");
    (void)WriteBackup(target);
    QByteArray bytes = readBytes(target);
    if (damage == "cut") {
        // Half the bytes are dropped, cutting the stream inside the archive.
        bytes.truncate(bytes.size() / 2);
    } else if (damage == "tail") {
        // Only the last 200 bytes go, cutting the archive's end.
        bytes.chop(200);
    } else if (damage == "flip") {
        // Flips the middle byte with an XOR by 0x55, which always changes it.
        bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x55);
    } else if (damage == "empty") {
        bytes.clear();
    } else {
        // The manifest of the true backup over other contents.
        QList<CraftedEntry> entries = {
            {"archivum/kb01.szo", drive.readFile(install + "archivum/kb01.szo")},
            {"archivum/kb02.szo", drive.readFile(install + "archivum/kb02.szo")},
        };
        // The manifest is computed from the true contents before they are altered: "sum" appends a
        // byte to kb02 so its hash and size no longer match, and "missing" drops kb02 so the
        // manifest names an absent entry.
        const QByteArray manifest = manifestFor(entries);
        if (damage == "sum")
            entries[1].data += "X";
        else
            entries.removeLast();
        // The manifest goes last, after the entries it describes.
        entries.append({"MANIFEST.sha256", manifest});
        writeCrafted(target, entries);
        bytes = readBytes(target);
    }
    // For the crafted cases this writes back the bytes just read, so all rows continue from the
    // same point.
    writeBytes(target, bytes);
    const QMap<QString, QByteArray> before = treeOf(drive.host(install));

    const QString verifyFailure = failureOf([&] { (void)VerifyBackup(target); });
    const QString restoreFailure = failureOf([&] { (void)RestoreBackup(target, restoreTime); });

    QVERIFY(!verifyFailure.isEmpty());
    QVERIFY2(verifyFailure.contains(message), qPrintable(verifyFailure));
    // Restore must fail with exactly the message that verification gives, before touching the
    // installation.
    QCOMPARE(restoreFailure, verifyFailure);
    QCOMPARE(treeOf(drive.host(install)), before);
    QCOMPARE(entriesOf(drive.host("tarkon")), QStringList{"vuziri"});
}

void TestBackup::foreignArchiveIsRefused_data()
{
    QTest::addColumn<QList<CraftedEntry>>("entries");
    QTest::addColumn<bool>("withManifest");
    QTest::addColumn<QString>("message");
    // One short regular file's contents shared by every row; only names, types and links vary.
    const QByteArray data = "kb01=komp;\r\n";
    QTest::newRow("no manifest") << QList<CraftedEntry>{{"archivum/kb01.szo", data}} << false
                                 << "hiányzik a tartalomjegyzék";
    QTest::newRow("parent folder") << QList<CraftedEntry>{{"archivum/../../../kivul.txt", data}}
                                   << true << "nem biztonságos név a mentésben: archivum/../../..";
    QTest::newRow("parent at the start")
        << QList<CraftedEntry>{{"../kivul.txt", data}} << true << "nem biztonságos név";
    QTest::newRow("absolute name") << QList<CraftedEntry>{{"/tmp/kivul.txt", data}} << true
                                   << "nem biztonságos név a mentésben: /tmp/kivul.txt";
    QTest::newRow("outside the install folder")
        << QList<CraftedEntry>{{"pictures/1_1.jpg", data}} << true << "nem biztonságos név";
    QTest::newRow("symbolic link")
        << QList<CraftedEntry>{{"archivum", {}, AE_IFLNK, "/tmp"}, {"archivum/kb01.szo", data}}
        << true << "hivatkozás (link) a mentésben: archivum";
    QTest::newRow("hard link") << QList<CraftedEntry>{{"archivum/kb01.szo", data},
                                                      {"vv.txt", {}, AE_IFREG, "/etc/passwd", true}}
                               << true << "hivatkozás (link) a mentésben: vv.txt";
    QTest::newRow("device") << QList<CraftedEntry>{{"archivum/kb01.szo", {}, AE_IFIFO}} << true
                            << "nem közönséges fájl a mentésben: archivum/kb01.szo";
    QTest::newRow("entry twice") << QList<CraftedEntry>{{"archivum/kb01.szo", data},
                                                        {"archivum/kb01.szo", data}}
                                 << true << "kétszer szereplő bejegyzés: archivum/kb01.szo";
    // An empty message tells the test slot to write a manifest holding only its header line, so
    // the entry is present but not listed.
    QTest::newRow("not in the manifest")
        << QList<CraftedEntry>{{"archivum/kb01.szo", data}} << true << "";
}

void TestBackup::foreignArchiveIsRefused()
{
    QFETCH(QList<CraftedEntry>, entries);
    QFETCH(bool, withManifest);
    QFETCH(QString, message);
    TempDrive drive;
    makeUserData(drive);
    QList<CraftedEntry> written = entries;
    if (withManifest) {
        QByteArray manifest = manifestFor(entries);
        // Sets the expected message here because it depends on the header-only manifest built on
        // the next line.
        if (message.isEmpty()) {
            manifest = "vuziri-mentes 1\n";
            message = QStringLiteral("a tartalomjegyzékben nem szereplő bejegyzés: "
                                     "archivum/kb01.szo");
        }
        // Appended after the listed entries, as in writeCrafted's damaged-backup cases.
        written.append({"MANIFEST.sha256", manifest});
    }
    const QString target = drive.host("idegen.tar.zst");
    writeCrafted(target, written);
    const QMap<QString, QByteArray> before = treeOf(drive.host(install));

    const QString verifyFailure = failureOf([&] { (void)VerifyBackup(target); });
    const QString restoreFailure = failureOf([&] { (void)RestoreBackup(target, restoreTime); });

    QVERIFY2(verifyFailure.contains(message), qPrintable(verifyFailure));
    QCOMPARE(restoreFailure, verifyFailure);
    QCOMPARE(treeOf(drive.host(install)), before);
    QCOMPARE(entriesOf(drive.host("tarkon")), QStringList{"vuziri"});
    // Nothing was extracted or left behind beside the archive.
    QCOMPARE(entriesOf(drive.root()), (QStringList{"idegen.tar.zst", "tarkon"}));
}

// The tests need no GUI, so a core application is enough.
QTEST_GUILESS_MAIN(TestBackup)
#include "tst_backup.moc"
