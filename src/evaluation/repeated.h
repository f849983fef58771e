#pragma once

#include <QStringList>

namespace vuziri {

struct Evaluation;

// The two protocol sections of what repeats in both profiles, as HTML lines.
// Interpretation pages are read from "c:\tarkon\vuziri\HTML\" + the page path
// and give their tag-free lines; a missing page throws FileError
// "Cannot open file " + that path.
[[nodiscard]] QStringList RepeatedPositions(const Evaluation& evaluation);
[[nodiscard]] QStringList RepeatedConstellations(const Evaluation& evaluation);

} // namespace vuziri
