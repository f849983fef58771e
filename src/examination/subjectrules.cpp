/*
 * Decides whether the subject dialog may close with a code, keeps the archived "*.szo" names so
 * that a replacing save can be noticed, and takes the subject that another program hands over.
 * closeRefusal returns the first refusal it finds: empty code, reserved page name, then the save
 * command's own file-name check. HandOverInbox::take reads the hand-over file whole, deletes it
 * through m_remove, then parses it. It reports through the prompter both a failed delete and the
 * control characters dropped from the fields.
 */
#include "examination/subjectrules.h"

#include "examination/fileformat.h"
#include "examination/keyvaluelines.h"
#include "examination/savenames.h"
#include "platform/fileerror.h"
#include "platform/filereader.h"
#include "platform/filewriter.h"
#include "platform/folderlisting.h"
#include "platform/installation.h"
#include "platform/logicalpath.h"
#include "platform/prompter.h"
#include "platform/resolvedpath.h"

#include <QFileInfo>

namespace vuziri {

QString closeRefusal(const QString& code)
{
    if (code.isEmpty())
        return QStringLiteral("Adjon kódot a VSZ-nek!");
    const QString lower = asciiLower(code);
    // asciiLower makes the reserved-name check ignore ASCII case, and the message shows the
    // lowered code.
    if (InstalledPageNames().contains(lower))
        return QStringLiteral("Tiltott kód: \"") + lower + QLatin1Char('"');
    try {
        // A FileError from the save-name check becomes the refusal text instead of leaving the
        // function.
        checkCodeIsFileName(code);
    } catch (const FileError& refused) {
        return refused.message();
    }
    return {};
}

void ExistingCodes::rebuild()
{
    // Cleared first, so a missing folder or a throwing listFolder never leaves the previous names
    // behind.
    m_names.clear();
    if (!QFileInfo(hostPath(ArchiveFolder())).isDir())
        return;
    m_names = listFolder(ArchiveFolder(), QStringLiteral("*.szo"));
}

bool ExistingCodes::wouldReplace(const QString& code) const
{
    if (code.isEmpty())
        return false;
    // Only the file-name part is compared, since listFolder gives bare names.
    const QString name = fileNamePart(DirectSavePath(code));
    for (const QString& existing : m_names) {
        if (existing.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString HandOverFile()
{
    return QStringLiteral("c:\\tarkon\\velmora\\aktualis\\aktualis.dat");
}

HandOver handOverFromLines(const QStringList& lines)
{
    HandOver handOver;
    handOver.code = LookupLineValue(lines, QStringLiteral("kód"));
    handOver.name = LookupLineValue(lines, QStringLiteral("név"));
    handOver.birthDate = LookupLineValue(lines, QStringLiteral("szül"));
    handOver.sex = sexOfHandOverValue(LookupLineValue(lines, QStringLiteral("nem")));
    // Each text field goes through dropControls with its dialog label, collecting into
    // droppedControls, which take reports.
    dropControls(handOver.code, subjectFieldLabel(SubjectField::Code), handOver.droppedControls);
    dropControls(handOver.name, subjectFieldLabel(SubjectField::Name), handOver.droppedControls);
    dropControls(handOver.birthDate, subjectFieldLabel(SubjectField::BirthDate),
                 handOver.droppedControls);
    return handOver;
}

HandOverInbox::HandOverInbox(Remover remove) : m_remove(std::move(remove))
{
    // With no remover given, deleteFile does the removal.
    if (!m_remove)
        m_remove = [](const QString& path) { deleteFile(path); };
}

std::optional<HandOver> HandOverInbox::take(Prompter& prompter)
{
    const ResolvedPath file(HandOverFile());
    if (!fileExists(file))
        return std::nullopt;
    const QStringList lines = readLines(file);
    // The whole line lists are compared, so a file whose content has changed is taken again even
    // if the old one could not be deleted.
    if (m_undeleted && *m_undeleted == lines)
        return std::nullopt;
    try {
        // Deleting before parsing; on success the remembered content is forgotten. On failure the
        // lines are remembered and the data is still returned.
        m_remove(HandOverFile());
        m_undeleted.reset();
    } catch (const FileError& error) {
        m_undeleted = lines;
        prompter.message(QStringLiteral("Az átadott adatokat („%1”) a program átvette, de a "
                                        "fájlt nem tudta törölni: %2. Ugyanezeket az adatokat "
                                        "nem veszi át újra.")
                             .arg(HandOverFile(), error.message()));
    }
    HandOver handOver = handOverFromLines(lines);
    if (!handOver.droppedControls.isEmpty())
        prompter.message(droppedControlsMessage(HandOverFile(), handOver.droppedControls));
    return handOver;
}

} // namespace vuziri
