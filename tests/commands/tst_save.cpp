/*
 * Tests ExaminationSaver, which turns the current subject and choice record into three files on a
 * temporary drive: the read-only examination file in the archive, its HTML page, and the index
 * page 000.htm that links to it. Each save returns Saved, Cancelled or Refused, or throws
 * FileError or EncodingError. The tests cover direct saves named after the code, saves through a
 * file dialog, names the saver refuses, failures at each of the three steps with the messages that
 * report them, and symbolic links at the target paths. Each test first writes the mini library,
 * since building the page reads files under html.
 */
#include "support/minilibrary.h"

#include "choices/choicerecord.h"
#include "commands/save.h"
#include "examination/examinationsubject.h"
#include "platform/fileerror.h"
#include "platform/filewriter.h"
#include "platform/logicalpath.h"
#include "platform/windows1250.h"
#include "support/filesizelimit.h"
#include "support/scriptedprompter.h"
#include "support/tempdrive.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <algorithm>
#include <array>

using namespace vuziri;

namespace {

// Drive-relative folders for the archive and the HTML output; the saver's messages name the same
// places by their c:\tarkon\vuziri paths.
const QString archive = QStringLiteral("tarkon/vuziri/archivum/");
const QString html = QStringLiteral("tarkon/vuziri/html/");

// One program run: the examination, the prompter and the save command.
struct Session {
    ExaminationSubject subject;
    ChoiceRecord record;
    ScriptedPrompter prompter;
    // Counts calls of the callback the saver receives for refused names; the refusal tests expect
    // exactly one call.
    int forbiddenBoxes = 0;
    // Declared after the members it uses, so they already exist when the saver is built.
    ExaminationSaver saver{subject, record, prompter, [this] { ++forbiddenBoxes; }};

    // The code and the entry mode decide the file name and the first line; for example, KB01 in
    // simplified entry gives kb01.szo starting with KB01=egysz;.
    explicit Session(const QString& code, EntryMode mode = EntryMode::SimplifiedEntry)
    {
        subject.setCode(code);
        record.setEntryMode(mode);
    }
};

// Lists the archive's files, so an empty list means the save wrote nothing there.
QStringList archiveFiles(const TempDrive& drive)
{
    return QDir(drive.host(archive)).entryList(QDir::Files);
}

} // namespace

class TestSave : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void directSave_data();
    void directSave();
    void savingTwiceReplacesTheReadOnlyFile();
    void throughTheDialog();
    void cancelledDialogWritesNothing();
    void reservedNamesAreRefused_data();
    void reservedNamesAreRefused();
    void codeThatIsNoFileNameIsRefused_data();
    void codeThatIsNoFileNameIsRefused();
    void protocolErrorKeepsTheExaminationFileWithoutMessage();
    void failedSaveKeepsTheEarlierFileWhole();
    void failedWriteKeepsTheEarlierFileReadOnly();
    void indexErrorShowsNoSavedMessage();
    void fileThatWouldBeItsOwnPageIsRefused();
    void fullDiskMessageSaysWhatWasSaved_data();
    void fullDiskMessageSaysWhatWasSaved();
    void pageOfAnotherSubjectIsReplacedOnlyWhenAsked_data();
    void pageOfAnotherSubjectIsReplacedOnlyWhenAsked();
    void longestCodeIsSaved();
    void indexLinkOfACodeWithAnAmpersand();
    void linksAreFollowedOnlyWhereTheyMayLead_data();
    void linksAreFollowedOnlyWhereTheyMayLead();
};

void TestSave::directSave_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("firstLine");
    QTest::addColumn<int>("lineCount");
    QTest::newRow("simplified entry")
        << int(EntryMode::SimplifiedEntry) << QByteArray("KB01=egysz;") << 9 + 24;
    QTest::newRow("picture marking")
        << int(EntryMode::PictureMarking) << QByteArray("KB01=komp;") << 9 + 48;
}

