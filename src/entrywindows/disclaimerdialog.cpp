/*
 * Builds the fixed-size, always-on-top reminder dialog: a warning icon, a read-only memo with the
 * reminder lines, and a coloured panel holding the decline and accept buttons. The memo font is
 * picked so each written line fits unbroken. showModal centres the dialog and runs it modally, and
 * every way of ending it other than the decline button counts as acceptance.
 */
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

// Turning on auto-fill makes the widget actually paint its background in the colour just set for
// the role.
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
    // Sizes are tried from 13 pixels down to 9, and the first size at which every line fits is
    // kept. If even 9 pixels is too wide, the loop runs out with 9 still set, so that size is
    // returned.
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

DisclaimerDialog::DisclaimerDialog(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Fontos figyelmeztetés ! ! !"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(clientWidth, clientHeight);
    paint(this, QPalette::Window, paper);

    m_warningIcon = new QLabel(this);
    m_warningIcon->setGeometry(6, 6, 36, 36);
    m_warningIcon->setPixmap(QPixmap(QStringLiteral(":/ui/warning.png")));
    m_warningIcon->setScaledContents(true);

    m_textMemo = new QPlainTextEdit(this);
    // The memo is 258 by 116 pixels (306−48 wide, 165−41−8 high), and it ends just above the
    // button panel.
    m_textMemo->setGeometry(46, 4, clientWidth - 48, clientHeight - panelHeight - 8);
    m_textMemo->setReadOnly(true);
    m_textMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_textMemo->setFrameShape(QFrame::NoFrame);
    // The lines are measured against 234 pixels, the memo's 258 less 24.
    m_textMemo->setFont(memoFont(m_textMemo->font(), m_textMemo->width() - 24));
    m_textMemo->setPlainText(disclaimerLines().join(QLatin1Char('\n')));
    // The viewport draws the text area, so both it and the memo get the paper colour, to avoid a
    // white field inside the beige frame.
    paint(m_textMemo->viewport(), QPalette::Base, paper);
    paint(m_textMemo, QPalette::Base, paper);

    auto* panel = new QWidget(this);
    panel->setGeometry(0, clientHeight - panelHeight, clientWidth, panelHeight);
    paint(panel, QPalette::Window, panelColour);
    m_declineButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                                      QStringLiteral("mégse"), panel);
    m_acceptButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                                     QStringLiteral("elfogadom"), panel);
    // Both buttons are 100 pixels wide and sit 24 pixels from their own edge: the accept button
    // starts at 306−124=182.
    m_declineButton->setGeometry(24, 8, 100, 25);
    m_acceptButton->setGeometry(clientWidth - 124, 8, 100, 25);
    // As the default button, accept answers Enter.
    m_acceptButton->setDefault(true);
    connect(m_acceptButton, &QPushButton::clicked, this, &DisclaimerDialog::agree);
    connect(m_declineButton, &QPushButton::clicked, this, &DisclaimerDialog::decline);
}

DisclaimerDialog::Answer DisclaimerDialog::showModal()
{
    // Without a primary screen the dialog keeps its current position.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        move(available.center() - QPoint(width() / 2, height() / 2));
    }
    m_acceptButton->setFocus();
    // Only an explicit Declined gives Declined; any other exec() result, rejection included, is
    // reported as Accepted.
    return exec() == Declined ? Declined : Accepted;
}

void DisclaimerDialog::agree()
{
    done(Accepted);
}

void DisclaimerDialog::decline()
{
    done(Declined);
}

void DisclaimerDialog::reject()
{
    agree();
}

} // namespace vuziri
