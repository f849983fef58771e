#include "shell/aboutbox.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace vuziri {

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Programinfó"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* layout = new QHBoxLayout(this);
    ProgramIcon = new QLabel(this);
    ProgramIcon->setPixmap(QPixmap(QStringLiteral(":/ui/about.png")));
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setFixedWidth(120);
    layout->addWidget(ProgramIcon);
    auto* column = new QVBoxLayout;
    Label2 = titleLine(QStringLiteral("Két-profilos"));
    Version = titleLine(QStringLiteral("VUZIRI teszt"));
    column->addWidget(Label2);
    column->addWidget(Version);
    GroupBox2 = creditGroup(QStringLiteral("instrukció és értékelés"), {&Label1},
                            {QStringLiteral("a Vuziri értelmezési gyűjtemény")});
    GroupBox1 = creditGroup(QStringLiteral("Tarkon"), {&ProductName, &Label3},
                            {QStringLiteral("program: a Vuziri fejlesztőcsapata"),
                             QStringLiteral("Két-profilos VUZIRI teszt")});
    column->addWidget(GroupBox2);
    column->addWidget(GroupBox1);
    BitBtn1 = new QPushButton(QStringLiteral("rendben"), this);
    BitBtn1->setDefault(true);
    column->addWidget(BitBtn1, 0, Qt::AlignCenter);
    layout->addLayout(column);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(BitBtn1, &QPushButton::clicked, this, &TAboutBox::BitBtn1Click);
}

QLabel* TAboutBox::titleLine(const QString& text)
{
    auto* label = new QLabel(text, this);
    QFont large = label->font();
    large.setPointSize(large.pointSize() * 2);
    large.setBold(true);
    label->setFont(large);
    label->setStyleSheet(QStringLiteral("color: navy"));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QGroupBox* TAboutBox::creditGroup(const QString& caption, std::initializer_list<QLabel**> labels,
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

void TAboutBox::BitBtn1Click()
{
    close();
}

} // namespace vuziri
