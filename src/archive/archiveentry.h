#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace vuziri {

// The size and modification time of a file: what tells the cache that a file
// changed since it was read.
struct FileStamp {
    qint64 size = -1;
    qint64 modified = 0; // nanoseconds since the epoch
    bool operator==(const FileStamp&) const = default;
};

// The stamp of a host file, none when it is gone.
[[nodiscard]] std::optional<FileStamp> fileStamp(const QString& hostFile);

// What the archive window lists of one examination file: the subject data of
// lines 1 to 9, or why the file cannot be read.
struct ArchiveEntry {
    QString fileName; // as the folder holds it (decodeFileName)
    FileStamp stamp;
    QString code;
    QString name;
    QString birthDate;
    QString examinationDate;
    QString place;
    QString aim;
    QString diagnosis;
    QString examiner;
    QString sex;       // "fiú" or "lány"
    QString entryMode; // "komp" or "egysz"
    // Why the file cannot be read or does not fit the format; empty when it
    // is whole.
    QString problem;
    // True when the data could not be read at all (the fields are empty).
    bool unreadable = false;

    bool operator==(const ArchiveEntry&) const = default;
};

// Reads the subject data of the file fileName in the host folder. Never
// throws: a file that cannot be read comes back with its problem.
[[nodiscard]] ArchiveEntry readArchiveEntry(const QString& hostFolder, const QString& fileName,
                                            const FileStamp& stamp);

// The whole years from birth to the examination; none when a date is missing
// or the examination comes before the birth.
[[nodiscard]] std::optional<int> yearsAtExamination(const QDate& birth, const QDate& examined);

} // namespace vuziri
