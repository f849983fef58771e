#include "commands/save.h"

#include "choices/choicerecord.h"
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
#include "report/indexpage.h"
#include "report/protocolpage.h"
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

} // namespace

ExaminationSaver::ExaminationSaver(ExaminationSubject& subject, ChoiceRecord& record,
                                   Prompter& prompter, ForbiddenNameBox showForbiddenName)
    : m_subject(subject), m_record(record), m_prompter(prompter),
      m_showForbiddenName(std::move(showForbiddenName))
{
}

SaveOutcome ExaminationSaver::SaveItemClick()
{
    EvaluateAll(m_record);
    return SaveExamination();
}

SaveOutcome ExaminationSaver::SaveExamination()
{
    checkCodeIsFileName(m_subject.code());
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
    m_dialogFileName = chosen;
    // Refused in any folder, not only in the archive: the page would still
    // replace one of the installed pages of the html folder.
    if (hasReservedName(chosen))
        return refuse();
    checkIsNotItsOwnPage(chosen);
    writeAll(chosen, ProtocolPagePath(chosen));
    return SaveOutcome::Saved;
}

SaveOutcome ExaminationSaver::refuse()
{
    if (m_showForbiddenName)
        m_showForbiddenName();
    return SaveOutcome::Refused;
}

void ExaminationSaver::writeAll(const QString& path, const QString& page)
{
    writeExaminationFile(path);
    const ReadOnceCache installed;
    WriteProtocolPage(page, m_subject, m_record, installed);
    WriteIndexPage();
}

void ExaminationSaver::writeExaminationFile(const QString& path)
{
    // The earlier file is never touched: the new one is written beside it,
    // made read-only and only then renamed over it, so that a failure or a
    // kill at any moment leaves one whole, read-only examination file.
    writeLines(ResolvedPath(path), ExaminationFileLines(m_subject, m_record),
               Replacement::ReadOnly);
}

} // namespace vuziri
