/*
 * Exercises writeLines and related platform calls on a TempDrive, which backs logical "c:\..."
 * paths with a host folder that drive.host, writeFile and readFile reach directly. The tests
 * expect writeLines to replace a file in three steps: write a hidden temporary beside it, rename
 * that over the target, then flush the folder. setReplaceObserver reports each step together with
 * the temporary's host name, and ObserverGuard clears it when the test ends, because the callbacks
 * capture the test's locals by reference. Further cases cover sweeping stale temporaries, the
 * temporary name pattern, Windows-1250 text with CR LF line ends, read-only refusal,
 * case-insensitive lookup, two concurrent writers and writing through symbolic links.
 */
#include "platform/fileerror.h"
#include "platform/filenamebytes.h"
#include "platform/filereader.h"
#include "platform/filewriter.h"
#include "platform/folderlisting.h"
#include "platform/installation.h"
#include "platform/logicalpath.h"
#include "platform/readoncecache.h"
#include "platform/resolvedpath.h"
#include "platform/windows1250.h"
#include "report/indexpage.h"
#include "report/pagefolder.h"
#include "support/filesizelimit.h"
#include "support/tempdrive.h"
#include <atomic>
#include <cerrno>
#include <thread>

#include <QDir>
#include <QFile>
#include <QTest>

#include <ctime>
#include <vector>

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

using namespace vuziri;

namespace {

// Logical paths in the drive-letter, backslash form the program uses; TempDrive places them under
// its host root.
const QString file = QStringLiteral("c:\\tarkon\\vuziri\\vv.txt");
// Every accented Hungarian letter in both cases, plus typographic quotes, a dash and the euro
// sign; the tests expect all of them to fit Windows-1250.
const QString hungarian = QStringLiteral("áéíóöőúüű ÁÉÍÓÖŐÚÜŰ „idézet” – €");
// Relative to the drive root with forward slashes, as TempDrive's helpers take it; examination
// names kb01.szo inside this folder.
const QString folder = QStringLiteral("tarkon/vuziri/archivum/");
const QString examination = QStringLiteral("c:\\tarkon\\vuziri\\archivum\\kb01.szo");

// lstat reports the entry itself, not a link's target, and the function returns 0 when the entry
// is missing, which then fails the S_ISREG check instead of passing the write-bit mask.
mode_t modeOf(const QByteArray& host)
{
    struct stat info {};
    return ::lstat(host.constData(), &info) == 0 ? info.st_mode : 0;
}

// Sets a file's times back, as if a run killed that long ago had left it.
void ageBy(const QString& host, std::time_t seconds)
{
    // Both access and modification time are set to now minus seconds; lutimes changes a link
    // itself, so the link row ages the link and leaves kulso.txt untouched.
    const std::time_t then = std::time(nullptr) - seconds;
    const struct timeval times[2] = {{then, 0}, {then, 0}};
    QVERIFY(::lutimes(QFile::encodeName(host).constData(), times) == 0);
}

// Clears the observer however the test ends.
struct ObserverGuard {
    ~ObserverGuard() { setReplaceObserver({}); }
};

} // namespace

// Each private slot is one test; a slot with a _data twin runs once per row added there and reads
// its columns with QFETCH.
class TestFileWriter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readOnlyReplacementIsReadOnlyBeforeTheRename_data();
    void readOnlyReplacementIsReadOnlyBeforeTheRename();
    void folderIsFlushedAfterTheRename();
    void leftOverTemporariesAreRemoved_data();
    void leftOverTemporariesAreRemoved();
    void temporaryNamePattern_data();
    void temporaryNamePattern();
    void writableReplacementStillRefusesAReadOnlyFile();
    void hungarianLettersRoundTripWithCrLf();
    void unencodableTextIsRefusedAndNothingWritten();
    void failedReplaceKeepsTheOldFile();
    void readOnlyFileIsRefused();
    void replacingInOtherCaseMakesNoTwin();
    void twoWritersNeverListATemporaryFile();
    void replaceGoesThroughALinkAndKeepsTheMode();
};

