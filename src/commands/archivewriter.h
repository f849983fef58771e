#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The one writer of the archive: the program's save and the batch tool write
// examination files, protocol pages and the index only through it, behind one
// guard.
namespace vuziri {

class ChoiceRecord;
class ExaminationSubject;
class ReadOnceCache;

enum class ArchiveItem { ExaminationFile, ProtocolPage, IndexPage };

// Throws FileError naming the path when writing there would reach what it
// must not:
// - a link inside the installation that leads outside it (the write would
//   land in a file of another program, or the user's, and make it read-only);
// - a page (protocol or index) whose name, or the file it links to, is an
//   examination file (".szo"): the page would replace the examination.
void checkArchiveTarget(const QString& path, ArchiveItem item);

// The guard, then the lines as the examination file: an earlier file is
// replaced although it is read-only, the new one is made read-only, and a
// failed write leaves the earlier file whole and read-only.
void writeExaminationFile(const QString& path, const QStringList& lines);
// The same with the lines made from the subject and the record; a field the
// file cannot hold throws EncodingError before anything is touched.
void writeExaminationFile(const QString& path, const ExaminationSubject& subject,
                          const ChoiceRecord& record);

// The guard, then the page's bytes, replaced atomically.
void writeProtocolPage(const QString& path, const QByteArray& bytes);
// The same for the protocol of the subject and the record as last evaluated.
void writeProtocolPage(const QString& path, const ExaminationSubject& subject,
                       const ChoiceRecord& record, const ReadOnceCache& installed);

// The guard, then "c:\tarkon\vuziri\html\000.htm" rebuilt.
void writeIndexPage();
[[nodiscard]] QString IndexPagePath();

// The path as messages name it: under the installation relative to it
// ("archivum\kb01.szo"), elsewhere as a logical or host path.
[[nodiscard]] QString shownPath(const QString& path);

} // namespace vuziri
