#pragma once

#include <QString>
#include <QtGlobal>

namespace vuziri {

class ChoiceRecord;

// The reaction of a factor from its liked and disliked counts: one of "0",
// "+", "+!", "+!!", "-", "-!", "-!!", "+/-", "+/-!".
[[nodiscard]] QString ReactionFromCounts(quint8 plus, quint8 minus);

// Fills plusCount and minusCount of both profiles from the mark tables.
void CountMarks(ChoiceRecord& record);
// Writes the 16 reactions into the reaction rows, then builds the 8
// constellations and the kept reactions from those rows.
void EvaluateReactions(ChoiceRecord& record);
// Sets the four tableIncomplete flags: a table is incomplete when its number
// of marks is neither 0 nor 12.
void CheckTableCompleteness(ChoiceRecord& record);

// CountMarks, EvaluateReactions, CheckTableCompleteness.
void EvaluateAll(ChoiceRecord& record);

} // namespace vuziri
