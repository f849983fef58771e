/*
 * Renders protocol PDFs for the kb01 fixture examination with WriteProtocolPdf onto a TempDrive
 * holding a small literature library, then reads them back with PDF tools for text, page size,
 * page count and fonts. Checks cover the full text including Hungarian letters, A4 pages with
 * embedded fonts, a footer on every page, placeholders for missing or damaged input, a failure
 * that keeps the earlier PDF, and the profile picture staying on one page. hiddenFiles lets tests
 * assert that no dot-prefixed temporary is left in the html folder.
 */
#include "platform/fileerror.h"
#include "printing/protocolprint.h"
#include "support/examinationbuilder.h"
#include "support/minilibrary.h"
#include "support/pdftools.h"
#include "support/tempdrive.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace vuziri;
using namespace vuziri::testing;

namespace {

// The same file twice: WriteProtocolPdf takes the logical path, while the drive helpers take the
// relative one.
const QString pdf = QStringLiteral("c:\\tarkon\\vuziri\\html\\kb01.pdf");
const QString pdfRelative = QStringLiteral("tarkon/vuziri/html/kb01.pdf");

// The picture-marking examination of the page tests: repeated positions and a
// repeated constellation, two verified lines, free slots in profile II.
void openKb01(OpenExamination& open)
{
    openExamination(fixturePath(QStringLiteral("protocol/kb01.szo")), open);
}

QStringList hiddenFiles(const TempDrive& drive)
{
    // QDir::Hidden adds dot files to the listing; the filter then keeps only names starting with a
    // dot, where a left-over replace temporary would show.
    return QDir(drive.host(QStringLiteral("tarkon/vuziri/html")))
        .entryList(QDir::Hidden | QDir::Files | QDir::NoDotAndDotDot)
        .filter(QRegularExpression(QStringLiteral("^\\.")));
}

} // namespace

class TestProtocolPrint : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void textHoldsTheWholeProtocol();
    void fontsAreEmbeddedOnA4Pages();
    void everyPageCarriesCodeAndCount();
    void soundDocumentForAwkwardInput_data();
    void soundDocumentForAwkwardInput();
    void missingVerifiedListStopsAndKeepsTheEarlierDocument();
    void profilePictureIsNeverCut();
};

void TestProtocolPrint::textHoldsTheWholeProtocol()
{
    TempDrive drive;
    writeMiniLibrary(drive);
    OpenExamination open;
    openKb01(open);
    SubjectData data = open.subject.data();
    // ő and ű in both cases plus angle brackets; the brackets must come out as text.
    data.name = QStringLiteral("Őry Űrsula ő ű <teszt>");
    open.subject.setData(data);
    WriteProtocolPdf(pdf, open.subject, open.record);
    const QString text = pdfFileText(drive.host(pdfRelative));
    // Extracted text may be split or spaced differently from the source, so both sides drop all
    // whitespace before comparing.
    const QString flat = withoutSpaces(text);
    QStringList expected{
        QStringLiteral("KB01"), data.name, data.birthDate, data.place, data.examiner,
        data.examinationDate, data.aim, data.diagnosis,
        // Every reaction, in the reactions table's rows.
        QStringLiteral("1. profil +! + + + -! -! - 0"), QStringLiteral("2. profil + + + 0 - 0 0 -"),
        // A choice with its sign; under the mark tables the
        // reactions and constellations of profile I.
        QStringLiteral("III.6.d (-)"),
        QStringLiteral("+! + + + -! -! - 0 (+!;+) (+;+) (-!;-!) (-;0)"),
        // The repeated sections with their literature.
        QStringLiteral("h = + (+!,+)"), QStringLiteral("A(z) h_p lap értelmezése."),
        QStringLiteral("S = (+;+)"), QStringLiteral("A(z) S_p_p lap értelmezése."),
        // The verified constellations; their pages are not in
        // the library, and the document says so.
        QStringLiteral("Kettős kötődés"), QStringLiteral("Lányoknál"),
        QStringLiteral("Cannot open file c:\\tarkon\\vuziri\\HTML\\irodalom\\"
                       "kotodes.htm"),
        QStringLiteral("Hangsúlyozni kell...")};
    // Every note line with a non-space character must appear; blank lines have nothing to find.
    expected << open.subject.notes().filter(QRegularExpression(QStringLiteral("\\S")));
    for (const QString& piece : expected)
        QVERIFY2(flat.contains(withoutSpaces(piece)), qPrintable(piece + "\n---\n" + text));
    // These letters are also checked in the text with spaces kept, as the letters themselves.
    for (const QString letter : {"ő", "ű", "Ő", "Ű"})
        QVERIFY2(text.contains(letter), qPrintable(letter));
}

