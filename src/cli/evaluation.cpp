/*
 * Builds one file's evaluate output in two shapes from the same loaded examination: a JSON object
 * and the lines of a readable table. Both read one Evaluation for the reactions, plus and minus
 * counts, constellations, incomplete tables, repeated positions and repeated constellations. Both
 * ask VerifiedConstellations for the verified entries through the caller's ReadOnceCache. The
 * private helpers each format one part. The two repeated-name functions are public because the
 * export columns reuse them.
 */
#include "cli/evaluation.h"
#include "scoring/repeated.h"

#include "commands/loadedexamination.h"
#include "examination/fileformat.h"
#include "scoring/verified.h"

#include <QJsonArray>

namespace vuziri::batch {
namespace {

// Keys each of the FactorCount texts by its factor name, so the JSON reads by factor rather than
// by array position.
QJsonObject perFactor(const std::array<QString, FactorCount>& texts)
{
    QJsonObject object;
    for (int f = 0; f < FactorCount; ++f)
        object.insert(factorText(f), texts[f]);
    return object;
}

// Builds one profile as four objects: plus counts, minus counts and reactions keyed by factor
// name, and constellations keyed by vector name. Each count is converted to int so that it becomes
// a JSON number.
QJsonObject profileJson(const ProfileEvaluation& evaluation)
{
    QJsonObject constellations;
    for (int v = 0; v < VectorCount; ++v)
        constellations.insert(vectors()[v].name, evaluation.constellations[v]);
    QJsonObject plus;
    QJsonObject minus;
    for (int f = 0; f < FactorCount; ++f) {
        plus.insert(factorText(f), int(evaluation.plusCount[f]));
        minus.insert(factorText(f), int(evaluation.minusCount[f]));
    }
    return {{QStringLiteral("plus"), plus},
            {QStringLiteral("minus"), minus},
            {QStringLiteral("reactions"), perFactor(evaluation.reactions)},
            {QStringLiteral("constellations"), constellations}};
}

// Keeps every entry in the order given, including repeats. verifiedText in the export, by
// contrast, drops entries whose "caption = constellation" text has already been seen.
QJsonArray verifiedJson(const QList<VerifiedEntry>& entries)
{
    QJsonArray array;
    for (const VerifiedEntry& entry : entries) {
        array.append(QJsonObject{{QStringLiteral("vector"), entry.vectorCaption},
                                 {QStringLiteral("constellation"), entry.constellation},
                                 {QStringLiteral("text"), entry.text},
                                 {QStringLiteral("page"), entry.page}});
    }
    return array;
}

// One entry per table, keyed by tableName and inserted in FileTableOrder. Each entry is the
// profile's incomplete() answer for that table's sign.
QJsonObject incompleteJson(const Evaluation& evaluation)
{
    QJsonObject object;
    for (const TableRef& table : FileTableOrder)
        object.insert(tableName(table), evaluation.profile(table.profile).incomplete(table.sign));
    return object;
}

// leftJustified pads but does not cut. A text longer than the width pushes the rest of the row to
// the right instead of being shortened.
QString cell(const QString& text, int width = 7)
{
    return text.leftJustified(width);
}

// The profile label, then one 7-wide cell per reaction, then one 12-wide cell per constellation.
// trimmed() removes the padding of the last cell.
QString reactionRow(const Evaluation& evaluation, int profile)
{
    QString row = cell(profileText(profile));
    for (const QString& reaction : evaluation.profile(profile).reactions)
        row += cell(reaction);
    for (const QString& constellation : evaluation.profile(profile).constellations)
        row += cell(constellation, 12);
    return row.trimmed();
}

// Uses the same widths as reactionRow, so the labels sit over the values as long as reactions
// follow factor order and constellations follow vector order.
QString headerRow()
{
    QString row = cell(QStringLiteral("profil"));
    for (int f = 0; f < FactorCount; ++f)
        row += cell(factorText(f));
    for (int v = 0; v < VectorCount; ++v)
        row += cell(vectors()[v].caption, 12);
    return row.trimmed();
}

QString listOrNone(const QStringList& items)
{
    // Prints the Hungarian word for "none" instead of an empty list, so the line never ends in a
    // bare colon.
    return items.isEmpty() ? QStringLiteral("nincs") : items.join(QStringLiteral(", "));
}

// In the order I+, I-, II+, II-.
QStringList incompleteTables(const Evaluation& evaluation)
{
    QStringList names;
    // The profile loop is outside and Liked comes before Disliked, which gives the order stated
    // above.
    for (int profile = 1; profile <= ProfileCount; ++profile) {
        for (const Sign sign : {Sign::Liked, Sign::Disliked}) {
            if (evaluation.profile(profile).incomplete(sign))
                names << tableName({profile, sign});
        }
    }
    return names;
}

} // namespace

QStringList repeatedPositionNames(const Evaluation& evaluation)
{
    QStringList names;
    // Keeps the order in which RepeatedFactors yields the factors.
    for (const int factor : RepeatedFactors(evaluation))
        names << factorText(factor);
    return names;
}

QStringList repeatedConstellationNames(const Evaluation& evaluation)
{
    QStringList names;
    for (const int v : RepeatedVectors(evaluation))
        names << vectors()[v].caption;
    return names;
}

QJsonObject evaluationJson(const QString& file, const LoadedExamination& loaded,
                           const ReadOnceCache& installed)
{
    const Evaluation& evaluation = loaded.record.evaluation();
    const Sex sex = loaded.subject.data().sex;
    return {{QStringLiteral("file"), file},
            {QStringLiteral("code"), loaded.subject.code()},
            {QStringLiteral("entryMode"), entryModeMarker(loaded.record.entryMode())},
            {QStringLiteral("sex"), sexWord(sex)},
            {QStringLiteral("profiles"),
             QJsonArray{profileJson(evaluation.profile(1)), profileJson(evaluation.profile(2))}},
            {QStringLiteral("incomplete"), incompleteJson(evaluation)},
            {QStringLiteral("repeatedPositions"),
             QJsonArray::fromStringList(repeatedPositionNames(evaluation))},
            {QStringLiteral("repeatedConstellations"),
             QJsonArray::fromStringList(repeatedConstellationNames(evaluation))},
            {QStringLiteral("verified"),
             verifiedJson(VerifiedConstellations(evaluation, sex, installed))}};
}

// The lines are: the file name, a line with code, entry mode and sex, the header row, the two
// profile rows, three summary lines, and the verified heading. The caller joins the lines with
// newlines.
QStringList evaluationTable(const QString& file, const LoadedExamination& loaded,
                            const ReadOnceCache& installed)
{
    const Evaluation& evaluation = loaded.record.evaluation();
    const Sex sex = loaded.subject.data().sex;
    QStringList lines{
        file,
        QStringLiteral("  kód: %1   bevitel: %2   nem: %3")
            .arg(loaded.subject.code(), entryModeMarker(loaded.record.entryMode()), sexWord(sex)),
        QStringLiteral("  ") + headerRow(),
        QStringLiteral("  ") + reactionRow(evaluation, 1),
        QStringLiteral("  ") + reactionRow(evaluation, 2),
        QStringLiteral("  hiányos táblák: ") + listOrNone(incompleteTables(evaluation)),
        QStringLiteral("  ismétlődő pozíciók: ") + listOrNone(repeatedPositionNames(evaluation)),
        QStringLiteral("  ismétlődő konstellációk: ") +
            listOrNone(repeatedConstellationNames(evaluation))};
    const QList<VerifiedEntry> verified = VerifiedConstellations(evaluation, sex, installed);
    // With no entries the heading ends in " nincs" and nothing follows it. Otherwise the heading
    // ends with the colon and each entry comes on its own line as caption, constellation, text and
    // page in parentheses.
    lines << QStringLiteral("  klinikailag igazolt konstellációk:") +
                 (verified.isEmpty() ? QStringLiteral(" nincs") : QString());
    for (const VerifiedEntry& entry : verified)
        lines << QStringLiteral("    %1 = %2  %3 (%4)")
                     .arg(entry.vectorCaption, entry.constellation, entry.text, entry.page);
    return lines;
}

} // namespace vuziri::batch