void TestFileWriter::readOnlyReplacementIsReadOnlyBeforeTheRename_data()
{
    // existed and wasReadOnly set up kb01.szo before the write; wasReadOnly is used only when
    // existed is true.
    QTest::addColumn<bool>("existed");
    QTest::addColumn<bool>("wasReadOnly");
    QTest::newRow("new file") << false << false;
    QTest::newRow("read-only file replaced") << true << true;
    QTest::newRow("writable file replaced") << true << false;
}

void TestFileWriter::readOnlyReplacementIsReadOnlyBeforeTheRename()
{
    QFETCH(bool, existed);
    QFETCH(bool, wasReadOnly);
    TempDrive drive;
    QDir().mkpath(drive.host(folder));
    const QString host = drive.host(folder + QStringLiteral("kb01.szo"));
    if (existed) {
        drive.writeFile(folder + QStringLiteral("kb01.szo"), "old\r\n");
        // Mode 0444 clears every write bit, so the old file really is read-only before the
        // replacement.
        if (wasReadOnly)
            QVERIFY(::chmod(QFile::encodeName(host).constData(), 0444) == 0);
    }
    const ObserverGuard guard;
    mode_t beforeRename = 0;
    // The observer runs inside writeLines; at TemporaryWritten the temporary is complete but not
    // yet renamed, so its mode there is what an interrupted run would leave in the target's place.
    setReplaceObserver([&](ReplaceStep step, const QByteArray& temporary) {
        if (step == ReplaceStep::TemporaryWritten)
            beforeRename = modeOf(temporary);
    });
    // In every row, including the one where the old file was writable, Replacement::ReadOnly is
    // expected to clear the write bits both on the temporary and on the final file.
    writeLines(ResolvedPath(examination), {QStringLiteral("new")}, Replacement::ReadOnly);
    // A kill right before the rename would leave this file in its place.
    QVERIFY(S_ISREG(beforeRename));
    // 0222 masks the owner, group and other write bits, and all three must be clear.
    QCOMPARE(beforeRename & 0222, mode_t(0));
    QCOMPARE(modeOf(QFile::encodeName(host)) & 0222, mode_t(0));
    QCOMPARE(drive.readFile(folder + QStringLiteral("kb01.szo")), QByteArray("new\r\n"));
}

void TestFileWriter::folderIsFlushedAfterTheRename()
{
    TempDrive drive;
    QDir().mkpath(drive.host(folder));
    const ObserverGuard guard;
    std::vector<ReplaceStep> steps;
    // Records each step in call order; the temporary's name is not needed here.
    setReplaceObserver([&](ReplaceStep step, const QByteArray&) { steps.push_back(step); });
    writeLines(examination, {QStringLiteral("new")});
    // The flush has to follow the rename, because the rename is what changes the folder's entries;
    // comparing the whole vector also rules out repeated or extra steps.
    const std::vector<ReplaceStep> expected{ReplaceStep::TemporaryWritten, ReplaceStep::Renamed,
                                            ReplaceStep::FolderFlushed};
    QVERIFY(steps == expected);
}

void TestFileWriter::leftOverTemporariesAreRemoved_data()
{
    // name is created in the archive folder and back-dated by ageSeconds; removed is the expected
    // outcome of one ReadOnly write of kb01.szo.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind"); // "file", "folder", "link"
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<bool>("removed");
    // A temporary is a dot, a name with its extension, a dot and six letters or digits; matching
    // temporaries of other files in the folder are swept as well, not only those of kb01.szo.
    QTest::newRow("own temporary of the same file") << ".kb01.szo.Ab3dE9"
                                                    << "file" << 3600 << true;
    QTest::newRow("own temporary of another file") << ".kb02.szo.x1y2z3"
                                                   << "file" << 3600 << true;
    // The same name only five seconds old must stay, so a replace still in progress is not
    // disturbed; the age cut-off therefore lies between 5 and 3600 seconds.
    QTest::newRow("a replace that may still be going on") << ".kb02.szo.x1y2z3"
                                                          << "file" << 5 << false;
    QTest::newRow("seven letters") << ".kb02.szo.abcdefg"
                                   << "file" << 3600 << false;
    QTest::newRow("a dot among the letters") << ".kb02.szo.abc.ef"
                                             << "file" << 3600 << false;
    QTest::newRow("name without extension") << ".config.backup"
                                            << "file" << 3600 << false;
    QTest::newRow("not hidden") << "kb02.szo.x1y2z3"
                                << "file" << 3600 << false;
    // Only regular files are swept: a folder or a link with a matching name stays, and removing
    // such a link must never reach kulso.txt through it.
    QTest::newRow("folder of that pattern") << ".kb02.szo.x1y2z3"
                                            << "folder" << 3600 << false;
    QTest::newRow("link of that pattern") << ".kb02.szo.x1y2z3"
                                          << "link" << 3600 << false;
}

