#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace vuziri {

class ChoiceRecord;
class ExaminationSubject;
class Prompter;

enum class SaveOutcome {
    Saved,     // the examination file, its protocol page and the index, or the
               // file alone when the page of another subject was not to be replaced
    Cancelled, // the save dialog was cancelled
    Refused,   // a reserved name: the forbidden-name box was shown
};

class FileError;

// One file of a save, for the message of a failure.
struct SavePart {
    QString what; // "a vizsgálati fájl", "a jegyzőkönyv", "a lista"
    QString path;
};
// The failure of a save that had written the first `written` parts: it names
// what was written and what was not, and why, e.g. "A vizsgálati fájl
// (archivum\kb01.szo) elmentve; a jegyzőkönyv (html\kb01.htm) és a lista
// (html\000.htm) nem készült el: Disk full".
[[nodiscard]] FileError SaveFailure(const std::vector<SavePart>& parts, int written,
                                    const FileError& error);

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
    // withPage false: the examination file alone, the page and the index untouched.
    void writeAll(const QString& path, const QString& page, bool withPage = true);
    [[nodiscard]] bool mayReplacePageOf(const QString& chosen, const QString& page);

    ExaminationSubject& m_subject;
    ChoiceRecord& m_record;
    Prompter& m_prompter;
    ForbiddenNameBox m_showForbiddenName;
    QString m_dialogFileName;
};

} // namespace vuziri
