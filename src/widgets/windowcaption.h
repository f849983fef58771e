#pragma once

#include <QString>
#include <QWidget>

namespace vuziri {

// Sets a window's caption. Qt shows the application's name in place of an
// empty title; a blank keeps a caption that is meant to be empty blank.
inline void setCaption(QWidget& window, const QString& caption)
{
    window.setWindowTitle(caption.isEmpty() ? QStringLiteral(" ") : caption);
}

} // namespace vuziri