void TestSave::directSave()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, firstLine);
    QFETCH(int, lineCount);
    TempDrive drive;
    testing::writeMiniLibrary(drive);
    Session session(QStringLiteral("KB01"), EntryMode(mode));
    session.record.setCode(1, 1, 1, QStringLiteral("I.5.h"));

    // With no dialog requested, a direct save names the file after the code in lower case and puts
    // it in the archive.
    QCOMPARE(session.saver.saveExamination(), SaveOutcome::Saved);

    const QByteArray file = drive.readFile(archive + "kb01.szo");
    // The file ends read-only, the page title holds the code, and the index links to the page in
    // the nagy frame.
    QVERIFY(file.startsWith(firstLine + "\r\n"));
    QCOMPARE(file.count("\r\n"), lineCount);
    QVERIFY(isReadOnly(drive.host(archive + "kb01.szo")));
    QVERIFY(drive.readFile(html + "kb01.htm")
                .contains(encodeWindows1250(QStringLiteral("<TITLE>\r\nKB01, Név Nélkül, \r\n"))));
    QVERIFY(drive.readFile(html + "000.htm").contains("<A HREF=kb01.htm TARGET=\"nagy\">KB01, "));
    // A direct save reports the saved logical path in exactly one message and opens no file
    // dialog.
    QCOMPARE(session.prompter.messages,
             QStringList{QStringLiteral("Elmentve: c:\\tarkon\\vuziri\\archivum\\kb01.szo")});
    QVERIFY(session.prompter.fileDialogs.isEmpty());
}

void TestSave::savingTwiceReplacesTheReadOnlyFile()
{
    TempDrive drive;
    testing::writeMiniLibrary(drive);
    Session session(QStringLiteral("KB01"));
    QCOMPARE(session.saver.saveExamination(), SaveOutcome::Saved);
    session.subject.setNotes({QStringLiteral("második mentés")});
    // The second save must replace the file even though the first save left it read-only.
    QCOMPARE(session.saver.saveExamination(), SaveOutcome::Saved);
    // The new note is checked as Windows-1250 bytes at the very end of the file.
    QVERIFY(drive.readFile(archive + "kb01.szo").endsWith("\xE1sodik ment\xE9s\r\n"));
    QVERIFY(isReadOnly(drive.host(archive + "kb01.szo")));
    QCOMPARE(session.prompter.messages.size(), 2);
}

void TestSave::throughTheDialog()
{
    TempDrive drive;
    testing::writeMiniLibrary(drive);
    Session session(QStringLiteral("KB01"));
    // Turning off save-without-dialog sends the save through the file dialog, which here answers
    // Masik.szo in the archive.
    session.subject.setSaveWithoutDialog(false);
    session.prompter.setNextFileName(drive.host(archive + "Masik.szo"));

    QCOMPARE(session.saver.saveExamination(), SaveOutcome::Saved);

    // The dialog proposes the code plus .szo in the archive folder, with szo as the default
    // extension, and asks before overwriting.
    QCOMPARE(session.prompter.fileDialogs.size(), 1);
    const FileDialogOptions& options = session.prompter.fileDialogs.first();
    QCOMPARE(options.title, QStringLiteral("Az aktuális vizsgálat fájlba mentése"));
    QCOMPARE(options.filter, QStringLiteral("Vuziri vizsgálatok(*.szo)|*.szo"));
    QCOMPARE(options.initialFolder, QStringLiteral("c:\\tarkon\\vuziri\\archivum"));
    QCOMPARE(options.defaultExtension, QStringLiteral("szo"));
    QCOMPARE(options.fileName, QStringLiteral("KB01.szo"));
    QVERIFY(options.confirmOverwrite);
    QVERIFY(drive.readFile(archive + "Masik.szo").startsWith("KB01=egysz;\r\n"));
    QVERIFY(!drive.readFile(html + "Masik.htm").isEmpty()); // the case as chosen
    // The index links to the page by the chosen name's case, not by a lower-cased code.
    QVERIFY(drive.readFile(html + "000.htm").contains("<A HREF=Masik.htm "));
    QVERIFY(session.prompter.messages.isEmpty()); // no message after the dialog

    // Without "legyen ez a fájlnév" the dialog proposes what was chosen last.
    session.subject.setCodeIsFileName(false);
    // No file name is queued for this second dialog, so the save ends Cancelled; only the name the
    // dialog proposed is checked.
    QCOMPARE(session.saver.SaveExamination(), SaveOutcome::Cancelled);
    QCOMPARE(session.prompter.fileDialogs.last().fileName, drive.host(archive + "Masik.szo"));
}