void TestFileWriter::leftOverTemporariesAreRemoved()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(int, ageSeconds);
    QFETCH(bool, removed);
    TempDrive drive;
    // kulso.txt lies outside the archive folder and is the target of the link row; the last checks
    // confirm that it is never deleted or overwritten.
    drive.writeFile(QStringLiteral("kulso.txt"), "someone else's\r\n");
    QDir().mkpath(drive.host(folder));
    const QString host = drive.host(folder + name);
    if (kind == QLatin1String("file"))
        drive.writeFile(folder + name, "left over");
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(host));
    else
        QVERIFY(QFile::link(drive.host(QStringLiteral("kulso.txt")), host));
    ageBy(host, ageSeconds);
    writeLines(ResolvedPath(examination), {QStringLiteral("new")}, Replacement::ReadOnly);
    // QFileInfo::exists follows links, so a dangling link would look missing; isSymLink catches
    // that case, and only neither counts as removed.
    QCOMPARE(!QFileInfo(host).exists() && !QFileInfo(host).isSymLink(), removed);
    QCOMPARE(drive.readFile(QStringLiteral("kulso.txt")), QByteArray("someone else's\r\n"));
    // The sweep must not get in the way of the write that triggered it.
    QCOMPARE(drive.readFile(folder + QStringLiteral("kb01.szo")), QByteArray("new\r\n"));
}

void TestFileWriter::temporaryNamePattern_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("ours");
    // Digits-only and mixed-case suffixes both match; five characters, a second leading dot, a
    // missing extension and a hyphen each fail the pattern.
    QTest::newRow("examination") << QByteArray(".kb01.szo.Ab3dE9") << true;
    QTest::newRow("index page") << QByteArray(".000.htm.zzzzzz") << true;
    QTest::newRow("five letters") << QByteArray(".kb01.szo.Ab3dE") << false;
    QTest::newRow("not hidden") << QByteArray("kb01.szo.Ab3dE9") << false;
    QTest::newRow("hidden name") << QByteArray("..kb01.szo.Ab3dE9") << false;
    QTest::newRow("no extension") << QByteArray(".profile.Ab3dE9") << false;
    QTest::newRow("other characters") << QByteArray(".kb01.szo.Ab-dE9") << false;
}

void TestFileWriter::temporaryNamePattern()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, ours);
    // The name is passed as raw bytes, as a folder listing yields it.
    QCOMPARE(isReplaceTemporaryName(name), ours);
}

void TestFileWriter::writableReplacementStillRefusesAReadOnlyFile()
{
    TempDrive drive;
    drive.writeFile(folder + QStringLiteral("kb01.szo"), "old\r\n");
    const ResolvedPath path(examination);
    setReadOnly(path, true);
    // Without Replacement::ReadOnly the write must still throw instead of renaming over a
    // read-only file, and the old content and the read-only flag must both stay.
    QVERIFY_THROWS_EXCEPTION(FileError, writeLines(path, {QStringLiteral("new")}));
    QCOMPARE(drive.readFile(folder + QStringLiteral("kb01.szo")), QByteArray("old\r\n"));
    QVERIFY(isReadOnly(path));
}

