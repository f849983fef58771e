/*
 * Holds one in-memory row for each examination file in the archive folder, plus a display order
 * made of indices into those rows. sync lists the folder and keeps rows whose size and
 * modification stamp are unchanged. It takes other rows from the cache, which is loaded once, and
 * reads the remaining files in parallel. It then writes the new entries and the removed names to
 * the cache and sorts again. makeArchiveRow works out the folded sort texts, the parsed dates, the
 * age and the search text once per row. filter and samePerson walk m_order, so their results come
 * out in the current display order.
 */
#include "archive/archivecatalog.h"

#include "archive/archivecache.h"
#include "archive/searchtext.h"
#include "platform/fileerror.h"
#include "platform/folderlisting.h"
#include "platform/logicalpath.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>

namespace vuziri {
namespace {

// The stamp's modified value is in nanoseconds. For example, 1,700,000,000,000,000,000 divided by
// 1,000,000 gives 1,700,000,000,000 ms, which is shown in local time.
QString fileDateText(const FileStamp& stamp)
{
    return QDateTime::fromMSecsSinceEpoch(stamp.modified / 1000000)
        .toString(QStringLiteral("yyyy.MM.dd HH:mm"));
}

QString fileBaseName(const QString& fileName)
{
    // Requiring dot > 0 keeps a name such as ".szo" whole, while "kb01.szo" gives "kb01".
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? fileName.left(dot) : fileName;
}

// The stamp is empty when the file disappeared between the listing and the stat, and sync skips
// such files.
struct Listed {
    QString name;
    std::optional<FileStamp> stamp;
};

} // namespace

QString archiveColumnTitle(ArchiveColumn column)
{
    // The titles must follow the order of ArchiveColumn. at() throws for a column outside the
    // array.
    static const std::array<QString, ArchiveColumnCount> titles = {
        QStringLiteral("kód"),
        QStringLiteral("név"),
        QStringLiteral("nem"),
        QStringLiteral("születési idő"),
        QStringLiteral("vizsgálat időpontja"),
        QStringLiteral("életkor"),
        QStringLiteral("vizsgálat helye"),
        QStringLiteral("vizsgálatvezető"),
        QStringLiteral("vizsgálat célja"),
        QStringLiteral("feltételezett diagnózis"),
        QStringLiteral("bevitel"),
        QStringLiteral("fájl dátuma"),
        QStringLiteral("hiba"),
    };
    return titles.at(std::size_t(column));
}

QString ArchiveRow::text(ArchiveColumn column) const
{
    switch (column) {
    case ArchiveColumn::Code:
        // A file that cannot be read still shows which file it is.
        return entry.code.isEmpty() ? fileBaseName(entry.fileName) : entry.code;
    case ArchiveColumn::Name:
        return entry.name;
    case ArchiveColumn::Sex:
        // Sex and entry mode are blank for an unreadable file, whatever the entry holds.
        return entry.unreadable ? QString() : entry.sex;
    case ArchiveColumn::BirthDate:
        return entry.birthDate;
    case ArchiveColumn::ExaminationDate:
        return entry.examinationDate;
    case ArchiveColumn::Age:
        return age ? QString::number(*age) : QString();
    case ArchiveColumn::Place:
        return entry.place;
    case ArchiveColumn::Examiner:
        return entry.examiner;
    case ArchiveColumn::Aim:
        return entry.aim;
    case ArchiveColumn::Diagnosis:
        return entry.diagnosis;
    case ArchiveColumn::EntryMode:
        return entry.unreadable ? QString() : entry.entryMode;
    case ArchiveColumn::FileDate:
        return fileDateText(entry.stamp);
    case ArchiveColumn::Problem:
        // The problem is prefixed with the file name, so the column is meaningful on its own.
        return entry.problem.isEmpty() ? QString()
                                       : entry.fileName + QStringLiteral(": ") + entry.problem;
    }
    return {};
}

ArchiveRow makeArchiveRow(ArchiveEntry entry)
{
    ArchiveRow row;
    row.entry = std::move(entry);
    row.birth = parseArchiveDate(row.entry.birthDate);
    row.examined = parseArchiveDate(row.entry.examinationDate);
    row.age = yearsAtExamination(row.birth, row.examined);
    QString search;
    // sortTexts is indexed by column number. The search text joins every folded column text, then
    // the folded file name and the canonical forms of both dates, with newlines between them.
    for (int c = 0; c < ArchiveColumnCount; ++c) {
        row.sortTexts[c] = foldText(row.text(ArchiveColumn(c)));
        search += row.sortTexts[c] + QLatin1Char('\n');
    }
    search += foldText(row.entry.fileName) + QLatin1Char('\n');
    search += canonicalDate(row.birth) + QLatin1Char('\n') + canonicalDate(row.examined);
    row.searchText = search;
    return row;
}

ArchiveCatalog::ArchiveCatalog(const QString& archiveFolder, const QString& cachePath)
    : m_folder(archiveFolder)
{
    // With an empty cache path there is no cache, and every new file is read from disk.
    if (!cachePath.isEmpty())
        m_cache = std::make_unique<ArchiveCache>(hostPath(cachePath));
}

ArchiveCatalog::~ArchiveCatalog() = default;

QString ArchiveCatalog::cacheProblem() const
{
    return m_cache ? m_cache->problem() : QString();
}

QString ArchiveCatalog::filePath(const ArchiveRow& row) const
{
    QString folder = m_folder;
    // A logical path gets a backslash and a host path gets a slash. For example,
    // "c:\tarkon\archiv" becomes "c:\tarkon\archiv\v00001.szo".
    if (!folder.endsWith(QLatin1Char('\\')) && !folder.endsWith(QLatin1Char('/')))
        folder += isLogicalPath(folder) ? QLatin1Char('\\') : QLatin1Char('/');
    return folder + row.entry.fileName;
}

SyncReport ArchiveCatalog::sync()
{
    SyncReport report;
    QStringList names;
    try {
        // hostPath and listFolder can throw. In that case only the folder problem is reported and
        // the existing rows stay unchanged.
        m_hostFolder = hostPath(m_folder);
        names = listFolder(m_hostFolder, QStringLiteral("*.szo"));
    } catch (const FileError& error) {
        report.folderProblem = QStringLiteral("Az archívum mappája nem olvasható: %1\n%2")
                                   .arg(logicalPath(m_hostFolder), error.message());
        return report;
    }
    std::vector<Listed> listed(std::size_t(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i)
        listed[std::size_t(i)] = {names.at(i),
                                  fileStamp(m_hostFolder + QLatin1Char('/') + names.at(i))};

    // This maps each file name to its index in m_rows, so unchanged files can be found by name.
    QHash<QString, int> known;
    known.reserve(qsizetype(m_rows.size()));
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        known.insert(m_rows[i].entry.fileName, int(i));
    QHash<QString, ArchiveEntry> cached;
    // The cache is read only on the first sync. Later syncs rely on the rows in memory, and cached
    // stays empty for them.
    if (m_cache && !m_cacheLoaded) {
        cached = m_cache->load();
        m_cacheLoaded = true;
    }

    // Where each listed file's row comes from: the rows in memory (index),
    // the cache, or a fresh reading.
    std::vector<int> kept;
    std::vector<ArchiveRow> rows;
    std::vector<ArchiveEntry> toRead;
    QSet<QString> present;
    present.reserve(names.size());
    for (const Listed& file : listed) {
        if (!file.stamp)
            continue; // gone between the listing and the stat
        present.insert(file.name);
        // A row kept from memory takes precedence over a cache hit, and a cache hit over reading
        // the file. Each needs an equal stamp.
        if (const int index = known.value(file.name, -1);
            index >= 0 && m_rows[std::size_t(index)].entry.stamp == *file.stamp) {
            kept.push_back(index);
            continue;
        }
        const auto hit = cached.constFind(file.name);
        if (hit != cached.constEnd() && hit->stamp == *file.stamp) {
            rows.push_back(makeArchiveRow(*hit));
            continue;
        }
        ArchiveEntry pending;
        pending.fileName = file.name;
        pending.stamp = *file.stamp;
        toRead.push_back(std::move(pending));
    }
    QStringList removed;
    for (const ArchiveRow& row : m_rows) {
        if (!present.contains(row.entry.fileName))
            removed << row.entry.fileName;
    }
    // Names the cache holds but the folder no longer lists are sent for deletion from the cache.
    for (auto it = cached.constBegin(); it != cached.constEnd(); ++it) {
        if (!present.contains(it.key()))
            removed << it.key();
    }
    report.files = int(present.size());
    report.removed = int(removed.size());
    // Nothing changed: the rows, their order and the cache stay as they are.
    if (rows.empty() && toRead.empty() && removed.isEmpty() && kept.size() == m_rows.size())
        return report;

    const QString folder = m_hostFolder;
    // The folder is captured by value, so worker threads use their own copy. blockingMapped
    // returns the results in toRead order once every file has been read.
    std::vector<ArchiveRow> fresh = QtConcurrent::blockingMapped<std::vector<ArchiveRow>>(
        toRead, [folder](const ArchiveEntry& pending) {
            return makeArchiveRow(readArchiveEntry(folder, pending.fileName, pending.stamp));
        });
    QList<ArchiveEntry> changed;
    changed.reserve(qsizetype(fresh.size()));
    for (const ArchiveRow& row : fresh)
        changed << row.entry;
    // The result is ignored. If the write fails, the cache gives up, and cacheProblem then
    // explains why.
    if (m_cache)
        (void)m_cache->store(changed, removed);

    report.read = int(fresh.size());
    // The new m_rows holds cache hits first, then kept rows, then fresh reads. Old indices
    // therefore no longer apply, and resort rebuilds m_order.
    rows.reserve(rows.size() + kept.size() + fresh.size());
    for (const int index : kept)
        rows.push_back(std::move(m_rows[std::size_t(index)]));
    for (ArchiveRow& row : fresh)
        rows.push_back(std::move(row));
    report.files = int(rows.size());
    m_rows = std::move(rows);
    resort();
    return report;
}

std::vector<int> ArchiveCatalog::filter(const QString& text) const
{
    const SearchQuery query(text);
    // An empty query returns the whole current order unchanged.
    if (query.isEmpty())
        return m_order;
    std::vector<int> matching;
    for (const int row : m_order) {
        if (query.matches(m_rows[std::size_t(row)].searchText))
            matching.push_back(row);
    }
    return matching;
}

void ArchiveCatalog::sortBy(ArchiveColumn column, bool ascending)
{
    m_sortColumn = column;
    m_ascending = ascending;
    resort();
}

void ArchiveCatalog::resort()
{
    // m_order starts as 0, 1, 2 and so on, and is then sorted as indices into m_rows.
    m_order.resize(m_rows.size());
    for (std::size_t i = 0; i < m_order.size(); ++i)
        m_order[i] = int(i);
    const int c = int(m_sortColumn);
    // The date, age and file-date columns compare their typed values first. Otherwise, or on a
    // tie, rows compare by folded column text and finally by file name, so the order is fixed. A
    // missing age sorts before any present age.
    const auto less = [this, c](int a, int b) {
        const ArchiveRow& x = m_rows[std::size_t(a)];
        const ArchiveRow& y = m_rows[std::size_t(b)];
        switch (m_sortColumn) {
        case ArchiveColumn::BirthDate:
            if (x.birth != y.birth)
                return x.birth < y.birth;
            break;
        case ArchiveColumn::ExaminationDate:
            if (x.examined != y.examined)
                return x.examined < y.examined;
            break;
        case ArchiveColumn::Age:
            if (x.age != y.age)
                return x.age < y.age;
            break;
        case ArchiveColumn::FileDate:
            if (x.entry.stamp.modified != y.entry.stamp.modified)
                return x.entry.stamp.modified < y.entry.stamp.modified;
            break;
        default:
            break;
        }
        if (const int order = x.sortTexts[c].compare(y.sortTexts[c]); order != 0)
            return order < 0;
        return x.entry.fileName < y.entry.fileName;
    };
    std::sort(m_order.begin(), m_order.end(), less);
    // Descending order reverses the whole ascending result, including the file-name tiebreak.
    if (!m_ascending)
        std::reverse(m_order.begin(), m_order.end());
}

std::vector<int> ArchiveCatalog::samePerson(int row) const
{
    const ArchiveRow& person = m_rows.at(std::size_t(row));
    // simplified collapses runs of spaces, so "Kis  Anna" and "Kis Anna" count as the same name.
    const QString name = person.sortTexts[int(ArchiveColumn::Name)].simplified();
    std::vector<int> rows;
    for (const int other : m_order) {
        const ArchiveRow& candidate = m_rows[std::size_t(other)];
        // With a valid birth date the parsed dates are compared. Otherwise the folded birth text
        // is compared, so two rows with the same unparsable or empty date still count as the same
        // birth.
        const bool sameBirth = person.birth.isValid()
                                   ? candidate.birth == person.birth
                                   : candidate.sortTexts[int(ArchiveColumn::BirthDate)] ==
                                         person.sortTexts[int(ArchiveColumn::BirthDate)];
        // Unreadable rows are left out. The given row itself is included whenever it is readable,
        // because the walk covers every row.
        if (sameBirth && !candidate.entry.unreadable &&
            candidate.sortTexts[int(ArchiveColumn::Name)].simplified() == name)
            rows.push_back(other);
    }
    return rows;
}

} // namespace vuziri
