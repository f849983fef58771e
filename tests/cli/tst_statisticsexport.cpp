/*
 * Tests the command-line "export" batch run against a temporary drive, reading its SPSS output
 * back through the external pspp and pspp-convert tools. Each test writes examination files into
 * the archive folder, runs the export, then checks the converted cases, PSPP's label and
 * dictionary tables, the codebook or stderr. The helpers at the top build examination files and
 * turn PSPP output into lines and name-to-value maps. Every test needs a fresh drive from init(),
 * and all are skipped when either PSPP tool is missing.
 */
#include "support/batchrun.h"
#include "support/minilibrary.h"

#include "platform/windows1250.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

#include <unistd.h>

using namespace vuziri;
using testing::Run;
using testing::runBatch;

namespace {

// Drive-relative folder that every test writes its examination files into.
const QString archive = QStringLiteral("tarkon/vuziri/archivum/");

// kb01.szo with another code, name and dates; the name in Windows-1250.
QByteArray examination(const QByteArray& code, const QString& name, const QByteArray& birthDate,
                       const QByteArray& examinationDate)
{
    // The fixture's lines are split on '\n' only, so each keeps its trailing '\r'; the
    // replacements add it back and join restores the CRLF endings. The fixture must have at least
    // four lines.
    QList<QByteArray> lines = fixture(QStringLiteral("protocol/kb01.szo")).split('\n');
    lines[0] = code + "=komp;\r";
    lines[1] = encodeWindows1250(name) + '\r';
    lines[2] = birthDate + '\r';
    lines[3] = examinationDate + '\r';
    return lines.join('\n');
}

// An examination in simplified entry without a mark: every reaction "0".
QByteArray simplifiedEntry()
{
    // The eight "--------" rows after the header make the signs independent of any fixture, so the
    // text-width test sees the widths the export chooses rather than widths of actual values.
    QByteArray bytes = "KB01=egysz;\r\n\xc1ron\r\n\r\n\r\n\r\n\r\n\r\n\r\n1\r\n";
    for (int row = 0; row < 24; ++row)
        bytes += "--------\r\n";
    return bytes;
}

// The cases of an SPSS file as pspp-convert writes them, one line each, the
// names first; with labels, a labelled value is shown as its label.
QStringList casesOf(const QString& sav, bool labels = false)
{
    // The CSV is written beside the .sav file. A timeout of 60 s, a non-zero exit or an unreadable
    // CSV all yield an empty list, so the caller's size or value checks fail instead of crashing.
    const QString csv = sav + QStringLiteral(".csv");
    QStringList args;
    if (labels)
        args << QStringLiteral("--labels");
    QProcess convert;
    convert.start(QStringLiteral("pspp-convert"), args << sav << csv);
    if (!convert.waitForFinished(60000) || convert.exitCode() != 0)
        return {};
    QFile file(csv);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Empty lines are dropped, so the list is the header followed by exactly one line per case; a
    // two-case file gives size 3.
    return QString::fromUtf8(file.readAll()).split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);
}

// The CSV lines of what a PSPP command says about the file: DISPLAY LABELS
// gives "name,position,label", DISPLAY DICTIONARY adds the formats.
QStringList psppTables(const QString& sav, const QString& folder, const QByteArray& command)
{
    const QString syntax = folder + QStringLiteral("/tables.sps");
    const QString output = folder + QStringLiteral("/tables.csv");
    QFile file(syntax);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // The syntax opens the file and then runs the single given command, each statement ended by a
    // period.
    file.write("GET FILE='" + QFile::encodeName(sav) + "'.\n" + command + ".\n");
    file.close();
    QProcess pspp;
    pspp.start(QStringLiteral("pspp"), {"-O", "format=csv", "-o", output, syntax});
    if (!pspp.waitForFinished(60000) || pspp.exitCode() != 0)
        return {};
    QFile tables(output);
    if (!tables.open(QIODevice::ReadOnly))
        return {};
    // Empty lines are kept here, unlike casesOf; callers only search the lines, so that does no
    // harm.
    return QString::fromUtf8(tables.readAll()).split(QRegularExpression("\r?\n"));
}

// The values of one case by variable name; no name or value holds a comma.
QHash<QString, QString> caseNamed(const QStringList& cases, const QString& file)
{
    // Values are paired with the header names by position; a short line gives empty strings
    // through value(i).
    const QStringList names = cases.value(0).split(QLatin1Char(','));
    for (const QString& line : cases) {
        const QStringList values = line.split(QLatin1Char(','));
        // The first column is the source file name, so it selects the case; no match gives an
        // empty hash.
        if (values.value(0) != file)
            continue;
        QHash<QString, QString> named;
        for (qsizetype i = 0; i < names.size(); ++i)
            named.insert(names.at(i), values.value(i));
        return named;
    }
    return {};
}

