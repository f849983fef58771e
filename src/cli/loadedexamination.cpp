#include "loadedexamination.h"

#include "examinationfile.h"
#include "reactions.h"

namespace vuziri::batch {

LoadedExamination::LoadedExamination(const QString& file)
{
    ReadExaminationFile(file, subject, record);
    if (record.entryMode() == EntryMode::PictureMarking)
        RebuildMarkTables(record);
    EvaluateAll(record);
}

} // namespace vuziri::batch