void TestSave::cancelledDialogWritesNothing()
{
    TempDrive drive;
    testing::writeMiniLibrary(drive);
    Session session(QStringLiteral("KB01"));
    session.subject.setSaveWithoutDialog(false);
    // A cancelled dialog leaves the archive empty and writes no index.
    QCOMPARE(session.saver.saveExamination(), SaveOutcome::Cancelled);
    QVERIFY(archiveFiles(drive).isEmpty());
    QVERIFY(!QFile::exists(drive.host(html + "000.htm")));
}

void TestSave::reservedNamesAreRefused_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("chosen"); // relative to the drive; empty: direct save
    // Reserved names are matched without regard to case, whether they come from the code in a
    // direct save or from the name chosen in the dialog.
    QTest::newRow("INDEX direct") << "INDEX"
                                  << "";
    QTest::newRow("000 direct") << "000"
                                << "";
    QTest::newRow("Info direct") << "Info"
                                 << "";
    QTest::newRow("tanulj direct") << "tanulj"
                                   << "";
    QTest::newRow("index.szo in the archive") << "KB01" << archive + "index.szo";
    QTest::newRow("TANULJ.SZO in the archive") << "KB01" << archive + "TANULJ.SZO";
    // Its page would still replace the installed start page html\index.htm.
    QTest::newRow("index.szo in another folder") << "KB01"
                                                 << "masutt/index.szo";
}

void TestSave::reservedNamesAreRefused()
{
    QFETCH(QString, code);
    QFETCH(QString, chosen);
    TempDrive drive;
    testing::writeMiniLibrary(drive);
    Session session(code);
    // A chosen name switches to the dialog path; the masutt folder is created so the chosen path
    // points into an existing folder.
    if (!chosen.isEmpty()) {
        QDir().mkpath(drive.host(QStringLiteral("masutt")));
        session.subject.setSaveWithoutDialog(false);
        session.prompter.setNextFileName(drive.host(chosen));
    }
    // A snapshot of the installed start page, which a refused save must leave as it was.
    const QByteArray startPage = drive.readFile(html + "index.htm");

    QCOMPARE(session.saver.saveExamination(), SaveOutcome::Refused);

    // A refusal shows the forbidden-name box once, writes no file anywhere and shows no message.
    QCOMPARE(session.forbiddenBoxes, 1);
    QVERIFY(archiveFiles(drive).isEmpty());
    QVERIFY(!QFile::exists(drive.host("masutt/index.szo")));
    QCOMPARE(drive.readFile(html + "index.htm"), startPage);
    QVERIFY(!QFile::exists(drive.host(html + "000.htm")));
    QVERIFY(session.prompter.messages.isEmpty());
}

