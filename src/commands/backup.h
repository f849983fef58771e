#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace vuziri {

// A backup is one tar archive compressed with zstd holding everything the
// user made under "c:\tarkon\vuziri\": the archivum folder, the protocol pages
// and the index, the literature pages, the data files, and as its last entry
// a manifest with the SHA-256 of every file. Names in the archive are
// relative to the install folder ("archivum/kb01.szo").

// The name of the manifest entry.
[[nodiscard]] QString BackupManifestName();

struct BackupSummary {
    QString archive; // host path of the written backup
    int files = 0;
    qint64 bytes = 0;        // the files' own size
    qint64 archiveBytes = 0; // the compressed archive
};

// Called after each file with the files done and the total; false stops the
// backup (nothing is left behind).
using BackupProgress = std::function<bool(int done, int total)>;

// "vuziri-mentes-YYYYMMDD-HHMMSS.tar.zst" beside the install folder, as a
// host path; a name that is taken gets "-2", "-3", ...
[[nodiscard]] QString DefaultBackupPath(const QDateTime& now);

// Writes the backup to target (a host or logical path) through a hidden
// temporary file beside it, flushed and renamed over it only when whole: a
// failure (a full disk) leaves no file and throws FileError. A target that is
// a folder or a link is refused, and so is an examination file. Returns
// nothing written (files == 0) when progress stopped it.
BackupSummary WriteBackup(const QString& target, const BackupProgress& progress = {});

struct BackupReport {
    int files = 0;
    qint64 bytes = 0;
    // What "check" finds in the examination files, "archivum/kb01.szo:3: ...".
    QStringList findings;
};

// Reads the backup back: every entry must be a plain file or folder with a
// safe relative name, listed in the manifest with its size and SHA-256, and
// every listed file must be there. Throws FileError naming the backup, whose
// message names the first bad entry; checks every examination file.
[[nodiscard]] BackupReport VerifyBackup(const QString& archive);

struct RestoreResult {
    QString installFolder; // host path of the restored installation
    QString keptFolder;    // where the earlier installation went; empty if none
    BackupReport report;
};

// Restores a verified backup: unpacks it into a new hidden folder beside the
// install folder, checks every file there against the manifest, adds the
// pictures and installed pages of the default installation that a backup
// does not hold, and only then swaps the folder in; the earlier installation
// is kept as "vuziri-regi-YYYYMMDD-HHMMSS". A damaged backup is refused
// before anything is written; nothing is written outside the new folder.
RestoreResult RestoreBackup(const QString& archive, const QDateTime& now);

} // namespace vuziri
