#pragma once

#include <QString>

namespace vuziri::batch {

// The synopsis of every command, as "vuziri-batch --help" prints it.
[[nodiscard]] QString overallHelp();
// One command's help: what it reads and writes, what it prints, its exit
// codes; empty for a name that is no command.
[[nodiscard]] QString commandHelp(const QString& command);
// The one synopsis line of a command ("Használat: ..."), for a wrong call.
[[nodiscard]] QString commandSynopsis(const QString& command);

} // namespace vuziri::batch
