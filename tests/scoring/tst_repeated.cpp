#include "choices/choicerecord.h"
#include "platform/fileerror.h"
#include "platform/readoncecache.h"
#include "platform/windows1250.h"
#include "scoring/reactions.h"
#include "scoring/repeated.h"
#include "support/tempdrive.h"

#include <QTest>

#include <memory>

using namespace vuziri;

namespace {

const QString plus = QStringLiteral(R"(<IMG SRC="../PICTURES/plusz.gif">)");
const QString minus = QStringLiteral(R"(<IMG SRC="../PICTURES/minusz.gif">)");
const QString null = QStringLiteral(R"(<IMG SRC="../PICTURES/null.gif">)");
// Opens every block, ahead of the heading line.
const QString blockStart = QStringLiteral(R"(<FONT COLOR="#0000a0"><B>)");

// The clickable heading line of a block, with its id and visible text.
QString heading(const QString& id, const QString& text)
{
    return "<U id=" + id + R"( class=Outline style="cursor: hand; ">)" + text +
           "</U><BR></FONT></B>";
}

// Opens the hidden DIV that holds the page text of a block; its id is the heading id followed by
// "details".
QString details(const QString& id)
{
    return "<DIV id=" + id + R"(details style="display:None;">)";
}

// Results of both profiles; what is not given differs between the profiles.
Evaluation evaluationOf(const QStringList& first, const QStringList& second,
                        const QStringList& firstVectors = {}, const QStringList& secondVectors = {})
{
    Evaluation evaluation;
    // Defaults "+" against "-" give codes p and m, which never match.
    for (int f = 0; f < FactorCount; ++f) {
        evaluation.profile(1).reactions[f] = first.value(f, "+");
        evaluation.profile(2).reactions[f] = second.value(f, "-");
    }
    for (int v = 0; v < VectorCount; ++v) {
        evaluation.profile(1).constellations[v] = firstVectors.value(v, "(+;+)");
        evaluation.profile(2).constellations[v] = secondVectors.value(v, "(-;-)");
    }
    return evaluation;
}

// The pages lie where the installation puts them, in lower case; the program
// asks for "HTML\irodalom\...".
void writePage(const TempDrive& drive, const QString& name, const QStringList& lines)
{
    // Lines are joined with CR LF, ended with one more, and stored as Windows-1250, as installed
    // pages are.
    drive.writeFile("tarkon/vuziri/html/irodalom/" + name,
                    encodeWindows1250(lines.join("\r\n") + "\r\n"));
}

} // namespace

class TestRepeated : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { m_drive = std::make_unique<TempDrive>(); }
    void cleanup() { m_drive.reset(); }
    void positions();
    void constellations();
    void nothingRepeats();
    void nullRepeatsEverywhere();
    void missingPage();

private:
    std::unique_ptr<TempDrive> m_drive;
};

void TestRepeated::positions()
{
    // Forty repeats of a 12-character text give a 480-character line, which must come through
    // whole.
    const QString longLine = QString("Hosszú sor, ").repeated(40);
    writePage(*m_drive, "h_p.htm",
              {"<HTML><BODY>", "<P>Ez a szöveg egy címkével osztozik", "Erős késztetés", "",
               "a > jel nem címke", "#megjegyzés", longLine, "</BODY></HTML>"});
    // Far more lines than a page ever had: every one of them is looked at.
    QStringList manyLines(300, "<BR>");
    manyLines << "utolsó sor";
    writePage(*m_drive, "s_n.htm", manyLines);

    // Signs repeat when their codes match whatever the marks, so h "+!!" against "+" repeats and s
    // "0" against "0" too. The heading shows the first profile's image and both signs. The page
    // name takes the code, as in h_p.htm and s_n.htm.
    const Evaluation evaluation = evaluationOf({"+!!", "0", "+/-!", "-", "+", "-!", "0", "+/-"},
                                               {"+", "0", "+", "+", "-", "0", "+", "-"});
    // Lines carrying a tag are left out whole, even with text after the tag; an empty line, a lone
    // '>' and a '#' line are kept.
    const QStringList expected{"<B>ismétlődő pozíciók:</B><P>",
                               blockStart,
                               heading("h", "h = " + plus + "(+!!,+)"),
                               details("h"),
                               "Erős késztetés",
                               "",
                               "a > jel nem címke",
                               "#megjegyzés",
                               longLine,
                               "</DIV>",
                               blockStart,
                               heading("s", "s = " + null + "(0,0)"),
                               details("s"),
                               "utolsó sor",
                               "</DIV>"};
    QCOMPARE(RepeatedPositions(evaluation, ReadOnceCache()), expected);
}

