#pragma once

#include <QString>

#include <functional>

namespace vuziri {

class ChoiceRecord;
class ExaminationSubject;
class Prompter;

enum class SaveOutcome {
    Saved,     // the examination file, its protocol page and the index
    Cancelled, // the save dialog was cancelled
    Refused,   // a reserved name: the forbidden-name box was shown
};

// Shows the forbidden-name box modally; the model knows no windows.
using ForbiddenNameBox = std::function<void()>;

// The save command "M&entés". One object for the whole run: like the main
// window's save dialog it remembers the file name it last proposed. Every
// failure throws (FileError); what was written before it stays, and a failed
// write leaves the earlier examination file whole.
class ExaminationSaver {
public:
    ExaminationSaver(ExaminationSubject& subject, ChoiceRecord& record, Prompter& prompter,
                     ForbiddenNameBox showForbiddenName);

    // Evaluates (so that the protocol shows the tables as they are), then
    // SaveExamination.
    SaveOutcome saveExamination();
    SaveOutcome SaveExamination();

    // The file name the save dialog proposes next.
    [[nodiscard]] const QString& dialogFileName() const { return m_dialogFileName; }

private:
    SaveOutcome saveDirect();
    SaveOutcome saveThroughDialog();
    SaveOutcome refuse();
    void writeAll(const QString& path, const QString& page);
    void writeExaminationFile(const QString& path);

    ExaminationSubject& m_subject;
    ChoiceRecord& m_record;
    Prompter& m_prompter;
    ForbiddenNameBox m_showForbiddenName;
    QString m_dialogFileName;
};

} // namespace vuziri
