#pragma once

#include <QMainWindow>

namespace vuziri {

// The main window: until the menus of the shell exist, a plain window with the
// program's caption.
class TSDIAppForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TSDIAppForm(QWidget* parent = nullptr);
};

} // namespace vuziri
