/*
 * Checks comparisons of archived examinations: the order of columns and changed marks, page and
 * CSV output, and saving beside the protocol pages without touching the index. Also checks
 * forgetting a person: PlanForgetting collects the archive files, protocol pages and saved
 * comparisons that show the person, and Forget removes them, stops at the first file it cannot
 * remove and reports what remains. The fixtures come through writeMarkedPeople, whose names carry
 * markup and a leading "=", so escaping in the page and the CSV can be seen. Forget works from a
 * plan made earlier, so a file that changes after planning is what Forget meets.
 */
#include "archive/comparison.h"
#include "archive/forgetting.h"
#include "commands/loadedexamination.h"
#include "platform/fileerror.h"
#include "platform/filenamebytes.h"
#include "platform/filewriter.h"
#include "platform/logicalpath.h"
#include "platform/textlines.h"
#include "report/indexpage.h"
#include "support/archivefixture.h"
#include "support/tempdrive.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

using namespace vuziri;

namespace {

const QString archive = QStringLiteral("tarkon/vuziri/archivum/");
const QString html = QStringLiteral("tarkon/vuziri/html/");

// Logical path of an archived file, the form that CompareExaminations and PlanForgetting take.
QString archived(const QString& name)
{
    return ArchiveFolder() + name;
}

// Names with markup and a leading "=", as pages and CSV must show them.
void writeMarkedPeople(const TempDrive& drive)
{
    drive.install();
    writePeople(drive, QStringLiteral("Kovács Éva <b>"), QStringLiteral("=Nagy Anna"));
}

// A protocol page as the index reads it: its title on the fifth line.
void writePage(const TempDrive& drive, const QString& name, const QString& title)
{
    writeLines(drive.host(html + name), {"<HTML>", "<HEAD>", "<META>", "<TITLE>", title});
}

const ComparisonRow& rowTitled(const Comparison& comparison, const QString& title)
{
    // qFatal aborts the whole test executable, not just the current test, when no row has the
    // title.
    for (const ComparisonRow& row : comparison.rows) {
        if (row.title == title)
            return row;
    }
    qFatal("no row %s", qPrintable(title));
}

bool exists(const TempDrive& drive, const QString& relative)
{
    return QFileInfo::exists(drive.host(relative));
}

} // namespace

class TestComparison : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ordersByDateAndMarksChanges();
    void pageAndCsv();
    void saveLeavesTheIndexAlone();
    void missingFileNamesIt();
    void forgetRemovesEverythingShowingThePerson();
    void forgetStopsAtAFailureAndSaysWhatRemained();
    void forgetRemovesByteNames();
};

void TestComparison::ordersByDateAndMarksChanges()
{
    TempDrive drive;
    writeMarkedPeople(drive);
    // The files are passed as KE02, KE01. The result puts KE01 first.
    const Comparison comparison = CompareExaminations({archived("ke02.szo"), archived("ke01.szo")});
    QCOMPARE(comparison.examinations.size(), 2);
    QCOMPARE(comparison.examinations.at(0).code, QStringLiteral("KE01"));
    QCOMPARE(comparison.examinations.at(1).code, QStringLiteral("KE02"));
    QCOMPARE(rowTitled(comparison, "Életkor").values, (QStringList{"16", "17"}));
    // The ages differ (16 against 17), yet neither is marked as changed.
    QCOMPARE(rowTitled(comparison, "Életkor").changed, (QList<bool>{false, false}));

    // The values are the program's own scoring of each file.
    const LoadedExamination first(archived("ke01.szo"));
    const LoadedExamination second(archived("ke02.szo"));
    int changedRows = 0;
    for (int p = 1; p <= ProfileCount; ++p) {
        for (int f = 0; f < FactorCount; ++f) {
            const QString a = first.record.evaluation().profile(p).reactions[f];
            const QString b = second.record.evaluation().profile(p).reactions[f];
            // Profile 1 rows are titled "I. " and every other profile "II. ", followed by the
            // factor's text.
            const ComparisonRow& row =
                rowTitled(comparison, (p == 1 ? "I. " : "II. ") + factorText(f));
            QCOMPARE(row.values, (QStringList{a, b}));
            // The first column is never marked. A later column is marked when its value differs
            // from the one before it.
            QCOMPARE(row.changed, (QList<bool>{false, a != b}));
            changedRows += a != b;
        }
    }
    // The swap of a series changed something in profile I and nothing in II.
    QVERIFY(changedRows > 0);
    QCOMPARE(rowTitled(comparison, "II. Sch").changed, (QList<bool>{false, false}));
    // Two leading rows, factor and vector rows for each of the two profiles, and three more rows.
    QCOMPARE(comparison.rows.size(), 2 + 2 * (FactorCount + VectorCount) + 3);
}