void TestRepeated::constellations()
{
    writePage(*m_drive, "S_p_m.htm", {"<H1>S</H1>", "Szociális vektor"});
    writePage(*m_drive, "SC_n_p.htm", {"Én-vektor", "<P>"});
    // Only S ((+!;-) against (+;-!!), both p and m) and the third vector ((0;+) against (0;+!))
    // repeat. The third is headed SCH with id "SCH." but reads SC_n_p.htm.
    const Evaluation evaluation = evaluationOf({}, {}, {"(+!;-)", "(+/-!;0)", "(0;+)", "(-;-)"},
                                               {"(+;-!!)", "(+;0)", "(0;+!)", "(+;-)"});
    // The constellation section heading carries an extra <P> that the positions heading lacks.
    const QStringList expected{"<B><P>ismétlődő konstellációk:</B><P>",
                               blockStart,
                               heading("S.", "S = " + plus + minus),
                               details("S."),
                               "Szociális vektor",
                               "</DIV>",
                               blockStart,
                               heading("SCH.", "SCH = " + null + plus),
                               details("SCH."),
                               "Én-vektor",
                               "</DIV>"};
    QCOMPARE(RepeatedConstellations(evaluation, ReadOnceCache()), expected);
}

void TestRepeated::nothingRepeats()
{
    // The last factor pairs "+" with "+/-", codes p and pm, so even it does not repeat; only the
    // section headings remain.
    const Evaluation evaluation = evaluationOf({}, {"-", "-", "-", "-", "-", "-", "-", "+/-"}, {},
                                               {"(+;-)", "(-;+)", "(0;+)", "(+;0)"});
    QCOMPARE(RepeatedPositions(evaluation, ReadOnceCache()),
             QStringList{"<B>ismétlődő pozíciók:</B><P>"});
    QCOMPARE(RepeatedConstellations(evaluation, ReadOnceCache()),
             QStringList{"<B><P>ismétlődő konstellációk:</B><P>"});
}

void TestRepeated::nullRepeatsEverywhere()
{
    for (const QString factor : {"h", "s", "e", "hy", "k", "p", "d", "m"})
        writePage(*m_drive, factor + "_n.htm", {factor});
    for (const QString vector : {"S", "P", "SC", "C"})
        writePage(*m_drive, vector + "_n_n.htm", {vector});
    ChoiceRecord record;
    // An empty record evaluates to "0" everywhere, so all eight factors and all four vectors
    // repeat.
    EvaluateRecord(record);
    const QStringList positions = RepeatedPositions(record.evaluation(), ReadOnceCache());
    // Each block has five lines: start, heading, details, one page line and </DIV>. With the
    // section heading this gives 1 + 8 * 5.
    QCOMPARE(positions.size(), 1 + 8 * 5);
    // hy is the fourth factor, so its block starts at 1 + 3 * 5; its heading is one line later and
    // its page text three lines later.
    QCOMPARE(positions.at(1 + 3 * 5 + 1), heading("hy", "hy = " + null + "(0,0)"));
    QCOMPARE(positions.at(1 + 3 * 5 + 3), QStringLiteral("hy"));
    const QStringList constellations = RepeatedConstellations(record.evaluation(), ReadOnceCache());
    QCOMPARE(constellations.size(), 1 + 4 * 5);
    // The third vector is again headed SCH while its page text shows SC was read.
    QCOMPARE(constellations.at(1 + 2 * 5 + 1), heading("SCH.", "SCH = " + null + null));
    QCOMPARE(constellations.at(1 + 2 * 5 + 3), QStringLiteral("SC"));
}

void TestRepeated::missingPage()
{
    writePage(*m_drive, "h_n.htm", {"van"});
    // Only h repeats here, and its page exists, giving 1 + 5 lines.
    QCOMPARE(RepeatedPositions(evaluationOf({"0"}, {"0"}), ReadOnceCache()).size(), 6);
    // Now s repeats too, and s_n.htm was never written, so the whole call must fail rather than
    // skip the block.
    const Evaluation missing = evaluationOf({"0", "0"}, {"0", "0"});
    try {
        (void)RepeatedPositions(missing, ReadOnceCache());
        QFAIL("a missing page was not reported");
    } catch (const FileError& error) {
        QCOMPARE(error.message(),
                 QStringLiteral("Cannot open file c:\\tarkon\\vuziri\\HTML\\irodalom\\s_n.htm"));
    }
}

QTEST_GUILESS_MAIN(TestRepeated)
#include "tst_repeated.moc"