void TestProtocolPrint::fontsAreEmbeddedOnA4Pages()
{
    TempDrive drive;
    writeMiniLibrary(drive);
    OpenExamination open;
    openKb01(open);
    WriteProtocolPdf(pdf, open.subject, open.record);
    QCOMPARE(fontsNotEmbeddedDejaVu(drive.host(pdfRelative)), QStringList());
    const ToolRun info = runTool(QStringLiteral("pdfinfo"), {drive.host(pdfRelative)});
    // A4 in points, 595 by 841 or 842 with optional decimals; width first means portrait.
    QVERIFY2(info.out.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x "
                                                                 "84[12](\\.\\d+)? pts \\(A4\\)"))),
             qPrintable(info.out));
}

void TestProtocolPrint::everyPageCarriesCodeAndCount()
{
    TempDrive drive;
    writeMiniLibrary(drive);
    OpenExamination open;
    openKb01(open);
    WriteProtocolPdf(pdf, open.subject, open.record);
    const QString file = drive.host(pdfRelative);
    const int pages = pdfPageCount(file);
    QVERIFY(pages >= 2);
    for (int page = 1; page <= pages; ++page) {
        const QStringList lines =
            pdfFileText(file, page, page).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The footer is taken as the last three non-empty lines of the page; max keeps the start
        // at 0 on a page with fewer lines.
        const QString foot = lines.mid(std::max<qsizetype>(0, lines.size() - 3)).join(' ');
        QVERIFY2(foot.contains(QStringLiteral("KB01")), qPrintable(foot));
        QVERIFY2(foot.contains(QStringLiteral("%1/%2").arg(page).arg(pages)), qPrintable(foot));
    }
}

void TestProtocolPrint::soundDocumentForAwkwardInput_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected"); // in the text, spaces aside
    // 143 copies of the 14-character phrase make 2,002 characters, cut to exactly 2,000.
    const QString words = QStringLiteral("hosszú szöveg ").repeated(143).left(2000);
    QTest::newRow("2,000 characters in words") << "name:" + words << words;
    // A 2,000-character word with no break point must still appear in full.
    const QString block = QStringLiteral("ő").repeated(2000);
    QTest::newRow("2,000 characters without a space") << "name:" + block << block;
    const QString markup = QStringLiteral("<b>vastag</b> &amp; <script>x</script>");
    QTest::newRow("markup is text") << "name:" + markup << markup;
    // The expected value has no separators, so the tab and line break may show as any whitespace
    // or not at all.
    QTest::newRow("tab and line break in a field")
        << QStringLiteral("name:első\tmásodik\nharmadik") << "elsőmásodikharmadik";
    // All reactions "0", every position and constellation repeated.
    QTest::newRow("no choices") << QStringLiteral("empty") << "1. profil 0 0 0 0 0 0 0 0";
    // Profile II of kb01 is incomplete; here profile I loses its codes too.
    QTest::newRow("incomplete examination")
        << QStringLiteral("incomplete") << "2. profil + + + 0 - 0 0 -";
    QTest::newRow("missing literature page")
        << QStringLiteral("remove:tarkon/vuziri/html/irodalom/h_p.htm")
        << "h = + (+!,+) [Nem olvasható: Cannot open file "
           "c:\\tarkon\\vuziri\\HTML\\irodalom\\h_p.htm]";
    QTest::newRow("missing logo")
        << QStringLiteral("remove:tarkon/vuziri/html/logo.png")
        << "[Hiányzó kép: c:\\tarkon\\vuziri\\html\\logo.png (File not found)]";
    QTest::newRow("damaged logo") << QStringLiteral("damage:tarkon/vuziri/html/logo.png")
                                  << "[Nem olvasható kép: c:\\tarkon\\vuziri\\html\\logo.png]";
    // An empty code is replaced by a placeholder ahead of the page number in the footer.
    QTest::newRow("empty code") << QStringLiteral("code:") << "(kód nélkül) 1/";
}

