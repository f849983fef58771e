/*
 * Copies the default installation embedded under the resource root ":/install" onto the host
 * drive, and builds the logical path of each installed folder and file. layOutIfMissing builds the
 * whole tree in a hidden staging folder inside c:\tarkon and renames it to vuziri in one step.
 * addDefaultsInto instead fills gaps in an existing folder, resolving each path component
 * case-insensitively through resolvedBelow and skipping anything already present. The path
 * functions build every location from InstallRoot with backslashes, for hostPath to translate.
 */
#include "platform/installation.h"

#include "platform/fileerror.h"
#include "platform/logicalpath.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>

namespace vuziri {
namespace {

// Every resource path begins with this root, so cutting its length off leaves the part below it,
// starting with '/'.
const QString embeddedRoot = QStringLiteral(":/install");

void ensureFolder(const QString& host)
{
    errno = 0;
    // mkpath creates missing parents and succeeds on a folder that exists; errno is cleared first
    // so that a failure without errno becomes EACCES.
    if (!QDir().mkpath(host))
        throw FileError::fromErrno(errno != 0 ? errno : EACCES);
}

void copyEmbeddedFile(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw FileError::cannotOpen(source);
    QFile out(target);
    errno = 0;
    // A write shorter than the source or a failed flush throws; the caller has already made the
    // target's folder.
    if (!out.open(QIODevice::WriteOnly) || out.write(in.readAll()) != in.size() || !out.flush())
        throw FileError::fromErrno(errno != 0 ? errno : EIO);
}

int copyEmbeddedTree(const QString& targetRoot)
{
    int count = 0;
    QDirIterator it(embeddedRoot, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // ":/install/html/a.htm" under targetRoot "/x" becomes "/x/html/a.htm".
        const QString target = targetRoot + source.mid(embeddedRoot.size());
        ensureFolder(QFileInfo(target).path());
        copyEmbeddedFile(source, target);
        ++count;
    }
    return count;
}

// Pages link "../PICTURES/..."; where names tell case apart, PICTURES is a
// link to pictures so that a browser finds both.
void linkUpperCasePictures(const QString& installHost)
{
    // The target is relative, "pictures", so the link still resolves after the staging folder is
    // renamed into place.
    QFile::link(QStringLiteral("pictures"), installHost + QStringLiteral("/PICTURES"));
}

// The entry of folder named name without regard to case, else name.
QString existingEntry(const QString& folder, const QString& name)
{
    // Hidden and system entries are listed too, so a name matched only in case is found whatever
    // its attributes; with no match the name is returned as given, for creation.
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                       QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return name;
}

QString resolvedBelow(const QString& root, const QString& relative)
{
    QString path = root;
    // Components are resolved from the root down; once one is missing, the later ones keep their
    // given case. With a folder "HTML", "html/irodalom" gives root/HTML/irodalom.
    for (const QString& part : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        path += QLatin1Char('/') + existingEntry(path, part);
    return path;
}

} // namespace

void Installation::addDefaultsInto(const QString& hostFolder)
{
    // Checked once before copying, so sample pages copied by this call do not change the decision.
    const bool hasLiterature =
        QFileInfo(resolvedBelow(hostFolder, QStringLiteral("html/irodalom"))).isDir();
    QDirIterator it(embeddedRoot, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // The extra 1 drops the leading slash: "html/irodalom/x.htm".
        const QString relative = source.mid(embeddedRoot.size() + 1);
        if (hasLiterature && relative.startsWith(QStringLiteral("html/irodalom/")))
            continue;
        const QString target = resolvedBelow(hostFolder, relative);
        // QFileInfo::exists follows links, so isSymLink is needed to leave a dangling link in
        // place rather than write through it.
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
            continue;
        ensureFolder(QFileInfo(target).path());
        copyEmbeddedFile(source, target);
    }
    ensureFolder(resolvedBelow(hostFolder, QStringLiteral("archivum")));
    if (!QFileInfo(hostFolder + QStringLiteral("/PICTURES")).isSymLink())
        linkUpperCasePictures(hostFolder);
}

bool Installation::exists()
{
    return QFileInfo(hostPath(InstallRoot())).isDir();
}

int Installation::layOutIfMissing()
{
    if (exists())
        return 0;
    // Resolved through hostPath, so an existing "Tarkon" folder is used rather than a second one.
    const QString parent = hostPath(QStringLiteral("c:\\tarkon"));
    ensureFolder(parent);
    // The staging folder sits in the same parent so that the rename stays within one folder, and
    // its leading dot keeps it hidden; QTemporaryDir deletes it on any throw before the rename.
    QTemporaryDir staging(parent + QStringLiteral("/.vuziri-layout-XXXXXX"));
    if (!staging.isValid())
        throw FileError::fromErrno(EACCES);
    const int count = copyEmbeddedTree(staging.path());
    ensureFolder(staging.path() + QStringLiteral("/archivum"));
    linkUpperCasePictures(staging.path());
    errno = 0;
    // When the rename fails and the install folder now exists, another start finished first; this
    // copy is removed with the staging folder.
    if (!QDir().rename(staging.path(), parent + QStringLiteral("/vuziri"))) {
        if (exists())
            return 0; // another start laid it out meanwhile
        throw FileError::fromErrno(errno != 0 ? errno : EACCES);
    }
    // The tree now lives under its final name; auto-removal is turned off so the destructor does
    // not touch the old staging path.
    staging.setAutoRemove(false);
    return count;
}

QString InstallRoot()
{
    return QStringLiteral("c:\\tarkon\\vuziri\\");
}

QString ArchiveFolder()
{
    return InstallRoot() + QStringLiteral("archivum\\");
}

QString HtmlFolder()
{
    return InstallRoot() + QStringLiteral("html\\");
}

QString PicturesFolder()
{
    return InstallRoot() + QStringLiteral("pictures\\");
}

QString LiteraturePagePath(const QString& page)
{
    // Spelled as the messages about a missing page have always named it; the
    // folder is html, found without regard to case.
    return InstallRoot() + QStringLiteral("HTML\\") + page;
}

QString VerifiedConstellationsFile()
{
    return InstallRoot() + QStringLiteral("font_kon.txt");
}

QString ProgramPasswordFile()
{
    return InstallRoot() + QStringLiteral("standard.dat");
}

QString WindowLayoutFile()
{
    return InstallRoot() + QStringLiteral("profil.txt");
}

QString PickListFile(const QString& key)
{
    static const QStringList keys = {QStringLiteral("vv"), QStringLiteral("dg"),
                                     QStringLiteral("hely"), QStringLiteral("cel")};
    // Keys are compared with case, so "dg" gives "c:\tarkon\vuziri\dg.txt" and "DG" gives an empty
    // string.
    return keys.contains(key) ? InstallRoot() + key + QStringLiteral(".txt") : QString();
}

const QStringList& InstalledPageNames()
{
    static const QStringList names = {QStringLiteral("000"), QStringLiteral("index"),
                                      QStringLiteral("info"), QStringLiteral("tanulj")};
    return names;
}

} // namespace vuziri
