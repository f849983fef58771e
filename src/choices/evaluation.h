#pragma once

#include "choices/catalogue.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <stdexcept>

namespace vuziri {

// What the scoring derives from one profile's two mark tables.
struct ProfileEvaluation {
    // Marks per factor column of the liked ("+") and disliked ("-") table.
    std::array<quint8, FactorCount> plusCount{};
    std::array<quint8, FactorCount> minusCount{};
    // One reaction per factor: shown under the tables and used by every
    // report, so what the examiner saw is what is reported.
    std::array<QString, FactorCount> reactions;
    // One constellation per vector: "(+;0)".
    std::array<QString, VectorCount> constellations;
    // A table is incomplete when its number of marks is neither 0 nor 12.
    bool likedIncomplete = false;
    bool dislikedIncomplete = false;

    [[nodiscard]] bool incomplete(Sign sign) const
    {
        return sign == Sign::Liked ? likedIncomplete : dislikedIncomplete;
    }
    bool operator==(const ProfileEvaluation&) const = default;
};

// The evaluation of both profiles. It is made whole by the scoring
// (scoring/reactions.h) from the mark tables and never edited in place; the
// choice record carries the latest one beside the file's data. An empty
// evaluation (all counts 0, every text empty) is what a cleared record has.
class Evaluation {
public:
    // profile 1..2, as everywhere in the choice record.
    [[nodiscard]] const ProfileEvaluation& profile(int profile) const
    {
        return m_profiles[index(profile)];
    }
    [[nodiscard]] ProfileEvaluation& profile(int profile) { return m_profiles[index(profile)]; }
    bool operator==(const Evaluation&) const = default;

private:
    static int index(int profile)
    {
        if (profile < 1 || profile > ProfileCount)
            throw std::out_of_range("profile out of range");
        return profile - 1;
    }
    std::array<ProfileEvaluation, ProfileCount> m_profiles;
};

} // namespace vuziri
