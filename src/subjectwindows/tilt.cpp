/*
 * Builds a fixed-size, yellow, modal box with three centred lines saying the file name cannot be
 * used and a default OK button that accepts the dialog.
 */
#include "subjectwindows/tilt.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vuziri {

TTiltott::TTiltott(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Tiltott fájlnév!"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    // Auto-fill is needed as well, or the yellow window colour would not be painted behind the
    // labels.
    QPalette yellow = palette();
    yellow.setColor(QPalette::Window, Qt::yellow);
    setPalette(yellow);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    for (const QString& text :
         {QStringLiteral("Ezt e fájlnevet nem"), QStringLiteral("használhatja!!!"),
          QStringLiteral("Kérem válasszon másikat!")}) {
        auto* label = new QLabel(text, this);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setDefault(true);
    layout->addWidget(OKButton, 0, Qt::AlignCenter);
    connect(OKButton, &QPushButton::clicked, this, &TTiltott::OKButtonClick);
    // The dialog takes the layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    OKButton->setFocus();
}

void TTiltott::OKButtonClick()
{
    accept();
}

} // namespace vuziri
