#pragma once

#include "choices/choicerecord.h"
#include "examination/fileformat.h"

#include <QString>
#include <QStringList>

// The examination file "*.szo": line 1 code "=" marker ";", lines 2..9 the
// subject data, then the choices (24 table lines in simplified entry, 48 code
// lines in picture marking), then the notes to the end of the file.
namespace vuziri {

class ExaminationSubject;

inline constexpr int SubjectLineCount = 9;
inline constexpr int TableLineCount = 4 * MarkRows;
inline constexpr int CodeLineCount = ProfileCount * SeriesCount * SlotCount;

// The number of choice lines of the layout that the marker names.
[[nodiscard]] int choiceLineCount(EntryMode mode);

// The file's lines; writeExaminationFile (commands/archivewriter.h) writes
// them. A field that the file cannot hold (a character outside
// Windows-1250, a line break) throws EncodingError naming the field.
[[nodiscard]] QStringList ExaminationFileLines(const ExaminationSubject& subject,
                                               const ChoiceRecord& record);

// Fills the subject, the entry mode, the notes and the part of the record that
// the layout holds (simplified entry empties the codes); missing lines read as
// empty. No evaluation. Control characters (isDroppedControl; a tab is kept
// in the notes) are dropped from the code, the subject values and the notes,
// so that no save writes them back; the labels of the fields that held some
// are returned for the caller to tell the user.
QStringList ApplyExaminationFileLines(const QStringList& lines, ExaminationSubject& subject,
                                      ChoiceRecord& record);

// The subject values of lines 2 to 9 (the code is line 1's LineKey).
[[nodiscard]] SubjectData SubjectDataOfFileLines(const QStringList& lines);

// Reads the file into the subject and the record, without evaluating it:
// LoadExamination is the open of the program and the batch tool.
QStringList ReadExaminationFile(const QString& path, ExaminationSubject& subject,
                                ChoiceRecord& record);

} // namespace vuziri
