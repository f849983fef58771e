/*
 * Builds a fixed-size modal message box with a yellow background, three centred lines of text and
 * an OK button. OK accepts the dialog; the close box rejects it.
 */
#include "subjectwindows/forbiddenfilenamebox.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vuziri {

ForbiddenFileNameBox::ForbiddenFileNameBox(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Tiltott fájlnév!"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    QPalette yellow = palette();
    yellow.setColor(QPalette::Window, Qt::yellow);
    setPalette(yellow);
    // Without auto-fill, the yellow Window colour of the palette would not be painted behind the
    // labels.
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    for (const QString& text :
         {QStringLiteral("Ezt e fájlnevet nem"), QStringLiteral("használhatja!!!"),
          QStringLiteral("Kérem válasszon másikat!")}) {
        auto* label = new QLabel(text, this);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setDefault(true);
    layout->addWidget(m_okButton, 0, Qt::AlignCenter);
    connect(m_okButton, &QPushButton::clicked, this, &ForbiddenFileNameBox::acknowledge);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // OK takes the focus and is the default, so Enter or Space closes the box at once.
    m_okButton->setFocus();
}

void ForbiddenFileNameBox::acknowledge()
{
    accept();
}

} // namespace vuziri
