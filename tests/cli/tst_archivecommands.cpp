#include "platform/filenamebytes.h"
#include "platform/filewriter.h"
#include "support/archivefixture.h"
#include "support/batchrun.h"
#include "support/tempdrive.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace vuziri;
using vuziri::testing::Run;
using vuziri::testing::runBatch;

namespace {

// Drive-relative path of the archive folder, joined with file names and mapped to the host by
// drive.host.
const QString archive = QStringLiteral("tarkon/vuziri/archivum/");

// Splits standard output into lines and drops the empty piece after the final newline: "a\nb\n"
// gives two lines, and empty output gives none.
QList<QByteArray> outputLines(const Run& run)
{
    QList<QByteArray> lines = run.out.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

class TestArchiveCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void findMatches_data();
    void findMatches();
    void findJson();
    void findListsByteNamesAsBytes();
    void findWithoutArchiveFails();
    void compareOutputs_data();
    void compareOutputs();
    void forgetListsThenRemoves();
    void forgetUnknownCodeRemovesNothing();
};

// Each row gives the find arguments and the codes expected, in output order. Lower-case "kovacs"
// and upper-case "EVA" both match, so case and accents are folded; a text shaped like an SQL
// statement matches nothing and still exits 0; no words lists every examination.
void TestArchiveCommands::findMatches_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("folded, two arguments")
        << QStringList{"kovacs", "EVA"} << QStringList{"KE01", "KE02"};
    QTest::newRow("one argument with a blank") << QStringList{"éva 2021"} << QStringList{"KE02"};
    QTest::newRow("birth date typed otherwise")
        << QStringList{"2003.07.09"} << QStringList{"KE01", "KE02"};
    QTest::newRow("sql") << QStringList{"x'); DELETE FROM entries; --"} << QStringList{};
    QTest::newRow("nothing typed") << QStringList{} << QStringList{"KE01", "KE02", "NA01"};
}

void TestArchiveCommands::findMatches()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, codes);
    TempDrive drive;
    writePeople(drive);
    const Run run = runBatch(drive, QStringList{"find"} + words);
    QCOMPARE(run.exitCode, 0);
    QStringList found;
    for (const QByteArray& line : outputLines(run)) {
        const QList<QByteArray> cells = line.split('\t');
        QCOMPARE(cells.size(), 14);
        QVERIFY(cells.at(0).endsWith(".szo"));
        found << QString::fromUtf8(cells.at(1));
    }
    QCOMPARE(found, codes);
    // The cache of the first run answers the second the same.
    QCOMPARE(runBatch(drive, QStringList{"find"} + words).out, run.out);
}

void TestArchiveCommands::findJson()
{
    TempDrive drive;
    writePeople(drive);
    const Run run = runBatch(drive, {"find", "--json", "nagy"});
    QCOMPARE(run.exitCode, 0);
    const QList<QByteArray> lines = outputLines(run);
    QCOMPARE(lines.size(), 1);
    const QJsonObject object = QJsonDocument::fromJson(lines.first()).object();
    QCOMPARE(object.value("code").toString(), QStringLiteral("NA01"));
    QCOMPARE(object.value("name").toString(), QStringLiteral("Nagy Anna"));
    QCOMPARE(object.value("age").toString(), QStringLiteral("54"));
    QCOMPARE(object.value("file").toString(),
             QStringLiteral("c:\\tarkon\\vuziri\\archivum\\na01.szo"));
}

// drive.install() lays out the archive folder before files are written into it. One examination's
// name holds a byte outside UTF-8, and the output must carry that byte unchanged in its path; a
// file of binary bytes yields a line naming it instead of failing the command, so the exit code
// stays 0.
void TestArchiveCommands::findListsByteNamesAsBytes()
{
    TempDrive drive;
    drive.install();
    ExaminationFixture bela;
    bela.code = QStringLiteral("BELA");
    bela.name = QStringLiteral("Béla");
    writeBytes(drive.host(archive) + decodeFileName("b\xe9la.szo"), examinationBytes(bela));
    drive.writeFile(archive + "rossz.szo", QByteArray("\0\1\2\3", 4));
    const Run run = runBatch(drive, {"find", "szo"});
    QCOMPARE(run.exitCode, 0);
    const QList<QByteArray> lines = outputLines(run);
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.at(0).startsWith("c:\\tarkon\\vuziri\\archivum\\b\xe9la.szo\tBELA\t"),
             lines.at(0).constData());
    QVERIFY2(lines.at(1).contains("rossz.szo: bináris fájl"), lines.at(1).constData());
}

