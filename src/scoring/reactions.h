#pragma once

#include <QString>
#include <QtGlobal>

namespace vuziri {

class ChoiceRecord;
class Evaluation;

// The reaction of a factor from its liked and disliked counts: one of "0",
// "+", "+!", "+!!", "-", "-!", "-!!", "+/-", "+/-!".
[[nodiscard]] QString ReactionFromCounts(quint8 plus, quint8 minus);

// The evaluation of the record's four mark tables: the counts, the 16
// reactions, the 8 constellations and the incomplete tables. The codes are
// not read: in picture marking the tables are rebuilt from them first.
[[nodiscard]] Evaluation Evaluate(const ChoiceRecord& record);

// Evaluates the record and hands it the result; windows hear of it once, at
// the end of the caller's Batch when one is open.
void EvaluateRecord(ChoiceRecord& record);

} // namespace vuziri
