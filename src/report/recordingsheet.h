#pragma once

#include <QStringList>

namespace vuziri {

class ChoiceRecord;

// The recording sheet of the protocol: the four mark tables side by side with
// the factor reactions and the vector constellations under them, as an open
// outline block.
[[nodiscard]] QStringList RecordingSheetLines(const ChoiceRecord& record);

} // namespace vuziri