void TestSave::codeThatIsNoFileNameIsRefused_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    // Path separators and the drive colon are refused with the character named in the message, and
    // control characters with their code point.
    QTest::newRow("backslash") << "..\\x"
                               << "A vizsgálat kódja nem lehet fájlnév, mert „\\” karakter van "
                                  "benne. Kérem, adjon másik kódot!";
    QTest::newRow("slash") << "../x"
                           << "A vizsgálat kódja nem lehet fájlnév, mert „/” karakter "
                              "van benne. Kérem, adjon másik kódot!";
    QTest::newRow("colon") << "c:x"
                           << "A vizsgálat kódja nem lehet fájlnév, mert „:” karakter "
                              "van benne. Kérem, adjon másik kódot!";
    QTest::newRow("tab") << "a\tb"
                         << "A vizsgálat kódja nem lehet fájlnév, mert vezérlőkarakter "
                            "(U+0009) van benne. Kérem, adjon másik kódot!";
    // Its hidden temporary file would need a name longer than 255 bytes.
    QTest::newRow("244 letters") << QString(244, QLatin1Char('K'))
                                 << "A vizsgálat kódja túl hosszú: fájlnévként legfeljebb 243 "
                                    "bájt lehet (egy ékezetes betű 2 bájt), ez 244 bájt. Kérem, "
                                    "adjon rövidebb kódot!";
    // The limit counts bytes: 122 accented letters at two bytes each reach the same 244 as 244
    // plain letters, one byte over the limit of 243.
    QTest::newRow("122 accented letters")
        << QString(122, QChar(0xC1))
        << "A vizsgálat kódja túl hosszú: fájlnévként legfeljebb 243 "
           "bájt lehet (egy ékezetes betű 2 bájt), ez 244 bájt. "
           "Kérem, adjon rövidebb kódot!";
    // An empty code gets its own message, which asks for a code.
    QTest::newRow("empty") << ""
                           << "Adjon kódot a VSZ-nek!";
    // A hidden file would be missing from the index and the archive listings.
    QTest::newRow("leading dot") << ".x"
                                 << "A vizsgálat kódja nem kezdődhet ponttal. Kérem, adjon másik "
                                    "kódot!";
}

void TestSave::codeThatIsNoFileNameIsRefused()
{
    QFETCH(QString, code);
    QFETCH(QString, message);
    TempDrive drive;
    testing::writeMiniLibrary(drive);
    Session session(code);
    // Each bad code throws FileError with exactly this message, before anything is written.
    try {
        (void)session.saver.saveExamination();
        QFAIL("no error");
    } catch (const FileError& error) {
        QCOMPARE(error.message(), message);
    }
    QVERIFY(archiveFiles(drive).isEmpty());
    // x.szo in the installation folder is where ..\x or ../x would land if it were resolved from
    // the archive.
    QVERIFY(!QFile::exists(drive.host("tarkon/vuziri/x.szo")));
    QVERIFY(!QFile::exists(drive.host(html + "000.htm")));
}

void TestSave::protocolErrorKeepsTheExaminationFileWithoutMessage()
{
    TempDrive drive;
    testing::writeMiniLibrary(drive);
    // Removing one library page makes building the HTML page fail after the examination file has
    // been written.
    QVERIFY(QFile::remove(drive.host(html + "irodalom/h_n.htm")));
    Session session(QStringLiteral("KB01"));
    try {
        (void)session.saver.saveExamination();
        QFAIL("no error");
    } catch (const FileError& error) {
        // The message says which file was saved and which were not, then gives the underlying
        // error.
        QCOMPARE(error.message(),
                 QStringLiteral("A vizsgálati fájl (archivum\\kb01.szo) elmentve; a jegyzőkönyv "
                                "(html\\kb01.htm) és a lista (html\\000.htm) nem készült el: "
                                "Cannot open file c:\\tarkon\\vuziri\\HTML\\irodalom\\h_n.htm"));
    }
    // The examination file stays, neither the page nor the index exists, and no success message is
    // shown.
    QVERIFY(drive.readFile(archive + "kb01.szo").startsWith("KB01=egysz;"));
    QVERIFY(!QFile::exists(drive.host(html + "kb01.htm")));
    QVERIFY(!QFile::exists(drive.host(html + "000.htm")));
    QVERIFY(session.prompter.messages.isEmpty());
}

