/*
 * Drives the vuziri-batch tool end to end: each test builds a TempDrive, usually lays out a small
 * library and archive with prepareArchive, runs the tool and checks its exit code, standard
 * output, error text and the files it made or left alone. Most runs go through runBatch; a raw
 * QProcess is used when the environment or the --drive argument must differ, and /bin/sh when an
 * argument must be bytes that are not UTF-8. The rows show exit code 0 for success, 1 when a file
 * or output fails, and 2 for a usage error. Some tests load and save an examination in-process and
 * then pass the saved file to the tool's check.
 */
#include "support/batchrun.h"
#include "support/minilibrary.h"

#include "choices/choicerecord.h"
#include "commands/loadedexamination.h"
#include "commands/save.h"
#include "examination/examinationsubject.h"
#include "platform/filereader.h"
#include "platform/filewriter.h"
#include "support/golden.h"
#include "support/pdftools.h"
#include "support/scriptedprompter.h"
#include "support/tempdrive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace vuziri;

namespace {

const QString archive = QStringLiteral("tarkon/vuziri/archivum/");

using testing::finish;
using testing::Run;
using testing::runBatch;

// A shell command line, for arguments that are bytes rather than text; $0 is
// the tool, $1 the drive.
Run runBatchInShell(const TempDrive& drive, const QString& script)
{
    QProcess process;
    process.start(QStringLiteral("/bin/sh"),
                  {"-c", script, QStringLiteral(VUZIRI_BATCH_PATH), drive.root()});
    return finish(process);
}

// "b\xe9la": a name as a Windows machine's archive leaves it, not UTF-8.
const QByteArray windowsName = QByteArray("b\xe9la");

void writeBytesFile(const TempDrive& drive, const QByteArray& relative, const QByteArray& bytes)
{
    // The path is built from the encoded root and the raw relative bytes, and written through
    // fopen, so name bytes reach the file system unchanged; a failed QVERIFY returns from this
    // helper only.
    const QByteArray path = QFile::encodeName(drive.root()) + '/' + relative;
    FILE* file = std::fopen(path.constData(), "wb");
    QVERIFY(file);
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file);
    std::fclose(file);
}

// Removes files whose names are not UTF-8, which QTemporaryDir cannot remove.
class BytesFilesRemover {
public:
    // Keeps the encoded root so the byte paths can be rebuilt at destruction.
    BytesFilesRemover(const TempDrive& drive, QList<QByteArray> relative)
        : m_root(QFile::encodeName(drive.root())), m_relative(std::move(relative))
    {
    }
    // Unlinks every listed file and ignores failures, so a file that was never made does no harm;
    // as a local it runs even when a check returns early.
    ~BytesFilesRemover()
    {
        for (const QByteArray& file : m_relative)
            ::unlink((m_root + '/' + file).constData());
    }

private:
    QByteArray m_root;
    QList<QByteArray> m_relative;
};

bool bytesFileExists(const TempDrive& drive, const QByteArray& relative)
{
    // True when stat succeeds on the byte path, whatever kind of entry is there.
    struct stat info {};
    return ::stat((QFile::encodeName(drive.root()) + '/' + relative).constData(), &info) == 0;
}

// kb01.szo with other first lines: code, marker and subject as given.
// The place is given in Windows-1250, as the file holds it.
QByteArray examination(const QByteArray& firstLine, const QByteArray& place = "Rendel\xf5")
{
    // The fixture ends lines with CRLF, so splitting on '\n' leaves a '\r' on each line; it is put
    // back on the replaced first line (code and mode) and fifth line (place).
    QList<QByteArray> lines = fixture(QStringLiteral("protocol/kb01.szo")).split('\n');
    lines[0] = firstLine + '\r';
    lines[4] = place + '\r';
    return lines.join('\n');
}

// kb01.szo with the birth date and the examination date given.
QByteArray withDates(const QByteArray& birthDate, const QByteArray& examinationDate)
{
    QList<QByteArray> lines = fixture(QStringLiteral("protocol/kb01.szo")).split('\n');
    lines[2] = birthDate + '\r';
    lines[3] = examinationDate + '\r';
    return lines.join('\n');
}

// Prints one member of the workbook with unzip -p; the result is empty when unzip is missing or
// the member is absent, and callers skip on an empty sheet.
QByteArray unzipPart(const QString& book, const QString& name)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {"-p", book, name});
    unzip.waitForFinished();
    return unzip.readAllStandardOutput();
}

// A simplified-entry file whose first "+" table holds the given marks.
QByteArray simplifiedEntry(int marksOfFirstTable)
{
    QByteArray bytes = "T1=egysz;\r\nNév\r\n\r\n\r\n\r\n\r\n\r\n\r\n1\r\n";
    for (int row = 0; row < 24; ++row) {
        QByteArray line(8, '-');
        // The row < 6 test in the loop condition keeps every row after the sixth all '-'.
        for (int column = 0; row < 6 && column < 8; ++column) {
            if (row * 8 + column < marksOfFirstTable)
                line[column] = 'X';
        }
        bytes += line + "\r\n";
    }
    return bytes;
}

// An archive of two good examinations and one under a reserved name.
void prepareArchive(const TempDrive& drive)
{
    // uj02.szo holds only a code line and a name line, and index.szo a reserved name that protocol
    // and rebuild refuse; rows below count on this mix of two good examinations and one failing
    // file.
    testing::writeMiniLibrary(drive);
    drive.writeFile(archive + "kb01.szo", fixture(QStringLiteral("protocol/kb01.szo")));
    drive.writeFile(archive + "uj02.szo", "UJ02=egysz;\r\nNév Nélkül\r\n");
    drive.writeFile(archive + "index.szo", "INDEX=egysz;\r\n");
}

} // namespace

// Qt Test object for the batch tool; every *_data slot supplies rows to the test function of the
// same name.
class TestBatch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void controlCharactersNeverReachASavedFile_data();
    void controlCharactersNeverReachASavedFile();
    void evaluateAsJson();
    void protocolToStandardOutputIsTheSavedPage();
    void commands_data();
    void commands();
    void fullOutputIsAnError_data();
    void fullOutputIsAnError();
    void pageNameThatIsNotUtf8IsListedAndLinked();
    void archiveNameThatIsNotUtf8IsRead();
    void linkToAnExaminationIsNeverReplaced_data();
    void linkToAnExaminationIsNeverReplaced();
    void namesDifferingOnlyInCaseAreAnError();
    void eachCommandHasItsOwnHelp_data();
    void eachCommandHasItsOwnHelp();
    void failuresNameTheFileAndItsPurpose_data();
    void failuresNameTheFileAndItsPurpose();
    void checkFindsWhatTheProgramRefuses_data();
    void checkFindsWhatTheProgramRefuses();
    void checkWritesNothing();
    void backupVerifyRestore();
    void backupOfNoInstallationLaysNothingOut();
    void fifoLiteraturePageCountsAsMissing();
    void workbookKeepsFormulaLikeTextsAsText();
    void csvIsMarkedUtf8AndFormulaSafe();
    void ageIsLeftEmptyWhenADateCannotBeRead_data();
    void ageIsLeftEmptyWhenADateCannotBeRead();
    void workbookHoldsRealDatesNumbersAndAFilter();
    void missingVerifiedListLeavesOnlyItsColumnEmpty();
    void pdfBesideTheProtocolsWithoutADisplay();
    void pdfIntoAFolder();
    void pdfFailuresNameTheFileAndLeaveNothingHalfWritten_data();
    void pdfFailuresNameTheFileAndLeaveNothingHalfWritten();
};

