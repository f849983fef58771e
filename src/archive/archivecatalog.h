#pragma once

#include "archive/archiveentry.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace vuziri {

class ArchiveCache;

// The columns of the archive table, in the order shown.
enum class ArchiveColumn {
    Code,
    Name,
    Sex,
    BirthDate,
    ExaminationDate,
    Age,
    Place,
    Examiner,
    Aim,
    Diagnosis,
    EntryMode,
    FileDate,
    Problem,
};
inline constexpr int ArchiveColumnCount = 13;

[[nodiscard]] QString archiveColumnTitle(ArchiveColumn column);

// One examination of the archive with what searching and sorting need,
// prepared once when the file is read.
struct ArchiveRow {
    ArchiveEntry entry;
    QDate birth;
    QDate examined;
    std::optional<int> age;
    // Every field folded (foldText), the dates also as "yyyy.MM.dd", the
    // fields separated by a line break that no search word holds.
    QString searchText;
    // The column texts folded, for sorting without regard to accents.
    std::array<QString, ArchiveColumnCount> sortTexts;

    [[nodiscard]] QString text(ArchiveColumn column) const;
};

[[nodiscard]] ArchiveRow makeArchiveRow(ArchiveEntry entry);

// What one sync did.
struct SyncReport {
    int files = 0;   // examination files in the archive
    int read = 0;    // files read anew (not found in the cache, or changed)
    int removed = 0; // rows of files that are gone
    // The archive folder cannot be listed; the rows stay as they were.
    QString folderProblem;
};

// The examinations of the archive folder in memory, kept up to date from the
// files through the cache; the search filters and sorts them without touching
// the disk.
class ArchiveCatalog {
public:
    // archiveFolder and cachePath may be logical or host paths; an empty
    // cachePath works from memory alone.
    explicit ArchiveCatalog(const QString& archiveFolder, const QString& cachePath);
    ~ArchiveCatalog();
    ArchiveCatalog(const ArchiveCatalog&) = delete;
    ArchiveCatalog& operator=(const ArchiveCatalog&) = delete;

    // Brings the rows up to date with the folder: files whose name, size or
    // modification time differ from what is known are read again (on all
    // cores), and the cache learns of it.
    SyncReport sync();

    [[nodiscard]] const std::vector<ArchiveRow>& rows() const { return m_rows; }
    // Why the cache is not used; empty while it is.
    [[nodiscard]] QString cacheProblem() const;
    // The host folder of the archive.
    [[nodiscard]] const QString& hostFolder() const { return m_hostFolder; }
    // The logical (or given) path of a row's file.
    [[nodiscard]] QString filePath(const ArchiveRow& row) const;

    // The rows whose search text holds every word of text, as indexes into
    // rows(), in the current sort order.
    [[nodiscard]] std::vector<int> filter(const QString& text) const;
    void sortBy(ArchiveColumn column, bool ascending);

    // Rows of the same person as the row: the same name and birth date,
    // letter case and accents aside.
    [[nodiscard]] std::vector<int> samePerson(int row) const;

private:
    void resort();

    QString m_folder;
    QString m_hostFolder;
    std::unique_ptr<ArchiveCache> m_cache;
    bool m_cacheLoaded = false;
    std::vector<ArchiveRow> m_rows;
    std::vector<int> m_order;
    ArchiveColumn m_sortColumn = ArchiveColumn::Code;
    bool m_ascending = true;
};

} // namespace vuziri