void TestSave::failedSaveKeepsTheEarlierFileWhole()
{
    TempDrive drive;
    testing::writeMiniLibrary(drive);
    Session session(QStringLiteral("KB01"));
    QCOMPARE(session.saver.saveExamination(), SaveOutcome::Saved);
    const QByteArray earlier = drive.readFile(archive + "kb01.szo");
    SubjectData d = session.subject.data();
    // A name with a letter outside Windows-1250 makes the second save throw EncodingError.
    d.name = QStringLiteral("Ωmega");
    session.subject.setData(d);

    QVERIFY_THROWS_EXCEPTION(EncodingError, (void)session.saver.saveExamination());

    // The first save's file must survive byte for byte and stay read-only, and only the first
    // save's message is present.
    QCOMPARE(drive.readFile(archive + "kb01.szo"), earlier);
    QVERIFY(isReadOnly(drive.host(archive + "kb01.szo")));
    QCOMPARE(session.prompter.messages.size(), 1);
}

void TestSave::failedWriteKeepsTheEarlierFileReadOnly()
{
    TempDrive drive;
    testing::writeMiniLibrary(drive);
    Session session(QStringLiteral("KB01"));
    QCOMPARE(session.saver.saveExamination(), SaveOutcome::Saved);
    const QByteArray earlier = drive.readFile(archive + "kb01.szo");
    // Two hundred notes make the new file larger than the earlier one.
    session.subject.setNotes(QStringList(200, QStringLiteral("hosszú megjegyzés")));
    bool failed = false;
    try {
        // The limit allows at least the earlier size plus 16 bytes, and never less than 512, so
        // only the larger rewrite fails; the limit goes out of scope at the end of the try block.
        const FileSizeLimit limit(std::max<rlim_t>(earlier.size() + 16, 512));
        (void)session.saver.saveExamination();
    } catch (const FileError&) {
        failed = true;
    }
    QVERIFY(failed);
    // The earlier file is left whole and read-only, and the archive lists no file but kb01.szo.
    QCOMPARE(drive.readFile(archive + "kb01.szo"), earlier);
    QVERIFY(isReadOnly(drive.host(archive + "kb01.szo")));
    QCOMPARE(archiveFiles(drive), QStringList{QStringLiteral("kb01.szo")});
    QCOMPARE(session.prompter.messages.size(), 1);
}

void TestSave::indexErrorShowsNoSavedMessage()
{
    TempDrive drive;
    testing::writeMiniLibrary(drive);
    // A folder in the place of the index page cannot be replaced.
    QDir().mkpath(drive.host(html + "000.htm"));
    Session session(QStringLiteral("KB01"));
    // The index step fails only after the examination file and the page are written; both remain,
    // and no saved message is shown.
    QVERIFY_THROWS_EXCEPTION(FileError, (void)session.saver.saveExamination());
    QVERIFY(drive.readFile(archive + "kb01.szo").startsWith("KB01=egysz;"));
    QVERIFY(!drive.readFile(html + "kb01.htm").isEmpty());
    QVERIFY(session.prompter.messages.isEmpty());
}

void TestSave::fileThatWouldBeItsOwnPageIsRefused()
{
    TempDrive drive;
    testing::writeMiniLibrary(drive);
    drive.writeFile(html + "kb01.htm", "régi jegyzőkönyv");
    Session session(QStringLiteral("KB01"));
    session.subject.setSaveWithoutDialog(false);
    // The chosen file, in other letter case, is the very page this save would write, so the save
    // is refused and the old page is left unchanged and writable.
    session.prompter.setNextFileName(drive.host(html + "KB01.HTM"));
    try {
        (void)session.saver.saveExamination();
        QFAIL("no error");
    } catch (const FileError& error) {
        QCOMPARE(error.message(),
                 QStringLiteral("A vizsgálat nem menthető a saját jegyzőkönyve "
                                "helyére. Kérem, válasszon másik nevet vagy mappát!"));
    }
    QCOMPARE(drive.readFile(html + "kb01.htm"), QByteArray("régi jegyzőkönyv"));
    QVERIFY(!isReadOnly(drive.host(html + "kb01.htm")));
}

