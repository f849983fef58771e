/*
 * Handles picture-marking entry for the record's current profile and series. A press on a picture
 * adds its code to the liked slots 1 and 2 or the disliked slots 3 and 4, or removes it from them.
 * It then rebuilds the mark tables inside one Batch, so windows redraw once. Frame colours are
 * read back from the stored codes, and the lamps summarise how many of the four slots each series
 * has filled. NextFreeCellHighlight shows where a factor's next mark would land in the tables of
 * one profile.
 */
#include "choices/marking.h"

#include "choices/choicerecord.h"

namespace vuziri {
namespace {

constexpr std::array<int, 2> likedSlots = {1, 2};
constexpr std::array<int, 2> dislikedSlots = {3, 4};

// When the column is full, the result is a value-initialised GridSelection instead of a cell.
GridSelection selectionOf(std::optional<int> row, int column)
{
    if (!row)
        return {};
    return {GridSelection::Kind::Cell, *row, column};
}

bool holds(const ChoiceRecord& record, const std::array<int, 2>& slotPair, const QString& code)
{
    const int profile = record.currentProfile();
    const int series = record.currentSeries();
    return record.code(profile, series, slotPair[0]) == code ||
           record.code(profile, series, slotPair[1]) == code;
}

// Stores code in the first free slot; false when both are taken.
bool addChoice(ChoiceRecord& record, const std::array<int, 2>& slotPair, const QString& code)
{
    const int profile = record.currentProfile();
    const int series = record.currentSeries();
    for (const int slot : slotPair) {
        if (record.code(profile, series, slot).isEmpty()) {
            record.setCode(profile, series, slot, code);
            return true;
        }
    }
    return false;
}

// Every slot of the pair that holds the code is emptied, so a code stored twice is cleared by one
// press.
void removeChoice(ChoiceRecord& record, const std::array<int, 2>& slotPair, const QString& code)
{
    const int profile = record.currentProfile();
    const int series = record.currentSeries();
    for (const int slot : slotPair) {
        if (record.code(profile, series, slot) == code)
            record.setCode(profile, series, slot, QString());
    }
}

StateColour colourOf(const ChoiceRecord& record, const QString& code)
{
    if (code.isEmpty())
        return StateColour::White;
    // Disliked slots are checked first, so a code found in both pairs shows red.
    if (holds(record, dislikedSlots, code))
        return StateColour::Red;
    return holds(record, likedSlots, code) ? StateColour::Green : StateColour::White;
}

// A press on a white frame. A frame that is white while its picture is
// already chosen is out of date; storing the code a second time would count
// the factor twice in one series, so the press only mends the frame.
PressOutcome addPress(ChoiceRecord& record, const QString& code, Sign sign)
{
    PressOutcome outcome{true, false, StateColour::White};
    const StateColour stored = colourOf(record, code);
    // The stored codes decide the colour, not the frame the caller passed in.
    if (stored != StateColour::White)
        outcome.frame = stored;
    else if (addChoice(record, sign == Sign::Liked ? likedSlots : dislikedSlots, code))
        outcome.frame = sign == Sign::Liked ? StateColour::Green : StateColour::Red;
    else
        outcome.refused = true;
    return outcome;
}

StateColour lampOf(SeriesProgress progress, StateColour previous)
{
    switch (progress) {
    case SeriesProgress::Complete:
        return StateColour::Green;
    case SeriesProgress::Partial:
        // A partly filled series alternates between red and white from one call to the next, so
        // calling this repeatedly makes the lamp blink.
        return previous == StateColour::Red ? StateColour::White : StateColour::Red;
    case SeriesProgress::Empty:
        break;
    }
    return StateColour::White;
}

StateColour profileLampOf(const ChoiceRecord& record, int profile)
{
    // The first series that is not complete decides: with series 1 complete and series 2 empty the
    // lamp is white, even if series 3 is partly filled.
    for (int series = 1; series <= SeriesCount; ++series) {
        switch (ProgressOf(record, profile, series)) {
        case SeriesProgress::Complete:
            continue;
        case SeriesProgress::Partial:
            return StateColour::Red;
        case SeriesProgress::Empty:
            return StateColour::White;
        }
    }
    return StateColour::Green;
}

} // namespace

std::optional<std::array<GridSelection, 4>>
NextFreeCellHighlight(const ChoiceRecord& record, int profile, const QString& factorText)
{
    const auto column = factorIndexOf(factorText);
    if (!column || profile < 1 || profile > ProfileCount)
        return std::nullopt;
    std::array<GridSelection, 4> grids{};
    // The two tables of the other profile stay marked as Removed; only the chosen profile's liked
    // and disliked entries are replaced.
    grids.fill({GridSelection::Kind::Removed, -1, -1});
    for (const Sign sign : {Sign::Liked, Sign::Disliked}) {
        const auto row = NextFreeRow(record.table(profile, sign), sign, *column);
        grids[ChoiceRecord::tableIndex(profile, sign)] = selectionOf(row, *column);
    }
    return grids;
}

std::array<QString, PositionCount> SeriesCodes(int series)
{
    std::array<QString, PositionCount> codes;
    for (int position = 1; position <= PositionCount; ++position)
        codes[position - 1] = PictureCode(series, position);
    return codes;
}

std::array<StateColour, PositionCount>
MarkerColours(const ChoiceRecord& record, const std::array<QString, PositionCount>& codes)
{
    std::array<StateColour, PositionCount> colours{};
    for (int k = 0; k < PositionCount; ++k)
        colours[k] = colourOf(record, codes[k]);
    return colours;
}

std::array<StateColour, PositionCount> MarkerColours(const ChoiceRecord& record)
{
    return MarkerColours(record, SeriesCodes(record.currentSeries()));
}

PressOutcome PressPicture(ChoiceRecord& record, const QString& code, Qt::MouseButton button,
                          StateColour before)
{
    // The code is truncated as setCode truncates it, so comparisons with the stored codes match.
    const QString stored = code.left(CodeCapacity);
    const bool left = button == Qt::LeftButton;
    const bool right = button == Qt::RightButton;
    // An empty code, another mouse button or simplified entry changes nothing and returns the
    // caller's frame unchanged.
    if (stored.isEmpty() || (!left && !right) || record.entryMode() != EntryMode::PictureMarking)
        return {false, false, before};
    const ChoiceRecord::Batch batch(record);
    PressOutcome outcome{false, false, before};
    // The caller's frame colour is trusted here. A left press on a red frame or a right press on a
    // green one falls through, and nothing changes.
    if (before == StateColour::White) {
        outcome = addPress(record, stored, left ? Sign::Liked : Sign::Disliked);
    } else if ((left && before == StateColour::Green) || (right && before == StateColour::Red)) {
        removeChoice(record, left ? likedSlots : dislikedSlots, stored);
        outcome = {true, false, StateColour::White};
    }
    if (outcome.acted)
        RebuildMarkTables(record);
    return outcome;
}

QString PictureHint(StateColour frame)
{
    switch (frame) {
    case StateColour::Red:
        return QStringLiteral("jobb gombbal törli a választást");
    case StateColour::Green:
        return QStringLiteral("bal gombbal törli a választást");
    case StateColour::White:
        break;
    }
    return QStringLiteral("bal=szimpatikus, jobb=antipatikus");
}

SeriesProgress ProgressOf(const ChoiceRecord& record, int profile, int series)
{
    int filled = 0;
    // Only whether a slot is filled counts; the code it holds is not checked against the
    // catalogue.
    for (int slot = 1; slot <= SlotCount; ++slot)
        filled += record.code(profile, series, slot).isEmpty() ? 0 : 1;
    if (filled == 0)
        return SeriesProgress::Empty;
    return filled == SlotCount ? SeriesProgress::Complete : SeriesProgress::Partial;
}

LampState NextLampState(const ChoiceRecord& record, const LampState& previous)
{
    LampState next = previous;
    const int profile = record.currentProfile();
    // The series lamps follow only the current profile, while the profile lamps below are
    // recomputed for both profiles.
    for (int series = 1; series <= SeriesCount; ++series)
        next.series[series - 1] =
            lampOf(ProgressOf(record, profile, series), previous.series[series - 1]);
    for (int lamp = 1; lamp <= ProfileCount; ++lamp)
        next.profile[lamp - 1] = profileLampOf(record, lamp);
    return next;
}

} // namespace vuziri
