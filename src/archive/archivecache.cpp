/*
 * Keeps one object's connection to the SQLite cache of archive entries and turns every failure
 * into either a rebuild or a stated reason for working from memory. open runs once per object:
 * connect registers a uniquely named Qt connection, prepareSchema checks the version and rebuilds
 * the table if needed, and a file that is damaged is deleted and tried once more. load and store
 * both call open first. giveUp is the only place that sets m_problem, and it always closes the
 * connection, so after any failure the object stays unusable for the rest of its life.
 */
#include "archive/archivecache.h"

#include "platform/filenamebytes.h"
#include "platform/installation.h"
#include "platform/logicalpath.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>

namespace vuziri {
namespace {

// Raised whenever the columns change: an older cache is then rebuilt.
constexpr int SchemaVersion = 1;

// How long a write waits for another program's transaction before the
// window goes on from memory.
constexpr int BusyTimeoutMs = 5000;

// The column order here must match bindEntry and entryOf, which read columns by index 0 to 14. The
// name is stored as bytes, which keeps file names that are not UTF-8.
const char* const createTable =
    "CREATE TABLE entries(name BLOB PRIMARY KEY, size INTEGER NOT NULL,"
    " modified INTEGER NOT NULL, code TEXT, subject TEXT, birth TEXT, examined TEXT,"
    " place TEXT, aim TEXT, diagnosis TEXT, examiner TEXT, sex TEXT, mode TEXT,"
    " problem TEXT, unreadable INTEGER) WITHOUT ROWID";

// OR REPLACE overwrites the row with the same name key, so storing a file that was read again
// updates it instead of failing on the primary key.
const char* const insertEntry =
    "INSERT OR REPLACE INTO entries VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

QString connectionName()
{
    // Qt keeps its connections in a registry by name. The atomic counter gives each cache object,
    // on any thread, a name of its own, such as "vuziri-archive-cache-0" and then "-1".
    static std::atomic<int> counter{0};
    return QStringLiteral("vuziri-archive-cache-%1").arg(counter.fetch_add(1));
}

bool exec(QSqlDatabase& db, const QString& statement)
{
    QSqlQuery query(db);
    return query.exec(statement);
}

int primaryCode(const QSqlError& error)
{
    // SQLite extended result codes keep the primary code in their low eight bits. For example, 261
    // & 0xff gives 5, which isBusy treats as busy.
    return error.nativeErrorCode().toInt() & 0xff;
}

// SQLITE_BUSY and SQLITE_LOCKED: another program holds the cache; waiting
// longer is all that would help, and deleting it would be wrong.
bool isBusy(const QSqlError& error)
{
    const int code = primaryCode(error);
    return code == 5 || code == 6;
}

void bindEntry(QSqlQuery& query, const ArchiveEntry& e)
{
    // These are the raw bytes from encodeFileName, so entryOf can rebuild the exact name with
    // decodeFileName.
    query.addBindValue(encodeFileName(e.fileName));
    query.addBindValue(e.stamp.size);
    query.addBindValue(e.stamp.modified);
    // The order of these eleven fields must match the columns code through problem in createTable.
    for (const QString* text :
         {&e.code, &e.name, &e.birthDate, &e.examinationDate, &e.place, &e.aim, &e.diagnosis,
          &e.examiner, &e.sex, &e.entryMode, &e.problem})
        query.addBindValue(*text);
    query.addBindValue(e.unreadable ? 1 : 0);
}

ArchiveEntry entryOf(const QSqlQuery& query)
{
    ArchiveEntry e;
    e.fileName = decodeFileName(query.value(0).toByteArray());
    e.stamp = {query.value(1).toLongLong(), query.value(2).toLongLong()};
    QString* texts[] = {&e.code,  &e.name,      &e.birthDate, &e.examinationDate,
                        &e.place, &e.aim,       &e.diagnosis, &e.examiner,
                        &e.sex,   &e.entryMode, &e.problem};
    // Columns 0 to 2 are name, size and modified, and the texts start at 3. After the eleven
    // texts, column is 14, the unreadable flag.
    int column = 3;
    for (QString* text : texts)
        *text = query.value(column++).toString();
    e.unreadable = query.value(column).toInt() != 0;
    return e;
}

void removeCacheFiles(const QString& path)
{
    // In WAL mode the journal and shared-memory files sit beside the database. All three are
    // removed so a recreated file does not meet a stale journal.
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}

} // namespace

QString ArchiveCachePath()
{
    return InstallRoot() + QStringLiteral("archivum.db");
}

ArchiveCache::ArchiveCache(const QString& hostPath)
    : m_hostPath(hostPath), m_connection(connectionName())
{
}

ArchiveCache::~ArchiveCache()
{
    close();
}

void ArchiveCache::close()
{
    // close can be called more than once, because both the destructor and giveUp call it.
    if (!QSqlDatabase::contains(m_connection))
        return;
    // Passing false fetches the handle without opening it. The handle is a temporary, so no copy
    // is alive when removeDatabase runs.
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
    m_open = false;
}

void ArchiveCache::giveUp(const QString& reason)
{
    close();
    m_problem = QStringLiteral("Az archívum gyorsítótára (%1) nem használható: %2. "
                               "Az ablak a memóriából dolgozik.")
                    .arg(logicalPath(m_hostPath), reason);
}

bool ArchiveCache::connect()
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_hostPath);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    if (db.open())
        return true;
    const QString reason = db.lastError().driverText();
    // The local handle is dropped before giveUp calls removeDatabase, since Qt warns if that
    // connection is still referenced.
    db = QSqlDatabase();
    giveUp(reason.isEmpty() ? QStringLiteral("nem nyitható meg") : reason);
    return false;
}