void TestComparison::pageAndCsv()
{
    TempDrive drive;
    writeMarkedPeople(drive);
    const Comparison comparison =
        CompareExaminations({archived("na01.szo"), archived("ke01.szo"), archived("ke02.szo")});
    const QStringList lines = ComparisonPageLines(comparison);
    const QString page = lines.join('\n');
    QVERIFY(page.contains("Kovács Éva &lt;b&gt;"));
    // The name appears with its markup escaped, and no raw "<b>" is left anywhere on the page.
    QVERIFY(!page.contains("<b>"));
    QVERIFY(page.contains("BGCOLOR"));
    // The file names come back from the page lines in a fixed order, whatever order they were
    // passed in.
    QCOMPARE(ComparedFilesOfPage(lines), (QStringList{"ke01.szo", "ke02.szo", "na01.szo"}));
    (void)encodeLines(lines); // throws when Windows-1250 cannot hold it

    const QByteArray bytes = ComparisonCsv(comparison);
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"
                             "k\xC3\xB3"
                             "d,KE01,KE02,NA01\r\n"));
    const QString csv = QString::fromUtf8(bytes);
    // In the CSV the markup stays raw, and a leading "=" gets "'" in front of it.
    QVERIFY2(csv.contains("név,Kovács Éva <b>,Kovács Éva <b>,'=Nagy Anna\r\n"), qPrintable(csv));
    // The program's signs stay as they are.
    QVERIFY(!csv.contains(",'-") && !csv.contains(",'+"));
}

void TestComparison::saveLeavesTheIndexAlone()
{
    TempDrive drive;
    writeMarkedPeople(drive);
    writePage(drive, "ke01.htm", "KE01");
    WriteIndexPage();
    // The index is read after WriteIndexPage, so later comparisons catch any change a save makes
    // to it.
    const QByteArray index = drive.readFile(html + "000.htm");
    const Comparison comparison = CompareExaminations({archived("ke01.szo"), archived("ke02.szo")});
    const SavedComparison saved = SaveComparison(comparison);
    QVERIFY(saved.page.startsWith(ComparisonFolder()));
    QVERIFY(QFileInfo(hostPath(saved.page)).isFile());
    QVERIFY(QFileInfo(hostPath(saved.csv)).isFile());
    QCOMPARE(drive.readFile(html + "000.htm"), index);
    // A later save rebuilds the index: the comparison does not join the protocols.
    WriteIndexPage();
    QCOMPARE(drive.readFile(html + "000.htm"), index);
    // The same selection replaces its page.
    QCOMPARE(SaveComparison(comparison).page, saved.page);
}

void TestComparison::missingFileNamesIt()
{
    TempDrive drive;
    writeMarkedPeople(drive);
    try {
        (void)CompareExaminations({archived("ke01.szo"), archived("nincs.szo")});
        // Reached only when no FileError is thrown.
        QFAIL("no error");
    } catch (const FileError& error) {
        QVERIFY2(error.message().contains("nincs.szo"), qPrintable(error.message()));
    }
}