// The file is named as KB01.szo while the archive holds kb01.szo, so the lookup ignores case, and
// the file field repeats the name as it was given.
void TestBatch::evaluateAsJson()
{
    TempDrive drive;
    prepareArchive(drive);
    const QString logical = QStringLiteral("c:\\tarkon\\vuziri\\archivum\\KB01.szo");
    const Run run = runBatch(drive, {"evaluate", "--json", logical});
    QCOMPARE(run.exitCode, 0);
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    QCOMPARE(lines.size(), 1);
    const QJsonObject o = QJsonDocument::fromJson(lines.first()).object();
    // QJsonObject::keys returns sorted keys, so this compares the exact set of top-level fields,
    // with none extra.
    QCOMPARE(o.keys(),
             (QStringList{"code", "entryMode", "file", "incomplete", "profiles",
                          "repeatedConstellations", "repeatedPositions", "sex", "verified"}));
    QCOMPARE(o["file"].toString(), logical);
    QCOMPARE(o["code"].toString(), QStringLiteral("KB01"));
    QCOMPARE(o["entryMode"].toString(), QStringLiteral("komp"));
    QCOMPARE(o["sex"].toString(), QStringLiteral("lány"));
    const QJsonObject first = o["profiles"].toArray().at(0).toObject();
    QCOMPARE(first.keys(), (QStringList{"constellations", "minus", "plus", "reactions"}));
    QCOMPARE(first["plus"].toObject()["h"].toInt(), 4);
    QCOMPARE(first["minus"].toObject()["k"].toInt(), 4);
    QCOMPARE(first["reactions"].toObject()["h"].toString(), QStringLiteral("+!"));
    QCOMPARE(first["constellations"].toObject()["Sch"].toString(), QStringLiteral("(-!;-!)"));
    const QJsonObject second = o["profiles"].toArray().at(1).toObject();
    QCOMPARE(second["constellations"].toObject()["C"].toString(), QStringLiteral("(0;-)"));
    QCOMPARE(o["incomplete"].toObject(),
             (QJsonObject{{"I+", false}, {"I-", false}, {"II+", true}, {"II-", true}}));
    QCOMPARE(o["repeatedPositions"].toArray(), (QJsonArray{"h", "s", "e", "k"}));
    QCOMPARE(o["repeatedConstellations"].toArray(), QJsonArray{"S"});
    const QJsonArray verified = o["verified"].toArray();
    QCOMPARE(verified.size(), 2);
    QCOMPARE(verified.at(1).toObject(), (QJsonObject{{"vector", "SCH"},
                                                     {"constellation", "(-;0)"},
                                                     {"text", "Lányoknál"},
                                                     {"page", "lany.htm"}}));
}

// With "-o -" the page goes to standard output and matches the golden file, and neither the page
// nor the index is written into the html folder.
void TestBatch::protocolToStandardOutputIsTheSavedPage()
{
    TempDrive drive;
    prepareArchive(drive);
    const Run run = runBatch(drive, {"protocol", drive.host(archive + "kb01.szo"), "-o", "-"});
    QCOMPARE(run.exitCode, 0);
    compareWithGolden(run.out, QStringLiteral("protocol/kb01.htm"));
    QVERIFY(!QFile::exists(drive.host("tarkon/vuziri/html/kb01.htm")));
    QVERIFY(!QFile::exists(drive.host("tarkon/vuziri/html/000.htm")));
}

