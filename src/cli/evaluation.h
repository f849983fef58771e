#pragma once

#include <QJsonObject>
#include <QStringList>

namespace vuziri {
class Evaluation;
class LoadedExamination;
class ReadOnceCache;
} // namespace vuziri

namespace vuziri::batch {

// The factors whose reactions are the same in both profiles, emphasis aside.
[[nodiscard]] QStringList repeatedPositionNames(const Evaluation& evaluation);
// The captions ("S", "P", "SCH", "C") of the repeated constellations.
[[nodiscard]] QStringList repeatedConstellationNames(const Evaluation& evaluation);

// The object of one file for "evaluate --json".
[[nodiscard]] QJsonObject evaluationJson(const QString& file, const LoadedExamination& loaded,
                                         const ReadOnceCache& installed);
// The readable table of one file for "evaluate".
[[nodiscard]] QStringList evaluationTable(const QString& file, const LoadedExamination& loaded,
                                          const ReadOnceCache& installed);

} // namespace vuziri::batch
