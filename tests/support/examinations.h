#pragma once

#include "choices/choicerecord.h"
#include "commands/loadedexamination.h"
#include "examination/examinationsubject.h"
#include "scoring/reactions.h"

#include <QString>

// The examinations of the page and save tests, held as the program holds them.
namespace vuziri::testing {

struct OpenExamination {
    ExaminationSubject subject;
    ChoiceRecord record;
};

// As the open command leaves it, evaluated as the save command does.
inline void openExamination(const QString& path, OpenExamination& into)
{
    LoadExamination(path, into.subject, into.record);
}

// A new examination in simplified entry with no marks at all.
inline void newSimplifiedExamination(const QString& code, OpenExamination& into)
{
    into.subject.setCode(code);
    into.record.setEntryMode(EntryMode::SimplifiedEntry);
    EvaluateAll(into.record);
}

} // namespace vuziri::testing
