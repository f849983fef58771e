#pragma once

#include <QString>
#include <QStringList>

namespace vuziri {

class ChoiceRecord;
class ExaminationSubject;
class ReadOnceCache;

// The HTML protocol of one examination, from the record as last evaluated.
// Reads the literature pages of the repeated sections and font_kon.txt
// through installed; a missing one throws FileError.
[[nodiscard]] QStringList ProtocolPageLines(const ExaminationSubject& subject,
                                            const ChoiceRecord& record,
                                            const ReadOnceCache& installed);

// Writes the page in one atomic replace: a failure part way leaves no half
// page, and an earlier page of that name stays whole.
void WriteProtocolPage(const QString& path, const ExaminationSubject& subject,
                       const ChoiceRecord& record, const ReadOnceCache& installed);

} // namespace vuziri