void TestFileWriter::hungarianLettersRoundTripWithCrLf()
{
    TempDrive drive;
    QDir().mkpath(drive.host(QStringLiteral("tarkon/vuziri")));
    // Three lines with an empty middle one: every line, including the last, ends in CR LF, so the
    // empty line becomes a bare CR LF pair, as the endsWith check shows.
    writeLines(file, {hungarian, QString(), QStringLiteral("x")});
    const QByteArray bytes = drive.readFile(QStringLiteral("tarkon/vuziri/vv.txt"));
    // The leading bytes are compared exactly, so any change in how the Hungarian letters are
    // stored on disk is caught.
    QVERIFY(bytes.startsWith(
        "\xE1\xE9\xED\xF3\xF6\xF5\xFA\xFC\xFB \xC1\xC9\xCD\xD3\xD6\xD5\xDA\xDC\xDB"));
    QVERIFY(bytes.endsWith("\r\n\r\nx\r\n"));
    // Reading back must give the same three lines, with no extra empty line after the final CR LF.
    QCOMPARE(readLines(file), QStringList({hungarian, QString(), QStringLiteral("x")}));
}

void TestFileWriter::unencodableTextIsRefusedAndNothingWritten()
{
    TempDrive drive;
    drive.writeFile(QStringLiteral("tarkon/vuziri/vv.txt"), "old\r\n");
    // Only the second line has characters outside Windows-1250, yet nothing may be written; the
    // check has to finish before the file is touched.
    QVERIFY_THROWS_EXCEPTION(EncodingError,
                             writeLines(file, {QStringLiteral("ok"), QStringLiteral("日本")}));
    QCOMPARE(drive.readFile(QStringLiteral("tarkon/vuziri/vv.txt")), QByteArray("old\r\n"));
    // firstUnencodable returns the first offending character; the accented á before it is
    // accepted.
    QCOMPARE(firstUnencodable(QStringLiteral("Kovács 日")), QChar(u'日'));
    QVERIFY(fitsWindows1250(hungarian));
}

void TestFileWriter::failedReplaceKeepsTheOldFile()
{
    TempDrive drive;
    drive.writeFile(QStringLiteral("tarkon/vuziri/vv.txt"), "old\r\n");
    bool threw = false;
    try {
        // The 64-byte limit holds only for this write. 100 lines of "új tartalom" take 13 bytes
        // each with CR LF, 1,300 bytes in all, so the write fails with EFBIG.
        const FileSizeLimit limit(64);
        writeLines(file, QStringList(100, QStringLiteral("új tartalom")));
    } catch (const FileError& error) {
        threw = true;
        QCOMPARE(error.message(), QStringLiteral("I/O error %1").arg(EFBIG));
    }
    QVERIFY(threw);
    QCOMPARE(drive.readFile(QStringLiteral("tarkon/vuziri/vv.txt")), QByteArray("old\r\n"));
    // Hidden files are listed too, so a failed write must also remove its temporary, not merely
    // skip the rename.
    QCOMPARE(
        QDir(drive.host(QStringLiteral("tarkon/vuziri"))).entryList(QDir::Files | QDir::Hidden),
        QStringList{QStringLiteral("vv.txt")});
}

void TestFileWriter::readOnlyFileIsRefused()
{
    TempDrive drive;
    drive.writeFile(QStringLiteral("tarkon/vuziri/vv.txt"), "old\r\n");
    // A refused write reports "File access denied"; after the flag is cleared the same write
    // succeeds, so the refusal came from the flag alone.
    setReadOnly(file, true);
    QVERIFY(isReadOnly(file));
    try {
        writeLines(file, {QStringLiteral("new")});
        QFAIL("a read-only file was replaced");
    } catch (const FileError& error) {
        QCOMPARE(error.message(), QStringLiteral("File access denied"));
    }
    setReadOnly(file, false);
    QVERIFY(!isReadOnly(file));
    writeLines(file, {QStringLiteral("new")});
    QCOMPARE(readLines(file), QStringList{QStringLiteral("new")});
}

