/*
 * Checks which lines of the reference file font_kon.txt are written for an evaluation and a sex,
 * and in what form. Before each test function a fresh temporary drive receives the reference lines
 * in Windows-1250 with CRLF endings. evaluationOf fills the constellations of both profiles, and
 * each call under test gets a new ReadOnceCache. matches compares only the description texts that
 * descriptions cuts from the HTML lines, while lineFormat, entryFields and missingFile check whole
 * lines, parsed fields and the error for a missing file.
 */
#include "choices/evaluation.h"
#include "platform/fileerror.h"
#include "platform/readoncecache.h"
#include "platform/windows1250.h"
#include "scoring/verified.h"
#include "subject/subjectdata.h"
#include "support/tempdrive.h"

#include <QTest>

#include <memory>

using namespace vuziri;

namespace {

// Fields are sex, vector, constellation, description and page, split by "#". The matches table
// shows that the SC line, the three-separator line, the empty line and the x line are never
// written.
const QStringList referenceLines{
    "s#S#(+;-)#Szociális zavar#szoc_zav.htm#",
    "f#C#(0;0)#Fiúknál gyakori#fiu.htm#",
    "n#C#(0;0)#Lányoknál gyakori#lany.htm#",
    "s#SC#(0;0)#Sch a lapok kulcsával#soha.htm#",
    "s#P#(+!;0)#Kiemeléssel#soha.htm#",
    "s#P#(0;0)#csak három elválasztó",
    "",
    "x#P#(0;0)#Ismeretlen nem#soha.htm#",
    "s#SCH#(0;+)#Én-zavar#sch#1.htm#",
};

// A result of every vector that the reference lines do not name.
const QString other = QStringLiteral("(+/-;+/-)");

// Vector v takes element v of its list, and indexes past the end take other, so an empty list
// matches no line.
Evaluation evaluationOf(const QStringList& first, const QStringList& second)
{
    Evaluation evaluation;
    for (int v = 0; v < VectorCount; ++v) {
        evaluation.profile(1).constellations[v] = first.value(v, other);
        evaluation.profile(2).constellations[v] = second.value(v, other);
    }
    return evaluation;
}

// The link texts of the written lines.
QStringList descriptions(const QStringList& lines)
{
    QStringList texts;
    // Keeps what follows the last link target, less the closing tag; for the S line this leaves
    // "Szociális zavar".
    for (const QString& line : lines)
        texts
            << line.section(R"(TARGET="harmadik">)", -1).chopped(QStringLiteral("</A><BR>").size());
    return texts;
}

} // namespace

class TestVerified : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup() { m_drive.reset(); }
    void matches_data();
    void matches();
    void lineFormat();
    void entryFields();
    void missingFile();

private:
    std::unique_ptr<TempDrive> m_drive;
};

void TestVerified::init()
{
    m_drive = std::make_unique<TempDrive>();
    m_drive->writeFile("tarkon/vuziri/font_kon.txt",
                       encodeWindows1250(referenceLines.join("\r\n") + "\r\n"));
}