void TestBatch::commands_data()
{
    // out must equal one whole output line, err need only appear in the error text, and written is
    // a drive-relative path that must exist after the run; empty texts skip their check.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");     // a line the standard output holds
    QTest::addColumn<QString>("err");     // a text the error stream holds
    QTest::addColumn<QString>("written"); // a file made under the drive
    const QString kb01 = QStringLiteral("c:\\tarkon\\vuziri\\archivum\\kb01.szo");
    // A missing file does not stop the others: kb01's evaluation is still printed, but the run
    // exits 1.
    QTest::newRow("evaluate, one file missing")
        << QStringList{"evaluate", kb01, "c:\\nincs.szo"} << 1 << "  ismétlődő pozíciók: h, s, e, k"
        << "c:\\nincs.szo: nincs ilyen fájl"
        << "";
    QTest::newRow("protocol into the html folder")
        << QStringList{"protocol", kb01} << 0 << "Elkészült: c:\\tarkon\\vuziri\\html\\kb01.htm"
        << ""
        << "tarkon/vuziri/html/kb01.htm";
    QTest::newRow("protocol of a reserved name")
        << QStringList{"protocol", "c:\\tarkon\\vuziri\\archivum\\index.szo"} << 1 << ""
        << "tiltott fájlnév"
        << "";
    // The output named is the input in upper case, so the refusal holds across case; the written
    // column only confirms kb01.szo still exists.
    QTest::newRow("protocol over its own examination file")
        << QStringList{"protocol", kb01, "-o", kb01.toUpper()} << 1 << ""
        << "A jegyzőkönyv nem írhatja felül a vizsgálati fájlt."
        << "tarkon/vuziri/archivum/kb01.szo";
    QTest::newRow("index") << QStringList{"index"} << 0
                           << "Elkészült: c:\\tarkon\\vuziri\\html\\000.htm"
                           << ""
                           << "tarkon/vuziri/html/000.htm";
    // Rebuild goes on past index.szo, which fails, and still makes pages for kb01 and uj02,
    // exiting 1.
    QTest::newRow("rebuild goes on after a failing file")
        << QStringList{"rebuild"} << 1 << "Újraépítve: 2 jegyzőkönyv elkészült, 1 fájl hibás."
        << "index.szo: tiltott fájlnév"
        << "tarkon/vuziri/html/uj02.htm";
    // A finding is printed as "path:line: message" on standard output.
    QTest::newRow("check a damaged file")
        << QStringList{"check", fixturePath("batch/damaged.szo")} << 1
        << fixturePath("batch/damaged.szo") + ":15: a kód nincs a képkatalógusban: „II.9.h”"
        << ""
        << "";
    QTest::newRow("check a good file") << QStringList{"check", kb01} << 0 << kb01 + ": rendben"
                                       << ""
                                       << "";
    // One CSV row of kb01 without names: quotes inside a field are doubled, and after the
    // reactions and constellations come 32 counts, the age 54, then the repeated positions,
    // repeated constellations and verified constellations.
    QTest::newRow("export without names")
        << QStringList{"export"} << 0
        << "kb01.szo,KB01,komp,lány,2024.03.05.,Rendelő & labor,Dr. Teszt Elek,szűrés,"
           "\"F41 \"\"szorongás\"\"\",+!,+,+,+,-!,-!,-,0,+,+,+,0,-,0,0,-,"
           "(+!;+),(+;+),(-!;-!),(-;0),(+;+),(+;0),(-;0),(0;-),"
           "4,0,3,0,2,0,2,0,0,4,0,4,0,3,1,1,2,0,2,0,2,0,0,0,0,3,0,0,0,0,0,2,"
           "54,\"h, s, e, k\",S,S = (+;+); SCH = (-;0)"
        << ""
        << "";
    // With --with-names the name and birth date follow the code; commands checks this in the
    // written file.
    QTest::newRow("export with names into a file")
        << QStringList{"export", "--with-names", "-o", "c:\\kivonat.csv"} << 0
        << "Elkészült: c:\\kivonat.csv (CSV, 3 sor)"
        << ""
        << "kivonat.csv";
    // When export writes to standard output, the row count is reported on the error stream, not in
    // the CSV.
    QTest::newRow("export to the standard output counts its rows")
        << QStringList{"export"} << 0 << ""
        << "Kivonat (CSV): 3 sor a szabványos kimenetre."
        << "";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "vuziri-batch 0.1"
                             << ""
                             << "";
    QTest::newRow("evaluate --json without a file")
        << QStringList{"evaluate", "--json"} << 2 << ""
        << "Hiányzik a vizsgálati fájl: legalább egy .szo fájlt meg kell adni.\n"
           "Használat: vuziri-batch [--drive MAPPA] evaluate [--json] FÁJL..."
        << "";
    QTest::newRow("check with an unknown option") << QStringList{"check", "--mind"} << 2 << ""
                                                  << "Ismeretlen kapcsoló: --mind"
                                                  << "";
    QTest::newRow("protocol of two files") << QStringList{"protocol", kb01, kb01} << 2 << ""
                                           << "A protocol egyetlen vizsgálati fájlt vár"
                                           << "";
    QTest::newRow("-o without its value") << QStringList{"export", "-o"} << 2 << ""
                                          << "A -o után meg kell adni a kimenetet"
                                          << "";
    QTest::newRow("unknown command") << QStringList{"nyomtat"} << 2 << ""
                                     << "Ismeretlen parancs: nyomtat"
                                     << "";
    QTest::newRow("protocol without file") << QStringList{"protocol"} << 2 << ""
                                           << "Használat:"
                                           << "";
    // An empty -o value is a usage error, like a missing one.
    QTest::newRow("backup with an empty output name") << QStringList{"backup", "-o", ""} << 2 << ""
                                                      << "Használat:"
                                                      << "";
    QTest::newRow("verify without backup") << QStringList{"verify"} << 2 << ""
                                           << "Használat:"
                                           << "";
    QTest::newRow("restore of two backups")
        << QStringList{"restore", "a.tar.zst", "b.tar.zst"} << 2 << ""
        << "Használat:"
        << "";
    QTest::newRow("verify of a missing backup")
        << QStringList{"verify", "c:\\nincs.tar.zst"} << 1 << ""
        << "nincs.tar.zst: nincs ilyen fájl"
        << "";
    // These rows give their own --drive, so commands passes the arguments as they are.
    QTest::newRow("empty drive") << QStringList{"--drive", "", "index"} << 2 << ""
                                 << "A --drive mappája nem lehet üres."
                                 << "";
    QTest::newRow("drive naming a file")
        << QStringList{"--drive", fixturePath("batch/damaged.szo"), "index"} << 2 << ""
        << "A --drive egy fájlt nevez meg, nem mappát"
        << "";
}

void TestBatch::commands()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, written);
    TempDrive drive;
    prepareArchive(drive);
    // The drive root is prepended as --drive unless the row starts with its own --drive.
    QProcess process;
    process.start(QStringLiteral(VUZIRI_BATCH_PATH),
                  args.startsWith(QStringLiteral("--drive"))
                      ? args
                      : QStringList{"--drive", drive.root()} + args);
    const Run run = finish(process);
    QCOMPARE(run.exitCode, exitCode);
    // Lines are split on an optional '\r' before '\n', so a line matches whether the tool ended it
    // with CRLF or LF.
    const QStringList outLines = QString::fromUtf8(run.out).split(QRegularExpression("\r?\n"));
    if (!out.isEmpty())
        QVERIFY2(outLines.contains(out), run.out.constData());
    if (!err.isEmpty())
        QVERIFY2(run.err.contains(err), qPrintable(run.err));
    if (!written.isEmpty())
        QVERIFY(QFile::exists(drive.host(written)));
    // The CSV written with names must hold kb01's row with the name and birth date columns.
    if (written.endsWith(QLatin1String(".csv"))) {
        QVERIFY(drive.readFile(written).contains(
            QStringLiteral("kb01.szo,KB01,Próba Éva <teszt>,1970.01.01,komp,lány,").toUtf8()));
    }
    QVERIFY(!run.err.contains(QLatin1Char('\r'))); // no progress bar off a terminal
}

void TestBatch::fullOutputIsAnError_data()
{
    // Every command here writes its result to standard output.
    QTest::addColumn<QStringList>("args");
    const QString kb01 = QStringLiteral("c:\\tarkon\\vuziri\\archivum\\kb01.szo");
    QTest::newRow("evaluate") << QStringList{"evaluate", kb01};
    QTest::newRow("evaluate --json") << QStringList{"evaluate", "--json", kb01};
    QTest::newRow("check") << QStringList{"check", kb01};
    QTest::newRow("protocol -o -") << QStringList{"protocol", kb01, "-o", "-"};
    QTest::newRow("export") << QStringList{"export"};
    QTest::newRow("export --xlsx") << QStringList{"export", "--xlsx"};
    QTest::newRow("index") << QStringList{"index"};
}

// /dev/full fails every write with "No space left on device"; each command must notice the failed
// write, report it and exit 1.
void TestBatch::fullOutputIsAnError()
{
    QFETCH(QStringList, args);
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full here");
    TempDrive drive;
    prepareArchive(drive);
    drive.writeFile(archive + "index.szo", {});
    const Run run = runBatch(drive, args, QStringLiteral("/dev/full"));
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(QStringLiteral("Írási hiba a kimeneten: No space left on device")),
             qPrintable(run.err));
}

void TestBatch::pageNameThatIsNotUtf8IsListedAndLinked()
{
    TempDrive drive;
    prepareArchive(drive);
    // The remover is made before the file is written, so the byte-named file goes away even if a
    // later check returns early.
    const BytesFilesRemover remover(drive, {"tarkon/vuziri/html/" + windowsName + ".htm"});
    // The index takes its link text from the page's fifth line: the 0xE9 byte is percent-encoded
    // in the HREF and kept as it is in the text.
    writeBytesFile(drive, "tarkon/vuziri/html/" + windowsName + ".htm",
                   "1\r\n2\r\n3\r\n4\r\nB\xe9la lapja\r\n6\r\n");
    const Run run = runBatch(drive, {"index"});
    QCOMPARE(run.exitCode, 0);
    const QByteArray index = drive.readFile("tarkon/vuziri/html/000.htm");
    QVERIFY2(index.contains("<A HREF=b%E9la.htm TARGET=\"nagy\">B\xe9la lapja</A><BR>"),
             index.constData());
}

