#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vuziri {

class ChoiceRecord;
class ExaminationSubject;
class ReadOnceCache;

// One line of the subject's data: the label as the page pads it
// ("A vizsgálat kódja       : ") and the value as typed.
struct SubjectRow {
    QString label;
    QString value;
};
[[nodiscard]] QList<SubjectRow> ProtocolSubjectRows(const ExaminationSubject& subject);

// The fixed texts of the protocol, as the page writes them (HTML with
// entities), for the other forms of the protocol.
struct ProtocolFixedTexts {
    QString title;
    QString literatureCredit;
    QString makersCredit;
    QString warningHeading;
    QString warningText;
};
[[nodiscard]] ProtocolFixedTexts ProtocolFixedTextsHtml();

// The HTML protocol of one examination, from the record as last evaluated.
// Reads the literature pages of the repeated sections and font_kon.txt
// through installed; a missing one throws FileError.
[[nodiscard]] QStringList ProtocolPageLines(const ExaminationSubject& subject,
                                            const ChoiceRecord& record,
                                            const ReadOnceCache& installed);

} // namespace vuziri
