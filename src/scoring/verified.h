#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vuziri {

class ReadOnceCache;
class Evaluation;
enum class Sex;

// One entry of "c:\tarkon\vuziri\font_kon.txt" that occurs in the examination.
struct VerifiedEntry {
    QString vectorCaption; // "S", "P", "SCH", "C" (field 2)
    QString constellation; // field 3, e.g. "(+;-)"
    QString text;          // field 4, the link text
    QString page;          // field 5, a page of the literature library
};

// The entries of the verified constellations file that apply to the sex and
// occur in profile I or else profile II, in file order. A missing file throws
// FileError.
[[nodiscard]] QList<VerifiedEntry> VerifiedConstellations(const Evaluation& evaluation, Sex sex,
                                                          const ReadOnceCache& installed);

// The protocol lines of those entries, in the same order.
[[nodiscard]] QStringList VerifiedConstellationLines(const Evaluation& evaluation, Sex sex,
                                                     const ReadOnceCache& installed);

} // namespace vuziri
