#pragma once

#include "commands/save.h"

#include <functional>

namespace vuziri {

class Prompter;

// The questions asked before the program ends; true when the main window may close. Only
// a completed save or No to saving lets it close: a cancelled dialog, a
// refused name or a failed write keeps the program and the examination.
// While the gate is locked nothing can have been entered, so saving is not
// offered.
[[nodiscard]] bool confirmExit(Prompter& prompter, bool locked,
                               const std::function<SaveOutcome()>& save);

} // namespace vuziri
