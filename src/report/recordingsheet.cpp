/*
 * Builds the recording sheet as a list of HTML lines, one tag or cell per entry.
 * RecordingSheetLines appends the rows top to bottom: profile headings, vector links, factor
 * links, the liked mark rows, a black separator, the disliked mark rows, then one reaction row and
 * one constellation row. Each row puts profile 1's cells, one black cell, then profile 2's cells,
 * so the black column divides the two profiles all the way down. Every link opens in the frame
 * named "harmadik".
 */
#include "report/recordingsheet.h"

#include "choices/choicerecord.h"
#include "scoring/keys.h"

namespace vuziri {
namespace {

// The black divider placed between the two profiles in every row, and repeated 19 times as the
// separator row.
const QString blackCell = QStringLiteral("<TD bgcolor=\"#000000\">&nbsp;</TD>");
// Spans eight rows from where it is placed; vectorRow puts one at each end, so the liked mark rows
// below it add no sign cell of their own.
const QString plusCell =
    QStringLiteral("<TD align=\"center\" rowspan=\"8\" bgcolor=\"#00FF00\">+</TD>");
const QString minusCell =
    QStringLiteral("<TD align=\"center\" rowspan=\"8\" bgcolor=\"#FF1111\">-</TD>");
// Closes an HREF value and names the target frame; the link text follows it.
const QString harmadik = QStringLiteral("\" TARGET=\"harmadik\">");

void profileRow(QStringList& out)
{
    const QString profileCell = QStringLiteral(
        "<TD align=\"center\" colspan=\"9\" bgcolor=\"#0000FF\"><FONT color=\"#FFFF80\">");
    // Each heading spans nine columns, so with the black cell the row is 9 + 1 + 9 = 19 columns
    // wide, the width the separator row repeats.
    out << QStringLiteral("<TR>") << profileCell << QStringLiteral("1. profil</FONT></TD>")
        << blackCell << profileCell << QStringLiteral("2. profil</FONT></TD>")
        << QStringLiteral("</TR>");
}

// The closing tags of P, SCH and C are missing as they always were; browsers
// close the anchors at the cell's end.
void vectorLinks(QStringList& out)
{
    const QString cell = QStringLiteral("<TD align=\"center\" colspan=\"2\">");
    out << cell << QStringLiteral("<A HREF=\"irodalom\\teng_s.htm\" TARGET=\"harmadik\">S</A></TD>")
        << cell << QStringLiteral("<A HREF=\"irodalom\\teng_p.htm\" TARGET=\"harmadik\">P</TD>")
        << cell << QStringLiteral("<A HREF=\"irodalom\\teng_sch.htm\" TARGET=\"harmadik\">SCH</TD>")
        << cell << QStringLiteral("<A HREF=\"irodalom\\teng_c.htm\" TARGET=\"harmadik\">C</TD>");
}

void vectorRow(QStringList& out)
{
    out << QStringLiteral("<TR bgcolor=\"#FFFF00\">") << plusCell;
    vectorLinks(out);
    out << blackCell;
    vectorLinks(out);
    out << plusCell << QStringLiteral("</TR>");
}

void factorLinks(QStringList& out)
{
    for (int f = 0; f < FactorCount; ++f) {
        const QString factor = factorText(f);
        out << QStringLiteral("<TD align=\"center\">")
            << QStringLiteral("<A HREF=\"irodalom\\fakt_") + factor +
                   QStringLiteral(".htm\" TARGET=\"harmadik\">") + factor +
                   QStringLiteral("</A></TD>");
    }
}

void factorRow(QStringList& out)
{
    out << QStringLiteral("<TR bgcolor=\"#FFFF00\">");
    factorLinks(out);
    out << blackCell;
    factorLinks(out);
    out << QStringLiteral("</TR>");
}

void markCells(QStringList& out, const MarkTable& table, int row, const QString& colour)
{
    for (int column = 0; column < FactorCount; ++column) {
        const QString text = table.cellText(row, column);
        // An empty cell text gives an uncoloured non-breaking-space cell; any other text is shown
        // on the sign's colour.
        out << (text.isEmpty() ? QStringLiteral("<TD>&nbsp;</TD>")
                               : QStringLiteral("<TD bgcolor=\"") + colour + QStringLiteral("\">") +
                                     text + QStringLiteral("</TD>"));
    }
}

void markRows(QStringList& out, const ChoiceRecord& record, Sign sign)
{
    const QString colour =
        sign == Sign::Liked ? QStringLiteral("#00FF00") : QStringLiteral("#FF1111");
    // Only the disliked half opens its own sign cells, on its first row, because their rowspan
    // covers the rows that follow.
    const bool withMinusCells = sign == Sign::Disliked;
    for (int row = 0; row < MarkRows; ++row) {
        out << QStringLiteral("<TR>");
        if (withMinusCells && row == 0)
            out << minusCell;
        // Profile 1's table for this sign goes on the left and profile 2's on the right, read row
        // by row.
        markCells(out, record.table(1, sign), row, colour);
        out << blackCell;
        markCells(out, record.table(2, sign), row, colour);
        if (withMinusCells && row == 0)
            out << minusCell;
        out << QStringLiteral("</TR>");
    }
}

void separatorRow(QStringList& out)
{
    out << QStringLiteral("<TR>");
    for (int i = 0; i < 19; ++i)
        out << blackCell;
    out << QStringLiteral("</TR>");
}

void reactionCells(QStringList& out, const ProfileEvaluation& evaluation)
{
    for (int f = 0; f < FactorCount; ++f) {
        const QString& reaction = evaluation.reactions[f];
        // A reaction of "+!" gives the factor page ending "_p.htm" and the plus picture; a text
        // outside the nine reactions gives an empty code and no picture.
        out << QStringLiteral("<TD><A HREF=\"") + FactorPage(factorText(f), reaction) + harmadik +
                   SignImage(reaction) + QStringLiteral("</A></TD>");
    }
}

void constellationCells(QStringList& out, const ProfileEvaluation& evaluation)
{
    for (int v = 0; v < VectorCount; ++v) {
        const QString& constellation = evaluation.constellations[v];
        out << QStringLiteral("<TD COLSPAN=2>")
            << QStringLiteral("<A HREF=\"") +
                   ConstellationPage(vectors()[v].pageKey, constellation) + harmadik +
                   QStringLiteral("<IMG SRC=\"../PICTURES/szumma.gif\"></A>")
            << QStringLiteral("</TD>");
    }
}

void evaluationRows(QStringList& out, const Evaluation& evaluation)
{
    out << QStringLiteral("<TR>");
    reactionCells(out, evaluation.profile(1));
    out << blackCell;
    reactionCells(out, evaluation.profile(2));
    out << QStringLiteral("</TR>") << QStringLiteral("<TR>");
    constellationCells(out, evaluation.profile(1));
    out << blackCell;
    constellationCells(out, evaluation.profile(2));
    out << QStringLiteral("</TR>");
}

} // namespace

QStringList RecordingSheetLines(const ChoiceRecord& record)
{
    QStringList out;
    // The U heading and the DIV are paired by their ids, the DIV's id being the heading's id plus
    // "details", the same pairing the repeated sections use; here the block starts shown.
    out << QStringLiteral("<U id=rogz class=Outline style=\"cursor: hand; \">"
                          "A v&aacute;laszt&aacute;sok r&ouml;gz&iacute;t&eacute;se:</U>")
        << QStringLiteral("<DIV id=rogzdetails style=\"display:\"\";\">")
        << QStringLiteral("<TABLE border=\"1\" cellpadding=\"2\">");
    profileRow(out);
    vectorRow(out);
    factorRow(out);
    markRows(out, record, Sign::Liked);
    separatorRow(out);
    markRows(out, record, Sign::Disliked);
    // The reaction and constellation rows come from the evaluation stored in the record; this
    // function does not evaluate the marks itself.
    evaluationRows(out, record.evaluation());
    out << QStringLiteral("</TABLE>") << QStringLiteral("</DIV>");
    return out;
}

} // namespace vuziri
