/*
 * Asks whether to quit, then whether to save unless locked. The window closes on No to saving or
 * on a save returning Saved.
 */
#include "commands/exitquestions.h"

#include "platform/commandguard.h"
#include "platform/prompter.h"

namespace vuziri {

bool confirmExit(Prompter& prompter, bool locked, const std::function<SaveOutcome()>& save)
{
    if (!prompter.question(QStringLiteral("Vuziri: ki akar lépni a programból?")))
        return false;
    if (locked || !prompter.question(QStringLiteral("El akarja menteni a változásokat?")))
        return true;
    // Stays Cancelled when save throws, so a failure keeps the program open.
    SaveOutcome outcome = SaveOutcome::Cancelled;
    runGuarded(prompter, [&] { outcome = save(); });
    return outcome == SaveOutcome::Saved;
}

} // namespace vuziri