// An archive file with a byte name holding the same fixture must be read by rebuild, export, check
// and evaluate; the test fails on any "no such file" text.
void TestBatch::archiveNameThatIsNotUtf8IsRead()
{
    TempDrive drive;
    prepareArchive(drive);
    drive.writeFile(archive + "index.szo", {});
    const BytesFilesRemover remover(drive, {"tarkon/vuziri/html/" + windowsName + ".htm",
                                            "tarkon/vuziri/archivum/" + windowsName + ".szo"});
    writeBytesFile(drive, "tarkon/vuziri/archivum/" + windowsName + ".szo",
                   fixture(QStringLiteral("protocol/kb01.szo")));
    const Run rebuilt = runBatch(drive, {"rebuild"});
    QCOMPARE(rebuilt.exitCode, 1); // only the reserved index.szo fails
    QVERIFY2(!rebuilt.err.contains(QStringLiteral("nincs ilyen fájl")), qPrintable(rebuilt.err));
    QVERIFY(bytesFileExists(drive, "tarkon/vuziri/html/" + windowsName + ".htm"));
    QVERIFY(drive.readFile("tarkon/vuziri/html/000.htm").contains("<A HREF=b%E9la.htm "));
    const Run exported = runBatch(drive, {"export"});
    QVERIFY(exported.out.contains(windowsName.mid(0, 1))); // the row is there
    // The byte-named copy holds kb01's fixture, so export lists code KB01 twice.
    QCOMPARE(exported.out.count("KB01"), 2);
    // The shell's printf '\351' writes octal 351, byte 0xE9, the same byte windowsName holds, so
    // the path argument reaches the tool as raw bytes.
    for (const char* command : {"check", "evaluate"}) {
        const Run run = runBatchInShell(
            drive, QStringLiteral("exec \"$0\" --drive \"$1\" %1 "
                                  "\"$1/tarkon/vuziri/archivum/b$(printf '\\351')la.szo\"")
                       .arg(QLatin1String(command)));
        QVERIFY2(run.exitCode == 0, qPrintable(command + (": " + run.err)));
    }
}

void TestBatch::linkToAnExaminationIsNeverReplaced_data()
{
    // linkAt is where a symbolic link to kb01.szo is made; OUT in args is replaced with that
    // link's host path.
    QTest::addColumn<QString>("linkAt"); // on the drive, leading to kb01.szo
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    const QString out = QStringLiteral("OUT");
    const QString outside = QStringLiteral("out.htm");
    const QString kb01 = QStringLiteral("c:\\tarkon\\vuziri\\archivum\\kb01.szo");
    QTest::newRow("protocol through a link")
        << outside << QStringList{"protocol", kb01, "-o", out} << "A jegyzőkönyv nem írhatja felül";
    QTest::newRow("protocol over another examination")
        << outside << QStringList{"protocol", kb01, "-o", "c:\\tarkon\\vuziri\\archivum\\uj02.szo"}
        << "vizsgálati fájlt (.szo) a program nem ír felül";
    QTest::newRow("export through a link") << outside << QStringList{"export", "-o", out}
                                           << "vizsgálati fájlt (.szo) a program nem ír felül";
    // Here the link stands where rebuild writes uj02's page, so rebuild must refuse to write
    // through it.
    QTest::newRow("rebuild through a page that is a link")
        << QStringLiteral("tarkon/vuziri/html/uj02.htm") << QStringList{"rebuild"}
        << "vizsgálati fájlt (.szo) a program nem ír felül";
}

void TestBatch::linkToAnExaminationIsNeverReplaced()
{
    QFETCH(QString, linkAt);
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    TempDrive drive;
    prepareArchive(drive);
    const QString link = drive.host(linkAt);
    // Any existing file at the link's place is removed first, since QFile::link does not replace
    // an existing file.
    QFile::remove(link);
    QVERIFY(QFile::link(drive.host(archive + "kb01.szo"), link));
    args.replaceInStrings(QStringLiteral("OUT"), link);
    const QByteArray before = drive.readFile(archive + "kb01.szo");
    const QByteArray other = drive.readFile(archive + "uj02.szo");
    const Run run = runBatch(drive, args);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // No completion line for the target, and both examination files byte for byte as before.
    QVERIFY(!run.out.contains(QStringLiteral("Elkészült: %1").arg(args.last()).toUtf8()));
    QCOMPARE(drive.readFile(archive + "kb01.szo"), before);
    QCOMPARE(drive.readFile(archive + "uj02.szo"), other);
}

// index.szo is removed so the only failing file is the case clash; the two files carry different
// places so the page shows which one was used.
void TestBatch::namesDifferingOnlyInCaseAreAnError()
{
    TempDrive drive;
    prepareArchive(drive);
    drive.writeFile(archive + "index.szo", {});
    QFile::remove(drive.host(archive + "index.szo"));
    drive.writeFile(archive + "KB01.szo", examination("KB01=komp;", "Els\xf5"));
    drive.writeFile(archive + "kb01.szo", examination("kb01=komp;", "M\xe1sodik"));
    const Run run = runBatch(drive, {"rebuild"});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(QStringLiteral("archivum\\KB01.szo, c:\\tarkon\\vuziri\\archivum\\"
                                             "kb01.szo: a két fájl neve csak kis- és nagybetűben "
                                             "különbözik")),
             qPrintable(run.err));
    // QDir name filters ignore case by default, so this lists kb01.htm in any case; only KB01.htm
    // must exist, holding the place from KB01.szo.
    const QStringList pages =
        QDir(drive.host("tarkon/vuziri/html")).entryList({"kb01.htm"}, QDir::Files, QDir::Name);
    QCOMPARE(pages, QStringList{"KB01.htm"});
    QVERIFY(drive.readFile("tarkon/vuziri/html/KB01.htm").contains("Els\xf5"));
    QVERIFY(run.out.contains("2 jegyzőkönyv elkészült, 1 fájl hibás."));
}

