#include "entrywindows/disclaimerdialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace vuziri {
namespace {

const QColor paper(238, 225, 200);
const QColor panelColour(243, 213, 148);
constexpr int clientWidth = 306;
constexpr int clientHeight = 165;
constexpr int panelHeight = 41;

void paint(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The largest font in which every line of the reminder fits the memo, so the
// lines break where they were written; a narrower screen font still wraps.
QFont memoFont(QFont font, int width)
{
    for (int pixels = 13; pixels > 8; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        bool fits = true;
        for (const QString& line : disclaimerLines())
            fits = fits && metrics.horizontalAdvance(line) <= width;
        if (fits)
            break;
    }
    return font;
}

} // namespace

QStringList disclaimerLines()
{
    return {QStringLiteral("A programban megjelenő képek csak a VSZ. "),
            QStringLiteral("eredeti papírképekről történt választásainak "),
            QStringLiteral("jelöléséhez a tévedés kizárása végett jelennek "),
            QStringLiteral("meg. Azok segítségével a képernyőről "),
            QStringLiteral("választani nem szabad!!! Ha nem fogadja el ezt "),
            QStringLiteral("a feltételt, kattintson a \"mégse\" gombra és "),
            QStringLiteral("folytassa az \"egyszerűsített bevitel\"-lel.")};
}

TKepNeForm::TKepNeForm(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Fontos figyelmeztetés ! ! !"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(clientWidth, clientHeight);
    paint(this, QPalette::Window, paper);

    Image1 = new QLabel(this);
    Image1->setGeometry(6, 6, 36, 36);
    Image1->setPixmap(QPixmap(QStringLiteral(":/ui/warning.png")));
    Image1->setScaledContents(true);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setGeometry(46, 4, clientWidth - 48, clientHeight - panelHeight - 8);
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setFont(memoFont(Memo1->font(), Memo1->width() - 24));
    Memo1->setPlainText(disclaimerLines().join(QLatin1Char('\n')));
    paint(Memo1->viewport(), QPalette::Base, paper);
    paint(Memo1, QPalette::Base, paper);

    auto* panel = new QWidget(this);
    panel->setGeometry(0, clientHeight - panelHeight, clientWidth, panelHeight);
    paint(panel, QPalette::Window, panelColour);
    BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                              QStringLiteral("mégse"), panel);
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                              QStringLiteral("elfogadom"), panel);
    BitBtn2->setGeometry(24, 8, 100, 25);
    BitBtn1->setGeometry(clientWidth - 124, 8, 100, 25);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &TKepNeForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TKepNeForm::BitBtn2Click);
}

TKepNeForm::Answer TKepNeForm::showModal()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        move(available.center() - QPoint(width() / 2, height() / 2));
    }
    BitBtn1->setFocus();
    return exec() == Declined ? Declined : Accepted;
}

void TKepNeForm::BitBtn1Click()
{
    done(Accepted);
}

void TKepNeForm::BitBtn2Click()
{
    done(Declined);
}

void TKepNeForm::reject()
{
    BitBtn1Click();
}

} // namespace vuziri
