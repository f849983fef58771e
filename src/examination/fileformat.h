#pragma once

#include "choices/choicerecord.h"
#include "subject/subjectdata.h"

#include <QString>
#include <QStringList>

#include <array>

// The words of the examination file, in one place for the writer, the reader,
// the check, the subject data dialog and the batch tool's outputs.
namespace vuziri {

// "komp" (picture marking) or "egysz" (simplified entry).
[[nodiscard]] QString entryModeMarker(EntryMode mode);
// Simplified entry for exactly "egysz", picture marking for anything else.
[[nodiscard]] EntryMode entryModeOfMarker(const QString& marker);
// True for "komp" and "egysz", the two markers the program writes.
[[nodiscard]] bool isEntryModeMarker(const QString& marker);

struct TableRef {
    int profile;
    Sign sign;
};
// The order of the tables in the file: I+, II+, I-, II-.
inline constexpr std::array<TableRef, 4> FileTableOrder = {
    {{1, Sign::Liked}, {2, Sign::Liked}, {1, Sign::Disliked}, {2, Sign::Disliked}}};
// "I+", "II+", "I-", "II-": the names of the tables in FileTableOrder.
[[nodiscard]] QString tableName(const TableRef& table);

// The sex line: "1" for a boy, "0" for a girl.
[[nodiscard]] QString sexCode(Sex sex);
// The file reads a line that starts with "1" as a boy, anything else as a girl.
[[nodiscard]] Sex sexOfFileLine(const QString& line);
// The hand-over file's "nem" is a boy only when it is exactly "1".
[[nodiscard]] Sex sexOfHandOverValue(const QString& value);
// "fiú" or "lány", as the dialog's radio buttons say it.
[[nodiscard]] QString sexWord(Sex sex);

// The subject fields in the order of lines 1 to 8 of the file, each with the
// label that messages name it by.
enum class SubjectField { Code, Name, BirthDate, ExaminationDate, Place, Aim, Diagnosis, Examiner };
inline constexpr int SubjectFieldCount = 8;
[[nodiscard]] QString subjectFieldLabel(SubjectField field);
// The label of a line of the notes, counted from 1.
[[nodiscard]] QString notesLineLabel(qsizetype lineNumber);
// The texts of the fields in file order: the code, then the seven values.
[[nodiscard]] std::array<QString, SubjectFieldCount> subjectFieldTexts(const QString& code,
                                                                       const SubjectData& data);

// Throws EncodingError naming the field when the examination file cannot hold
// the text: a line break or another control character (a tab only where
// allowTab says so), or a character outside Windows-1250.
void checkStorable(const QString& field, const QString& text, bool allowTab = false);
// The same for the code and every subject value, in file order.
void checkSubjectStorable(const QString& code, const SubjectData& data);

// True for a character that no line of the file keeps: C0 controls (a tab
// only where allowTab says so), DEL, and the C1 controls that the bytes
// undefined in Windows-1250 read as.
[[nodiscard]] bool isDroppedControl(QChar c, bool allowTab = false);
// The text without those characters.
[[nodiscard]] QString withoutControls(const QString& text, bool allowTab = false);
// Drops them from text in place; when there were any, appends the field's
// label to dropped.
void dropControls(QString& text, const QString& label, QStringList& dropped, bool allowTab = false);
// Says once which fields of a file held control characters that were dropped
// on reading, e.g. "A(z) kb01.szo fájl vezérlőkaraktereket tartalmazott, a
// program ezeket elhagyta: A vizsgált személy neve, A megjegyzések 2. sora."
[[nodiscard]] QString droppedControlsMessage(const QString& file, const QStringList& fields);

} // namespace vuziri
