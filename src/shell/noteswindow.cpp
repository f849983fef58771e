/*
 * Keeps the memo in a tool window and the subject's notes in step both ways. Each memo edit splits
 * the text into lines and stores them only when they differ from the subject's notes. Each change
 * signal from the subject rewrites the memo only when its lines differ. These checks stop the two
 * handlers from setting each other back and forth. The window centres itself on its screen the
 * first time it is shown.
 */
#include "shell/noteswindow.h"

#include "examination/examinationsubject.h"
#include "platform/textlines.h"

#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

namespace vuziri {

// Every line gets a newline, including the last: {"a", ""} gives "a\n\n", {""} gives "\n", and an
// empty list gives "".
QString notesText(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QLatin1Char('\n');
    return text;
}

// As a Qt::Tool window it stays over its parent, the main window.
NotesWindow::NotesWindow(ExaminationSubject& subject, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_subject(subject)
{
    setWindowTitle(QStringLiteral("A vizsgálatvezető pszichológus megjegyzései"));
    resize(460, 300);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    notesMemo = new QPlainTextEdit(this);
    notesMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(notesMemo);
    // The memo is filled before textChanged is connected, so the first fill is not written back
    // into the subject.
    subjectChanged();
    connect(notesMemo, &QPlainTextEdit::textChanged, this, &NotesWindow::memoChanged);
    connect(&m_subject, &ExaminationSubject::changed, this, &NotesWindow::subjectChanged);
}

// Centred on the screen when first shown; later showings keep the place the
// user gave it.
void NotesWindow::showEvent(QShowEvent* event)
{
    if (!m_centred && screen() != nullptr) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen()->availableGeometry().center());
        move(frame.topLeft());
        m_centred = true;
    }
    QWidget::showEvent(event);
}

// Comparing first means setPlainText from subjectChanged, which also raises textChanged, stores
// nothing when the lines already match.
void NotesWindow::memoChanged()
{
    const QStringList lines = splitLines(notesMemo->toPlainText());
    if (lines != m_subject.notes())
        m_subject.setNotes(lines);
}

// Redrawing only what differs keeps the cursor where the user types.
void NotesWindow::subjectChanged()
{
    if (splitLines(notesMemo->toPlainText()) != m_subject.notes())
        notesMemo->setPlainText(notesText(m_subject.notes()));
}

} // namespace vuziri
