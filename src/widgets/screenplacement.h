#pragma once

class QWidget;

namespace vuziri {

// A window restored to a place that no screen shows any more (a monitor
// unplugged since) moves onto the primary screen, so it can be reached.
void keepOnScreen(QWidget& window);

} // namespace vuziri