void TestSave::fullDiskMessageSaysWhatWasSaved_data()
{
    QTest::addColumn<int>("failingStep"); // 0 examination file, 1 page, 2 index
    QTest::addColumn<QString>("messageStart");
    // Each row's message names what was saved before the failing step and what was not.
    QTest::newRow("examination file")
        << 0
        << "A vizsgálati fájl (archivum\\kb01.szo), a jegyzőkönyv (html\\kb01.htm) és a lista "
           "(html\\000.htm) nem készült el: ";
    QTest::newRow("protocol page")
        << 1
        << "A vizsgálati fájl (archivum\\kb01.szo) elmentve; a jegyzőkönyv (html\\kb01.htm) és "
           "a lista (html\\000.htm) nem készült el: ";
    QTest::newRow("index") << 2
                           << "A vizsgálati fájl (archivum\\kb01.szo) és a jegyzőkönyv "
                              "(html\\kb01.htm) elmentve; a lista (html\\000.htm) nem készült "
                              "el: ";
}

// The disk fills at one step of the save: the message names every file with
// what it was for, what was saved and what was not, and why.
void TestSave::fullDiskMessageSaysWhatWasSaved()
{
    QFETCH(int, failingStep);
    QFETCH(QString, messageStart);
    TempDrive drive;
    testing::writeMiniLibrary(drive);
    Session session(QStringLiteral("KB01"));
    // Many listed pages make the index the largest of the three files.
    for (int i = 0; i < 400; ++i)
        drive.writeFile(html + QStringLiteral("p%1.htm").arg(i),
                        "1\r\n2\r\n3\r\n4\r\n" + QByteArray(60, 'x') + "\r\n");
    // A first save measures the three files; the 400 extra listed pages make the index the
    // largest, so each limit below still lets the earlier, smaller files through.
    QCOMPARE(session.saver.saveExamination(), SaveOutcome::Saved);
    const std::array<qint64, 3> sizes = {QFileInfo(drive.host(archive + "kb01.szo")).size(),
                                         QFileInfo(drive.host(html + "kb01.htm")).size(),
                                         QFileInfo(drive.host(html + "000.htm")).size()};
    // Sizes must rise in step order, so a limit one byte below a step's file stops that step and
    // no earlier one; at step 1, for example, the limit is above the szo size and below the page
    // size.
    QVERIFY(sizes[0] < sizes[1] && sizes[1] < sizes[2]);
    // The files from the measuring save are removed, clearing the read-only flag first, so
    // afterwards existence shows only what the failing save wrote.
    for (const char* file : {"archivum/kb01.szo", "html/kb01.htm", "html/000.htm"}) {
        const QString path = drive.host(QStringLiteral("tarkon/vuziri/") + QLatin1String(file));
        setReadOnly(path, false);
        QVERIFY(QFile::remove(path));
    }
    // Messages are cleared so the final check sees only those of the failing save.
    session.prompter.messages.clear();

    try {
        const FileSizeLimit limit(rlim_t(sizes[std::size_t(failingStep)] - 1));
        (void)session.saver.saveExamination();
        QFAIL("no error");
    } catch (const FileError& error) {
        // The message must start with the row's text and go on with the cause.
        QVERIFY2(error.message().startsWith(messageStart), qPrintable(error.message()));
        QVERIFY(error.message().size() > messageStart.size());
    }
    const std::array<QString, 3> files = {archive + "kb01.szo", html + "kb01.htm",
                                          html + "000.htm"};
    // File i must exist exactly when it comes before the failing step.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(QFile::exists(drive.host(files[std::size_t(i)])), i < failingStep);
    QVERIFY(session.prompter.messages.isEmpty());
}