void TestBatch::eachCommandHasItsOwnHelp_data()
{
    // synopsis is the first line of the help and writes a text from its part on what the command
    // writes. Help is asked with -h before the command name or with --help after other arguments.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("synopsis");
    QTest::addColumn<QString>("writes"); // a text of the "Ír:" part
    const QString prefix = QStringLiteral("Használat: vuziri-batch [--drive MAPPA] ");
    QTest::newRow("evaluate") << QStringList{"evaluate", "--help"}
                              << prefix + "evaluate [--json] FÁJL..."
                              << "Ír:     semmit";
    QTest::newRow("protocol, -h before the name")
        << QStringList{"-h", "protocol"} << prefix + "protocol FÁJL [-o KIMENET | -o -]"
        << "Vizsgálati fájlt (.szo) soha nem ír felül.";
    QTest::newRow("index") << QStringList{"index", "--help"} << prefix + "index"
                           << "Ír:     c:\\tarkon\\vuziri\\html\\000.htm.";
    QTest::newRow("rebuild") << QStringList{"rebuild", "--help"} << prefix + "rebuild"
                             << "a 000.htm-et";
    QTest::newRow("check") << QStringList{"check", "--help"} << prefix + "check FÁJL..."
                           << "az alaptelepítést sem hozza létre";
    QTest::newRow("export, with other arguments")
        << QStringList{"export", "-o", "x.csv", "--help"}
        << prefix + "export [--with-names] [--xlsx | --sav | --codebook] [-o KIMENET]"
        << "Excel-munkafüzet";
}

// On a bare drive help exits 0, prints to standard output only, and lays out nothing under the
// drive.
void TestBatch::eachCommandHasItsOwnHelp()
{
    QFETCH(QStringList, args);
    QFETCH(QString, synopsis);
    QFETCH(QString, writes);
    TempDrive drive;
    const Run run = runBatch(drive, args);
    QCOMPARE(run.exitCode, 0);
    const QString out = QString::fromUtf8(run.out);
    QVERIFY2(out.startsWith(synopsis + QLatin1Char('\n')), qPrintable(out));
    for (const QString& part : {QStringLiteral("\nOlvas:  "), QStringLiteral("\nKiír:   "),
                                QStringLiteral("\nKilépési kód:\n  0  siker\n  1  "), writes})
        QVERIFY2(out.contains(part), qPrintable(out));
    QVERIFY(QDir(drive.root()).isEmpty()); // help lays out nothing
    QVERIFY(run.err.isEmpty());
}

void TestBatch::failuresNameTheFileAndItsPurpose_data()
{
    // damage is a keyword the test function acts on before the run; err is the text the error
    // stream must hold, naming the file and what it was needed for.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("damage"); // what the test does to the drive first
    QTest::addColumn<QString>("err");
    const QString kb01 = QStringLiteral("c:\\tarkon\\vuziri\\archivum\\kb01.szo");
    QTest::newRow("missing list of verified constellations")
        << QStringList{"protocol", kb01} << "remove font_kon.txt"
        << "c:\\tarkon\\vuziri\\font_kon.txt: nincs ilyen fájl (kellett a(z) kb01.szo "
           "jegyzőkönyvéhez)";
    QTest::newRow("output into a missing folder")
        << QStringList{"protocol", kb01, "-o", "c:\\nincs\\ki.htm"} << ""
        << "c:\\nincs\\ki.htm: nincs ilyen mappa: ";
    QTest::newRow("output naming a folder")
        << QStringList{"protocol", kb01, "-o", "c:\\tarkon"} << ""
        << "c:\\tarkon: ez egy mappa";
    QTest::newRow("export into a folder") << QStringList{"export", "-o", "c:\\tarkon"} << ""
                                          << "c:\\tarkon: ez egy mappa";
    QTest::newRow("export where no file can be made")
        << QStringList{"export", "-o", "/proc/kivonat.csv"} << ""
        << "/proc/kivonat.csv: nem írható (a kivonat kimenete): a mappájában nem hozható létre "
           "fájl";
    QTest::newRow("protocol where no file can be made")
        << QStringList{"protocol", kb01, "-o", "/proc/kb01.htm"} << ""
        << "/proc/kb01.htm: nem írható (a jegyzőkönyv kimenete): a mappájában nem hozható létre "
           "fájl";
    // One row per command that reads an examination, each given a folder instead of a file.
    for (const char* command : {"evaluate", "check", "protocol"}) {
        QTest::addRow("%s of a folder", command) << QStringList{command, "c:\\tarkon"} << ""
                                                 << "c:\\tarkon: ez egy mappa, nem vizsgálati fájl";
    }
    QTest::newRow("unreadable page of the index")
        << QStringList{"index"} << "unreadable page"
        << "c:\\tarkon\\vuziri\\html\\zaro.htm: nincs olvasási jog (kellett az index (000.htm) "
           "lapjához)";
}

void TestBatch::failuresNameTheFileAndItsPurpose()
{
    QFETCH(QStringList, args);
    QFETCH(QString, damage);
    QFETCH(QString, err);
    TempDrive drive;
    prepareArchive(drive);
    // The /proc rows need procfs, whose folders refuse new files.
    if (args.contains(QStringLiteral("-o")) && args.last().startsWith(QStringLiteral("/proc/")) &&
        !QFileInfo(QStringLiteral("/proc/self")).exists())
        QSKIP("no /proc here");
    if (damage == QLatin1String("remove font_kon.txt"))
        QVERIFY(QFile::remove(drive.host("tarkon/vuziri/font_kon.txt")));
    if (damage == QLatin1String("unreadable page")) {
        // Root reads a file whatever its permission bits, so the unreadable-page row would not
        // fail.
        if (::geteuid() == 0)
            QSKIP("root reads every file");
        drive.writeFile("tarkon/vuziri/html/zaro.htm", "x\r\n");
        // An empty permission set removes every read, write and execute bit.
        QFile::setPermissions(drive.host("tarkon/vuziri/html/zaro.htm"), {});
    }
    const Run run = runBatch(drive, args);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(err), qPrintable(run.err));
}

void TestBatch::checkFindsWhatTheProgramRefuses_data()
{
    // Each row gives the file bytes and the text after the file path in check's output, ":line:
    // message".
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("finding"); // the line that check prints after the file name
    QTest::newRow("empty code") << examination("=komp;") << ":1: üres a vizsgálat kódja";
    QTest::newRow("code that cannot be a file name")
        << examination("a/b=komp;") << ":1: A vizsgálat kódja nem lehet fájlnév";
    QTest::newRow("NUL byte") << examination("KB01=komp;", QByteArray("Ren\0del\xf5", 8))
                              << ":5: NUL bájt áll a sorban";
    // Bytes that Windows-1250 leaves undefined; the expected message names each in upper-case hex.
    for (const char b : {'\x81', '\x83', '\x88', '\x90', '\x98'}) {
        const QString hex = QString::number(static_cast<unsigned char>(b), 16).toUpper();
        QTest::addRow("byte 0x%s", qPrintable(hex))
            << examination("KB01=komp;", QByteArray("Rendel") + b)
            << ":5: a Windows-1250 kódlapon nem értelmezett bájt áll a sorban: 0x" + hex;
    }
    QTest::newRow("13 marks in a table")
        << simplifiedEntry(13) << ":11: a(z) I+ táblában 12-nél több jelölés van";
}

void TestBatch::checkFindsWhatTheProgramRefuses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, finding);
    TempDrive drive;
    // The file is written straight under the drive root with no library laid out; check needs
    // none.
    drive.writeFile(QStringLiteral("vizsgalat.szo"), bytes);
    const QString file = drive.host(QStringLiteral("vizsgalat.szo"));
    const Run run = runBatch(drive, {"check", file});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(QString::fromUtf8(run.out).contains(file + finding), run.out.constData());
}