// Both tools are needed: pspp-convert for the cases and pspp for the label and dictionary tables.
bool hasPspp()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pspp-convert")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pspp")).isEmpty();
}

} // namespace

class TestStatisticsExport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void savReadsBackWithValuesAndLabels();
    void variableNamesAreValidInSpss();
    void textWidthsFitEveryValue();
    void savWithoutNamesLeavesOutNameAndBirthDate();
    void textTooLongForSpssIsLeftEmptyAndReported();
    void savHoldsEveryExaminationOfALargeArchive();
    void codebookDescribesEveryColumnAndVariable();
    void unreadableFileIsNamedAndLeftOut();
    void formatFollowsTheFlagThenTheName_data();
    void formatFollowsTheFlagThenTheName();

private:
    // Recreated by init() before each test, so no files carry over between tests.
    std::unique_ptr<TempDrive> m_drive;
};

void TestStatisticsExport::init()
{
    // QSKIP in init() skips the test about to run, so every test is skipped without PSPP.
    if (!hasPspp())
        QSKIP("pspp is not installed");
    m_drive = std::make_unique<TempDrive>();
    testing::writeMiniLibrary(*m_drive);
}

void TestStatisticsExport::savReadsBackWithValuesAndLabels()
{
    TempDrive& drive = *m_drive;
    drive.writeFile(archive + "kb01.szo", fixture(QStringLiteral("protocol/kb01.szo")));
    // Each accented letter takes two bytes: a width counted in letters would cut the name.
    const QString longName = QStringLiteral("Őrházi-Ürümqi Árvíztűrő Tükörfúrógépné Éliás Ödön");
    // Neither date can be read, which is why the checks below expect empty birth date, examination
    // date and age for this case.
    drive.writeFile(archive + "kb02.szo",
                    examination("KB02", longName, "1990 tavasz", "03/05/2024"));
    const QString sav = drive.host(QStringLiteral("kivonat.sav"));
    const Run run = runBatch(drive, {"export", "--sav", "--with-names", "-o", "c:\\kivonat.sav"});
    QCOMPARE(run.exitCode, 0);

    const QStringList cases = casesOf(sav);
    // The header line plus one line for each of the two examination files.
    QCOMPARE(cases.size(), 3); // the names and two cases
    const QHash<QString, QString> kb01 = caseNamed(cases, QStringLiteral("kb01.szo"));
    const QList<std::pair<const char*, const char*>> expected = {
        {"kod", "KB01"},
        {"nev", "Próba Éva <teszt>"},
        {"szuletes", "01/01/1970"},
        {"nem", "0"},
        {"vizsgalat", "03/05/2024"},
        {"eletkor", "54"},
        {"I_h", "+!"},
        {"I_k", "-!"},
        {"II_m", "-"},
        {"I_h_kod", "2"},
        {"I_k_kod", "-2"},
        {"II_m_kod", "-1"},
        {"I_m_kod", "0"},
        {"I_S_konst", "(+!;+)"},
        {"II_Sch_konst", "(-;0)"},
        {"I_h_kedv", "4"},
        {"I_k_elut", "4"},
        {"I_m_kedv", "1"},
        {"II_m_elut", "2"},
    };
    // The failure message shows the variable name with the value actually read.
    for (const auto& [name, value] : expected)
        QVERIFY2(kb01.value(name) == QString::fromUtf8(value),
                 qPrintable(QStringLiteral("%1: %2").arg(name, kb01.value(name))));

    // Dates that cannot be read are missing, never a guess.
    const QHash<QString, QString> kb02 = caseNamed(cases, QStringLiteral("kb02.szo"));
    // The full name must come back, so the text width was counted in bytes.
    QCOMPARE(kb02.value("nev"), longName);
    QCOMPARE(kb02.value("szuletes").trimmed(), QString());
    QCOMPARE(kb02.value("vizsgalat").trimmed(), QString());
    QCOMPARE(kb02.value("eletkor").trimmed(), QString());

    // With --labels, coded values show as their labels: 0 as "lány", 2 as "+!" and -1 as "-",
    // matching the value labels the codebook test expects.
    const QHash<QString, QString> labelled =
        caseNamed(casesOf(sav, true), QStringLiteral("kb01.szo"));
    QCOMPARE(labelled.value("nem"), QStringLiteral("lány"));
    QCOMPARE(labelled.value("I_h_kod"), QStringLiteral("+!"));
    QCOMPARE(labelled.value("II_m_kod"), QStringLiteral("-"));

    const QStringList labels = psppTables(sav, drive.root(), "DISPLAY LABELS");
    QVERIFY(labels.contains(QStringLiteral("nem,5,A vizsgálati személy neme")));
    // The label holds a comma, so the CSV output quotes it.
    QVERIFY(labels.contains(QStringLiteral("I_h_kod,24,\"I. profil, h faktor reakciója (kód)\"")));
    const QStringList names = cases.first().split(QLatin1Char(','));
    for (const QString& name : names) {
        // A line counts as a label only if it starts with this name, has the name, position and
        // label fields and does not end with an empty label.
        const auto labelled = [&](const QString& line) {
            return line.startsWith(name + QLatin1Char(',')) && !line.endsWith(QLatin1Char(',')) &&
                   line.count(QLatin1Char(',')) >= 2;
        };
        QVERIFY2(std::any_of(labels.begin(), labels.end(), labelled), qPrintable(name));
    }
}

