#pragma once

#include "choicerecord.h"
#include "examinationsubject.h"

#include <QString>

namespace vuziri::batch {

// An examination file as the program holds it right after the open command
// in a fresh start: read, the tables rebuilt from the codes in picture
// marking, and evaluated as the save command evaluates. Throws FileError.
class LoadedExamination {
public:
    explicit LoadedExamination(const QString& file);

    ExaminationSubject subject;
    ChoiceRecord record;
};

} // namespace vuziri::batch
