#pragma once

#include "choices/choicerecord.h"
#include "commands/loadedexamination.h"
#include "examination/examinationsubject.h"
#include "scoring/reactions.h"

#include <QString>

// Examinations for the tests, held as the program holds them.
namespace vuziri::testing {

// KB01, a girl, every field filled in with accented text, three lines of notes.
inline void fillSampleSubject(ExaminationSubject& subject)
{
    subject.setCode(QStringLiteral("KB01"));
    SubjectData data;
    data.name = QStringLiteral("Őri Ödön");
    data.birthDate = QStringLiteral("1970.01.01");
    data.examinationDate = QStringLiteral("2024.03.05.");
    data.place = QStringLiteral("Rendelő");
    data.aim = QStringLiteral("szűrés");
    data.diagnosis = QStringLiteral("F41");
    data.examiner = QStringLiteral("Dr. Teszt");
    data.sex = Sex::Girl;
    subject.setData(data);
    subject.setNotes({QStringLiteral("első"), QString(), QStringLiteral("=;# harmadik")});
}

// The marks of all four tables together.
inline int totalMarks(const ChoiceRecord& record)
{
    int count = 0;
    for (int profile = 1; profile <= ProfileCount; ++profile) {
        for (const Sign sign : {Sign::Liked, Sign::Disliked})
            count += record.table(profile, sign).markCount();
    }
    return count;
}

struct OpenExamination {
    ExaminationSubject subject;
    ChoiceRecord record;
};

// As the open command leaves it, evaluated as the save command does.
inline void openExamination(const QString& path, OpenExamination& into)
{
    LoadExamination(path, into.subject, into.record);
}

// A new examination in simplified entry with no marks at all.
inline void newSimplifiedExamination(const QString& code, OpenExamination& into)
{
    into.subject.setCode(code);
    into.record.setEntryMode(EntryMode::SimplifiedEntry);
    EvaluateRecord(into.record);
}

} // namespace vuziri::testing
