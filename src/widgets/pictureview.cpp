/*
 * Loads a picture through its host path and paints it stretched over the widget; while the pixmap
 * is null it paints a grey box with dark red text naming the missing file. A dotted frame marks
 * the keyboard's picture over either. Presses and moves are only passed on as signals.
 */
#include "widgets/pictureview.h"

#include "platform/logicalpath.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

namespace vuziri {

QString missingPictureText(const QString& path)
{
    return fileNamePart(path) + QStringLiteral(" hiányzik");
}

PictureView::PictureView(QWidget* parent) : QWidget(parent)
{
    // Moves are reported even with no button held, so hovered fires.
    setMouseTracking(true);
    // Both paint paths cover the whole rectangle, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool PictureView::load(const QString& path)
{
    // Counted before the read, so failed reads count too.
    ++m_loads;
    // Kept even when the read fails, so the placeholder can name the file.
    m_path = path;
    QImageReader reader(hostPath(path));
    // A failed read gives a null pixmap, which is what isPlaceholder tests.
    m_pixmap = QPixmap::fromImageReader(&reader);
    update();
    return !m_pixmap.isNull();
}

QString PictureView::placeholderText() const
{
    // Before any load the path is empty and so is the text.
    return isPlaceholder() && !m_path.isEmpty() ? missingPictureText(m_path) : QString();
}

void PictureView::setFocusMarked(bool marked)
{
    if (m_focusMarked == marked)
        return;
    m_focusMarked = marked;
    update();
}

void PictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (isPlaceholder()) {
        paintPlaceholder(painter);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), m_pixmap);
    }
    if (m_focusMarked) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void PictureView::paintPlaceholder(QPainter& painter)
{
    painter.fillRect(rect(), QColor(220, 220, 220));
    painter.setPen(QColor(160, 0, 0));
    QFont small = font();
    // Width / 5, clamped to 8–14 pixels: 50 px wide gives 10, 30 gives 8, 100 gives 14.
    small.setPixelSize(qBound(8, width() / 5, 14));
    painter.setFont(small);
    painter.drawText(rect().adjusted(1, 1, -1, -1), Qt::AlignCenter | Qt::TextWordWrap,
                     placeholderText());
}

void PictureView::mousePressEvent(QMouseEvent* event)
{
    Q_EMIT pressed(event->button());
}

void PictureView::mouseMoveEvent(QMouseEvent*)
{
    Q_EMIT hovered();
}

} // namespace vuziri
