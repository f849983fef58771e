#pragma once

#include "choices/choicerecord.h"
#include "examination/examinationsubject.h"

#include <QString>

namespace vuziri {

// The open of an examination file, the same for the program, the batch tool
// and the tests: reads the file into the subject and the record, derives the
// mark tables from the codes in picture marking, and evaluates once; the
// record signals changed() once, at the end. Throws FileError. Returns the
// labels of the fields whose control characters were dropped
// (ApplyExaminationFileLines).
QStringList LoadExamination(const QString& file, ExaminationSubject& subject, ChoiceRecord& record);

// An examination file loaded into a subject and a record of its own.
class LoadedExamination {
public:
    explicit LoadedExamination(const QString& file)
        : droppedControls(LoadExamination(file, subject, record))
    {
    }

    ExaminationSubject subject;
    ChoiceRecord record;
    QStringList droppedControls;
};

} // namespace vuziri
