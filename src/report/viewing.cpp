/*
 * Hands protocol pages to the browser through the Prompter and, when that fails, tells the user
 * where the page lies. Both show functions build a path under HtmlFolder() and pass it to
 * OpenDocument, which ignores its last three arguments.
 */
#include "report/viewing.h"

#include "examination/examinationsubject.h"
#include "examination/savenames.h"
#include "platform/installation.h"
#include "platform/logicalpath.h"
#include "platform/prompter.h"

#include <QDir>
#include <QFileInfo>

namespace vuziri {

QString browserFailureText(const QString& file)
{
    // The message names the page both as the program writes it and as the path on this machine.
    const QString host = QDir::toNativeSeparators(hostPath(file));
    QString text = QStringLiteral("A lapot nem sikerült megnyitni a böngészőben: %1\n"
                                  "A lap helye a gépen: %2")
                       .arg(file, host);
    // Separates a page not yet written from a browser that could not start.
    if (!QFileInfo::exists(hostPath(file)))
        return text + QStringLiteral("\nEz a fájl még nem létezik.");
    return text + QStringLiteral("\nNyissa meg kézzel egy böngészőben.");
}

void OpenDocument(Prompter& prompter, const QString& file, const QString& parameters,
                  const QString& directory, ShowMode mode)
{
    Q_UNUSED(parameters);
    Q_UNUSED(directory);
    Q_UNUSED(mode);
    // Without a browser the page is still there: the user is told where, to
    // open it by hand.
    if (!prompter.openDocument(file))
        prompter.message(browserFailureText(file));
}

void showCurrentProtocol(Prompter& prompter, const ExaminationSubject& subject)
{
    // The code is checked before it becomes part of the path.
    checkCodeIsFileName(subject.code());
    OpenDocument(prompter, HtmlFolder() + subject.code() + QStringLiteral(".htm"), QString(),
                 QString(), ShowMode::Normal);
}

void showAllProtocols(Prompter& prompter)
{
    OpenDocument(prompter, HtmlFolder() + QStringLiteral("index.htm"), QString(), QString(),
                 ShowMode::Normal);
}

} // namespace vuziri
