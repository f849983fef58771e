/*
 * Makes sure the data folder can be created before the windows open. A file on its path, or a
 * failed lay-out, becomes a Hungarian message; an empty result means success.
 */
#include "commands/drivecheck.h"

#include "platform/fileerror.h"
#include "platform/installation.h"
#include "platform/logicalpath.h"

#include <QDir>
#include <QFileInfo>

namespace vuziri {
namespace {

// The first existing folder on the way to the drive that is a file instead.
QString fileInTheWay(const QString& folder)
{
    // Walks upward to just below the root, which is never examined. For example, from /a/b/c: c is
    // missing and b exists as a file, so /a/b is returned. An existing folder ends the walk with
    // an empty result.
    for (QFileInfo info(QDir(folder).absolutePath()); !info.isRoot();
         info = QFileInfo(info.absolutePath())) {
        if (info.exists())
            return info.isDir() ? QString() : info.filePath();
    }
    return {};
}

} // namespace

QString layOutDrive()
{
    const QString drive = Drive::root();
    const QString file = fileInTheWay(drive);
    if (!file.isEmpty())
        return QStringLiteral("A program adatmappája (%1) nem hozható létre: %2 fájl, nem mappa. "
                              "Adjon meg egy mappát a VUZIRI_DRIVE_C környezeti változóban.")
            .arg(drive, file);
    try {
        Installation::layOutIfMissing();
        return {};
    } catch (const FileError& error) {
        return QStringLiteral("A program adatmappája (%1) nem hozható létre vagy nem olvasható: %2")
            .arg(hostPath(InstallRoot()), error.message());
    }
}

} // namespace vuziri
