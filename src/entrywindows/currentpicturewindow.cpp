/*
 * Shows one picture enlarged in a small tool window that cannot be closed by the user: the close
 * request is refused and Escape is swallowed. The picture view sits inside a raised panel, and the
 * window is put back on screen each time it is shown.
 */
#include "entrywindows/currentpicturewindow.h"

#include "widgets/pictureview.h"
#include "widgets/screenplacement.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace vuziri {

CurrentPictureWindow::CurrentPictureWindow(QWidget* owner) : QWidget(owner, Qt::Tool)
{
    // With CustomizeWindowHint only the listed hints apply, so the title bar shows the title and
    // no minimize, maximize or close button.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Az aktuális kép"));
    resize(144, 212);
    m_frame = new QFrame(this);
    m_frame->setFrameShape(QFrame::Panel);
    m_frame->setFrameShadow(QFrame::Raised);
    m_picture = new PictureView(m_frame);
    auto* panelLayout = new QVBoxLayout(m_frame);
    // A 2-pixel margin keeps the panel's raised edge visible around the picture; the outer layout
    // has none, so the panel fills the window.
    panelLayout->setContentsMargins(2, 2, 2, 2);
    panelLayout->addWidget(m_picture);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
}

void CurrentPictureWindow::showPicture(const QString& path)
{
    m_picture->load(path);
}

void CurrentPictureWindow::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open whatever asks it to close.
    event->ignore();
}

void CurrentPictureWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape is kept here instead of going to the base handler, so it is not passed on to any
    // parent.
    if (event->key() == Qt::Key_Escape)
        return;
    QWidget::keyPressEvent(event);
}

void CurrentPictureWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    keepOnScreen(*this);
}

} // namespace vuziri
