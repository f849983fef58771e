#include "platform/fileerror.h"
#include "platform/filewriter.h"
#include "platform/resolvedpath.h"
#include "support/tempdrive.h"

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

const QString folder = QStringLiteral("tarkon/vuziri/archivum/");
const QString examination = QStringLiteral("c:\\tarkon\\vuziri\\archivum\\kb01.szo");

mode_t modeOf(const QByteArray& host)
{
    struct stat info {};
    return ::lstat(host.constData(), &info) == 0 ? info.st_mode : 0;
}

// Sets a file's times back, as if a run killed that long ago had left it.
void ageBy(const QString& host, std::time_t seconds)
{
    const std::time_t then = std::time(nullptr) - seconds;
    const struct timeval times[2] = {{then, 0}, {then, 0}};
    QVERIFY(::lutimes(QFile::encodeName(host).constData(), times) == 0);
}

// Clears the observer however the test ends.
struct ObserverGuard {
    ~ObserverGuard() { setReplaceObserver({}); }
};

} // namespace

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
};

void TestFileWriter::readOnlyReplacementIsReadOnlyBeforeTheRename_data()
{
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
        if (wasReadOnly)
            QVERIFY(::chmod(QFile::encodeName(host).constData(), 0444) == 0);
    }
    const ObserverGuard guard;
    mode_t beforeRename = 0;
    setReplaceObserver([&](ReplaceStep step, const QByteArray& temporary) {
        if (step == ReplaceStep::TemporaryWritten)
            beforeRename = modeOf(temporary);
    });
    writeLines(ResolvedPath(examination), {QStringLiteral("new")}, Replacement::ReadOnly);
    // A kill right before the rename would leave this file in its place.
    QVERIFY(S_ISREG(beforeRename));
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
    setReplaceObserver([&](ReplaceStep step, const QByteArray&) { steps.push_back(step); });
    writeLines(examination, {QStringLiteral("new")});
    const std::vector<ReplaceStep> expected{ReplaceStep::TemporaryWritten, ReplaceStep::Renamed,
                                            ReplaceStep::FolderFlushed};
    QVERIFY(steps == expected);
}

void TestFileWriter::leftOverTemporariesAreRemoved_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind"); // "file", "folder", "link"
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<bool>("removed");
    QTest::newRow("own temporary of the same file") << ".kb01.szo.Ab3dE9"
                                                    << "file" << 3600 << true;
    QTest::newRow("own temporary of another file") << ".kb02.szo.x1y2z3"
                                                   << "file" << 3600 << true;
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
    QCOMPARE(!QFileInfo(host).exists() && !QFileInfo(host).isSymLink(), removed);
    QCOMPARE(drive.readFile(QStringLiteral("kulso.txt")), QByteArray("someone else's\r\n"));
    QCOMPARE(drive.readFile(folder + QStringLiteral("kb01.szo")), QByteArray("new\r\n"));
}

void TestFileWriter::temporaryNamePattern_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("ours");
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
    QCOMPARE(isReplaceTemporaryName(name), ours);
}

void TestFileWriter::writableReplacementStillRefusesAReadOnlyFile()
{
    TempDrive drive;
    drive.writeFile(folder + QStringLiteral("kb01.szo"), "old\r\n");
    const ResolvedPath path(examination);
    setReadOnly(path, true);
    QVERIFY_THROWS_EXCEPTION(FileError, writeLines(path, {QStringLiteral("new")}));
    QCOMPARE(drive.readFile(folder + QStringLiteral("kb01.szo")), QByteArray("old\r\n"));
    QVERIFY(isReadOnly(path));
}

QTEST_GUILESS_MAIN(TestFileWriter)
#include "tst_filewriter.moc"
