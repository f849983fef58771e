#include "shell/noteswindow.h"

#include "examination/examinationsubject.h"
#include "platform/textlines.h"

#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

namespace vuziri {

QString notesText(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QLatin1Char('\n');
    return text;
}

TVelemeny::TVelemeny(ExaminationSubject& subject, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_subject(subject)
{
    setWindowTitle(QStringLiteral("A vizsgálatvezető pszichológus megjegyzései"));
    resize(460, 300);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(Memo1);
    subjectChanged();
    connect(Memo1, &QPlainTextEdit::textChanged, this, &TVelemeny::memoChanged);
    connect(&m_subject, &ExaminationSubject::changed, this, &TVelemeny::subjectChanged);
}

// Centred on the screen when first shown; later showings keep the place the
// user gave it.
void TVelemeny::showEvent(QShowEvent* event)
{
    if (!m_centred && screen() != nullptr) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen()->availableGeometry().center());
        move(frame.topLeft());
        m_centred = true;
    }
    QWidget::showEvent(event);
}

void TVelemeny::memoChanged()
{
    const QStringList lines = splitLines(Memo1->toPlainText());
    if (lines != m_subject.notes())
        m_subject.setNotes(lines);
}

// Redrawing only what differs keeps the cursor where the user types.
void TVelemeny::subjectChanged()
{
    if (splitLines(Memo1->toPlainText()) != m_subject.notes())
        Memo1->setPlainText(notesText(m_subject.notes()));
}

} // namespace vuziri
