/*
 * Shows one picture in a tool window that is sized to that picture. Construction and each new
 * image both call fitToPicture. It takes the picture's own size, or a fixed 240 by 120 while the
 * view holds a placeholder, shrinks that size to the screen's free area and fixes the window to
 * it. Showing the window fits it again and keeps it on screen.
 */
#include "entrywindows/serieswindow.h"

#include "widgets/pictureview.h"
#include "widgets/screenplacement.h"
#include "widgets/windowcaption.h"

#include <QGuiApplication>
#include <QScreen>

namespace vuziri {
namespace {

const QSize placeholderSize(240, 120);

} // namespace

SeriesWindow::SeriesWindow(QWidget* owner) : QWidget(owner, Qt::Tool)
{
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setCaption(*this, QString());
    m_picture = new PictureView(this);
    fitToPicture();
}

void SeriesWindow::showSeriesImage(const QString& path)
{
    m_picture->load(path);
    fitToPicture();
}

// The window takes the picture's size, scaled down (keeping its shape) when
// the screen is smaller than the picture.
void SeriesWindow::fitToPicture()
{
    QSize size = m_picture->isPlaceholder() ? placeholderSize : m_picture->pictureSize();
    // Falls back to the primary screen when the widget reports none; with no screen at all, the
    // size stays unscaled.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        // Keeps a 16 by 40 margin inside the free area. For example, a 1200x900 picture on a
        // 1024x728 area gets room 1008x688 and is scaled to 917x688.
        const QSize room = screen->availableGeometry().size() - QSize(16, 40);
        if (size.width() > room.width() || size.height() > room.height())
            size = size.scaled(room, Qt::KeepAspectRatio);
    }
    m_picture->setGeometry(QRect(QPoint(0, 0), size));
    setFixedSize(size);
}

void SeriesWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    fitToPicture();
    keepOnScreen(*this);
}

} // namespace vuziri