// Twelve marks is the most a table may hold, so check passes; afterward the drive holds only the
// input, so check creates no files or folders.
void TestBatch::checkWritesNothing()
{
    TempDrive drive;
    drive.writeFile(QStringLiteral("vizsgalat.szo"), simplifiedEntry(12));
    const Run run = runBatch(drive, {"check", drive.host(QStringLiteral("vizsgalat.szo"))});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.endsWith(": rendben\n"));
    QCOMPARE(QDir(drive.root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"vizsgalat.szo"});
}

// backup makes one archive under tarkon; verify finds all sums equal but exits 1 because the short
// examination files fail check. A copy cut short by 100 bytes is refused and the installation is
// left as it was; restoring the good backup keeps the former installation in a vuziri-regi-*
// folder.
void TestBatch::backupVerifyRestore()
{
    TempDrive drive;
    prepareArchive(drive);
    const Run backup = runBatch(drive, {"backup"});
    QCOMPARE(backup.exitCode, 0);
    const QStringList made = QDir(drive.host(QStringLiteral("tarkon")))
                                 .entryList({QStringLiteral("vuziri-mentes-*.tar.zst")});
    QCOMPARE(made.size(), 1);
    const QString file = drive.host(QStringLiteral("tarkon/") + made.first());
    QVERIFY2(QString::fromUtf8(backup.out).startsWith("Mentve: " + file + " ("),
             backup.out.constData());

    // The sums hold; check's findings in the short examination files fail it.
    const Run verify = runBatch(drive, {"verify", file});
    QCOMPARE(verify.exitCode, 1);
    QVERIFY2(verify.out.startsWith("archivum/index.szo:2: túl kevés sor"), verify.out.constData());
    QVERIFY(verify.out.contains("archivum/uj02.szo:"));
    QVERIFY(verify.out.contains(" fájl, "));
    QVERIFY(verify.out.contains("minden ellenőrzőösszeg egyezik; a vizsgálati fájlokban "));

    const QString cut = drive.host(QStringLiteral("csonka.tar.zst"));
    writeBytes(cut, readBytes(file).chopped(100));
    const Run refused = runBatch(drive, {"restore", cut});
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.err.startsWith(cut + ": sérült vagy csonka"), qPrintable(refused.err));
    QVERIFY(refused.err.contains("A telepítés nem változott."));
    // Hidden entries are listed too, so a leftover dot folder from the refused restore would show
    // here.
    QCOMPARE(QDir(drive.host(QStringLiteral("tarkon")))
                 .entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"vuziri"});

    const Run restored = runBatch(drive, {"restore", file});
    QCOMPARE(restored.exitCode, 0);
    QVERIFY2(restored.out.contains("\nVisszaállítva: "), restored.out.constData());
    QVERIFY(restored.out.contains("A korábbi telepítés megmaradt: "));
    QCOMPARE(QDir(drive.host(QStringLiteral("tarkon")))
                 .entryList({QStringLiteral("vuziri-regi-*")}, QDir::Dirs)
                 .size(),
             1);
}

// A drive with no installation has nothing to back up: exit 1, and not even the output file is
// made.
void TestBatch::backupOfNoInstallationLaysNothingOut()
{
    TempDrive drive;
    const Run run = runBatch(drive, {"backup", "-o", drive.host(QStringLiteral("m.tar.zst"))});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("nincs mit menteni"), qPrintable(run.err));
    QVERIFY(QDir(drive.root()).isEmpty());
}

// Every literature page is replaced by a FIFO of the same name; the protocol run must report the
// page as not openable and exit 1.
void TestBatch::fifoLiteraturePageCountsAsMissing()
{
    TempDrive drive;
    prepareArchive(drive);
    QDir library(drive.host(QStringLiteral("tarkon/vuziri/html/irodalom")));
    for (const QString& page : library.entryList(QDir::Files)) {
        QVERIFY(library.remove(page));
        QVERIFY(::mkfifo(QFile::encodeName(library.filePath(page)).constData(), 0644) == 0);
    }
    const Run run =
        runBatch(drive, {"protocol", QStringLiteral("c:\\tarkon\\vuziri\\archivum\\kb01.szo")});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(QStringLiteral("nem nyitható meg: ")), qPrintable(run.err));
}

// The place "=1+1" must reach the workbook as a shared string, the sheet must hold no formula
// element, and the header row is frozen with column widths set.
void TestBatch::workbookKeepsFormulaLikeTextsAsText()
{
    TempDrive drive;
    prepareArchive(drive);
    QFile::remove(drive.host(archive + "index.szo"));
    drive.writeFile(archive + "kb01.szo", examination("KB01=komp;", "=1+1"));
    const QString book = drive.host(QStringLiteral("kivonat.xlsx"));
    const Run run = runBatch(drive, {"export", "-o", book});
    QCOMPARE(run.exitCode, 0);
    const auto part = [&](const QString& name) {
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"), {"-p", book, name});
        unzip.waitForFinished();
        return unzip.readAllStandardOutput();
    };
    const QByteArray sheet = part(QStringLiteral("xl/worksheets/sheet1.xml"));
    const QByteArray strings = part(QStringLiteral("xl/sharedStrings.xml"));
    if (sheet.isEmpty())
        QSKIP("unzip is not installed");
    QVERIFY(strings.contains("<t>=1+1</t>"));
    QVERIFY(strings.contains("<t>+!</t>"));
    QVERIFY(strings.contains("<t>vizsgálat helye</t>"));
    QVERIFY(!sheet.contains("<f>"));
    QVERIFY(sheet.contains("<pane ySplit=\"1\" topLeftCell=\"A2\""));
    QVERIFY(sheet.contains("<col "));
}

