/*
 * Builds a modal information box with four lines. It also turns menu-style captions with "&"
 * access letters into rich text for those lines. The constructor makes four rich-text labels that
 * show "---" until setLines replaces all four through accessLetterHtml. Its default button calls
 * closeBox, which accepts the dialog, so exec returns when it is pressed.
 */
#include "shell/infobox.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace vuziri {

// Reads the caption one character at a time and escapes each character separately: "a &Vuziri"
// becomes "a <u>V</u>uziri", and "A&&B" becomes "A&amp;B".
QString accessLetterHtml(const QString& caption)
{
    QString html;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // An "&" as the last character has no letter to mark, so it falls through to the plain
        // branch and is escaped to "&amp;".
        const bool accessLetter = caption.at(i) == QLatin1Char('&') && i + 1 < caption.size();
        if (accessLetter && caption.at(i + 1) == QLatin1Char('&')) {
            html += QStringLiteral("&amp;");
            ++i;
        } else if (accessLetter) {
            // The index moves past the "&" to the marked letter. That letter is escaped too, so
            // "&<" gives "<u>&lt;</u>".
            html += QStringLiteral("<u>") + QString(caption.at(++i)).toHtmlEscaped() +
                    QStringLiteral("</u>");
        } else {
            html += QString(caption.at(i)).toHtmlEscaped();
        }
    }
    return html;
}

InfoBox::InfoBox(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Aktuális információ"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Modal, so exec blocks the rest of the program until "Rendben" or the close box.
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    iconFrame = new QFrame(this);
    iconFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* bevelLayout = new QVBoxLayout(iconFrame);
    icon = new QLabel(iconFrame);
    icon->setPixmap(QPixmap(QStringLiteral(":/ui/info.png")));
    bevelLayout->addWidget(icon);
    top->addWidget(iconFrame, 0, Qt::AlignTop);
    auto* lines = new QVBoxLayout;
    for (QLabel** label : {&firstLine, &secondLine, &thirdLine, &fourthLine}) {
        *label = new QLabel(QStringLiteral("---"), this);
        (*label)->setTextFormat(Qt::RichText);
        lines->addWidget(*label);
    }
    top->addLayout(lines);
    layout->addLayout(top);
    buttonPanel = new QWidget(this);
    auto* bottom = new QHBoxLayout(buttonPanel);
    okButton = new QPushButton(QStringLiteral("Rendben"), buttonPanel);
    okButton->setDefault(true);
    bottom->addWidget(okButton, 0, Qt::AlignCenter);
    layout->addWidget(buttonPanel);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(okButton, &QPushButton::clicked, this, &InfoBox::closeBox);
}

// All four lines are replaced on every call; pass an empty string to blank a line.
void InfoBox::setLines(const QString& first, const QString& second, const QString& third,
                       const QString& fourth)
{
    firstLine->setText(accessLetterHtml(first));
    secondLine->setText(accessLetterHtml(second));
    thirdLine->setText(accessLetterHtml(third));
    fourthLine->setText(accessLetterHtml(fourth));
}

void InfoBox::closeBox()
{
    accept();
}

} // namespace vuziri
