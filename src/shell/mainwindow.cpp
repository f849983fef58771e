#include "mainwindow.h"

#include <QLabel>
#include <QPixmap>

namespace vuziri {

TSDIAppForm::TSDIAppForm(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Zivevuveziz Aravur"));
    auto* background = new QLabel(this);
    background->setPixmap(QPixmap(QStringLiteral(":/ui/background.png")));
    background->setScaledContents(true);
    setCentralWidget(background);
}

} // namespace vuziri
