#include "commands/loadedexamination.h"

#include "examination/examinationfile.h"
#include "scoring/reactions.h"

namespace vuziri {

void LoadExamination(const QString& file, ExaminationSubject& subject, ChoiceRecord& record)
{
    const ChoiceRecord::Batch batch(record);
    ReadExaminationFile(file, subject, record);
    // The file of picture marking holds only the codes.
    if (record.entryMode() == EntryMode::PictureMarking)
        RebuildMarkTables(record);
    EvaluateAll(record);
}

} // namespace vuziri
