#include "commands/archivewriter.h"

#include "examination/examinationfile.h"
#include "platform/fileerror.h"
#include "platform/filewriter.h"
#include "platform/logicalpath.h"
#include "platform/readoncecache.h"
#include "platform/resolvedpath.h"
#include "platform/textlines.h"
#include "report/indexpage.h"
#include "report/protocolpage.h"

#include <QDir>
#include <QFileInfo>

namespace vuziri {
namespace {

bool isExaminationName(const QString& name)
{
    return name.endsWith(QLatin1String(".szo"), Qt::CaseInsensitive);
}

bool liesInside(const QString& hostFile, const QString& hostFolder)
{
    return !hostFolder.isEmpty() &&
           (hostFile == hostFolder || hostFile.startsWith(hostFolder + QLatin1Char('/')));
}

// Where a link finally leads, even when that file does not exist (yet).
QString linkDestination(const QFileInfo& link)
{
    const QString canonical = link.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    const QFileInfo target(link.absoluteDir(), link.symLinkTarget());
    const QString folder = QFileInfo(target.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? target.absolutePath() : folder) + QLatin1Char('/') +
           target.fileName();
}

void checkLinkStaysInside(const QString& path, const QFileInfo& info)
{
    const QString root = QFileInfo(hostPath(InstallRoot())).canonicalFilePath();
    const QString linkFolder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (!liesInside(linkFolder, root))
        return;
    const QString destination = linkDestination(info);
    if (liesInside(destination, root))
        return;
    throw FileError(QStringLiteral("ez egy hivatkozás a telepítési mappán (%1) kívülre (%2); a "
                                   "program csak a telepítési mappán belül ír")
                        .arg(InstallRoot(), destination))
        .naming(path);
}

void checkPageIsNoExamination(const QString& path, const QFileInfo& info)
{
    if (!info.exists() && !info.isSymLink())
        return;
    const bool onExamination = isExaminationName(info.fileName()) ||
                               (info.isSymLink() && isExaminationName(linkDestination(info)));
    if (!onExamination)
        return;
    throw FileError(QStringLiteral("ez egy vizsgálati fájl vagy arra mutató hivatkozás; "
                                   "vizsgálati fájlt (.szo) a program nem ír felül"))
        .naming(path);
}

} // namespace

void checkArchiveTarget(const QString& path, ArchiveItem item)
{
    const QFileInfo info(hostPath(path));
    // One lstat for an ordinary file: the batch tool checks thousands of pages.
    if (info.isSymLink())
        checkLinkStaysInside(path, info);
    if (item != ArchiveItem::ExaminationFile)
        checkPageIsNoExamination(path, info);
}

void writeExaminationFile(const QString& path, const QStringList& lines)
{
    checkArchiveTarget(path, ArchiveItem::ExaminationFile);
    // The earlier file is never touched: the new one is written beside it,
    // made read-only and only then renamed over it, so that a failure or a
    // kill at any moment leaves one whole, read-only examination file.
    writeLines(ResolvedPath(path), lines, Replacement::ReadOnly);
}

void writeExaminationFile(const QString& path, const ExaminationSubject& subject,
                          const ChoiceRecord& record)
{
    // Made before the read-only attribute is touched, so that a text the file
    // cannot hold leaves an earlier file exactly as it was.
    writeExaminationFile(path, ExaminationFileLines(subject, record));
}

void writeProtocolPage(const QString& path, const QByteArray& bytes)
{
    checkArchiveTarget(path, ArchiveItem::ProtocolPage);
    writeBytes(path, bytes);
}

void writeProtocolPage(const QString& path, const ExaminationSubject& subject,
                       const ChoiceRecord& record, const ReadOnceCache& installed)
{
    writeProtocolPage(path, encodeLines(ProtocolPageLines(subject, record, installed)));
}

QString IndexPagePath()
{
    return HtmlFolder() + QStringLiteral("000.htm");
}

void writeIndexPage()
{
    checkArchiveTarget(IndexPagePath(), ArchiveItem::IndexPage);
    WriteIndexPage();
}

QString shownPath(const QString& path)
{
    const QString logical = isLogicalPath(path) ? path : logicalPath(path);
    if (logical.startsWith(InstallRoot(), Qt::CaseInsensitive))
        return logical.mid(InstallRoot().size());
    return logical;
}

} // namespace vuziri
