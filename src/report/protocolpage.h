#pragma once

#include <QString>
#include <QStringList>

namespace vuziri {

class ChoiceRecord;
class ExaminationSubject;

// The HTML protocol of one examination, from the record as last evaluated.
// Reads the literature pages of the repeated sections and
// "c:\tarkon\vuziri\font_kon.txt"; a missing one throws FileError.
[[nodiscard]] QStringList ProtocolPageLines(const ExaminationSubject& subject,
                                            const ChoiceRecord& record);

} // namespace vuziri