// The CSV starts with a UTF-8 byte order mark; cells starting with "=", "-" or "@" get a leading
// apostrophe, while the reaction columns keep their bare "+!" and "-!" signs.
void TestBatch::csvIsMarkedUtf8AndFormulaSafe()
{
    TempDrive drive;
    prepareArchive(drive);
    QFile::remove(drive.host(archive + "index.szo"));
    drive.writeFile(archive + "kb01.szo", examination("KB01=komp;", "=1+1"));
    // uj02 is replaced by a full examination whose code is "-2", so the code column is prefixed
    // too.
    drive.writeFile(archive + "uj02.szo", examination("-2=komp;", "@hely"));
    const Run run = runBatch(drive, {"export"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.startsWith("\xEF\xBB\xBF"
                               "fájl,kód,"));
    QVERIFY2(run.out.contains("\r\nkb01.szo,KB01,komp,lány,2024.03.05.,'=1+1,"),
             run.out.constData());
    QVERIFY(run.out.contains("\r\nuj02.szo,'-2,komp,lány,2024.03.05.,'@hely,"));
    QVERIFY(run.out.contains(",+!,+,+,+,-!,-!,-,0,"));
}

void TestBatch::ageIsLeftEmptyWhenADateCannotBeRead_data()
{
    // Worked ages: born 1990.3.5, examined 2024.3.4 gives 33, one day short; examined on
    // 2024-03-05 gives 34. Dotted, spaced and dashed year-first forms are read; month-first, empty
    // or an examination before birth leave the age empty.
    QTest::addColumn<QByteArray>("birthDate");
    QTest::addColumn<QByteArray>("examinationDate");
    QTest::addColumn<QByteArray>("age");
    QTest::newRow("both readable")
        << QByteArray("1990.3.5.") << QByteArray("2024.3.4.") << QByteArray("33");
    QTest::newRow("on the birthday")
        << QByteArray("1990. 03. 05.") << QByteArray("2024-03-05") << QByteArray("34");
    QTest::newRow("birth date unreadable")
        << QByteArray("1990 tavasz") << QByteArray("2024.3.5.") << QByteArray();
    QTest::newRow("month first is not guessed")
        << QByteArray("03/05/1990") << QByteArray("2024.3.5.") << QByteArray();
    QTest::newRow("examination date empty")
        << QByteArray("1990.3.5.") << QByteArray() << QByteArray();
    QTest::newRow("examination before birth")
        << QByteArray("2024.3.5.") << QByteArray("1990.3.5.") << QByteArray();
}

// The age comes after the 32 counts; the three texts of what repeats follow.
void TestBatch::ageIsLeftEmptyWhenADateCannotBeRead()
{
    QFETCH(QByteArray, birthDate);
    QFETCH(QByteArray, examinationDate);
    QFETCH(QByteArray, age);
    TempDrive drive;
    testing::writeMiniLibrary(drive);
    drive.writeFile(archive + "kb01.szo", withDates(birthDate, examinationDate));
    const Run run = runBatch(drive, {"export"});
    QCOMPARE(run.exitCode, 0);
    // The age stands between the last count ",2," and the repeated positions, so an empty age
    // gives ",2,,".
    QVERIFY2(
        run.out.contains(",3,0,0,0,0,0,2," + age + ",\"h, s, e, k\",S,S = (+;+); SCH = (-;0)\r\n"),
        run.out.constData());
    QVERIFY(run.out.contains(",II. m elutasított,életkor,ismétlődő pozíciók,"
                             "ismétlődő konstellációk,klinikailag igazolt konstellációk\r\n"));
}

// kb02 has an unreadable birth date and a formula-like examination date, so its row tests the
// fallbacks to text and the missing age.
void TestBatch::workbookHoldsRealDatesNumbersAndAFilter()
{
    TempDrive drive;
    testing::writeMiniLibrary(drive);
    drive.writeFile(archive + "kb01.szo", withDates("1970.01.01", "2024.03.05."));
    drive.writeFile(archive + "kb02.szo", withDates("ny\xe1ron", "=1+1"));
    const QString book = drive.host(QStringLiteral("kivonat.xlsx"));
    const Run run = runBatch(drive, {"export", "--with-names", "-o", book});
    QCOMPARE(run.exitCode, 0);
    const QByteArray sheet = unzipPart(book, QStringLiteral("xl/worksheets/sheet1.xml"));
    if (sheet.isEmpty())
        QSKIP("unzip is not installed");
    const QByteArray strings = unzipPart(book, QStringLiteral("xl/sharedStrings.xml"));
    const QByteArray styles = unzipPart(book, QStringLiteral("xl/styles.xml"));
    const auto has = [&](const char* pattern) {
        return QRegularExpression(QString::fromLatin1(pattern))
            .match(QString::fromUtf8(sheet))
            .hasMatch();
    };
    // Birth date in D, examination date in G: serial day numbers with a date format.
    QVERIFY2(has(R"(<c r="D2" s="\d+"><v>25569</v></c>)"), sheet.constData());
    QVERIFY(has(R"(<c r="G2" s="\d+"><v>45356</v></c>)"));
    QVERIFY(styles.contains("formatCode=\"yyyy.mm.dd.\""));
    // Dates that cannot be read stay the texts they are.
    QVERIFY(has(R"(<c r="D3" t="s">)"));
    QVERIFY(has(R"(<c r="G3" t="s">)"));
    QVERIFY(strings.contains("<t>nyáron</t>"));
    QVERIFY(strings.contains("<t>=1+1</t>"));
    QVERIFY(!sheet.contains("<f>"));
    // Counts and the age are numbers; the age of row 3 is no cell at all.
    QVERIFY(has(R"(<c r="BP2"><v>54</v></c>)"));
    QVERIFY(!sheet.contains("<c r=\"BP3\""));
    QVERIFY(has(R"(<c r="AJ2"><v>4</v></c>)")); // I. h liked, the first count
    // The filter covers the header row and the two examination rows, columns A to BS.
    QVERIFY(has(R"(<autoFilter ref="A1:BS3"/>)"));
    QVERIFY(sheet.contains("<pane ySplit=\"1\" topLeftCell=\"A2\""));
}

// Without font_kon.txt the export still writes both rows with an empty verified column, reports
// the missing file only once, and exits 1.
void TestBatch::missingVerifiedListLeavesOnlyItsColumnEmpty()
{
    TempDrive drive;
    testing::writeMiniLibrary(drive);
    QVERIFY(QFile::remove(drive.host(QStringLiteral("tarkon/vuziri/font_kon.txt"))));
    drive.writeFile(archive + "kb01.szo", fixture(QStringLiteral("protocol/kb01.szo")));
    drive.writeFile(archive + "kb02.szo", fixture(QStringLiteral("protocol/kb01.szo")));
    const Run run = runBatch(drive, {"export"});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err.count(QStringLiteral("font_kon.txt")), 1);
    QVERIFY2(run.err.contains(QStringLiteral("(a klinikailag igazolt konstellációk)")),
             qPrintable(run.err));
    QCOMPARE(run.out.count(",54,\"h, s, e, k\",S,\r\n"), 2);
}

void TestBatch::controlCharactersNeverReachASavedFile_data()
{
    // line counts from 0 in the fixture and inserted goes at its start; field is the name reported
    // as dropped, or empty when the byte is kept.
    QTest::addColumn<int>("line"); // of the fixture, from 0
    QTest::addColumn<QByteArray>("inserted");
    QTest::addColumn<QString>("field"); // told as dropped; empty: kept
    QTest::newRow("SOH in the code") << 0 << QByteArray("\x01") << "A vizsgálat kódja";
    QTest::newRow("ESC in the name") << 1 << QByteArray("\x1b[31m") << "A vizsgált személy neve";
    QTest::newRow("BEL in the birth date") << 2 << QByteArray("\x07") << "A születési idő";
    QTest::newRow("undefined byte in the place") << 4 << QByteArray("\x81") << "A vizsgálat helye";
    QTest::newRow("tab in the aim") << 5 << QByteArray("\t") << "A vizsgálat célja";
    QTest::newRow("DEL in the examiner") << 7 << QByteArray("\x7f") << "A vizsgálatvezető neve";
    QTest::newRow("NUL in a note") << 57 << QByteArray(1, '\0') << "A megjegyzések 1. sora";
    QTest::newRow("tab in a note is kept") << 58 << QByteArray("\t") << "";
}