void TestFileWriter::replacingInOtherCaseMakesNoTwin()
{
    TempDrive drive;
    drive.writeFile(QStringLiteral("tarkon/vuziri/html/kb01.htm"), "old\r\n");
    // Folder and file differ in case from what is on disk; lookup must find html/kb01.htm and
    // replace it instead of creating HTML/KB01.htm beside it.
    const QString page = QStringLiteral("c:\\tarkon\\vuziri\\HTML\\KB01.htm");
    QVERIFY(fileExists(page));
    writeLines(page, {QStringLiteral("new")});
    QCOMPARE(QDir(drive.host(QStringLiteral("tarkon/vuziri/html"))).entryList(QDir::Files),
             QStringList{QStringLiteral("kb01.htm")});
    QCOMPARE(drive.readFile(QStringLiteral("tarkon/vuziri/html/kb01.htm")), QByteArray("new\r\n"));
    // Deletion resolves case the same way; deleting the file a second time, once it is gone,
    // throws FileError.
    deleteFile(page);
    QVERIFY(!fileExists(page));
    QVERIFY_THROWS_EXCEPTION(FileError, deleteFile(page));
}

void TestFileWriter::twoWritersNeverListATemporaryFile()
{
    TempDrive drive;
    for (const char* page : {"a.htm", "b.htm", "c.htm"})
        drive.writeFile(QStringLiteral("tarkon/vuziri/html/") + QLatin1String(page), "1\r\n2\r\n");
    // Both threads update this counter, hence the atomic.
    std::atomic<int> failures = 0;
    const auto writer = [&] {
        // Each thread rewrites 000.htm 150 times; the page must never contain "000.htm", a text
        // that would match both the index itself and any of its temporaries, whose names contain
        // it.
        for (int round = 0; round < 150; ++round) {
            try {
                WriteIndexPage();
                if (readLines(HtmlFolder() + QStringLiteral("000.htm"))
                        .join(' ')
                        .contains(QStringLiteral("000.htm")))
                    ++failures;
            } catch (const FileError&) {
                // A FileError from either writer counts as a failure too.
                ++failures;
            }
        }
    };
    std::thread first(writer);
    std::thread second(writer);
    first.join();
    second.join();
    QCOMPARE(failures.load(), 0);
    // After both threads finish, only the index and the three pages remain, sorted by name, and no
    // hidden temporary is left behind.
    QCOMPARE(QDir(drive.host(QStringLiteral("tarkon/vuziri/html")))
                 .entryList(QDir::Files | QDir::Hidden, QDir::Name),
             QStringList({"000.htm", "a.htm", "b.htm", "c.htm"}));
}

void TestFileWriter::replaceGoesThroughALinkAndKeepsTheMode()
{
    TempDrive drive;
    drive.writeFile(QStringLiteral("tarkon/vuziri/valodi.txt"), "old\r\n");
    const QString target = drive.host(QStringLiteral("tarkon/vuziri/valodi.txt"));
    QVERIFY(::chmod(QFile::encodeName(target).constData(), 0640) == 0);
    QVERIFY(QFile::link(target, drive.host(QStringLiteral("tarkon/vuziri/vv.txt"))));
    // Writing through the link vv.txt must replace the target's content, leave vv.txt a link, and
    // keep the target's 0640 mode instead of giving it the temporary's mode.
    writeLines(file, {QStringLiteral("new")});
    QVERIFY(QFileInfo(drive.host(QStringLiteral("tarkon/vuziri/vv.txt"))).isSymLink());
    QCOMPARE(drive.readFile(QStringLiteral("tarkon/vuziri/valodi.txt")), QByteArray("new\r\n"));
    struct stat info {};
    QVERIFY(::stat(QFile::encodeName(target).constData(), &info) == 0);
    // 07777 keeps the permission bits along with setuid, setgid and sticky, so any added bit would
    // fail the comparison.
    QCOMPARE(info.st_mode & 07777, mode_t(0640));
}

QTEST_GUILESS_MAIN(TestFileWriter)
#include "tst_filewriter.moc"