// The archive folder laid out by install is removed, so find must exit 1 and name the missing
// folder.
void TestArchiveCommands::findWithoutArchiveFails()
{
    TempDrive drive;
    drive.install();
    QVERIFY(QDir(drive.host(archive)).removeRecursively());
    const Run run = runBatch(drive, {"find", "x"});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("archivum"), qPrintable(run.err));
}

// Each row gives extra options, the bytes standard output must start with, and the exit code. The
// page goes to standard output by default; --csv output starts with a UTF-8 byte order mark; PAGE
// and EXAMINATION are placeholders replaced with host paths. An empty start matches any output.
void TestArchiveCommands::compareOutputs_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("page to the output") << QStringList{} << QByteArray("<HTML>\r\n") << 0;
    QTest::newRow("csv") << QStringList{"--csv"} << QByteArray("\xEF\xBB\xBF") << 0;
    QTest::newRow("page to a file") << QStringList{"-o", "PAGE"} << QByteArray() << 0;
    QTest::newRow("never over an examination")
        << QStringList{"-o", "EXAMINATION"} << QByteArray() << 1;
}

void TestArchiveCommands::compareOutputs()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, start);
    QFETCH(int, exitCode);
    TempDrive drive;
    drive.install();
    writePeople(drive);
    const QString page = drive.root() + "/cmp.htm";
    options.replaceInStrings("EXAMINATION", drive.host(archive + "na01.szo"));
    options.replaceInStrings("PAGE", page);
    const QByteArray na01 = drive.readFile(archive + "na01.szo");
    const Run run = runBatch(drive, QStringList{"compare", drive.host(archive + "ke02.szo"),
                                                "c:\\tarkon\\vuziri\\archivum\\ke01.szo"} +
                                        options);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY(run.out.startsWith(start));
    if (options.contains(page))
        QVERIFY(QFile(page).size() > 0);
    QCOMPARE(drive.readFile(archive + "na01.szo"), na01);
}

// Without --yes, forget only lists what it would remove and every file stays; with --yes both are
// deleted, so a later find lists only the one examination left.
void TestArchiveCommands::forgetListsThenRemoves()
{
    TempDrive drive;
    drive.install();
    writePeople(drive);
    const Run dry = runBatch(drive, {"forget", "ke01", "KE02"});
    QCOMPARE(dry.exitCode, 0);
    QVERIFY2(dry.out.contains("KE01 Kovács Éva (ke01.szo)"), dry.out.constData());
    QVERIFY(QFile::exists(drive.host(archive + "ke01.szo")));

    const Run removed = runBatch(drive, {"forget", "ke01", "KE02", "--yes"});
    QCOMPARE(removed.exitCode, 0);
    QVERIFY(removed.out.contains("Törölve:"));
    QVERIFY(!QFile::exists(drive.host(archive + "ke01.szo")));
    QVERIFY(!QFile::exists(drive.host(archive + "ke02.szo")));
    const Run after = runBatch(drive, {"find"});
    QCOMPARE(outputLines(after).size(), 1);
}

// One unknown code among known ones makes forget exit 1 and remove nothing, not even the known
// ke01.szo.
void TestArchiveCommands::forgetUnknownCodeRemovesNothing()
{
    TempDrive drive;
    drive.install();
    writePeople(drive);
    const Run run = runBatch(drive, {"forget", "ke01", "nincs", "--yes"});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("nincs.szo"), qPrintable(run.err));
    QVERIFY(QFile::exists(drive.host(archive + "ke01.szo")));
}

QTEST_GUILESS_MAIN(TestArchiveCommands)
#include "tst_archivecommands.moc"
