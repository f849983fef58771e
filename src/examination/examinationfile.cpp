#include "examination/examinationfile.h"

#include "examination/examinationsubject.h"
#include "examination/keyvaluelines.h"
#include "examination/savenames.h"
#include "platform/fileerror.h"
#include "platform/filereader.h"
#include "platform/filewriter.h"
#include "scoring/reactions.h"

namespace vuziri {
namespace {

QStringList subjectLines(const ExaminationSubject& subject, EntryMode mode)
{
    const SubjectData& d = subject.data();
    // Throws before any line is built, so an unstorable field yields no partial list.
    checkSubjectStorable(subject.code(), d);
    QStringList lines;
    for (const QString& text : subjectFieldTexts(subject.code(), d))
        lines.append(text);
    lines[0] = subject.code() + QLatin1Char('=') + entryModeMarker(mode) + QLatin1Char(';');
    lines.append(sexCode(d.sex));
    return lines;
}

QStringList tableLines(const ChoiceRecord& record)
{
    QStringList lines;
    for (const TableRef& ref : FileTableOrder) {
        const MarkTable& table = record.table(ref.profile, ref.sign);
        for (int row = 0; row < MarkRows; ++row) {
            // Each row starts as FactorCount dashes and gets an X at each marked column; a row
            // marked in its first and third columns begins "X-X".
            QString line(FactorCount, QLatin1Char('-'));
            for (int column = 0; column < FactorCount; ++column) {
                if (table.marked(row, column))
                    line[column] = QLatin1Char('X');
            }
            lines.append(line);
        }
    }
    return lines;
}

QStringList codeLines(const ChoiceRecord& record)
{
    QStringList lines;
    for (int profile = 1; profile <= ProfileCount; ++profile) {
        for (int series = 1; series <= SeriesCount; ++series) {
            // Empty codes are written as empty lines, so every later code keeps the fixed position
            // that readCodes reads it from.
            for (int slot = 1; slot <= SlotCount; ++slot)
                lines.append(record.code(profile, series, slot));
        }
    }
    return lines;
}

QStringList noteLines(const ExaminationSubject& subject)
{
    const QStringList& notes = subject.notes();
    for (qsizetype i = 0; i < notes.size(); ++i)
        checkStorable(notesLineLabel(i + 1), notes.at(i), true);
    return notes;
}

void readTables(const QStringList& lines, qsizetype first, ChoiceRecord& record)
{
    qsizetype index = first;
    for (const TableRef& ref : FileTableOrder) {
        MarkTable& table = record.table(ref.profile, ref.sign);
        for (int row = 0; row < MarkRows; ++row) {
            // Past the end, value gives an empty line, and columns beyond a short line read as
            // unmarked, so a truncated file clears the rest of the tables instead of failing.
            const QString line = lines.value(index++);
            for (int column = 0; column < FactorCount; ++column)
                table.setMarked(row, column,
                                column < line.size() && line.at(column) == QLatin1Char('X'));
        }
    }
}

void readCodes(const QStringList& lines, qsizetype first, ChoiceRecord& record)
{
    qsizetype index = first;
    for (int profile = 1; profile <= ProfileCount; ++profile) {
        for (int series = 1; series <= SeriesCount; ++series) {
            for (int slot = 1; slot <= SlotCount; ++slot)
                record.setCode(profile, series, slot, lines.value(index++).left(CodeCapacity));
        }
    }
}

} // namespace

SubjectData SubjectDataOfFileLines(const QStringList& lines)
{
    SubjectData d;
    d.name = lines.value(1);
    d.birthDate = lines.value(2);
    d.examinationDate = lines.value(3);
    d.place = lines.value(4);
    d.aim = lines.value(5);
    d.diagnosis = lines.value(6);
    d.examiner = lines.value(7);
    d.sex = sexOfFileLine(lines.value(8));
    return d;
}

int choiceLineCount(EntryMode mode)
{
    return mode == EntryMode::SimplifiedEntry ? TableLineCount : CodeLineCount;
}

QStringList ExaminationFileLines(const ExaminationSubject& subject, const ChoiceRecord& record)
{
    const EntryMode mode = record.entryMode();
    QStringList lines = subjectLines(subject, mode);
    lines += mode == EntryMode::SimplifiedEntry ? tableLines(record) : codeLines(record);
    lines += noteLines(subject);
    return lines;
}

QStringList ApplyExaminationFileLines(const QStringList& lines, ExaminationSubject& subject,
                                      ChoiceRecord& record)
{
    const QString first = lines.value(0);
    const EntryMode mode = entryModeOfMarker(LineValue(first));
    QStringList dropped;
    QString code = LineKey(first);
    // Control characters are removed in place, and the field's label is added to dropped when any
    // were found.
    dropControls(code, subjectFieldLabel(SubjectField::Code), dropped);
    SubjectData d = SubjectDataOfFileLines(lines);
    for (auto [field, text] : {std::pair{SubjectField::Name, &d.name},
                               {SubjectField::BirthDate, &d.birthDate},
                               {SubjectField::ExaminationDate, &d.examinationDate},
                               {SubjectField::Place, &d.place},
                               {SubjectField::Aim, &d.aim},
                               {SubjectField::Diagnosis, &d.diagnosis},
                               {SubjectField::Examiner, &d.examiner}})
        dropControls(*text, subjectFieldLabel(field), dropped);
    subject.replace(code, d);
    // The mode is set before the choices are read, so the record already has the layout that the
    // following branch fills.
    record.setEntryMode(mode);
    if (mode == EntryMode::SimplifiedEntry) {
        // A previous subject's pictures must not come back on a later switch
        // to picture marking.
        record.clearCodes();
        readTables(lines, SubjectLineCount, record);
    } else
        readCodes(lines, SubjectLineCount, record);
    // Notes begin after the layout's choice lines; min clamps the start, so a short file gives no
    // notes.
    const qsizetype notesStart = SubjectLineCount + choiceLineCount(mode);
    QStringList notes = lines.mid(std::min(notesStart, lines.size()));
    for (qsizetype i = 0; i < notes.size(); ++i)
        dropControls(notes[i], notesLineLabel(i + 1), dropped, true);
    subject.setNotes(notes);
    return dropped;
}

QStringList ReadExaminationFile(const QString& path, ExaminationSubject& subject,
                                ChoiceRecord& record)
{
    const QStringList lines = readLines(path);
    // If readLines throws, neither subject nor record is touched, since the Batch and the apply
    // come after it.
    const ChoiceRecord::Batch batch(record);
    return ApplyExaminationFileLines(lines, subject, record);
}

} // namespace vuziri