void TestComparison::forgetRemovesEverythingShowingThePerson()
{
    TempDrive drive;
    writeMarkedPeople(drive);
    for (const QString name : {"ke01", "ke02", "na01"})
        writePage(drive, name + ".htm", name.toUpper());
    // The archive file is made read-only, and Forget still removes it. The count of 7 below
    // includes it.
    setReadOnly(archived("ke01.szo"), true);
    const SavedComparison both =
        SaveComparison(CompareExaminations({archived("ke01.szo"), archived("na01.szo")}));
    // The comparison's PDF beside its page shows the same people.
    const QString bothPdf = both.page.left(both.page.size() - 4) + ".pdf";
    writeBytes(bothPdf, "%PDF-1.4");
    // This comparison shows only NA01, so it must survive forgetting KE01 and KE02.
    const SavedComparison other = SaveComparison(CompareExaminations({archived("na01.szo")}));
    WriteIndexPage();

    const ForgetPlan plan = PlanForgetting({archived("ke01.szo"), archived("ke02.szo")});
    QCOMPARE(plan.examinations,
             (QStringList{"KE01 Kovács Éva <b> (ke01.szo)", "KE02 Kovács Éva <b> (ke02.szo)"}));
    QVERIFY(ForgetQuestion(plan).contains("KE02 Kovács Éva <b> (ke02.szo)"));
    // Only the comparison that shows a forgotten file is planned for removal: its page, its CSV
    // and its PDF.
    QCOMPARE(plan.comparisonPages, (QStringList{both.page, both.csv, bothPdf}));
    const ForgetResult result = Forget(plan);
    QVERIFY2(result.complete(), qPrintable(result.report()));
    // 7 = two archive files, two protocol pages, and the page, CSV and PDF of that comparison.
    QCOMPARE(result.removed.size(), 7);
    for (const QString gone :
         {"archivum/ke01.szo", "archivum/ke02.szo", "html/ke01.htm", "html/ke02.htm"})
        QVERIFY2(!exists(drive, "tarkon/vuziri/" + gone), qPrintable(gone));
    QVERIFY(!QFileInfo::exists(hostPath(both.page)));
    QVERIFY(!QFileInfo::exists(hostPath(bothPdf)));
    QVERIFY(QFileInfo::exists(hostPath(other.page)));
    QVERIFY(exists(drive, archive + "na01.szo"));
    const QByteArray index = drive.readFile(html + "000.htm");
    QVERIFY(index.contains("na01.htm"));
    QVERIFY(!index.contains("ke01.htm"));
}

void TestComparison::forgetStopsAtAFailureAndSaysWhatRemained()
{
    TempDrive drive;
    writeMarkedPeople(drive);
    writePage(drive, "ke01.htm", "KE01");
    writePage(drive, "ke02.htm", "KE02");
    WriteIndexPage();
    const ForgetPlan plan = PlanForgetting({archived("ke01.szo"), archived("ke02.szo")});
    // Something took the file's place meanwhile that cannot be removed like a file.
    QVERIFY(QFile::remove(drive.host(archive + "ke02.szo")));
    QVERIFY(QDir().mkpath(drive.host(archive + "ke02.szo/x")));
    const ForgetResult result = Forget(plan);
    QVERIFY(!result.complete());
    // The failure starts with the path and ": ", followed by the reason.
    QVERIFY(result.failure.startsWith(archived("ke02.szo") + ": "));
    // Only the file that failed remains. ke01.szo, removed before it, stays removed.
    QCOMPARE(result.remaining, QStringList{archived("ke02.szo")});
    QVERIFY(result.report().contains("Megmaradt:\n" + archived("ke02.szo")));
    QVERIFY(!exists(drive, archive + "ke01.szo"));
    // The pages that were removed are gone from the index too.
    QVERIFY(!drive.readFile(html + "000.htm").contains("ke02.htm"));
}

void TestComparison::forgetRemovesByteNames()
{
    TempDrive drive;
    writeMarkedPeople(drive);
    // A name that is not UTF-8, turned into the QString form that the file system gives back.
    const QString name = decodeFileName("b\xe9la");
    writeBytes(drive.host(archive) + name + ".szo", examinationBytes({}));
    writeLines(drive.host(html) + name + ".htm", {"1", "2", "3", "4", "BELA"});
    ::chmod((drive.host(archive).toUtf8() + "b\xe9la.szo").constData(), 0444);
    const ForgetResult result = Forget(PlanForgetting({archived(name + ".szo")}));
    QVERIFY2(result.complete(), qPrintable(result.report()));
    // 2 = the archive file and its protocol page.
    QCOMPARE(result.removed.size(), 2);
    // No other archive file name contains "b", so this shows the byte-named file is gone.
    QVERIFY(!QDir(drive.host(archive)).entryList().join(' ').contains("b"));
}

QTEST_GUILESS_MAIN(TestComparison)
#include "tst_comparison.moc"
