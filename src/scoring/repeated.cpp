/*
 * Builds the two protocol sections for what repeats across both profiles. RepeatedFactors and
 * RepeatedVectors pick the factors and vectors whose texts match once "!" is removed; the entry
 * functions turn them, in that order, into a name, both texts and an interpretation page.
 * RepeatedPositions and RepeatedConstellations then emit, for each entry, a clickable heading over
 * a hidden block holding that page's tag-free lines, read through the ReadOnceCache.
 * RepeatedConstellations relies on its entries and its vector list coming out of RepeatedVectors
 * in the same order.
 */
#include "scoring/repeated.h"

#include "choices/catalogue.h"
#include "choices/evaluation.h"
#include "platform/installation.h"
#include "platform/readoncecache.h"
#include "scoring/keys.h"

namespace vuziri {
namespace {

const QString blockStart = QStringLiteral(R"(<FONT COLOR="#0000a0"><B>)");
const QString blockEnd = QStringLiteral("</DIV>");

// A heading that opens a hidden block with the page's text when clicked.
void appendBlock(QStringList& lines, const QString& id, const QString& heading, const QString& page,
                 const ReadOnceCache& installed)
{
    lines.append(blockStart);
    // The DIV's id is the heading's id followed by "details", the pairing that ties a heading to
    // its block; "display:None" keeps the block hidden at first.
    lines.append(QStringLiteral("<U id=") + id +
                 QStringLiteral(R"( class=Outline style="cursor: hand; ">)") + heading +
                 QStringLiteral("</U><BR></FONT></B>"));
    lines.append(QStringLiteral("<DIV id=") + id +
                 QStringLiteral(R"(details style="display:None;">)"));
    lines.append(InterpretationLines(page, installed));
    lines.append(blockEnd);
}

} // namespace

QStringList InterpretationLines(const QString& page, const ReadOnceCache& installed)
{
    QStringList kept;
    const QStringList lines =
        installed.readLines(LiteraturePagePath(page), ReadFailure::CannotOpen);
    // A line that holds any "<" is dropped whole, text included, so a line such as "text <B>x</B>"
    // leaves nothing.
    for (const QString& line : lines) {
        if (!line.contains(QLatin1Char('<')))
            kept.append(line);
    }
    return kept;
}

QList<int> RepeatedFactors(const Evaluation& evaluation)
{
    QList<int> factors;
    for (int factor = 0; factor < FactorCount; ++factor) {
        if (PlainSign(evaluation.profile(1).reactions[factor]) ==
            PlainSign(evaluation.profile(2).reactions[factor]))
            factors.append(factor);
    }
    return factors;
}

QList<int> RepeatedVectors(const Evaluation& evaluation)
{
    QList<int> repeated;
    for (int v = 0; v < VectorCount; ++v) {
        // Likewise "(+!;-)" and "(+;-!!)" both compare as "(+;-)".
        if (PlainSign(evaluation.profile(1).constellations[v]) ==
            PlainSign(evaluation.profile(2).constellations[v]))
            repeated.append(v);
    }
    return repeated;
}

QList<RepeatedEntry> RepeatedPositionEntries(const Evaluation& evaluation)
{
    QList<RepeatedEntry> entries;
    for (const int factor : RepeatedFactors(evaluation)) {
        const QString& first = evaluation.profile(1).reactions[factor];
        const QString key = factorText(factor);
        // The page comes from profile I's reaction; as ReactionCode gives one code to every
        // emphasis level of a sign, profile II's reaction would name the same page.
        entries.append(
            {key, first, evaluation.profile(2).reactions[factor], FactorPage(key, first)});
    }
    return entries;
}

QList<RepeatedEntry> RepeatedConstellationEntries(const Evaluation& evaluation)
{
    QList<RepeatedEntry> entries;
    for (const int v : RepeatedVectors(evaluation)) {
        const QString& first = evaluation.profile(1).constellations[v];
        const Vector& vector = vectors()[v];
        // The name is the vector's caption, while RepeatedConstellations takes the block id from
        // its identifier.
        entries.append({vector.caption, first, evaluation.profile(2).constellations[v],
                        ConstellationPage(vector.pageKey, first)});
    }
    return entries;
}

QStringList RepeatedPositions(const Evaluation& evaluation, const ReadOnceCache& installed)
{
    QStringList lines{QStringLiteral("<B>ismétlődő pozíciók:</B><P>")};
    for (const RepeatedEntry& entry : RepeatedPositionEntries(evaluation)) {
        appendBlock(lines, entry.name,
                    entry.name + QStringLiteral(" = ") + SignImage(PlainSign(entry.first)) +
                        QLatin1Char('(') + entry.first + QLatin1Char(',') + entry.second +
                        QLatin1Char(')'),
                    entry.page, installed);
    }
    return lines;
}

QStringList RepeatedConstellations(const Evaluation& evaluation, const ReadOnceCache& installed)
{
    QStringList lines{QStringLiteral("<B><P>ismétlődő konstellációk:</B><P>")};
    const QList<int> repeated = RepeatedVectors(evaluation);
    const QList<RepeatedEntry> entries = RepeatedConstellationEntries(evaluation);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const RepeatedEntry& entry = entries.at(i);
        // The entries were built from RepeatedVectors in the same order, so entry i belongs to the
        // vector repeated.at(i).
        appendBlock(lines, vectors()[repeated.at(i)].identifier,
                    entry.name + QStringLiteral(" = ") + SignImage(entry.first), entry.page,
                    installed);
    }
    return lines;
}

} // namespace vuziri
