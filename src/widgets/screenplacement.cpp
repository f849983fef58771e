/*
 * Places top-level windows: one helper moves a window to the centre of the primary screen only
 * when its frame overlaps no screen's available area; the other fits the window to its content and
 * centres it on its own screen.
 */
#include "widgets/screenplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vuziri {

void keepOnScreen(QWidget& window)
{
    const QRect frame = window.frameGeometry();
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().intersects(frame))
            return;
    }
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr)
        return;
    const QRect available = primary->availableGeometry();
    // A 1920×1040 available area at (0,0) and an 800×600 frame give (560,220).
    window.move(available.topLeft() +
                QPoint(available.width() - frame.width(), available.height() - frame.height()) / 2);
}

void centreOnScreen(QWidget& window)
{
    const QScreen* screen = window.isVisible() ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    // Sized first so the centring uses the size it will be shown at.
    window.adjustSize();
    // Before the first showing the frame is not known: the window's own size.
    const QSize size = window.frameGeometry().size();
    const QRect available = screen->availableGeometry();
    window.move(available.topLeft() +
                QPoint(available.width() - size.width(), available.height() - size.height()) / 2);
}

} // namespace vuziri
