#pragma once

#include "choices/choicerecord.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace vuziri {

// One examination of a comparison, loaded and scored as the program does.
struct ComparedExamination {
    QString file; // as given
    QString code;
    QString name;
    QString birthDate;
    QString examinationDate;
    QString age;
    QDate examined;
    Evaluation evaluation;
};

// One line of the comparison: a value per examination, and whether it
// differs from the examination before it.
struct ComparisonRow {
    QString title;
    QStringList values;
    QList<bool> changed;
    // Rows that always differ (the date, the age) are not marked.
    bool marksChanges = true;
};

struct Comparison {
    QList<ComparedExamination> examinations; // in the order of the examination dates
    QList<ComparisonRow> rows;
};

// Loads every file (LoadExamination), orders them by the date of the
// examination (undated ones last, in the order given) and builds the rows:
// date, age, the eight reactions and the four constellations of both
// profiles, the repeated positions and constellations and the clinically
// verified constellations. Throws FileError naming the file that failed.
[[nodiscard]] Comparison CompareExaminations(const QStringList& files);

// "c:\tarkon\vuziri\html\osszehasonlitas\": the comparison pages, apart from
// the protocols so that the index never lists them.
[[nodiscard]] QString ComparisonFolder();
// The page's name: the first file's base name, the number of examinations
// and a hash of the files, so that the same selection replaces its page.
[[nodiscard]] QString ComparisonPageName(const Comparison& comparison);

// The page as the protocols are written: Windows-1250, the fields escaped. A
// comment line names the files it shows, so that forgetting a person finds it.
[[nodiscard]] QStringList ComparisonPageLines(const Comparison& comparison);
// RFC 4180, UTF-8 with a byte-order mark; typed texts that start like a
// formula get a leading apostrophe.
[[nodiscard]] QByteArray ComparisonCsv(const Comparison& comparison);

// The file names (lower case, percent-encoded bytes) that the page's comment
// names; empty for a page that is no comparison.
[[nodiscard]] QStringList ComparedFilesOfPage(const QStringList& pageLines);
// The key under which a file stands in that comment.
[[nodiscard]] QString ComparedFileKey(const QString& file);

struct SavedComparison {
    QString page; // logical paths
    QString csv;
};
// Writes the page and the CSV beside it into ComparisonFolder(), creating
// the folder; the index is not touched.
SavedComparison SaveComparison(const Comparison& comparison);

} // namespace vuziri