void TestVerified::matches_data()
{
    QTest::addColumn<Sex>("sex");
    QTest::addColumn<QStringList>("first");  // S, P, Sch, C of profile I
    QTest::addColumn<QStringList>("second"); // of profile II
    QTest::addColumn<QStringList>("written");
    QTest::newRow("none") << Sex::Boy << QStringList{} << QStringList{} << QStringList{};
    // The evaluation's "!" is dropped before matching, and an s line is written for a girl too.
    QTest::newRow("profile I with emphasis")
        << Sex::Girl << QStringList{"(+!;-)"} << QStringList{} << QStringList{"Szociális zavar"};
    QTest::newRow("profile II when profile I differs")
        << Sex::Boy << QStringList{"(-;+)"} << QStringList{"(+;-!!)"}
        << QStringList{"Szociális zavar"};
    // A line matched by both profiles appears once.
    QTest::newRow("both profiles, written once")
        << Sex::Boy << QStringList{"(+;-)"} << QStringList{"(+;-)"}
        << QStringList{"Szociális zavar"};
    // P, Sch and C all read (0;0), yet for a boy only the f line is written, not the n, x, SC or
    // three-separator lines.
    QTest::newRow("boy") << Sex::Boy << QStringList{other, "(0;0)", "(0;0)", "(0;0)"}
                         << QStringList{} << QStringList{"Fiúknál gyakori"};
    QTest::newRow("girl") << Sex::Girl << QStringList{}
                          << QStringList{other, "(0;0)", "(0;0)", "(0;0)"}
                          << QStringList{"Lányoknál gyakori"};
    QTest::newRow("emphasis in the file never matches")
        << Sex::Boy << QStringList{other, "(+!;0)"} << QStringList{other, "(+!;0)"}
        << QStringList{};
    // Output keeps file order, and "(0;+!!)" matches the SCH line once its marks are dropped.
    QTest::newRow("file order") << Sex::Girl << QStringList{"(+;-)", other, "(0;+!!)", "(0;0)"}
                                << QStringList{}
                                << QStringList{"Szociális zavar", "Lányoknál gyakori", "Én-zavar"};
}

void TestVerified::matches()
{
    QFETCH(Sex, sex);
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QStringList, written);
    QCOMPARE(
        descriptions(VerifiedConstellationLines(evaluationOf(first, second), sex, ReadOnceCache())),
        written);
}

void TestVerified::lineFormat()
{
    const QStringList lines = VerifiedConstellationLines(
        evaluationOf({}, {"(+;-!)", other, "(0;+)"}), Sex::Boy, ReadOnceCache());
    // The description link is relative: a browser does not follow "c:\".
    const QStringList expected{
        R"(<A HREF="irodalom\S_p_m.htm" TARGET="harmadik">S = <IMG SRC="../PICTURES/plusz.gif">)"
        R"(<IMG SRC="../PICTURES/minusz.gif"></A> - <A HREF="irodalom\szoc_zav.htm")"
        R"( TARGET="harmadik">Szociális zavar</A><BR>)",
        R"(<A HREF="irodalom\SC_n_p.htm" TARGET="harmadik">SCH = <IMG SRC="../PICTURES/null.gif">)"
        R"(<IMG SRC="../PICTURES/plusz.gif"></A> - <A HREF="irodalom\sch#1.htm")"
        R"( TARGET="harmadik">Én-zavar</A><BR>)"};
    // The link name takes one letter per sign, p, m or n: S with (+;-) gives S_p_m.htm, and SCH
    // with (0;+) gives SC_n_p.htm.
    QCOMPARE(lines, expected);
}

void TestVerified::entryFields()
{
    const QList<VerifiedEntry> entries = VerifiedConstellations(
        evaluationOf({}, {other, other, "(0;+!)"}), Sex::Girl, ReadOnceCache());
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0].vectorCaption, QStringLiteral("SCH"));
    QCOMPARE(entries[0].constellation, QStringLiteral("(0;+)"));
    QCOMPARE(entries[0].text, QStringLiteral("Én-zavar"));
    // Only four "#" separate, and the line's last character ends the entry.
    QCOMPARE(entries[0].page, QStringLiteral("sch#1.htm"));
}

void TestVerified::missingFile()
{
    // The old drive is destroyed before the new one is made, and the new drive has no reference
    // file.
    m_drive.reset();
    m_drive = std::make_unique<TempDrive>();
    try {
        (void)VerifiedConstellationLines(evaluationOf({}, {}), Sex::Boy, ReadOnceCache());
        QFAIL("a missing reference file was not reported");
    } catch (const FileError& error) {
        QCOMPARE(error.message(), QStringLiteral("File not found"));
    }
}

QTEST_GUILESS_MAIN(TestVerified)
#include "tst_verified.moc"
