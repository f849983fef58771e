#pragma once

#include <functional>

namespace vuziri {

class Prompter;

// The general error handler around every command: runs it, and when it throws
// shows the exception's text in a one-button box and lets the program go on.
// Returns true when the command completed.
bool runGuarded(Prompter& prompter, const std::function<void()>& command);

} // namespace vuziri
