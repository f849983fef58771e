#include "shell/infobox.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace vuziri {

QString accessLetterHtml(const QString& caption)
{
    QString html;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const bool accessLetter = caption.at(i) == QLatin1Char('&') && i + 1 < caption.size();
        if (accessLetter && caption.at(i + 1) == QLatin1Char('&')) {
            html += QStringLiteral("&amp;");
            ++i;
        } else if (accessLetter) {
            html += QStringLiteral("<u>") + QString(caption.at(++i)).toHtmlEscaped() +
                    QStringLiteral("</u>");
        } else {
            html += QString(caption.at(i)).toHtmlEscaped();
        }
    }
    return html;
}

Tiii::Tiii(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Aktuális információ"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    Bevel1 = new QFrame(this);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* bevelLayout = new QVBoxLayout(Bevel1);
    Image1 = new QLabel(Bevel1);
    Image1->setPixmap(QPixmap(QStringLiteral(":/ui/info.png")));
    bevelLayout->addWidget(Image1);
    top->addWidget(Bevel1, 0, Qt::AlignTop);
    auto* lines = new QVBoxLayout;
    for (QLabel** label : {&Label1, &Label2, &Label4, &Label3}) {
        *label = new QLabel(QStringLiteral("---"), this);
        (*label)->setTextFormat(Qt::RichText);
        lines->addWidget(*label);
    }
    top->addLayout(lines);
    layout->addLayout(top);
    Panel1 = new QWidget(this);
    auto* bottom = new QHBoxLayout(Panel1);
    BitBtn1 = new QPushButton(QStringLiteral("Rendben"), Panel1);
    BitBtn1->setDefault(true);
    bottom->addWidget(BitBtn1, 0, Qt::AlignCenter);
    layout->addWidget(Panel1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(BitBtn1, &QPushButton::clicked, this, &Tiii::BitBtn1Click);
}

void Tiii::setLines(const QString& first, const QString& second, const QString& third,
                    const QString& fourth)
{
    Label1->setText(accessLetterHtml(first));
    Label2->setText(accessLetterHtml(second));
    Label4->setText(accessLetterHtml(third));
    Label3->setText(accessLetterHtml(fourth));
}

void Tiii::BitBtn1Click()
{
    accept();
}

} // namespace vuziri
