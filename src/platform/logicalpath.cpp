/*
 * Maps the program's drive-c paths onto one host folder and back. Drive keeps an optional override
 * in a function-local static and otherwise derives the root from the environment on each call.
 * hostPath walks each component and takes the existing entry whose name differs only in case,
 * listing folders through a ReadOnceCache when one is given; logicalPath strips the root and
 * restores backslashes. namesSameFile compares two paths after hostPath and link resolution.
 */
#include "platform/logicalpath.h"

#include "platform/filenamebytes.h"
#include "platform/folderlisting.h"
#include "platform/readoncecache.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>

namespace vuziri {
namespace {

QString& rootOverride()
{
    // Empty means no override, so root() falls back to defaultRoot().
    static QString root;
    return root;
}

// True when the host path names an existing entry of any kind.
bool hostEntryExists(const QString& hostPath)
{
    struct stat info {};
    return ::lstat(encodeFileName(hostPath).constData(), &info) == 0;
}

// The entry of folder whose name equals name without regard to case; name
// itself when the exact entry exists or none matches.
QString matchEntry(const QString& folder, const QString& name, const ReadOnceCache* listings)
{
    // The exact name is tried first with lstat, so a folder is listed only when the case differs;
    // "." and ".." are kept as they are.
    if (name == QLatin1String(".") || name == QLatin1String("..") ||
        hostEntryExists(folder + QLatin1Char('/') + name))
        return name;
    // A folder that cannot be read lists empty, and the name keeps its given case.
    const QStringList entries = listings ? listings->folderEntries(folder) : folderEntries(folder);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return name;
}

} // namespace

QString Drive::root()
{
    const QString& root = rootOverride();
    return root.isEmpty() ? defaultRoot() : root;
}

void Drive::setRoot(const QString& hostFolder)
{
    rootOverride() =
        hostFolder.isEmpty() ? QString() : QDir::cleanPath(QDir(hostFolder).absolutePath());
}

QString Drive::defaultRoot()
{
    // With neither variable set and home /home/u, the root is /home/u/.local/share/vuziri/drive_c.
    const QString fromEnvironment = qEnvironmentVariable("VUZIRI_DRIVE_C");
    if (!fromEnvironment.isEmpty())
        return QDir::cleanPath(QDir(fromEnvironment).absolutePath());
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty())
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(dataHome + QStringLiteral("/vuziri/drive_c"));
}

bool isLogicalPath(const QString& path)
{
    // Only drive c is recognised; "d:\x" is treated as a host path.
    return path.size() >= 2 && path.at(0).toLower() == QLatin1Char('c') &&
           path.at(1) == QLatin1Char(':');
}

QString hostPath(const QString& path, const ReadOnceCache* listings)
{
    if (!isLogicalPath(path))
        return path;
    QString rest = path.mid(2);
    // "C:\TARKON\Vuziri\" gives rest "/TARKON/Vuziri/", then root/tarkon/vuziri/ where those
    // folders exist in lower case; the trailing separator is kept.
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString host = Drive::root();
    const QStringList components = rest.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& component : components)
        host += QLatin1Char('/') + matchEntry(host, component, listings);
    if (rest.endsWith(QLatin1Char('/')))
        host += QLatin1Char('/');
    return host;
}

QString logicalPath(const QString& host)
{
    const QString root = Drive::root();
    // cleanPath folds "." and ".." before the prefix test, and the test against the root keeps
    // case: root/tarkon/x.txt gives "c:\tarkon\x.txt".
    const QString absolute = QDir::cleanPath(QFileInfo(host).absoluteFilePath());
    if (absolute == root)
        return QStringLiteral("c:\\");
    if (!absolute.startsWith(root + QLatin1Char('/')))
        return host;
    QString rest = absolute.mid(root.size() + 1);
    rest.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return QStringLiteral("c:\\") + rest;
}

bool namesSameFile(const QString& first, const QString& second)
{
    // Links resolved: a link to a file names that file.
    const auto absolute = [](const QString& path) {
        const QFileInfo info(hostPath(path));
        const QString canonical = info.canonicalFilePath();
        // canonicalFilePath is empty for a path that does not exist, so the cleaned absolute path
        // is compared instead.
        return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
    };
    return absolute(first).compare(absolute(second), Qt::CaseInsensitive) == 0;
}

QString fileNamePart(const QString& path)
{
    const qsizetype slash =
        std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return path.mid(slash + 1);
}

} // namespace vuziri