void TestProtocolPrint::soundDocumentForAwkwardInput()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    TempDrive drive;
    writeMiniLibrary(drive);
    // The logo is copied from the embedded install resources, so the remove and damage rows have a
    // real file to change.
    QFile logo(QStringLiteral(":/install/html/logo.png"));
    QVERIFY(logo.open(QIODevice::ReadOnly));
    drive.writeFile(QStringLiteral("tarkon/vuziri/html/logo.png"), logo.readAll());
    OpenExamination open;
    if (input == QLatin1String("empty"))
        newSimplifiedExamination(QStringLiteral("KB01"), open);
    else
        openKb01(open);
    // section from field 1 to the end keeps everything after the first colon, including any later
    // colons.
    const QString argument = input.section(QLatin1Char(':'), 1);
    SubjectData data = open.subject.data();
    if (input.startsWith(QLatin1String("name:"))) {
        data.name = argument;
        open.subject.setData(data);
    } else if (input.startsWith(QLatin1String("code:"))) {
        open.subject.setCode(argument);
    } else if (input.startsWith(QLatin1String("remove:"))) {
        QVERIFY(QFile::remove(drive.host(argument)));
    } else if (input.startsWith(QLatin1String("damage:"))) {
        drive.writeFile(argument, "PNG? no");
    } else if (input == QLatin1String("incomplete")) {
        // Clearing codes leaves the mark tables and evaluation stale, so both are rebuilt, in that
        // order, before printing.
        for (int series = 1; series <= SeriesCount; ++series)
            open.record.setCode(1, series, 3, QString());
        RebuildMarkTables(open.record);
        EvaluateRecord(open.record);
    }
    WriteProtocolPdf(pdf, open.subject, open.record);
    const QString file = drive.host(pdfRelative);
    QCOMPARE(runTool(QStringLiteral("pdfinfo"), {file}).exitCode, 0);
    const QString text = pdfFileText(file);
    QVERIFY2(withoutSpaces(text).contains(withoutSpaces(expected)), qPrintable(text));
    // The PDF is written through a hidden temporary, and none may remain.
    QVERIFY(hiddenFiles(drive).isEmpty());
}

void TestProtocolPrint::missingVerifiedListStopsAndKeepsTheEarlierDocument()
{
    TempDrive drive;
    // The test expects false to leave the verified list out: the write must fail with "File not
    // found" naming font_kon.txt.
    writeMiniLibrary(drive, false);
    drive.writeFile(pdfRelative, "%PDF-1.4 earlier");
    OpenExamination open;
    openKb01(open);
    try {
        WriteProtocolPdf(pdf, open.subject, open.record);
        QFAIL("a protocol without its verified constellations was written");
    } catch (const FileError& error) {
        QCOMPARE(error.message(), QStringLiteral("File not found"));
        QVERIFY2(error.file().endsWith(QLatin1String("font_kon.txt")), qPrintable(error.file()));
    }
    // The earlier document must survive byte for byte, and no temporary may remain.
    QCOMPARE(drive.readFile(pdfRelative), QByteArray("%PDF-1.4 earlier"));
    QVERIFY(hiddenFiles(drive).isEmpty());
}

// However long the subject data before it, the picture's heading, both
// profiles and the rows under them share one page.
void TestProtocolPrint::profilePictureIsNeverCut()
{
    TempDrive drive;
    writeMiniLibrary(drive);
    OpenExamination open;
    openKb01(open);
    const QString file = drive.host(pdfRelative);
    int pagesSeen = 0;
    // The diagnosis grows from 0 to 4,200 characters in steps of 150, 29 lengths in all;
    // "diagnózis " is 10 characters, so length / 10 copies make exactly length characters.
    for (int length = 0; length <= 4200; length += 150) {
        SubjectData data = open.subject.data();
        data.diagnosis = QStringLiteral("diagnózis ").repeated(length / 10);
        open.subject.setData(data);
        WriteProtocolPdf(pdf, open.subject, open.record);
        const int pages = pdfPageCount(file);
        pagesSeen = std::max(pagesSeen, pages);
        bool found = false;
        // Pages are searched for the picture heading; the page that holds it must also hold both
        // profile rows and the last constellation row.
        for (int page = 1; page <= pages && !found; ++page) {
            const QString text = pdfFileText(file, page, page);
            const qsizetype at = text.indexOf(QStringLiteral("Profilkép"));
            if (at < 0)
                continue;
            found = true;
            // The last row of the picture: the constellations of profile II.
            const QString after = withoutSpaces(text.mid(at));
            QVERIFY2(
                after.contains(QStringLiteral("1.profil")) &&
                    after.contains(QStringLiteral("2.profil")) &&
                    after.contains(QStringLiteral("(+;+)(+;0)(-;0)(0;-)")),
                qPrintable(
                    QStringLiteral("length %1, page %2:\n%3").arg(length).arg(page).arg(text)));
        }
        // The heading must be printed at every length tried.
        QVERIFY2(found, qPrintable(QString::number(length)));
    }
    QVERIFY(pagesSeen >= 4); // the picture was pushed across page ends
}

QTEST_MAIN(TestProtocolPrint)
#include "tst_protocolprint.moc"