void TestStatisticsExport::variableNamesAreValidInSpss()
{
    TempDrive& drive = *m_drive;
    drive.writeFile(archive + "kb01.szo", fixture(QStringLiteral("protocol/kb01.szo")));
    // No --sav flag is given; the .sav extension alone selects the format.
    const Run run = runBatch(drive, {"export", "--with-names", "-o", "c:\\kivonat.sav"});
    QCOMPARE(run.exitCode, 0);
    const QStringList names =
        casesOf(drive.host(QStringLiteral("kivonat.sav"))).value(0).split(QLatin1Char(','));
    // Each name must be unique even after lower-casing, since SPSS does not tell case apart.
    QCOMPARE(names.size(), 79);
    // A letter first, then letters, digits or underscores, 64 characters at most.
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z][A-Za-z0-9_]{0,63}$"));
    QSet<QString> folded; // SPSS does not tell I_S from I_s
    for (const QString& name : names) {
        QVERIFY2(valid.match(name).hasMatch(), qPrintable(name));
        folded.insert(name.toLower());
    }
    QCOMPARE(folded.size(), names.size());
}

// The signs keep one width whatever the archive holds, so that the files of
// several exports can be joined; a name is as wide as its bytes.
void TestStatisticsExport::textWidthsFitEveryValue()
{
    TempDrive& drive = *m_drive;
    drive.writeFile(archive + "kb01.szo", simplifiedEntry());
    const QString sav = drive.host(QStringLiteral("kivonat.sav"));
    QCOMPARE(runBatch(drive, {"export", "--with-names", "-o", sav}).exitCode, 0);
    const QStringList dictionary = psppTables(sav, drive.root(), "DISPLAY DICTIONARY");
    // The format is the second-to-last comma-separated field of the variable's dictionary line.
    const auto formatOf = [&](const QString& name) {
        for (const QString& line : dictionary) {
            if (line.startsWith(name + QLatin1Char(',')))
                return line.section(QLatin1Char(','), -2, -2);
        }
        return QString();
    };
    QCOMPARE(formatOf(QStringLiteral("I_h")), QStringLiteral("A4"));
    QCOMPARE(formatOf(QStringLiteral("II_m")), QStringLiteral("A4"));
    QCOMPARE(formatOf(QStringLiteral("I_S_konst")), QStringLiteral("A11"));
    QCOMPARE(formatOf(QStringLiteral("nev")), QStringLiteral("A5")); // "Áron": 5 bytes in UTF-8
}

void TestStatisticsExport::savWithoutNamesLeavesOutNameAndBirthDate()
{
    TempDrive& drive = *m_drive;
    drive.writeFile(archive + "kb01.szo", fixture(QStringLiteral("protocol/kb01.szo")));
    const QString sav = drive.host(QStringLiteral("kivonat.sav"));
    // Without --with-names, neither the name nor the birth date variable may appear, and no name
    // text may leak into any value.
    const Run run = runBatch(drive, {"export", "--sav"}, sav);
    QCOMPARE(run.exitCode, 0);
    const QStringList cases = casesOf(sav);
    const QStringList names = cases.value(0).split(QLatin1Char(','));
    QVERIFY(!names.contains(QStringLiteral("nev")));
    QVERIFY(!names.contains(QStringLiteral("szuletes")));
    QVERIFY(!cases.join(QLatin1Char('\n')).contains(QStringLiteral("Próba")));
    // Age is still present: born 1970.1.1., examined 2024.3.5., giving 54.
    QCOMPARE(caseNamed(cases, QStringLiteral("kb01.szo")).value("eletkor"), QStringLiteral("54"));
}

