#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace vuziri {

class ExaminationSubject;

// "A vizsgálatvezető pszichológus megjegyzései": the examiner's notes of the
// examination, edited in place; the memo and ExaminationSubject::notes() follow
// each other both ways.
class NotesWindow : public QWidget {
    Q_OBJECT
public:
    NotesWindow(ExaminationSubject& subject, QWidget* parent);

    QPlainTextEdit* notesMemo;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void memoChanged();
    void subjectChanged();

    ExaminationSubject& m_subject;
    bool m_centred = false;
};

// The memo's text of the notes: every line ended, so that one empty line and
// no lines at all stay apart.
[[nodiscard]] QString notesText(const QStringList& lines);

} // namespace vuziri
