/*
 * Backs up, verifies and restores the installation as a zstd-compressed tar whose last entry is a
 * manifest of SHA-256 sums and sizes. WriteBackup collects the archivum and html trees and the
 * data files, writes them through ArchiveWriter into a hidden temporary file beside the target,
 * and renames it into place. VerifyBackup reads with BackupReader and no sink, checking names and
 * kinds entry by entry, then compares against the parsed manifest and checks the examination
 * files. RestoreBackup verifies first, then reads the archive again into a FolderSink under a
 * fresh hidden folder, checks again, and swaps that folder in for the installation.
 */
#include "commands/backup.h"

#include "examination/examinationcheck.h"
#include "platform/filedescriptor.h"
#include "platform/fileerror.h"
#include "platform/filenamebytes.h"
#include "platform/folderlisting.h"
#include "platform/installation.h"
#include "platform/logicalpath.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

#include <archive.h>
#include <archive_entry.h>
#include <openssl/evp.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace vuziri {
namespace {

// This is the entry that lists every other one. writeSources adds it last, and isSafeName admits
// it only at top level and with this exact case.
const QByteArray manifestName = QByteArrayLiteral("MANIFEST.sha256");
// This must be the manifest's first line; parseManifest rejects any text whose first line differs.
const QByteArray manifestHeader = QByteArrayLiteral("vuziri-mentes 1");
// What check reads of one examination file; a bigger one is not an
// examination file and is only summed.
constexpr qint64 checkedSizeLimit = 4 * 1024 * 1024;

// The data files of the install folder that a user changes.
const QList<QByteArray>& dataFiles()
{
    static const QList<QByteArray> names = {
        "standard.dat", "font_kon.txt", "vv.txt", "dg.txt", "hely.txt", "cel.txt", "profil.txt",
    };
    return names;
}

// SHA-256 through libcrypto, which uses the processor's SHA instructions:
// Qt's own is about ten times slower, and summing dominated backup and verify.
class Sha256 {
public:
    // Any failure to create or start the context surfaces as bad_alloc, so an existing Sha256 is
    // ready for addData.
    Sha256() : m_context(EVP_MD_CTX_new())
    {
        if (!m_context || EVP_DigestInit_ex(m_context, EVP_sha256(), nullptr) != 1)
            throw std::bad_alloc();
    }
    ~Sha256() { EVP_MD_CTX_free(m_context); }
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;
    void addData(const char* bytes, size_t size) { EVP_DigestUpdate(m_context, bytes, size); }
    // Finishes the digest of everything added so far, 32 bytes for SHA-256. The context is not
    // reinitialised afterwards.
    [[nodiscard]] QByteArray result()
    {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int size = 0;
        EVP_DigestFinal_ex(m_context, digest, &size);
        return QByteArray(reinterpret_cast<const char*>(digest), qsizetype(size));
    }
    [[nodiscard]] static QByteArray of(const QByteArray& bytes)
    {
        Sha256 hash;
        hash.addData(bytes.constData(), size_t(bytes.size()));
        return hash.result();
    }

private:
    EVP_MD_CTX* m_context;
};

// ---- descriptors and plain file reads

struct ArchiveDeleter {
    void operator()(archive* a) const { archive_free(a); }
};
using ArchivePtr = std::unique_ptr<archive, ArchiveDeleter>;
struct EntryDeleter {
    void operator()(archive_entry* e) const { archive_entry_free(e); }
};
using EntryPtr = std::unique_ptr<archive_entry, EntryDeleter>;

// An errno of 0 is reported as EIO, so the FileError always carries a cause.
FileError systemError(int error, const QString& path)
{
    return FileError::fromErrno(error != 0 ? error : EIO).naming(path);
}

// Reserves the size fstat reports when it is positive, then reads 64 KiB at a time until read
// returns 0, retrying an interrupted read. The bytes returned are whatever was read, even if the
// file changed size meanwhile.
QByteArray readWholeFile(const QByteArray& path)
{
    FileDescriptor file(::open(path.constData(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        throw systemError(errno, decodeFileName(path));
    QByteArray bytes;
    struct stat info {};
    if (::fstat(file.get(), &info) == 0 && info.st_size > 0)
        bytes.reserve(qsizetype(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw systemError(errno, decodeFileName(path));
        if (n == 0)
            return bytes;
        bytes.append(buffer, n);
    }
}

// ---- what a backup holds

struct SourceFile {
    QByteArray name; // relative to the install folder, as the folder holds it
    QByteArray host;
};

bool isHidden(const QByteArray& name)
{
    return name.startsWith('.');
}

// The ordinary files under folder (links followed to files), recursively,
// without hidden ones: the writer's temporary files start with a dot.
void collectTree(const QByteArray& root, const QByteArray& relative, QList<SourceFile>& files)
{
    const QString host = decodeFileName(root + '/' + relative);
    QStringList names = folderEntries(host);
    // Sorting makes backups of the same folder list their entries in the same order.
    std::sort(names.begin(), names.end());
    for (const QString& name : std::as_const(names)) {
        const QByteArray bytes = encodeFileName(name);
        if (isHidden(bytes))
            continue;
        const QByteArray child = relative + '/' + bytes;
        struct stat info {};
        // stat follows links, so a link to a file is backed up as that file's contents and a
        // broken link is skipped. Anything that is neither a folder nor a regular file is left
        // out.
        if (::stat((root + '/' + child).constData(), &info) != 0)
            continue;
        if (S_ISDIR(info.st_mode))
            collectTree(root, child, files);
        else if (S_ISREG(info.st_mode))
            files.append({child, root + '/' + child});
    }
}

// The entry of the install folder named name without regard to case, or
// empty.
QByteArray entryNamed(const QByteArray& root, const QByteArray& name)
{
    // Names are compared decoded and ignoring case, so "Archivum" or "HTML" in the install folder
    // is found; the first match in folderEntries order wins.
    const QString wanted = decodeFileName(name);
    for (const QString& entry : folderEntries(decodeFileName(root))) {
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
            return encodeFileName(entry);
    }
    return {};
}

// The backup holds the archivum tree, then the html tree, then the data files in dataFiles order,
// each only if present. A data file counts only if it is a regular file after links are followed.
QList<SourceFile> collectSources(const QByteArray& root)
{
    QList<SourceFile> files;
    const QByteArray archive = entryNamed(root, "archivum");
    if (!archive.isEmpty())
        collectTree(root, archive, files);
    const QByteArray html = entryNamed(root, "html");
    if (!html.isEmpty())
        collectTree(root, html, files);
    for (const QByteArray& name : dataFiles()) {
        const QByteArray found = entryNamed(root, name);
        struct stat info {};
        if (!found.isEmpty() && ::stat((root + '/' + found).constData(), &info) == 0 &&
            S_ISREG(info.st_mode))
            files.append({found, root + '/' + found});
    }
    return files;
}

// ---- the manifest: one line per file, "SHA256 SIZE NAME" with the name's
// bytes percent-encoded, so that any name fits on one line.

struct ManifestLine {
    QByteArray sum;
    qint64 size = -1;
};

// The sum is 64 hex characters and the size is decimal. The name is percent-encoded except for
// letters, digits and "/._-~", so a space or newline cannot split the line: "archivum/kb 01.szo"
// becomes "archivum/kb%2001.szo".
QByteArray manifestLine(const QByteArray& name, const QByteArray& sum, qint64 size)
{
    return sum.toHex() + ' ' + QByteArray::number(size) + ' ' + name.toPercentEncoding("/._-~") +
           '\n';
}

struct Manifest {
    QList<QByteArray> order;
    QHash<QByteArray, ManifestLine> lines;
};

// Accepts only the exact header as the first line. After it, each line needs exactly three
// space-separated fields, a 64-character sum and a non-negative size. Blank lines, such as the one
// after the final newline, are skipped. A malformed line or a name listed twice rejects the whole
// manifest.
std::optional<Manifest> parseManifest(const QByteArray& text)
{
    QList<QByteArray> lines = text.split('\n');
    if (lines.isEmpty() || lines.takeFirst() != manifestHeader)
        return std::nullopt;
    Manifest manifest;
    for (const QByteArray& line : std::as_const(lines)) {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> fields = line.split(' ');
        bool sizeOk = false;
        const qint64 size = fields.value(1).toLongLong(&sizeOk);
        if (fields.size() != 3 || fields.at(0).size() != 64 || !sizeOk || size < 0)
            return std::nullopt;
        const QByteArray name = QByteArray::fromPercentEncoding(fields.at(2));
        if (manifest.lines.contains(name))
            return std::nullopt;
        manifest.order.append(name);
        manifest.lines.insert(name, {QByteArray::fromHex(fields.at(0)), size});
    }
    return manifest;
}

// ---- names

QString shownName(const QByteArray& name)
{
    return decodeFileName(name);
}

// The test ignores case, so "ARCHIVUM/KB01.SZO" counts, and so does a .szo file in a subfolder of
// archivum.
bool isExamination(const QByteArray& name)
{
    return name.toLower().startsWith("archivum/") && name.toLower().endsWith(".szo");
}

// A name a backup may hold: relative, no "." or ".." or empty component, and
// inside the archivum or html folder or one of the data files.
bool isSafeName(const QByteArray& name)
{
    // "archivum/kb01.szo" and "Html/000.htm" pass; "/etc/x", "archivum/../x", "archivum//x" and
    // "other/x" fail. A single component passes only as a data file, the bare archivum or html
    // folder, or the manifest spelled in its exact case.
    if (name.isEmpty() || name.startsWith('/') || name.contains('\0'))
        return false;
    const QList<QByteArray> parts = name.split('/');
    for (const QByteArray& part : parts) {
        if (part.isEmpty() || part == "." || part == "..")
            return false;
    }
    const QByteArray first = parts.first().toLower();
    if (parts.size() == 1)
        return dataFiles().contains(first) || first == "archivum" || first == "html" ||
               parts.first() == manifestName;
    return first == "archivum" || first == "html";
}

// The entry's name without a "./" in front (as tar -C . writes) nor a
// folder's trailing slash.
QByteArray entryName(archive_entry* entry)
{
    // "./archivum/" becomes "archivum". A name of just "/" stays as it is and later fails
    // isSafeName.
    const char* raw = archive_entry_pathname(entry);
    QByteArray name = raw ? QByteArray(raw) : QByteArray();
    while (name.startsWith("./"))
        name.remove(0, 2);
    while (name.endsWith('/') && name.size() > 1)
        name.chop(1);
    return name;
}

FileError damaged(const QString& archive, const QString& text)
{
    return FileError(text).naming(archive);
}

// ---- reading an archive

QString archiveMessage(archive* a)
{
    const char* text = archive_error_string(a);
    return text ? QString::fromLocal8Bit(text) : QStringLiteral("olvasási hiba");
}

// Opens a backup for reading: an ordinary file, never a link or a folder.
int openBackupFile(const QString& path)
{
    // lstat comes first so that a link, folder or device is named as such. O_NOFOLLOW then makes
    // the open fail if a link has taken the file's place since the check.
    const QByteArray host = encodeFileName(hostPath(path));
    struct stat info {};
    if (::lstat(host.constData(), &info) != 0)
        throw systemError(errno, path);
    if (S_ISLNK(info.st_mode))
        throw damaged(path, QStringLiteral("a mentés nem lehet hivatkozás (link)"));
    if (S_ISDIR(info.st_mode))
        throw damaged(path, QStringLiteral("a mentés nem lehet mappa"));
    if (!S_ISREG(info.st_mode))
        throw damaged(path, QStringLiteral("a mentés nem közönséges fájl"));
    const int fd = ::open(host.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        throw systemError(errno, path);
    return fd;
}

// Called for each entry's data as it is read; a folder gets no calls.
class EntrySink {
public:
    virtual ~EntrySink() = default;
    // begin comes once per entry, folder or file. Only a file then gets data calls in archive
    // order and a single end. The manifest entry never reaches the sink.
    virtual void begin(const QByteArray& name, bool folder, int mode) = 0;
    virtual void data(const char* bytes, size_t size) = 0;
    virtual void end() = 0;
};

// sum and size cover the whole entry. examination holds the bytes only for examination files no
// larger than checkedSizeLimit, and stays empty otherwise.
struct ReadEntry {
    QByteArray sum;
    qint64 size = 0;
    QByteArray examination; // the bytes check reads, for examination files
};

// Reads every entry, checking names and kinds as it goes; returns the sums
// of the files in archive order and the manifest's bytes.
class BackupReader {
public:
    BackupReader(const QString& path, EntrySink* sink) : m_path(path), m_sink(sink) {}

    // Accepts any compression libarchive can undo, but only the tar format. Headers are read until
    // end of archive. A warning is tolerated; anything worse throws, naming the last good entry.
    void readAll()
    {
        FileDescriptor file(openBackupFile(m_path));
        ArchivePtr a(archive_read_new());
        archive_read_support_filter_all(a.get());
        archive_read_support_format_tar(a.get());
        if (archive_read_open_fd(a.get(), file.get(), 65536) != ARCHIVE_OK)
            throw damaged(m_path, headerFailure(archiveMessage(a.get())));
        for (;;) {
            archive_entry* entry = nullptr;
            const int r = archive_read_next_header(a.get(), &entry);
            if (r == ARCHIVE_EOF)
                break;
            if (r < ARCHIVE_WARN)
                throw damaged(m_path, headerFailure(archiveMessage(a.get())));
            readEntry(a.get(), entry);
        }
    }

    // order and entries hold the files other than the manifest. manifest is set once the manifest
    // entry has been read, and stays empty when there is none.
    QList<QByteArray> order;
    QHash<QByteArray, ReadEntry> entries;
    std::optional<QByteArray> manifest;

private:
    // The message names the last entry whose header passed, or says the first entry failed when
    // none did.
    QString headerFailure(const QString& why) const
    {
        if (m_last.isEmpty())
            return QStringLiteral("sérült vagy csonka mentés, már az első bejegyzése (") + why +
                   QLatin1Char(')');
        return QStringLiteral("sérült vagy csonka mentés a(z) %1 bejegyzés után (%2)")
            .arg(shownName(m_last), why);
    }

    // Checks run in this order: nothing may follow the manifest, the name must be non-empty and
    // safe, and links or anything other than files and folders are refused. Folders only reach the
    // sink. A file name seen twice is refused before its data is read.
    void readEntry(archive* a, archive_entry* entry)
    {
        const QByteArray name = entryName(entry);
        const QString shown = shownName(name);
        if (manifest)
            throw damaged(m_path, QStringLiteral("bejegyzés a tartalomjegyzék után: ") + shown);
        if (name.isEmpty())
            throw damaged(m_path, headerFailure(QStringLiteral("üres név")));
        if (!isSafeName(name))
            throw damaged(m_path, QStringLiteral("nem biztonságos név a mentésben: ") + shown);
        const mode_t type = archive_entry_filetype(entry);
        if (archive_entry_hardlink(entry) || type == AE_IFLNK)
            throw damaged(m_path, QStringLiteral("hivatkozás (link) a mentésben: ") + shown);
        if (type != AE_IFREG && type != AE_IFDIR)
            throw damaged(m_path, QStringLiteral("nem közönséges fájl a mentésben: ") + shown);
        // Set once the header passes, so a later header failure names this entry as the last good
        // one.
        m_last = name;
        if (type == AE_IFDIR) {
            if (m_sink)
                m_sink->begin(name, true, 0755);
            return;
        }
        if (entries.contains(name))
            throw damaged(m_path, QStringLiteral("kétszer szereplő bejegyzés: ") + shown);
        readData(a, entry, name);
    }

    // The manifest is hashed but neither passed to the sink nor listed in entries. Its bytes, up
    // to checkedSizeLimit, become manifest instead.
    void readData(archive* a, archive_entry* entry, const QByteArray& name)
    {
        const bool isManifest = name == manifestName;
        if (m_sink && !isManifest)
            m_sink->begin(name, false, int(archive_entry_perm(entry)));
        Sha256 hash;
        ReadEntry read;
        QByteArray kept;
        const bool keep = isManifest || isExamination(name);
        for (;;) {
            const void* block = nullptr;
            size_t size = 0;
            la_int64_t offset = 0;
            const int r = archive_read_data_block(a, &block, &size, &offset);
            if (r == ARCHIVE_EOF)
                break;
            // Each block must start where the previous one ended: with three blocks of 10 bytes
            // the offsets must be 0, 10 and 20, so a hole in the entry counts as damage.
            if (r < ARCHIVE_WARN || offset != read.size)
                throw damaged(m_path, QStringLiteral("sérült vagy csonka bejegyzés: %1 (%2)")
                                          .arg(shownName(name), archiveMessage(a)));
            const auto* bytes = static_cast<const char*>(block);
            hash.addData(bytes, size);
            // Bytes are kept only up to checkedSizeLimit in total. A bigger file is still hashed
            // and counted in full.
            if (keep && read.size + qint64(size) <= checkedSizeLimit)
                kept.append(bytes, qsizetype(size));
            read.size += qint64(size);
            if (m_sink && !isManifest)
                m_sink->data(bytes, size);
        }
        if (m_sink && !isManifest)
            m_sink->end();
        if (isManifest) {
            manifest = kept;
            return;
        }
        read.sum = hash.result();
        // A file over the limit keeps no bytes, so findingsOf reports its size instead of checking
        // a part of it.
        if (read.size <= checkedSizeLimit)
            read.examination = kept;
        order.append(name);
        entries.insert(name, read);
    }

    QString m_path;
    EntrySink* m_sink;
    QByteArray m_last;
};

// The manifest against what was read: the first entry, in archive order,
// whose sum or size differs or that the manifest does not list, then the
// first listed file that is missing.
void compareWithManifest(const QString& path, const Manifest& manifest,
                         const QList<QByteArray>& order, const QHash<QByteArray, ReadEntry>& read)
{
    // The first pass, in archive order, catches unlisted entries and mismatched sums or sizes. The
    // second pass, over the manifest, catches listed files that the archive lacks.
    for (const QByteArray& name : order) {
        const auto listed = manifest.lines.constFind(name);
        if (listed == manifest.lines.cend())
            throw damaged(path, QStringLiteral("a tartalomjegyzékben nem szereplő bejegyzés: ") +
                                    shownName(name));
        const ReadEntry& entry = read[name];
        if (listed->sum != entry.sum || listed->size != entry.size)
            throw damaged(path, QStringLiteral("sérült bejegyzés: %1 (az SHA-256 összeg nem "
                                               "egyezik)")
                                    .arg(shownName(name)));
    }
    for (const QByteArray& name : manifest.order) {
        if (!read.contains(name))
            throw damaged(path, QStringLiteral("hiányzó bejegyzés: ") + shownName(name));
    }
}

// A missing manifest means the archive is not a backup made here. A manifest that parseManifest
// rejects is reported as damaged.
Manifest manifestOf(const QString& path, const std::optional<QByteArray>& bytes)
{
    if (!bytes)
        throw damaged(path, QStringLiteral("nem Vuziri-mentés: hiányzik a tartalomjegyzék (%1)")
                                .arg(QString::fromLatin1(manifestName)));
    std::optional<Manifest> manifest = parseManifest(*bytes);
    if (!manifest)
        throw damaged(
            path,
            QStringLiteral("sérült tartalomjegyzék (%1)").arg(QString::fromLatin1(manifestName)));
    return *manifest;
}

// Only examination files are checked, each with CheckExaminationBytes, and every problem becomes
// one "name:line: text" finding. A file over checkedSizeLimit gets a single too-big finding
// instead.
QStringList findingsOf(const QList<QByteArray>& order, const QHash<QByteArray, ReadEntry>& read)
{
    QStringList findings;
    for (const QByteArray& name : order) {
        if (!isExamination(name))
            continue;
        const ReadEntry& entry = read[name];
        if (entry.size > checkedSizeLimit) {
            findings << shownName(name) + QStringLiteral(": túl nagy egy vizsgálati fájlhoz");
            continue;
        }
        for (const FormatProblem& problem : CheckExaminationBytes(entry.examination))
            findings << QStringLiteral("%1:%2: %3")
                            .arg(shownName(name))
                            .arg(problem.line)
                            .arg(problem.text);
    }
    return findings;
}

BackupReport reportOf(const QList<QByteArray>& order, const QHash<QByteArray, ReadEntry>& read)
{
    BackupReport report;
    report.files = int(order.size());
    for (const QByteArray& name : order)
        report.bytes += read[name].size;
    report.findings = findingsOf(order, read);
    return report;
}

// ---- writing an archive

QByteArray temporaryBeside(const QByteArray& target)
{
    // The hidden temporary file sits in the target's folder, so the final rename stays on one file
    // system. "/b/x.tar.zst" gives "/b/.x.tar.zst.XXXXXX", and a name with no slash gives
    // ".x.tar.zst.XXXXXX"; mkostemp replaces the X's.
    const int slash = int(target.lastIndexOf('/'));
    return target.left(slash + 1) + '.' + target.mid(slash + 1) + ".XXXXXX";
}

// An existing target must be a regular file, so a link or folder cannot take the backup; a missing
// target is fine. A name ending in .szo, in any case, is refused.
void checkBackupTarget(const QString& target, const QByteArray& host)
{
    struct stat info {};
    if (::lstat(host.constData(), &info) == 0) {
        if (S_ISLNK(info.st_mode))
            throw damaged(target, QStringLiteral("a mentés helye nem lehet hivatkozás (link)"));
        if (S_ISDIR(info.st_mode))
            throw damaged(target, QStringLiteral("a mentés helye nem lehet mappa"));
        if (!S_ISREG(info.st_mode))
            throw damaged(target, QStringLiteral("a mentés helye csak közönséges fájl lehet"));
    }
    if (host.toLower().endsWith(".szo"))
        throw damaged(target, QStringLiteral("a mentés nem írhat vizsgálati fájlt (.szo)"));
}

class ArchiveWriter {
public:
    // Uses zstd compression over restricted pax tar, with the last block not padded out to the
    // full block size.
    ArchiveWriter(int fd, const QString& target) : m_target(target), m_a(archive_write_new())
    {
        archive_write_add_filter_zstd(m_a.get());
        archive_write_set_format_pax_restricted(m_a.get());
        archive_write_set_bytes_in_last_block(m_a.get(), 1);
        if (archive_write_open_fd(m_a.get(), fd) != ARCHIVE_OK)
            fail();
    }

    // Writes one regular-file entry with only the permission bits, the size and the modification
    // time. A header warning is accepted, but the data must be written in full or fail() throws.
    void add(const QByteArray& name, const QByteArray& bytes, mode_t mode, time_t modified)
    {
        EntryPtr entry(archive_entry_new());
        archive_entry_copy_pathname(entry.get(), name.constData());
        archive_entry_set_filetype(entry.get(), AE_IFREG);
        archive_entry_set_perm(entry.get(), mode & 0777);
        archive_entry_set_size(entry.get(), bytes.size());
        archive_entry_set_mtime(entry.get(), modified, 0);
        if (archive_write_header(m_a.get(), entry.get()) < ARCHIVE_WARN)
            fail();
        if (!bytes.isEmpty() &&
            archive_write_data(m_a.get(), bytes.constData(), size_t(bytes.size())) != bytes.size())
            fail();
    }

    // Closing writes what the compressor and the tar end still hold, so the file is complete only
    // after this succeeds.
    void close()
    {
        if (archive_write_close(m_a.get()) != ARCHIVE_OK)
            fail();
    }

private:
    [[noreturn]] void fail()
    {
        const int error = archive_errno(m_a.get());
        throw systemError(error > 0 ? error : EIO, m_target);
    }

    QString m_target;
    ArchivePtr m_a;
};

// Removes the temporary file unless it was renamed into place.
class TemporaryFile {
public:
    // mkostemp creates the file exclusively. On failure fd() is negative and errno, which
    // WriteBackup reports, tells why.
    explicit TemporaryFile(const QByteArray& target) : m_name(temporaryBeside(target))
    {
        m_fd = ::mkostemp(m_name.data(), O_CLOEXEC);
    }
    // Unless keep() was called, the file is removed, so a failed or cancelled backup leaves
    // nothing beside the target.
    ~TemporaryFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_kept)
            ::unlink(m_name.constData());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    [[nodiscard]] int fd() const { return m_fd; }
    [[nodiscard]] const QByteArray& name() const { return m_name; }
    // Closes now so that a close error can be reported; with m_fd at -1, the destructor does not
    // close it again.
    int closeFile()
    {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result == 0 ? 0 : errno;
    }
    void keep() { m_kept = true; }

private:
    QByteArray m_name;
    int m_fd = -1;
    bool m_kept = false;
};

// Each file is read whole, added with its mode and modification time, and summed into the
// manifest; if stat fails, mode 0644 and time 0 are used. The progress callback gets the files
// done and the total, such as 3 and 120. A false return stops with false before the manifest is
// added. Otherwise the manifest goes last, as the reader requires.
bool writeSources(ArchiveWriter& writer, const QList<SourceFile>& sources,
                  const BackupProgress& progress, BackupSummary& summary)
{
    QByteArray manifest = manifestHeader + '\n';
    const int total = int(sources.size());
    for (const SourceFile& source : sources) {
        const QByteArray bytes = readWholeFile(source.host);
        struct stat info {};
        if (::stat(source.host.constData(), &info) != 0)
            info.st_mode = 0644;
        writer.add(source.name, bytes, info.st_mode, info.st_mtime);
        manifest += manifestLine(source.name, Sha256::of(bytes), bytes.size());
        ++summary.files;
        summary.bytes += bytes.size();
        if (progress && !progress(summary.files, total))
            return false;
    }
    writer.add(manifestName, manifest, 0644, ::time(nullptr));
    return true;
}

// Trailing slashes are dropped so that root + '/' + name has a single slash; "/" alone is kept.
QByteArray installHost()
{
    QByteArray host = encodeFileName(hostPath(InstallRoot()));
    while (host.endsWith('/') && host.size() > 1)
        host.chop(1);
    return host;
}

// ---- restoring

// Writes the entries under a fresh folder; names were checked by the reader.
class FolderSink : public EntrySink {
public:
    FolderSink(const QByteArray& root, const QString& archive) : m_root(root), m_archive(archive) {}
    ~FolderSink() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    // Parents are made first, since a file may arrive without its folder entry. A file is created
    // exclusively, without following links, with mode 0600 until end() sets its own bits; a name
    // already present fails.
    void begin(const QByteArray& name, bool folder, int mode) override
    {
        m_name = name;
        makeParents(name);
        const QByteArray path = m_root + '/' + name;
        if (folder) {
            if (::mkdir(path.constData(), 0755) != 0 && errno != EEXIST)
                throw systemError(errno, shownName(path));
            return;
        }
        // The owner can always read the file, so verifyUnpacked can read it back even when the
        // entry's mode denies it: mode 0200 becomes 0600.
        m_mode = mode_t(mode & 0777) | S_IRUSR;
        m_fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (m_fd < 0)
            throw systemError(errno, shownName(path));
    }

    void data(const char* bytes, size_t size) override
    {
        while (size > 0) {
            const ssize_t n = ::write(m_fd, bytes, size);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                throw systemError(n < 0 ? errno : ENOSPC, shownName(m_root + '/' + m_name));
            bytes += n;
            size -= size_t(n);
        }
    }

    // Data is synced before the mode is set and the file closed. On any failure the descriptor is
    // closed and reset first, so the destructor does not close it again.
    void end() override
    {
        if (::fsync(m_fd) != 0 || ::fchmod(m_fd, m_mode) != 0) {
            const int error = errno;
            ::close(m_fd);
            m_fd = -1;
            throw systemError(error, shownName(m_root + '/' + m_name));
        }
        const int error = ::close(m_fd) == 0 ? 0 : errno;
        m_fd = -1;
        if (error != 0)
            throw systemError(error, shownName(m_root + '/' + m_name));
    }

private:
    // Creates each folder above the file: "archivum/a/b.szo" makes root/archivum, then
    // root/archivum/a. A folder that already exists is fine.
    void makeParents(const QByteArray& name)
    {
        qsizetype slash = name.indexOf('/');
        while (slash > 0) {
            const QByteArray folder = m_root + '/' + name.left(slash);
            if (::mkdir(folder.constData(), 0755) != 0 && errno != EEXIST)
                throw systemError(errno, shownName(folder));
            slash = name.indexOf('/', slash + 1);
        }
    }

    QByteArray m_root;
    QString m_archive;
    QByteArray m_name;
    int m_fd = -1;
    mode_t m_mode = 0644;
};

// The unpacked files read back from the new folder against the manifest.
void verifyUnpacked(const QString& archive, const QByteArray& root, const Manifest& manifest)
{
    // Reads each listed file back from disk and compares both sum and size, so what reached the
    // disk, not only what was streamed, matches the manifest before the swap.
    for (const QByteArray& name : manifest.order) {
        const QByteArray bytes = readWholeFile(root + '/' + name);
        if (Sha256::of(bytes) != manifest.lines[name].sum ||
            bytes.size() != manifest.lines[name].size)
            throw damaged(archive, QStringLiteral("a visszaállított fájl eltér a mentéstől: ") +
                                       shownName(name));
    }
}

QString datedName(const QString& stem, const QDateTime& now)
{
    return stem + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

// Tries stem + suffix, then stem-2, stem-3 and so on before the suffix, until the host has no such
// entry: with "x.tar.zst" present the result is "x-2.tar.zst".
QString freeName(const QString& folder, const QString& stem, const QString& suffix)
{
    QString candidate = folder + QLatin1Char('/') + stem + suffix;
    for (int n = 2; hostEntryExists(candidate); ++n)
        candidate =
            folder + QLatin1Char('/') + stem + QLatin1Char('-') + QString::number(n) + suffix;
    return candidate;
}

// With no installation, the fresh folder is simply renamed into place. Otherwise the installation
// is first moved aside to kept, then the fresh folder takes its name. If that second rename fails,
// moving the old folder back is attempted and the first error is thrown.
void swapIn(const QByteArray& fresh, const QByteArray& install, const QByteArray& kept)
{
    struct stat info {};
    if (::lstat(install.constData(), &info) != 0) {
        if (::rename(fresh.constData(), install.constData()) != 0)
            throw systemError(errno, decodeFileName(install));
        return;
    }
    if (::rename(install.constData(), kept.constData()) != 0)
        throw systemError(errno, decodeFileName(install));
    if (::rename(fresh.constData(), install.constData()) != 0) {
        const int error = errno;
        ::rename(kept.constData(), install.constData());
        throw systemError(error, decodeFileName(install));
    }
}

} // namespace

QString BackupManifestName()
{
    return QString::fromLatin1(manifestName);
}

// The default backup goes in the host folder for c:\tarkon, named from the time, with -2, -3 and
// so on added if the name is taken.
QString DefaultBackupPath(const QDateTime& now)
{
    const QString parent = hostPath(QStringLiteral("c:\\tarkon"));
    return freeName(parent, datedName(QStringLiteral("vuziri-mentes-"), now),
                    QStringLiteral(".tar.zst"));
}

// Nothing is written when the installation is missing or the target is unsuitable, and the sources
// are listed before the temporary file exists. A cancelled backup returns an empty summary, and
// the temporary file is removed.
BackupSummary WriteBackup(const QString& target, const BackupProgress& progress)
{
    if (!Installation::exists())
        throw FileError(
            QStringLiteral("nincs mit menteni: nem található a telepítés (%1)").arg(InstallRoot()))
            .naming(InstallRoot());
    const QByteArray host = encodeFileName(hostPath(target));
    checkBackupTarget(target, host);
    const QList<SourceFile> sources = collectSources(installHost());
    TemporaryFile temporary(host);
    if (temporary.fd() < 0)
        throw systemError(errno, target);
    BackupSummary summary;
    {
        // The writer is closed and freed within this scope, before the descriptor is synced, so
        // fsync covers every byte it wrote.
        ArchiveWriter writer(temporary.fd(), target);
        if (!writeSources(writer, sources, progress, summary))
            return {};
        writer.close();
    }
    struct stat info {};
    // fstat after fsync gives the finished archive's size for the summary.
    if (::fsync(temporary.fd()) != 0 || ::fstat(temporary.fd(), &info) != 0)
        throw systemError(errno, target);
    if (const int error = temporary.closeFile())
        throw systemError(error, target);
    // The rename replaces any earlier file at the target only after a successful sync and close,
    // so a failure before it leaves that file as it was.
    if (::rename(temporary.name().constData(), host.constData()) != 0)
        throw systemError(errno, target);
    temporary.keep();
    summary.archive = decodeFileName(host);
    summary.archiveBytes = info.st_size;
    return summary;
}

// A single pass with no sink: structure is checked while reading, then the manifest must exist and
// parse, every entry must match it, and the report adds the examination findings.
BackupReport VerifyBackup(const QString& archive)
{
    BackupReader reader(archive, nullptr);
    reader.readAll();
    const Manifest manifest = manifestOf(archive, reader.manifest);
    compareWithManifest(archive, manifest, reader.order, reader.entries);
    return reportOf(reader.order, reader.entries);
}

// Verification runs first. The archive is then read a second time into a fresh hidden folder under
// the c:\tarkon host folder and compared with its manifest again, since the file could change
// between the passes. The files are checked on disk before the defaults are added and the swap is
// made.
RestoreResult RestoreBackup(const QString& archive, const QDateTime& now)
{
    RestoreResult result;
    result.report = VerifyBackup(archive);
    const QString parent = hostPath(QStringLiteral("c:\\tarkon"));
    // errno is cleared so that a failed mkpath that sets no errno reports EACCES.
    errno = 0;
    if (!QDir().mkpath(parent))
        throw systemError(errno != 0 ? errno : EACCES, parent);
    QTemporaryDir fresh(parent + QStringLiteral("/.vuziri-restore-XXXXXX"));
    if (!fresh.isValid())
        throw systemError(EACCES, parent);
    const QByteArray root = encodeFileName(fresh.path());
    FolderSink sink(root, archive);
    BackupReader reader(archive, &sink);
    reader.readAll();
    const Manifest manifest = manifestOf(archive, reader.manifest);
    compareWithManifest(archive, manifest, reader.order, reader.entries);
    verifyUnpacked(archive, root, manifest);
    Installation::addDefaultsInto(fresh.path());
    const QByteArray install = installHost();
    const QString kept = freeName(parent, datedName(QStringLiteral("vuziri-regi-"), now), {});
    swapIn(root, install, encodeFileName(kept));
    // The fresh folder is now the installation, so it must not be removed.
    fresh.setAutoRemove(false);
    result.installFolder = decodeFileName(install);
    // keptFolder is set only when an earlier installation was moved aside.
    if (hostEntryExists(kept))
        result.keptFolder = kept;
    return result;
}

} // namespace vuziri
