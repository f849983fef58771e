#pragma once

#include <QString>
#include <QStringList>

namespace vuziri {

// The link line of one page: <A HREF=name TARGET="nagy">fifth line</A><BR>.
// The fifth line is a protocol's title, already HTML, and is taken as it is.
[[nodiscard]] QString IndexLinkLine(const QString& pageName, const QString& fifthLine);
// The page name as it stands in the unquoted HREF: as listed, but a space,
// "&", "#", "%", "?", a quote, "<", ">" and a character that Windows-1250 cannot
// hold are percent-encoded (UTF-8), so that the link works and one odd name
// cannot stop every later save.
[[nodiscard]] QString PageHref(const QString& pageName);

// True for 000.htm, index.htm, info.htm and tanulj.htm in any letter case.
[[nodiscard]] bool isInstalledPageName(const QString& pageName);

// The fifth line of a page given by host path; empty when it has fewer than
// five lines. Throws FileError when the page cannot be opened.
[[nodiscard]] QString fifthLineOfPage(const QString& hostFile);

// The lines of "000.htm" for the pages of the html folder.
[[nodiscard]] QStringList IndexPageLines();

// Rebuilds "c:\tarkon\vuziri\html\000.htm" from the "*.htm*" pages of the
// folder, sorted by name without regard to case. A page that cannot be read
// stops the rebuild; the earlier index stays whole. The program and the batch
// tool call it through writeIndexPage (commands/archivewriter.h).
void WriteIndexPage();

} // namespace vuziri
