/*
 * Saves the examination. SaveExamination picks either a direct save to a path derived from the
 * code or a save dialog, and both refuse reserved names through the forbidden-name box. writeAll
 * writes the examination file and, when asked, the protocol page and the index page, running every
 * target check before any write. When a write fails, SaveFailure turns the count of finished parts
 * into one message listing what was and was not saved.
 */
#include "commands/save.h"

#include "choices/choicerecord.h"
#include "commands/archivewriter.h"
#include "examination/examinationfile.h"
#include "examination/examinationsubject.h"
#include "examination/savenames.h"
#include "platform/fileerror.h"
#include "platform/filewriter.h"
#include "platform/installation.h"
#include "platform/logicalpath.h"
#include "platform/prompter.h"
#include "platform/readoncecache.h"
#include "platform/resolvedpath.h"
#include "scoring/reactions.h"

namespace vuziri {
namespace {

FileDialogOptions saveDialogOptions(const QString& fileName)
{
    FileDialogOptions options;
    options.title = QStringLiteral("Az aktuális vizsgálat fájlba mentése");
    options.filter = QStringLiteral("Vuziri vizsgálatok(*.szo)|*.szo");
    options.initialFolder = ArchiveFolder().chopped(1);
    options.defaultExtension = QStringLiteral("szo");
    options.fileName = fileName;
    options.confirmOverwrite = true;
    return options;
}

// Joins items with commas and a final "és": three items give "a, b és c", two give "a és b", one
// gives just "a".
QString listed(const std::vector<QString>& items)
{
    QString text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? QStringLiteral(" és ") : QStringLiteral(", ");
        text += items[i];
    }
    return text;
}

} // namespace

FileError SaveFailure(const std::vector<SavePart>& parts, int written, const FileError& error)
{
    std::vector<QString> done;
    std::vector<QString> notDone;
    for (int i = 0; i < int(parts.size()); ++i) {
        // Each part is shown as its description with its shown path in brackets. The first written
        // parts go to the saved list, the rest to the unsaved list.
        const QString item = parts[std::size_t(i)].what + QStringLiteral(" (") +
                             shownPath(parts[std::size_t(i)].path) + QLatin1Char(')');
        (i < written ? done : notDone).push_back(item);
    }
    QString text;
    if (!done.empty())
        text = listed(done) + QStringLiteral(" elmentve; ");
    // Example: three parts with written 1 give "a vizsgálati fájl (…) elmentve; a jegyzőkönyv (…)
    // és a lista (…) nem készült el: ", followed by the reason and capitalised below.
    text += listed(notDone) + QStringLiteral(" nem készült el: ");
    // The system's message names no file; say which one failed, unless it is
    // the first that was not written or the message names it already.
    const QString failed = error.file();
    // written always indexes a part that was not written, because writeAll counts a part only
    // after writing it and never counts the last one.
    const QString first = parts[std::size_t(written)].path;
    if (!failed.isEmpty() && hostPath(failed) != hostPath(first) &&
        !error.message().contains(failed))
        text += shownPath(failed) + QStringLiteral(": ");
    text += error.message();
    text[0] = text.at(0).toUpper();
    // The error names the failed file when it is known, else the first part not written.
    return FileError(text).naming(failed.isEmpty() ? first : failed);
}

ExaminationSaver::ExaminationSaver(ExaminationSubject& subject, ChoiceRecord& record,
                                   Prompter& prompter, ForbiddenNameBox showForbiddenName)
    : m_subject(subject), m_record(record), m_prompter(prompter),
      m_showForbiddenName(std::move(showForbiddenName))
{
}

SaveOutcome ExaminationSaver::saveExamination()
{
    EvaluateRecord(m_record);
    return SaveExamination();
}

SaveOutcome ExaminationSaver::SaveExamination()
{
    checkCodeIsFileName(m_subject.code());
    // Only a code usable as a file name replaces the proposed dialog name; otherwise the last
    // chosen name is proposed again.
    if (m_subject.codeIsFileName())
        m_dialogFileName = m_subject.code() + QStringLiteral(".szo");
    return m_subject.saveWithoutDialog() ? saveDirect() : saveThroughDialog();
}

