#pragma once

#include "archive/archiveentry.h"

#include <QHash>
#include <QList>
#include <QString>

namespace vuziri {

// The place of the cache: "c:\tarkon\vuziri\archivum.db", beside the archive.
[[nodiscard]] QString ArchiveCachePath();

// The SQLite cache of the archive's subject data, keyed by file name, size
// and modification time. The examination files stay the only truth: a
// missing, damaged or older cache is rebuilt without a question, and when it
// cannot be used at all (a read-only or full disk, a folder in its place,
// another program holding it too long) the caller works from memory and
// problem() says why. Several programs may use one cache at once: every
// write is one transaction, readers wait for writers (WAL, busy timeout).
// One object per thread.
class ArchiveCache {
public:
    explicit ArchiveCache(const QString& hostPath);
    ~ArchiveCache();
    ArchiveCache(const ArchiveCache&) = delete;
    ArchiveCache& operator=(const ArchiveCache&) = delete;

    // Every entry the cache holds, by file name; empty when it cannot be used.
    [[nodiscard]] QHash<QString, ArchiveEntry> load();
    // Writes the entries read anew and forgets the files that are gone, in
    // one transaction. False when the cache cannot be written.
    bool store(const QList<ArchiveEntry>& changed, const QStringList& removed);

    // True while the cache can be read and written.
    [[nodiscard]] bool usable() const { return m_open; }
    // Why the cache is not used, for the user; empty while it is.
    [[nodiscard]] const QString& problem() const { return m_problem; }

private:
    bool open();
    bool connect();
    bool prepareSchema();
    void close();
    void giveUp(const QString& reason);

    QString m_hostPath;
    QString m_connection;
    bool m_open = false;
    bool m_tried = false;
    QString m_problem;
};

} // namespace vuziri
