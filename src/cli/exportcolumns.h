#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace vuziri {
class ReadOnceCache;
class LoadedExamination;
} // namespace vuziri

namespace vuziri::batch {

// How a column's texts are written: a typed text may look like a formula and
// is guarded in CSV; signs and our own lists are written as they are; a
// number or a readable date becomes a number or date cell in a workbook.
enum class ColumnKind { Typed, Date, Sign, Number, Own };

// What a row is made of: the archive file's name, the examination read from
// it and its verified constellations (worked out by the caller, which
// reports a missing reference file once rather than per row).
struct RowSource {
    const QString& file;
    const LoadedExamination& loaded;
    const QString& verified;
};

// One column of the CSV and xlsx export, with its codebook entry.
struct ExportColumn {
    QString header;
    ColumnKind kind;
    QString meaning;
    QString values;
    std::function<QString(const RowSource&)> value;
};

// The columns in their order; the name and the birth date only with names.
// The columns of the first version come first and stay where they were, so
// that scripts reading them by position go on working.
[[nodiscard]] QList<ExportColumn> exportColumns(bool withNames);
[[nodiscard]] QStringList exportHeader(const QList<ExportColumn>& columns);
[[nodiscard]] QStringList exportRow(const QList<ExportColumn>& columns, const RowSource& source);

// "S = (+;-); C = (0;0)": the verified constellations of an examination,
// each once. Throws FileError when the reference file cannot be read.
[[nodiscard]] QString verifiedText(const LoadedExamination& loaded, const ReadOnceCache& installed);

// The age at the examination in full years, or empty.
[[nodiscard]] QString ageYearsText(const LoadedExamination& loaded);

} // namespace vuziri::batch
