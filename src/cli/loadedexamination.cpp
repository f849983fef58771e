#include "loadedexamination.h"

#include "examinationfile.h"
#include "choicerecord.h"

namespace vuziri::batch {

LoadedExamination::LoadedExamination(const QString& file)
{
    // Reading evaluates; picture marking derives its tables, which evaluates
    // again.
    ReadExaminationFile(file, subject, record);
    if (record.entryMode() == EntryMode::PictureMarking)
        RebuildMarkTables(record);
}

} // namespace vuziri::batch