void TestStatisticsExport::textTooLongForSpssIsLeftEmptyAndReported()
{
    TempDrive& drive = *m_drive;
    // Each é is two bytes in UTF-8, so 17000 letters give the 34000 bytes reported.
    const QString tooLong(17000, QChar(0x00E9)); // 34,000 bytes in UTF-8
    drive.writeFile(archive + "kb01.szo", examination("KB01", tooLong, "1970.1.1.", "2024.3.5."));
    const QString sav = drive.host(QStringLiteral("kivonat.sav"));
    const Run run = runBatch(drive, {"export", "--with-names", "-o", sav});
    // Exit code 1 means the export finished but reported a problem; the case is still written with
    // an empty name and its other values.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(QStringLiteral("kb01.szo: A vizsgálati személy neve: 34000 bájt")),
             qPrintable(run.err));
    const QHash<QString, QString> kb01 = caseNamed(casesOf(sav), QStringLiteral("kb01.szo"));
    QCOMPARE(kb01.value("nev").trimmed(), QString());
    QCOMPARE(kb01.value("eletkor"), QStringLiteral("54"));
}

void TestStatisticsExport::savHoldsEveryExaminationOfALargeArchive()
{
    TempDrive& drive = *m_drive;
    const int count = 300;
    for (int i = 0; i < count; ++i) {
        // The index is zero-padded to three digits: 5 gives "K005" and file "k005.szo", 299 gives
        // "K299".
        const QByteArray code = "K" + QByteArray::number(i).rightJustified(3, '0');
        // The examination year cycles as 2000 + i % 25; for i = 299 that is 2024, so with birth
        // 1970.1.1. the age is 54.
        drive.writeFile(archive + QString::fromLatin1(code.toLower()) + ".szo",
                        examination(code, QStringLiteral("Név %1").arg(i), "1970.1.1.",
                                    QByteArray::number(2000 + i % 25) + ".6.1."));
    }
    const QString sav = drive.host(QStringLiteral("kivonat.sav"));
    const Run run = runBatch(drive, {"export", "--sav", "-o", sav});
    QCOMPARE(run.exitCode, 0);
    const QStringList cases = casesOf(sav);
    // One header line plus one line per examination, 301 in all.
    QCOMPARE(cases.size(), count + 1);
    QCOMPARE(caseNamed(cases, QStringLiteral("k299.szo")).value("eletkor"),
             QStringLiteral("54")); // 2024.6.1.
    QCOMPARE(caseNamed(cases, QStringLiteral("k299.szo")).value("kod"), QStringLiteral("K299"));
}

// Every column the CSV has and every variable the SPSS file has is explained.
void TestStatisticsExport::codebookDescribesEveryColumnAndVariable()
{
    TempDrive& drive = *m_drive;
    drive.writeFile(archive + "kb01.szo", fixture(QStringLiteral("protocol/kb01.szo")));
    const Run codebook = runBatch(drive, {"export", "--codebook", "-o", "c:\\kodkonyv.txt"});
    QCOMPARE(codebook.exitCode, 0);
    // The codebook is split on CRLF line ends.
    const QStringList lines = QString::fromUtf8(drive.readFile(QStringLiteral("kodkonyv.txt")))
                                  .split(QStringLiteral("\r\n"));
    const Run csv = runBatch(drive, {"export", "--with-names"});
    QCOMPARE(csv.exitCode, 0);
    // The byte-order mark is removed before the first CSV line is taken as the column headings.
    const QStringList columns = QString::fromUtf8(csv.out)
                                    .remove(QChar(0xFEFF))
                                    .section(QStringLiteral("\r\n"), 0, 0)
                                    .split(QLatin1Char(','));
    for (qsizetype i = 0; i < columns.size(); ++i) {
        // Each CSV column has a heading line of its 1-based position and name; the meaning follows
        // three lines below and the values four lines below.
        const QString heading = QStringLiteral("%1. %2").arg(i + 1).arg(columns.at(i));
        const qsizetype at = lines.indexOf(heading);
        QVERIFY2(at >= 0, qPrintable(heading));
        QVERIFY(lines.value(at + 3).startsWith(QStringLiteral("Jelentés: ")));
        QVERIFY(lines.value(at + 4).startsWith(QStringLiteral("Értékek: ")));
    }
    QVERIFY(runBatch(drive, {"export", "--with-names", "-o", "c:\\k.sav"}).exitCode == 0);
    for (const QString& name :
         casesOf(drive.host(QStringLiteral("k.sav"))).value(0).split(QLatin1Char(','))) {
        // Each SPSS variable name stands on a line of its own, with its label three lines below.
        const qsizetype at = lines.indexOf(name);
        QVERIFY2(at >= 0, qPrintable(name));
        QVERIFY(lines.value(at + 3).startsWith(QStringLiteral("Címke: ")));
    }
    QVERIFY(lines.contains(QStringLiteral(
        "Értékcímkék: -3 = \"-!!\", -2 = \"-!\", -1 = \"-\", 0 = \"0\", 1 = \"+\", 2 = \"+!\", "
        "3 = \"+!!\", 10 = \"+/-\", 11 = \"+/-!\"")));
}