// A control character read from an examination file is dropped and told
// once; what the program then saves passes the batch tool's check.
void TestBatch::controlCharactersNeverReachASavedFile()
{
    QFETCH(int, line);
    QFETCH(QByteArray, inserted);
    QFETCH(QString, field);
    TempDrive drive;
    testing::writeMiniLibrary(drive);
    QList<QByteArray> lines = fixture(QStringLiteral("protocol/kb01.szo")).split('\n');
    // The input sits under "in/", apart from the archive the saver writes into.
    lines[line].insert(0, inserted);
    drive.writeFile(QStringLiteral("in/kb01.szo"), lines.join('\n'));

    ExaminationSubject subject;
    ChoiceRecord record;
    ScriptedPrompter prompter;
    const QStringList dropped = LoadExamination(drive.host("in/kb01.szo"), subject, record);
    QCOMPARE(dropped, field.isEmpty() ? QStringList{} : QStringList{field});
    // The saver gets a scripted prompter and a callback that does nothing.
    ExaminationSaver saver(subject, record, prompter, [] {});
    QCOMPARE(saver.saveExamination(), SaveOutcome::Saved);

    const QByteArray saved = drive.readFile(archive + "kb01.szo");
    // The inserted bytes reach the saved file only when nothing was dropped, as with a tab in a
    // note.
    QCOMPARE(saved.contains(inserted), field.isEmpty());
    const Run run = runBatch(drive, {"check", drive.host(archive + "kb01.szo")});
    QVERIFY2(run.exitCode == 0, run.out.constData());
}

void TestBatch::pdfBesideTheProtocolsWithoutADisplay()
{
    TempDrive drive;
    prepareArchive(drive);
    QProcess process;
    // Every platform, display and session variable is removed, so the tool must make PDFs with no
    // display and write nothing to the error stream.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
        environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VUZIRI_BATCH_PATH),
                  {"--drive", drive.root(), "pdf", drive.host(archive + "kb01.szo"),
                   drive.host(archive + "uj02.szo")});
    const Run run = finish(process);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString()); // no word of the missing display or session
    // run.out is bytes, so the expected accented text is written as its UTF-8 bytes.
    QVERIFY2(run.out.contains("Elk\xc3\xa9sz\xc3\xbclt: c:\\tarkon\\vuziri\\html\\kb01.pdf"),
             run.out.constData());
    const QString kb01 = drive.host("tarkon/vuziri/html/kb01.pdf");
    const QString text = testing::pdfFileText(kb01);
    QVERIFY2(text.contains(QStringLiteral("Lányoknál")), qPrintable(text));
    // The PDF text must carry a page number in the "1/" form.
    QVERIFY(text.contains(QStringLiteral("1/")));
    QVERIFY(testing::pdfFileText(drive.host("tarkon/vuziri/html/uj02.pdf"))
                .contains(QStringLiteral("UJ02")));
}

void TestBatch::pdfIntoAFolder()
{
    TempDrive drive;
    prepareArchive(drive);
    QDir().mkpath(drive.host("ki"));
    // With -o naming a folder the PDF goes there, and none is written beside the protocols.
    const Run run = runBatch(drive, {"pdf", drive.host(archive + "kb01.szo"), "-o", "c:\\ki"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(QFile::exists(drive.host("ki/kb01.pdf")));
    QVERIFY(!QFile::exists(drive.host("tarkon/vuziri/html/kb01.pdf")));
}

void TestBatch::pdfFailuresNameTheFileAndLeaveNothingHalfWritten_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err");
    // written lists every PDF and hidden file in the html folder after the run, so a half-written
    // or temporary file would appear.
    QTest::addColumn<QStringList>("written"); // under the html folder
    const QString kb01 = QStringLiteral("c:\\tarkon\\vuziri\\archivum\\kb01.szo");
    const QString uj02 = QStringLiteral("c:\\tarkon\\vuziri\\archivum\\uj02.szo");
    QTest::newRow("no file") << QStringList{"pdf"} << "" << 2 << "Használat: vuziri-batch"
                             << QStringList{};
    QTest::newRow("folder option without a folder")
        << QStringList{"pdf", kb01, "-o"} << "" << 2 << "Használat: vuziri-batch" << QStringList{};
    QTest::newRow("missing folder")
        << QStringList{"pdf", kb01, "-o", "c:\\nincs"} << "" << 1
        << "c:\\nincs: nincs ilyen mappa (a PDF-ek helye)" << QStringList{};
    // A missing examination does not stop the good one after it; its PDF is still written and the
    // run exits 1.
    QTest::newRow("missing examination beside a good one")
        << QStringList{"pdf", "c:\\nincs.szo", uj02} << "" << 1 << "c:\\nincs.szo: nincs ilyen fájl"
        << QStringList{"uj02.pdf"};
    QTest::newRow("missing list of verified constellations")
        << QStringList{"pdf", kb01} << "remove font_kon.txt" << 1
        << "c:\\tarkon\\vuziri\\font_kon.txt: nincs ilyen fájl (kellett a(z) kb01.szo "
           "PDF-jegyzőkönyvéhez)"
        << QStringList{};
    QTest::newRow("empty code") << QStringList{"pdf", "c:\\tarkon\\vuziri\\archivum\\ures.szo"}
                                << "empty code" << 1 << "ures.szo: " << QStringList{};
    // Two examinations sharing a code: the first gets its PDF and the second fails.
    QTest::newRow("two examinations with one code")
        << QStringList{"pdf", kb01, "c:\\tarkon\\vuziri\\archivum\\masik.szo"} << "same code" << 1
        << "a két vizsgálat kódja ugyanaz" << QStringList{"kb01.pdf"};
}

void TestBatch::pdfFailuresNameTheFileAndLeaveNothingHalfWritten()
{
    QFETCH(QStringList, args);
    QFETCH(QString, damage);
    QFETCH(int, exitCode);
    QFETCH(QString, err);
    QFETCH(QStringList, written);
    TempDrive drive;
    prepareArchive(drive);
    if (damage == QLatin1String("remove font_kon.txt"))
        QVERIFY(QFile::remove(drive.host("tarkon/vuziri/font_kon.txt")));
    if (damage == QLatin1String("empty code"))
        drive.writeFile(archive + "ures.szo", "=egysz;\r\n");
    if (damage == QLatin1String("same code"))
        drive.writeFile(archive + "masik.szo", fixture(QStringLiteral("protocol/kb01.szo")));
    const Run run = runBatch(drive, args);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(err), qPrintable(run.err));
    // The ".*" filter with QDir::Hidden also lists dot files left by an interrupted write.
    const QStringList pdfs = QDir(drive.host("tarkon/vuziri/html"))
                                 .entryList({"*.pdf", ".*"}, QDir::Files | QDir::Hidden);
    QCOMPARE(pdfs, written);
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestBatch)
#include "tst_batch.moc"
