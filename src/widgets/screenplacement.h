#pragma once

class QWidget;

namespace vuziri {

// A window restored to a place that no screen shows any more (a monitor
// unplugged since) moves onto the primary screen, so it can be reached.
void keepOnScreen(QWidget& window);

// Moves a window to the centre of the screen it is on (the primary one when
// not yet shown), with its frame when the window manager has drawn one.
void centreOnScreen(QWidget& window);

} // namespace vuziri