void TestSave::pageOfAnotherSubjectIsReplacedOnlyWhenAsked_data()
{
    QTest::addColumn<QString>("archivedName");
    QTest::addColumn<QString>("archivedBirthDate");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("pageReplaced");
    // A different name or birth date leads to a question before the page is replaced, and the
    // answer decides; the same name and birth date replace the page without asking.
    QTest::newRow("another person, Nem") << "Minta Anna"
                                         << "1970.01.01" << false << true << false;
    QTest::newRow("another person, Igen") << "Minta Anna"
                                          << "1970.01.01" << true << true << true;
    QTest::newRow("another birth date, Nem") << "Béla"
                                             << "1980.02.02" << false << true << false;
    QTest::newRow("the same person") << "Béla"
                                     << "1970.01.01" << false << false << true;
}

// Saving through the dialog outside the archive writes the page of the
// archive's examination of that name, which may be another person's.
void TestSave::pageOfAnotherSubjectIsReplacedOnlyWhenAsked()
{
    QFETCH(QString, archivedName);
    QFETCH(QString, archivedBirthDate);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(bool, pageReplaced);
    TempDrive drive;
    testing::writeMiniLibrary(drive);
    // A first session saves KB01 into the archive with the archived person's data, creating the
    // page and index that the second save may replace.
    Session archived(QStringLiteral("KB01"));
    SubjectData d = archived.subject.data();
    d.name = archivedName;
    d.birthDate = archivedBirthDate;
    archived.subject.setData(d);
    QCOMPARE(archived.saver.saveExamination(), SaveOutcome::Saved);
    const QByteArray page = drive.readFile(html + "kb01.htm");
    const QByteArray index = drive.readFile(html + "000.htm");

    // The second session saves through the dialog outside the archive under the same file name, so
    // its page would be the archived examination's html\kb01.htm.
    QDir().mkpath(drive.host("elsewhere"));
    Session session(QStringLiteral("KB01"));
    // d still holds the archived data apart from the name and birth date set here.
    d.name = QStringLiteral("Béla");
    d.birthDate = QStringLiteral("1970.01.01");
    session.subject.setData(d);
    session.subject.setNotes({QStringLiteral("új vizsgálat")});
    session.subject.setSaveWithoutDialog(false);
    session.prompter.setNextFileName(drive.host("elsewhere/kb01.szo"));
    session.prompter.setNextAnswer(answer);

    QCOMPARE(session.saver.saveExamination(), SaveOutcome::Saved);

    // The examination file is written whatever the answer; the name appears in it as Windows-1250
    // bytes.
    QVERIFY(drive.readFile("elsewhere/kb01.szo").contains("B\xE9la"));
    QCOMPARE(session.prompter.questions.size(), asked ? 1 : 0);
    if (asked) {
        // The question names the page, the archived file, and that file's person and birth date.
        QCOMPARE(session.prompter.questions.first(),
                 QStringLiteral("A(z) html\\kb01.htm jegyzőkönyv a(z) archivum\\kb01.szo "
                                "vizsgálatáé (%1, %2), nem ezé a személyé. Felülírja a "
                                "jegyzőkönyvet?\n\n„Nem” esetén csak a vizsgálati fájl mentődik "
                                "el.")
                     .arg(archivedName, archivedBirthDate));
    }
    // When the page is kept, the index must be kept byte for byte as well.
    QCOMPARE(drive.readFile(html + "kb01.htm") != page, pageReplaced);
    if (!pageReplaced)
        QCOMPARE(drive.readFile(html + "000.htm"), index);
}

void TestSave::longestCodeIsSaved()
{
    TempDrive drive;
    testing::writeMiniLibrary(drive);
    // 243 plain letters, the most allowed, still save, and the file name is the code in lower
    // case.
    Session session(QString(243, QLatin1Char('K')));
    QCOMPARE(session.saver.saveExamination(), SaveOutcome::Saved);
    const QString name = QString(243, QLatin1Char('k'));
    QVERIFY(drive.readFile(archive + name + ".szo").startsWith(session.subject.code().toLatin1()));
    QVERIFY(QFile::exists(drive.host(html + name + ".htm")));
}

