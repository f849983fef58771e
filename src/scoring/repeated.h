#pragma once

#include <QList>
#include <QStringList>

namespace vuziri {

class ReadOnceCache;
class Evaluation;

// The two protocol sections of what repeats in both profiles, as HTML lines.
// Interpretation pages are read through installed from LiteraturePagePath()
// and give their tag-free lines; a missing page throws FileError
// "Cannot open file " + that path.
[[nodiscard]] QStringList RepeatedPositions(const Evaluation& evaluation,
                                            const ReadOnceCache& installed);
[[nodiscard]] QStringList RepeatedConstellations(const Evaluation& evaluation,
                                                 const ReadOnceCache& installed);

// One block of the repeated sections: a factor or a vector whose reaction or
// constellation is the same in both profiles.
struct RepeatedEntry {
    QString name;   // "h" or "SCH"
    QString first;  // the reaction or constellation of profile I
    QString second; // ... and of profile II
    QString page;   // the interpretation page: "irodalom\h_p.htm"
};
[[nodiscard]] QList<RepeatedEntry> RepeatedPositionEntries(const Evaluation& evaluation);
[[nodiscard]] QList<RepeatedEntry> RepeatedConstellationEntries(const Evaluation& evaluation);

// The interpretation text of a page of the html folder ("irodalom\h_p.htm"):
// its lines without any tag. A missing page throws FileError
// "Cannot open file " + its path.
[[nodiscard]] QStringList InterpretationLines(const QString& page, const ReadOnceCache& installed);

// The factors (0..7) and vectors (0..3) whose reaction or constellation is
// the same in both profiles, emphasis aside, in their canonical order.
[[nodiscard]] QList<int> RepeatedFactors(const Evaluation& evaluation);
[[nodiscard]] QList<int> RepeatedVectors(const Evaluation& evaluation);

} // namespace vuziri
