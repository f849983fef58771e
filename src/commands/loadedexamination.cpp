#include "commands/loadedexamination.h"

#include "examination/examinationfile.h"
#include "scoring/reactions.h"

namespace vuziri {

QStringList LoadExamination(const QString& file, ExaminationSubject& subject, ChoiceRecord& record)
{
    const ChoiceRecord::Batch batch(record);
    QStringList dropped = ReadExaminationFile(file, subject, record);
    // The file of picture marking holds only the codes.
    if (record.entryMode() == EntryMode::PictureMarking)
        RebuildMarkTables(record);
    EvaluateRecord(record);
    return dropped;
}

} // namespace vuziri