SaveOutcome ExaminationSaver::saveDirect()
{
    const QString path = DirectSavePath(m_subject.code());
    if (hasReservedName(path))
        return refuse();
    writeAll(path, ProtocolPagePath(path));
    m_prompter.message(QStringLiteral("Elmentve: ") + path);
    return SaveOutcome::Saved;
}

SaveOutcome ExaminationSaver::saveThroughDialog()
{
    const QString chosen = m_prompter.saveFileName(saveDialogOptions(m_dialogFileName));
    if (chosen.isEmpty())
        return SaveOutcome::Cancelled;
    // Remembered before the checks, so even a refused name is proposed next time.
    m_dialogFileName = chosen;
    // Refused in any folder, not only in the archive: the page would still
    // replace one of the installed pages of the html folder.
    if (hasReservedName(chosen))
        return refuse();
    checkIsNotItsOwnPage(chosen);
    const QString page = ProtocolPagePath(chosen);
    // When mayReplacePageOf answers no, only the examination file is written.
    writeAll(chosen, page, mayReplacePageOf(chosen, page));
    return SaveOutcome::Saved;
}

SaveOutcome ExaminationSaver::refuse()
{
    if (m_showForbiddenName)
        m_showForbiddenName();
    return SaveOutcome::Refused;
}

void ExaminationSaver::writeAll(const QString& path, const QString& page, bool withPage)
{
    // A field the file cannot hold is refused before anything is touched.
    const QStringList lines = ExaminationFileLines(m_subject, m_record);
    // The parts are listed in writing order, which the count passed to SaveFailure relies on.
    std::vector<SavePart> parts = {{QStringLiteral("a vizsgálati fájl"), path}};
    if (withPage) {
        parts.push_back({QStringLiteral("a jegyzőkönyv"), page});
        parts.push_back({QStringLiteral("a lista"), IndexPagePath()});
    }
    int done = 0;
    try {
        // Everything that can refuse is asked first, so that a refusal writes nothing.
        checkArchiveTarget(path, ArchiveItem::ExaminationFile);
        if (withPage) {
            checkArchiveTarget(page, ArchiveItem::ProtocolPage);
            checkArchiveTarget(IndexPagePath(), ArchiveItem::IndexPage);
        }
        writeExaminationFile(path, lines);
        if (!withPage)
            return;
        // done is raised only after a write returns, so on failure it equals the index of the part
        // that failed.
        ++done;
        const ReadOnceCache installed;
        writeProtocolPage(page, m_subject, m_record, installed);
        ++done;
        writeIndexPage();
    } catch (const FileError& error) {
        throw SaveFailure(parts, done, error);
    }
}

// The page of a file saved outside the archive is the page of the archive's
// examination of that name. It is replaced without a question only when that
// examination is this subject's (same name and birth date) or is missing.
bool ExaminationSaver::mayReplacePageOf(const QString& chosen, const QString& page)
{
    const QString archived = ArchivedExaminationOfPage(page);
    // No question is asked when there is no page to lose, no archived examination owns it, or the
    // chosen file is that archived examination itself.
    if (!fileExists(page) || !fileExists(archived) || namesSameFile(archived, chosen))
        return true;
    QString owner;
    try {
        const SubjectData other = SubjectDataOfFileLines(readLines(archived));
        const SubjectData& mine = m_subject.data();
        if (other.name == mine.name && other.birthDate == mine.birthDate)
            return true;
        owner = other.name + QStringLiteral(", ") + other.birthDate;
    } catch (const FileError& error) {
        // An unreadable archived file does not stop the save; its read error is shown as the owner
        // in the question.
        owner = QStringLiteral("nem olvasható: ") + error.message();
    }
    return m_prompter.question(
        QStringLiteral("A(z) %1 jegyzőkönyv a(z) %2 vizsgálatáé (%3), nem ezé a "
                       "személyé. Felülírja a jegyzőkönyvet?\n\n„Nem” esetén csak a "
                       "vizsgálati fájl mentődik el.")
            .arg(shownPath(page), shownPath(archived), owner));
}

} // namespace vuziri
