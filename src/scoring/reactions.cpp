#include "scoring/reactions.h"

#include "choices/choicerecord.h"

namespace vuziri {
namespace {

// The rules hold in this order, a later one overriding an earlier: single
// choices are ignored, 4 gives one "!", 5 or more two on a one-sided
// reaction, and a two-sided reaction carries at most one "!".
const char* reactionText(quint8 plus, quint8 minus)
{
    if (plus >= 2 && minus >= 2)
        return (plus >= 4 || minus >= 4) ? "+/-!" : "+/-";
    if (plus >= 5)
        return "+!!";
    if (plus >= 4)
        return "+!";
    if (plus >= 2)
        return "+";
    if (minus >= 5)
        return "-!!";
    if (minus >= 4)
        return "-!";
    if (minus >= 2)
        return "-";
    return "0";
}

QString constellation(const std::array<QString, FactorCount>& row, const Vector& vector)
{
    return QLatin1Char('(') + row[vector.firstFactor] + QLatin1Char(';') +
           row[vector.secondFactor] + QLatin1Char(')');
}

} // namespace

QString ReactionFromCounts(quint8 plus, quint8 minus)
{
    // Computed once per pair: every press re-evaluates sixteen reactions, and
    // shared copies cost no allocation.
    static const auto table = [] {
        std::array<std::array<QString, 7>, 7> texts;
        for (int p = 0; p < 7; ++p) {
            for (int m = 0; m < 7; ++m)
                texts[p][m] = QString::fromLatin1(reactionText(quint8(p), quint8(m)));
        }
        return texts;
    }();
    if (plus < 7 && minus < 7)
        return table[plus][minus];
    return QString::fromLatin1(reactionText(plus, minus));
}

Evaluation Evaluate(const ChoiceRecord& record)
{
    constexpr int fullTable = SeriesCount * 2;
    Evaluation evaluation;
    for (int profile = 1; profile <= ProfileCount; ++profile) {
        const MarkTable& liked = record.table(profile, Sign::Liked);
        const MarkTable& disliked = record.table(profile, Sign::Disliked);
        ProfileEvaluation& result = evaluation.profile(profile);
        for (int factor = 0; factor < FactorCount; ++factor) {
            result.plusCount[factor] = static_cast<quint8>(liked.columnCount(factor));
            result.minusCount[factor] = static_cast<quint8>(disliked.columnCount(factor));
            result.reactions[factor] =
                ReactionFromCounts(result.plusCount[factor], result.minusCount[factor]);
        }
        for (int v = 0; v < VectorCount; ++v)
            result.constellations[v] = constellation(result.reactions, vectors()[v]);
        result.likedIncomplete = liked.markCount() != 0 && liked.markCount() != fullTable;
        result.dislikedIncomplete = disliked.markCount() != 0 && disliked.markCount() != fullTable;
    }
    return evaluation;
}

void EvaluateRecord(ChoiceRecord& record)
{
    record.setEvaluation(Evaluate(record));
}

} // namespace vuziri
