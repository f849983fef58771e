#pragma once

#include <QString>

namespace vuziri {

// Lays the default installation out on first run. Returns empty when the
// installation is there, else a Hungarian message naming the folder and the
// reason: the program must not open its windows over no installation.
[[nodiscard]] QString layOutDrive();

} // namespace vuziri