bool ArchiveCache::open()
{
    // Only the first call does any work. Later calls return its outcome, so a cache that gave up
    // is never retried by this object.
    if (m_tried)
        return m_open;
    m_tried = true;
    if (QFileInfo(m_hostPath).isDir()) {
        giveUp(QStringLiteral("a helyén egy mappa áll"));
        return false;
    }
    // A damaged cache is deleted and built again, once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Failing to connect has already set the reason in giveUp, so there is no point in
        // deleting anything and retrying.
        if (!connect())
            return false;
        m_open = true;
        if (prepareSchema())
            return true;
        // A set m_problem means the failure was not the file's fault, for example busy or
        // read-only, so the file is kept. With no problem set, the file itself is bad: it is
        // closed, deleted and created again.
        if (!m_problem.isEmpty())
            return false;
        close();
        removeCacheFiles(m_hostPath);
    }
    giveUp(QStringLiteral("nem hozható létre"));
    return false;
}

// False when the file is no usable cache; m_problem is set when the failure
// is not the file's (busy, read-only).
bool ArchiveCache::prepareSchema()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery version(db);
    // A file that is not an SQLite database fails here without being busy. That returns false with
    // no problem set, which makes open delete the file.
    if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next()) {
        if (isBusy(version.lastError()))
            giveUp(QStringLiteral("egy másik program használja"));
        return false;
    }
    const int found = version.value(0).toInt();
    version.finish();
    // Two programs at once must see each other's writes without blocking reads.
    exec(db, QStringLiteral("PRAGMA journal_mode=WAL"));
    exec(db, QStringLiteral("PRAGMA synchronous=NORMAL"));
    if (found == SchemaVersion) {
        QSqlQuery check(db);
        // Even with a matching version, the table must actually be readable. Otherwise the file
        // counts as damaged.
        return check.exec(QStringLiteral("SELECT count(*) FROM entries")) && check.next();
    }
    QSqlQuery query(db);
    // BEGIN IMMEDIATE takes the write lock at once, so the drop, create and version bump happen as
    // one unit. A fresh file has version 0 and always takes this path.
    const bool rebuilt = query.exec(QStringLiteral("BEGIN IMMEDIATE")) &&
                         query.exec(QStringLiteral("DROP TABLE IF EXISTS entries")) &&
                         query.exec(QString::fromLatin1(createTable)) &&
                         query.exec(QStringLiteral("PRAGMA user_version=%1").arg(SchemaVersion)) &&
                         query.exec(QStringLiteral("COMMIT"));
    if (rebuilt)
        return true;
    const QSqlError error = query.lastError();
    // The rollback undoes a partial rebuild, and its own result is ignored.
    exec(db, QStringLiteral("ROLLBACK"));
    if (isBusy(error))
        giveUp(QStringLiteral("egy másik program használja"));
    else if (primaryCode(error) == 8 || primaryCode(error) == 13 || primaryCode(error) == 14)
        giveUp(error.databaseText());
    return false;
}

QHash<QString, ArchiveEntry> ArchiveCache::load()
{
    QHash<QString, ArchiveEntry> entries;
    if (!open())
        return entries;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // Reading forward only means the query does not keep rows it has already passed.
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT * FROM entries"))) {
        giveUp(query.lastError().databaseText());
        return entries;
    }
    while (query.next()) {
        ArchiveEntry entry = entryOf(query);
        // The name is copied before entry is moved into the hash.
        const QString name = entry.fileName;
        entries.insert(name, std::move(entry));
    }
    return entries;
}

bool ArchiveCache::store(const QList<ArchiveEntry>& changed, const QStringList& removed)
{
    // With nothing to write, this only reports the current state without opening the file, so it
    // returns false before the first open.
    if (changed.isEmpty() && removed.isEmpty())
        return m_open;
    if (!open())
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    // All inserts and deletes share one immediate transaction, so other programs see either all of
    // them or none.
    bool ok = query.exec(QStringLiteral("BEGIN IMMEDIATE"));
    if (ok && !changed.isEmpty()) {
        ok = query.prepare(QString::fromLatin1(insertEntry));
        // The loop stops at the first failed statement, and the rollback below then discards the
        // earlier ones.
        for (qsizetype i = 0; ok && i < changed.size(); ++i) {
            bindEntry(query, changed.at(i));
            ok = query.exec();
        }
    }
    if (ok && !removed.isEmpty()) {
        ok = query.prepare(QStringLiteral("DELETE FROM entries WHERE name = ?"));
        for (qsizetype i = 0; ok && i < removed.size(); ++i) {
            // The key is encoded the same way as in bindEntry, so the delete matches the stored
            // bytes.
            query.addBindValue(encodeFileName(removed.at(i)));
            ok = query.exec();
        }
    }
    if (ok)
        ok = query.exec(QStringLiteral("COMMIT"));
    if (ok)
        return true;
    const QSqlError error = query.lastError();
    exec(db, QStringLiteral("ROLLBACK"));
    // Every failure ends with giveUp, so later load calls return an empty hash and later store
    // calls return false.
    giveUp(isBusy(error) ? QStringLiteral("egy másik program használja") : error.databaseText());
    return false;
}

} // namespace vuziri