void TestSave::indexLinkOfACodeWithAnAmpersand()
{
    TempDrive drive;
    testing::writeMiniLibrary(drive);
    // The code stays literal: the file name is its lower case, the link target escapes & as %26
    // and the link text as &amp;, so no entity is formed.
    Session session(QStringLiteral("A&LT;B"));
    QCOMPARE(session.saver.saveExamination(), SaveOutcome::Saved);
    QVERIFY(QFile::exists(drive.host(html + "a&lt;b.htm")));
    QVERIFY(drive.readFile(html + "000.htm")
                .contains("<A HREF=a%26lt;b.htm TARGET=\"nagy\">A&amp;LT;B, "));
}

void TestSave::linksAreFollowedOnlyWhereTheyMayLead_data()
{
    QTest::addColumn<QString>("link");    // on the drive
    QTest::addColumn<QString>("target");  // on the drive, a writable file
    QTest::addColumn<QString>("refusal"); // empty: the save goes through the link
    // A page link onto an archived .szo file is refused, as is any link leading outside the
    // installation; a link to another file inside the installation is followed.
    QTest::newRow("page onto another examination")
        << html + "kb01.htm" << archive + "ab02.szo"
        << "vizsgálati fájlt (.szo) a program nem ír felül";
    QTest::newRow("examination file leading outside the installation")
        << archive + "kb01.szo"
        << "elsewhere/notes.txt"
        << "ez egy hivatkozás a telepítési mappán (c:\\tarkon\\vuziri\\) kívülre";
    QTest::newRow("page leading outside the installation")
        << html + "kb01.htm"
        << "elsewhere/page.htm"
        << "ez egy hivatkozás a telepítési mappán (c:\\tarkon\\vuziri\\) kívülre";
    QTest::newRow("examination file linked inside the installation")
        << archive + "kb01.szo" << archive + "regi/kb01.szo"
        << "";
}

// The program's save and the batch tool share one guard: a link may neither
// turn a page into an examination file nor carry a write out of the
// installation, where it would also leave the file read-only.
void TestSave::linksAreFollowedOnlyWhereTheyMayLead()
{
    QFETCH(QString, link);
    QFETCH(QString, target);
    QFETCH(QString, refusal);
    TempDrive drive;
    testing::writeMiniLibrary(drive);
    // Windows-1250 bytes for a different examination, which every refusal must leave intact.
    const QByteArray before = "AB02=komp;\r\nM\xE1sik Szem\xE9ly\r\n";
    drive.writeFile(target, before);
    // The link is made at the save's own target path and points at the seeded file.
    QVERIFY(QFile::link(drive.host(target), drive.host(link)));
    Session session(QStringLiteral("KB01"));

    if (refusal.isEmpty()) {
        // A followed link writes the new examination into its target and remains a link.
        QCOMPARE(session.saver.saveExamination(), SaveOutcome::Saved);
        QVERIFY(drive.readFile(target).startsWith("KB01=egysz;\r\n"));
        QVERIFY(QFileInfo(drive.host(link)).isSymLink());
        return;
    }
    try {
        (void)session.saver.saveExamination();
        QFAIL("no error");
    } catch (const FileError& error) {
        QVERIFY2(error.message().contains(refusal), qPrintable(error.message()));
    }
    // On refusal the target is unchanged and still writable and no index exists; when the link is
    // the page, the examination file was not written either.
    QCOMPARE(drive.readFile(target), before);
    QVERIFY(!isReadOnly(drive.host(target)));
    QVERIFY(!QFile::exists(drive.host(html + "000.htm")));
    if (!link.startsWith(archive))
        QVERIFY(!QFile::exists(drive.host(archive + "kb01.szo")));
    QVERIFY(session.prompter.messages.isEmpty());
}

QTEST_GUILESS_MAIN(TestSave)
#include "tst_save.moc"
