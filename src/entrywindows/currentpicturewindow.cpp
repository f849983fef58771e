#include "entrywindows/currentpicturewindow.h"

#include "widgets/pictureview.h"
#include "widgets/screenplacement.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace vuziri {

TKepForm::TKepForm(QWidget* owner) : QWidget(owner, Qt::Tool)
{
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Az aktuális kép"));
    resize(144, 212);
    Panel1 = new QFrame(this);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    Image1 = new PictureView(Panel1);
    auto* panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(2, 2, 2, 2);
    panelLayout->addWidget(Image1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Panel1);
}

void TKepForm::showPicture(const QString& path)
{
    Image1->load(path);
}

void TKepForm::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

void TKepForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        return;
    QWidget::keyPressEvent(event);
}

void TKepForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    keepOnScreen(*this);
}

} // namespace vuziri
