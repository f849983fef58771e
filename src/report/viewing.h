#pragma once

#include <QString>

namespace vuziri {

class ExaminationSubject;
class Prompter;

// How the shell shows the opened document; only a normal window is used.
enum class ShowMode { Normal };

// What the user is told when no browser could be started for a page: the
// page as the program names it and where it lies on this machine.
[[nodiscard]] QString browserFailureText(const QString& file);

// Hands a document to the user's web browser through the prompter; when no
// browser starts, a message names the page and its place on disk. The path
// resolves without regard to letter case, so "KB01.htm" opens "kb01.htm".
// Parameters and directory are not used by the browser hand-over.
void OpenDocument(Prompter& prompter, const QString& file, const QString& parameters,
                  const QString& directory, ShowMode mode);

// "&az aktuális VSZ. jegyzőkönyvét": the protocol page named after the code as
// it stands in the code field. A code that cannot be a file name is refused
// (FileError), so that no path outside the html folder is handed over.
void showCurrentProtocol(Prompter& prompter, const ExaminationSubject& subject);

// "az összes &Vuziri jegyzőkönyvet": the installed start page with the index.
void showAllProtocols(Prompter& prompter);

} // namespace vuziri
