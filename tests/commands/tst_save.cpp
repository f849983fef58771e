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
#include <QTest>

#include <algorithm>

using namespace vuziri;

namespace {

const QString archive = QStringLiteral("tarkon/vuziri/archivum/");
const QString html = QStringLiteral("tarkon/vuziri/html/");

// One program run: the examination, the prompter and the save command.
struct Session {
    ExaminationSubject subject;
    ChoiceRecord record;
    ScriptedPrompter prompter;
    int forbiddenBoxes = 0;
    ExaminationSaver saver{subject, record, prompter, [this] { ++forbiddenBoxes; }};

    explicit Session(const QString& code, EntryMode mode = EntryMode::SimplifiedEntry)
    {
        subject.setCode(code);
        record.setEntryMode(mode);
    }
};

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

    QCOMPARE(session.saver.SaveItemClick(), SaveOutcome::Saved);

    const QByteArray file = drive.readFile(archive + "kb01.szo");
    QVERIFY(file.startsWith(firstLine + "\r\n"));
    QCOMPARE(file.count("\r\n"), lineCount);
    QVERIFY(isReadOnly(drive.host(archive + "kb01.szo")));
    QVERIFY(drive.readFile(html + "kb01.htm")
                .contains(encodeWindows1250(QStringLiteral("<TITLE>\r\nKB01, Név Nélkül, \r\n"))));
    QVERIFY(drive.readFile(html + "000.htm").contains("<A HREF=kb01.htm TARGET=\"nagy\">KB01, "));
    QCOMPARE(session.prompter.messages,
             QStringList{QStringLiteral("Elmentve: c:\\tarkon\\vuziri\\archivum\\kb01.szo")});
    QVERIFY(session.prompter.fileDialogs.isEmpty());
}

void TestSave::savingTwiceReplacesTheReadOnlyFile()
{
    TempDrive drive;
    testing::writeMiniLibrary(drive);
    Session session(QStringLiteral("KB01"));
    QCOMPARE(session.saver.SaveItemClick(), SaveOutcome::Saved);
    session.subject.setNotes({QStringLiteral("második mentés")});
    QCOMPARE(session.saver.SaveItemClick(), SaveOutcome::Saved);
    QVERIFY(drive.readFile(archive + "kb01.szo").endsWith("\xE1sodik ment\xE9s\r\n"));
    QVERIFY(isReadOnly(drive.host(archive + "kb01.szo")));
    QCOMPARE(session.prompter.messages.size(), 2);
}

void TestSave::throughTheDialog()
{
    TempDrive drive;
    testing::writeMiniLibrary(drive);
    Session session(QStringLiteral("KB01"));
    session.subject.setSaveWithoutDialog(false);
    session.prompter.setNextFileName(drive.host(archive + "Masik.szo"));

    QCOMPARE(session.saver.SaveItemClick(), SaveOutcome::Saved);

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
    QVERIFY(drive.readFile(html + "000.htm").contains("<A HREF=Masik.htm "));
    QVERIFY(session.prompter.messages.isEmpty()); // no message after the dialog

    // Without "legyen ez a fájlnév" the dialog proposes what was chosen last.
    session.subject.setCodeIsFileName(false);
    QCOMPARE(session.saver.SaveExamination(), SaveOutcome::Cancelled);
    QCOMPARE(session.prompter.fileDialogs.last().fileName, drive.host(archive + "Masik.szo"));
}

void TestSave::cancelledDialogWritesNothing()
{
    TempDrive drive;
    testing::writeMiniLibrary(drive);
    Session session(QStringLiteral("KB01"));
    session.subject.setSaveWithoutDialog(false);
    QCOMPARE(session.saver.SaveItemClick(), SaveOutcome::Cancelled);
    QVERIFY(archiveFiles(drive).isEmpty());
    QVERIFY(!QFile::exists(drive.host(html + "000.htm")));
}

void TestSave::reservedNamesAreRefused_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("chosen"); // relative to the drive; empty: direct save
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
    if (!chosen.isEmpty()) {
        QDir().mkpath(drive.host(QStringLiteral("masutt")));
        session.subject.setSaveWithoutDialog(false);
        session.prompter.setNextFileName(drive.host(chosen));
    }
    const QByteArray startPage = drive.readFile(html + "index.htm");

    QCOMPARE(session.saver.SaveItemClick(), SaveOutcome::Refused);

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
    try {
        (void)session.saver.SaveItemClick();
        QFAIL("no error");
    } catch (const FileError& error) {
        QCOMPARE(error.message(), message);
    }
    QVERIFY(archiveFiles(drive).isEmpty());
    QVERIFY(!QFile::exists(drive.host("tarkon/vuziri/x.szo")));
    QVERIFY(!QFile::exists(drive.host(html + "000.htm")));
}

void TestSave::protocolErrorKeepsTheExaminationFileWithoutMessage()
{
    TempDrive drive;
    testing::writeMiniLibrary(drive);
    QVERIFY(QFile::remove(drive.host(html + "irodalom/h_n.htm")));
    Session session(QStringLiteral("KB01"));
    try {
        (void)session.saver.SaveItemClick();
        QFAIL("no error");
    } catch (const FileError& error) {
        QCOMPARE(error.message(),
                 QStringLiteral("Cannot open file c:\\tarkon\\vuziri\\HTML\\irodalom\\h_n.htm"));
    }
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
    QCOMPARE(session.saver.SaveItemClick(), SaveOutcome::Saved);
    const QByteArray earlier = drive.readFile(archive + "kb01.szo");
    SubjectData d = session.subject.data();
    d.name = QStringLiteral("Ωmega");
    session.subject.setData(d);

    QVERIFY_THROWS_EXCEPTION(EncodingError, (void)session.saver.SaveItemClick());

    QCOMPARE(drive.readFile(archive + "kb01.szo"), earlier);
    QVERIFY(isReadOnly(drive.host(archive + "kb01.szo")));
    QCOMPARE(session.prompter.messages.size(), 1);
}

void TestSave::failedWriteKeepsTheEarlierFileReadOnly()
{
    TempDrive drive;
    testing::writeMiniLibrary(drive);
    Session session(QStringLiteral("KB01"));
    QCOMPARE(session.saver.SaveItemClick(), SaveOutcome::Saved);
    const QByteArray earlier = drive.readFile(archive + "kb01.szo");
    session.subject.setNotes(QStringList(200, QStringLiteral("hosszú megjegyzés")));
    bool failed = false;
    try {
        const FileSizeLimit limit(std::max<rlim_t>(earlier.size() + 16, 512));
        (void)session.saver.SaveItemClick();
    } catch (const FileError&) {
        failed = true;
    }
    QVERIFY(failed);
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
    QVERIFY_THROWS_EXCEPTION(FileError, (void)session.saver.SaveItemClick());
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
    session.prompter.setNextFileName(drive.host(html + "KB01.HTM"));
    try {
        (void)session.saver.SaveItemClick();
        QFAIL("no error");
    } catch (const FileError& error) {
        QCOMPARE(error.message(),
                 QStringLiteral("A vizsgálat nem menthető a saját jegyzőkönyve "
                                "helyére. Kérem, válasszon másik nevet vagy mappát!"));
    }
    QCOMPARE(drive.readFile(html + "kb01.htm"), QByteArray("régi jegyzőkönyv"));
    QVERIFY(!isReadOnly(drive.host(html + "kb01.htm")));
}

QTEST_GUILESS_MAIN(TestSave)
#include "tst_save.moc"
