#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace vuziri {

class ChoiceRecord;
class ExaminationSubject;
class Prompter;

// The subject data dialog as the examination commands use it.
struct SubjectDialogSeam {
    // Empties the code field and sets the fields of a new examination.
    std::function<void()> prepareNewExamination = [] {};
    // Shows the dialog modally and returns when it has closed.
    std::function<void()> showModal = [] {};
};

// The marking window as the examination commands use it.
struct MarkingSeam {
    // Shows the series of the selected tab and refreshes the markers.
    std::function<void()> showSelectedSeries = [] {};
};

// New examination and open, from the menu and from the command line. Every
// command may throw FileError; the caller runs it through runGuarded.
class ExaminationCommands {
public:
    using CaptionSetter = std::function<void(const QString&)>;

    ExaminationCommands(ExaminationSubject& subject, ChoiceRecord& record, Prompter& prompter,
                        CaptionSetter setCaption);

    void setSubjectDialog(SubjectDialogSeam dialog) { m_dialog = std::move(dialog); }
    void setMarking(MarkingSeam marking) { m_marking = std::move(marking); }

    // "Új &2-profilos vizsgálat": empty notes, a nameless subject keeping the
    // aim, the dialog, then an empty choice record. The entry mode stays.
    void newExamination();
    // "&Megnyitás": a file chosen in the archive, read, shown in the dialog.
    void openExamination();
    // The open without the file dialog, for a file chosen elsewhere (the
    // archive window): read, shown in the dialog, the marking window follows.
    void openExamination(const QString& path);
    // "_velmora" and a file: the empty box, then the file read without the
    // dialog. A file that cannot be read gets one message naming it and the
    // reason, and the examination stays as it was.
    void openFromCommandLine(const QString& path);
    // A file named alone on the command line: read as above, without the box.
    void openGivenFile(const QString& path);

private:
    void followPictureMarking();
    void tellDroppedControls(const QString& path, const QStringList& fields);

    ExaminationSubject& m_subject;
    ChoiceRecord& m_record;
    Prompter& m_prompter;
    CaptionSetter m_setCaption;
    SubjectDialogSeam m_dialog;
    MarkingSeam m_marking;
};

} // namespace vuziri