void TestStatisticsExport::unreadableFileIsNamedAndLeftOut()
{
    // Root can read a file whatever its permissions, so the test could not make kb02 unreadable.
    if (::geteuid() == 0)
        QSKIP("root reads every file");
    TempDrive& drive = *m_drive;
    drive.writeFile(archive + "kb01.szo", fixture(QStringLiteral("protocol/kb01.szo")));
    drive.writeFile(archive + "kb02.szo", fixture(QStringLiteral("protocol/kb01.szo")));
    // Only the owner-write bit is left, so the export cannot open kb02.
    QVERIFY(QFile::setPermissions(drive.host(archive + "kb02.szo"), QFileDevice::WriteOwner));
    const QString sav = drive.host(QStringLiteral("kivonat.sav"));
    const Run run = runBatch(drive, {"export", "--sav", "-o", sav});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(QStringLiteral("kb02.szo: ")), qPrintable(run.err));
    // Only the header and kb01's case remain; the unreadable file is reported on stderr and gives
    // exit code 1.
    QCOMPARE(casesOf(sav).size(), 2);
}

void TestStatisticsExport::formatFollowsTheFlagThenTheName_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("start"); // how the written file begins
    // The expected leading bytes of each format; the CSV starts with a byte-order mark before its
    // first heading.
    const QByteArray sav("$FL2");
    const QByteArray xlsx("PK");
    const QByteArray csv("\xEF\xBB\xBF"
                         "f\xC3\xA1jl,");
    // A format flag wins over the file extension; without a flag the extension decides, and any
    // other extension gives CSV.
    QTest::newRow("name .sav") << QStringList{"export", "-o", "c:\\k.sav"} << 0 << sav;
    QTest::newRow("name .SAV") << QStringList{"export", "-o", "c:\\K.SAV"} << 0 << sav;
    QTest::newRow("--sav into .csv")
        << QStringList{"export", "--sav", "-o", "c:\\k.csv"} << 0 << sav;
    QTest::newRow("--xlsx into .sav")
        << QStringList{"export", "--xlsx", "-o", "c:\\k.sav"} << 0 << xlsx;
    QTest::newRow("--codebook into .sav")
        << QStringList{"export", "--codebook", "-o", "c:\\k.sav"} << 0 << QByteArray("Vuziri");
    QTest::newRow("no flag, name .txt") << QStringList{"export", "-o", "c:\\k.txt"} << 0 << csv;
    // Two format flags are a usage error with exit code 2; the empty start marks this row.
    QTest::newRow("two formats") << QStringList{"export", "--sav", "--xlsx", "-o", "c:\\k.sav"} << 2
                                 << QByteArray();
}

void TestStatisticsExport::formatFollowsTheFlagThenTheName()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, start);
    TempDrive& drive = *m_drive;
    drive.writeFile(archive + "kb01.szo", fixture(QStringLiteral("protocol/kb01.szo")));
    const Run run = runBatch(drive, args);
    QCOMPARE(run.exitCode, exitCode);
    // mid(3) drops the three characters "c:\" to get the drive-relative name.
    const QString written = args.last().mid(3); // after "c:\\"
    // For the usage error, a usage message is expected and no output file may be written.
    if (start.isEmpty()) {
        QVERIFY(run.err.contains(QStringLiteral("Használat:")));
        QVERIFY(!QFile::exists(drive.host(written)));
        return;
    }
    QVERIFY2(drive.readFile(written).startsWith(start), qPrintable(run.err));
}

QTEST_GUILESS_MAIN(TestStatisticsExport)
#include "tst_statisticsexport.moc"
