/*
 * Runs the new-examination and open commands on the shared subject and choice record. The subject
 * dialog and the marking window are reached through seam functions, which do nothing until they
 * are set after construction. Every open reads through LoadExamination, then reports any fields
 * whose control characters were dropped. In picture marking it then has the marking window show
 * the selected series.
 */
#include "commands/examinationcommands.h"

#include "choices/choicerecord.h"
#include "commands/loadedexamination.h"
#include "examination/examinationsubject.h"
#include "examination/fileformat.h"
#include "platform/fileerror.h"
#include "platform/installation.h"
#include "platform/logicalpath.h"
#include "platform/prompter.h"

#include <QFileInfo>

namespace vuziri {

ExaminationCommands::ExaminationCommands(ExaminationSubject& subject, ChoiceRecord& record,
                                         Prompter& prompter, CaptionSetter setCaption)
    : m_subject(subject), m_record(record), m_prompter(prompter),
      m_setCaption(std::move(setCaption))
{
}

void ExaminationCommands::newExamination()
{
    m_subject.setNotes({});
    m_subject.resetForNewExamination();
    m_dialog.prepareNewExamination();
    m_dialog.showModal();
    m_setCaption(QStringLiteral("Tarkon VUZIRI: 2-profilos vizsgálat"));
    // The record is emptied only after the modal dialog has closed.
    m_record.clear();
}

void ExaminationCommands::openExamination()
{
    FileDialogOptions options;
    options.title = QStringLiteral("Régebbi vizsgálati anyag megnyitása");
    options.filter = QStringLiteral("VUZIRI vizsgálatok (*.szo)|*.szo");
    options.initialFolder = ArchiveFolder();
    options.defaultExtension = QStringLiteral("szo");
    const QString path = m_prompter.openFileName(options);
    // An empty path is a cancelled file dialog, so nothing is read.
    if (path.isEmpty())
        return;
    openExamination(path);
}

void ExaminationCommands::openExamination(const QString& path)
{
    // The dropped-control message comes before the dialog. A FileError from LoadExamination leaves
    // before the dialog is shown and before the marking window follows.
    tellDroppedControls(path, LoadExamination(path, m_subject, m_record));
    m_dialog.showModal();
    followPictureMarking();
}

void ExaminationCommands::openFromCommandLine(const QString& path)
{
    // Shows an empty message box before the file is read.
    m_prompter.message(QString());
    openGivenFile(path);
}

void ExaminationCommands::openGivenFile(const QString& path)
{
    QStringList dropped;
    try {
        // A folder is refused with its own reason before any read. That reason is then wrapped
        // below like any read failure, with the path as it was given.
        if (QFileInfo(hostPath(path)).isDir())
            throw FileError(QStringLiteral("ez egy mappa, nem vizsgálati fájl"));
        dropped = LoadExamination(path, m_subject, m_record);
    } catch (const FileError& error) {
        throw FileError(QStringLiteral("A vizsgálati fájl nem nyitható meg: %1\n%2")
                            .arg(path, error.message()));
    }
    tellDroppedControls(path, dropped);
    followPictureMarking();
}

void ExaminationCommands::tellDroppedControls(const QString& path, const QStringList& fields)
{
    if (!fields.isEmpty())
        m_prompter.message(droppedControlsMessage(fileNamePart(path), fields));
}

// The marking window follows the codes of a picture-marking file, as after
// every open.
void ExaminationCommands::followPictureMarking()
{
    // Outside picture marking the marking window is left alone.
    if (m_record.entryMode() != EntryMode::PictureMarking)
        return;
    m_marking.showSelectedSeries();
}

} // namespace vuziri
