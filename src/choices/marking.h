#pragma once

#include "choices/catalogue.h"

#include <QString>
#include <Qt>

#include <array>
#include <optional>

// What the marking window and the choice tables window show, computed from
// the choice record; the windows only draw it.
namespace vuziri {

class ChoiceRecord;

// Picture frames: free, liked, disliked. Lamps: nothing, partly done (red,
// blinking or steady), done.
enum class StateColour { White, Green, Red };

// The selection a choice table grid should show.
struct GridSelection {
    enum class Kind {
        Cell,      // select row, column
        Unchanged, // the column is full: leave the grid's selection as it is
        Removed,   // show no selection (the grid's cell 20, 20)
    };
    Kind kind = Kind::Unchanged;
    int row = -1;
    int column = -1;
    bool operator==(const GridSelection&) const = default;
};

// Where the next liked and disliked mark of a factor would go in profile
// 1..2, for the grids I+, I-, II+, II- (ChoiceRecord::tableIndex order); the
// other profile's grids lose their selection. None for a text that is no
// factor: the grids stay as they are.
[[nodiscard]] std::optional<std::array<GridSelection, 4>>
NextFreeCellHighlight(const ChoiceRecord& record, int profile, const QString& factorText);

// The codes under the eight pictures of a series 1..6.
[[nodiscard]] std::array<QString, PositionCount> SeriesCodes(int series);

// The frame colours of the pictures whose codes are given, from the codes of
// the current profile and series: green when liked, red when disliked
// (disliked wins), else white. An empty code is no picture and stays white.
[[nodiscard]] std::array<StateColour, PositionCount>
MarkerColours(const ChoiceRecord& record, const std::array<QString, PositionCount>& codes);
// The same for the pictures of the current series.
[[nodiscard]] std::array<StateColour, PositionCount> MarkerColours(const ChoiceRecord& record);

struct PressOutcome {
    bool acted = false;   // the press changed or tried to change a choice
    bool refused = false; // a third liked or disliked choice: play the warning sound
    StateColour frame = StateColour::White; // the frame's colour after the press
    bool operator==(const PressOutcome&) const = default;
};

// A press with button on the picture showing code, whose frame has the colour
// before. Only in picture marking: in simplified entry the rebuild would wipe
// the marks entered by hand, so a press does nothing. It fills or empties a
// slot of the current profile and series and rebuilds the mark tables after
// every acting press, a refused one included.
// A left press on green or a right press on red removes the choice; a left or
// right press on white adds one; anything else does nothing.
PressOutcome PressPicture(ChoiceRecord& record, const QString& code, Qt::MouseButton button,
                          StateColour before);

// The hint of a picture by the colour of its frame.
[[nodiscard]] QString PictureHint(StateColour frame);

enum class SeriesProgress { Empty, Partial, Complete };

// The number of filled slots of a series of a profile: none, some or all four.
[[nodiscard]] SeriesProgress ProgressOf(const ChoiceRecord& record, int profile, int series);

// The lamps of the marking window as the window keeps them between ticks.
struct LampState {
    std::array<StateColour, SeriesCount> series{};   // series 1..6 of the current profile
    std::array<StateColour, ProfileCount> profile{}; // profile I and II
    bool operator==(const LampState&) const = default;
};

// One tick of the lamp timer for the current profile: a partial series
// changes between red and white on every tick; the first series that is not
// complete sets the profile lamp (partial: steady red, empty: white), green
// when all six are complete. Both profile lamps follow the record, so an
// empty profile never keeps a lamp of an earlier examination.
[[nodiscard]] LampState NextLampState(const ChoiceRecord& record, const LampState& previous);

} // namespace vuziri
