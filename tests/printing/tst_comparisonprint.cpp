#include "archive/comparison.h"
#include "platform/logicalpath.h"
#include "printing/comparisonprint.h"
#include "support/archivefixture.h"
#include "support/pdftools.h"
#include "support/tempdrive.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

using namespace vuziri;
using namespace vuziri::testing;

namespace {

// count examinations of one person a year apart, every second one with other
// choices, so that most columns have changed values; written in reverse
// order so that the comparison has to sort them.
QStringList writeExaminations(const TempDrive& drive, int count)
{
    drive.install();
    QStringList files;
    for (int i = count - 1; i >= 0; --i) {
        ExaminationFixture fixture;
        fixture.code = QStringLiteral("KE%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        fixture.name = QStringLiteral("Kovács Éva");
        fixture.examinationDate = QStringLiteral("%1.02.1%2.").arg(2001 + i).arg(i % 10);
        fixture.swapFirstSeries = i % 2 == 1;
        const QString file = fixture.code.toLower() + QStringLiteral(".szo");
        writeExamination(drive, file, fixture);
        files << ArchiveFolder() + file;
    }
    return files;
}

// A row as the table shows it: the title, then a cell per examination with
// the changed ones marked.
QString shownRow(const ComparisonRow& row, qsizetype first, qsizetype count)
{
    QString text = row.title;
    for (qsizetype i = first; i < first + count && i < row.values.size(); ++i)
        text += (row.changed.at(i) ? QStringLiteral("»") : QString()) + row.values.at(i);
    return withoutSpaces(text);
}

} // namespace

class TestComparisonPrint : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tableHoldsEveryDateAndReaction_data();
    void tableHoldsEveryDateAndReaction();
};

void TestComparisonPrint::tableHoldsEveryDateAndReaction_data()
{
    QTest::addColumn<int>("examinations");
    QTest::addColumn<int>("perTable"); // columns of one table
    QTest::addColumn<bool>("landscape");
    QTest::newRow("one") << 1 << 1 << false;
    QTest::newRow("upright") << 6 << 6 << false;
    QTest::newRow("turned for the columns") << 7 << 7 << true;
    // Two tables of seven rather than ten and four.
    QTest::newRow("continued table") << 14 << 7 << true;
}

void TestComparisonPrint::tableHoldsEveryDateAndReaction()
{
    QFETCH(int, examinations);
    QFETCH(int, perTable);
    QFETCH(bool, landscape);
    TempDrive drive;
    const Comparison comparison = CompareExaminations(writeExaminations(drive, examinations));
    const QString path = WriteComparisonPdf(comparison);
    QCOMPARE(
        path,
        ComparisonFolder() +
            ComparisonPageName(comparison).replace(QStringLiteral(".htm"), QStringLiteral(".pdf")));
    const QString file = hostPath(path);
    const QString text = pdfFileText(file);
    const QString flat = withoutSpaces(text);
    for (const ComparedExamination& exam : comparison.examinations) {
        QVERIFY2(text.contains(exam.examinationDate), qPrintable(exam.examinationDate));
        // The drawing's caption.
        QVERIFY2(flat.contains(withoutSpaces(exam.code + exam.examinationDate)),
                 qPrintable(exam.code));
    }
    int checked = 0;
    for (qsizetype first = 0; first < examinations; first += perTable) {
        // Cells drawn line by line, left to right: a wrapped cell reads
        // whole once the spaces are gone.
        for (const ComparisonRow& row : comparison.rows) {
            const QString shown = shownRow(row, first, perTable);
            QVERIFY2(flat.contains(shown), qPrintable(shown + "\n---\n" + text));
            ++checked;
        }
    }
    QCOMPARE(checked, (examinations + perTable - 1) / perTable * comparison.rows.size());
    QVERIFY(examinations == 1 || text.contains(QStringLiteral("»")));

    const ToolRun info = runTool(QStringLiteral("pdfinfo"), {file});
    QCOMPARE(info.exitCode, 0);
    const QString a4 = landscape ? QStringLiteral("84[12](\\.\\d+)? x 595(\\.\\d+)? pts \\(A4\\)")
                                 : QStringLiteral("595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)");
    QVERIFY2(info.out.contains(QRegularExpression(QStringLiteral("Page size:\\s+") + a4)),
             qPrintable(info.out));
    QCOMPARE(fontsNotEmbeddedDejaVu(file), QStringList());
    const int pages = pdfPageCount(file);
    for (int page = 1; page <= pages; ++page) {
        const QString pageText = pdfFileText(file, page, page);
        QVERIFY2(pageText.contains(QStringLiteral("%1/%2").arg(page).arg(pages)),
                 qPrintable(pageText));
        QVERIFY(pageText.contains(QStringLiteral("Összehasonlítás: KE01")));
    }
}

QTEST_MAIN(TestComparisonPrint)
#include "tst_comparisonprint.moc"
