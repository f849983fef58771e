/*
 * Builds the program-information dialog: a scaled picture on the left, and on the right a column
 * with two enlarged title lines, two captioned credit boxes and a default "rendben" button. The
 * constructor leaves label creation to titleLine and creditGroup. These parent each widget to the
 * dialog or its group box, so Qt deletes them with it, and they store the pointers in the public
 * label fields. The fixed-size constraint keeps the dialog at the size of its contents. closeBox,
 * wired to the button, only closes it.
 */
#include "shell/aboutbox.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace vuziri {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Programinfó"));
    // Only a title and a close box, with no minimize or maximize buttons; the fixed-size hint
    // stops resizing on Windows.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* layout = new QHBoxLayout(this);
    programIcon = new QLabel(this);
    programIcon->setPixmap(QPixmap(QStringLiteral(":/ui/about.png")));
    programIcon->setScaledContents(true);
    // The fixed width together with setScaledContents stretches the picture to 120 pixels wide,
    // whatever its own size.
    programIcon->setFixedWidth(120);
    layout->addWidget(programIcon);
    auto* column = new QVBoxLayout;
    titleLabel = titleLine(QStringLiteral("Két-profilos"));
    versionLabel = titleLine(QStringLiteral("VUZIRI teszt"));
    column->addWidget(titleLabel);
    column->addWidget(versionLabel);
    instructionGroup = creditGroup(QStringLiteral("instrukció és értékelés"), {&instructionLabel},
                                   {QStringLiteral("a Vuziri értelmezési gyűjtemény")});
    // Labels and texts pair up by position: programmersLabel gets the "program:" line and
    // productLabel gets the product name.
    makerGroup = creditGroup(QStringLiteral("Tarkon"), {&programmersLabel, &productLabel},
                             {QStringLiteral("program: a Vuziri fejlesztőcsapata"),
                              QStringLiteral("Két-profilos VUZIRI teszt")});
    column->addWidget(instructionGroup);
    column->addWidget(makerGroup);
    okButton = new QPushButton(QStringLiteral("rendben"), this);
    okButton->setDefault(true);
    column->addWidget(okButton, 0, Qt::AlignCenter);
    layout->addLayout(column);
    // SetFixedSize fixes the dialog at its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(okButton, &QPushButton::clicked, this, &AboutBox::closeBox);
}

QLabel* AboutBox::titleLine(const QString& text)
{
    auto* label = new QLabel(text, this);
    QFont large = label->font();
    // The font is doubled from the label's default, for example 9 pt to 18 pt, then made bold.
    large.setPointSize(large.pointSize() * 2);
    large.setBold(true);
    label->setFont(large);
    label->setStyleSheet(QStringLiteral("color: navy"));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Each pointer in labels receives a new label made from the text at the same position. texts must
// hold at least as many entries as labels, because the iterator advances once per label with no
// check.
QGroupBox* AboutBox::creditGroup(const QString& caption, std::initializer_list<QLabel**> labels,
                                 std::initializer_list<QString> texts)
{
    auto* group = new QGroupBox(caption, this);
    auto* column = new QVBoxLayout(group);
    auto text = texts.begin();
    for (QLabel** label : labels) {
        *label = new QLabel(*text++, group);
        column->addWidget(*label);
    }
    return group;
}

// close hides the box without a dialog result, which fits how it is shown: with show, not exec.
void AboutBox::closeBox()
{
    close();
}

} // namespace vuziri
