/*
 * Runs a command and shows the message of a thrown FileError, or the what() text of any other
 * std::exception, through the prompter. Returns whether the command finished.
 */
#include "platform/commandguard.h"

#include "platform/fileerror.h"
#include "platform/prompter.h"

namespace vuziri {

bool runGuarded(Prompter& prompter, const std::function<void()>& command)
{
    try {
        command();
        return true;
    } catch (const FileError& error) {
        prompter.message(error.message());
    } catch (const std::exception& error) {
        prompter.message(QString::fromUtf8(error.what()));
    }
    return false;
}

} // namespace vuziri
