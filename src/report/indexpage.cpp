/*
 * Builds the lines of 000.htm from the html folder: a fixed head that links tanulj.htm, one link
 * per listed page with that page's fifth line as text, then the closing tags. IndexPageLines lists
 * the folder once, skips the installed pages and reads every fifth line through one
 * FifthLineReader. PageHref percent-encodes any name that would break the unquoted HREF.
 */
#include "report/indexpage.h"

#include "platform/filenamebytes.h"
#include "platform/filewriter.h"
#include "platform/folderlisting.h"
#include "platform/installation.h"
#include "platform/logicalpath.h"
#include "platform/windows1250.h"
#include "report/pagefolder.h"

#include <QStringBuilder>

#include <algorithm>

namespace vuziri {
namespace {

// Ten fixed lines, which IndexPageLines counts in its reserve.
QStringList headLines()
{
    return {
        QStringLiteral("<HTML>"),
        QStringLiteral("<HEAD>"),
        QStringLiteral(
            "<META http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"),
        QStringLiteral("<TITLE>"),
        QStringLiteral("VUZIRI eredm&eacute;nyek"),
        QStringLiteral("</TITLE>"),
        QStringLiteral("</HEAD>"),
        QStringLiteral("<BODY BACKGROUND=\"../PICTURES/paper1.jpg\">"),
        QStringLiteral("<B>VUZIRI vizsg&aacute;lati eredm&eacute;nyek</B><P>"),
        QStringLiteral("<A HREF=\"tanulj.htm\" TARGET=\"nagy\">Tanulj Velem!</A><BR>"),
    };
}

bool needsPercentEncoding(QChar c)
{
    switch (c.unicode()) {
    // A browser decodes a character reference in an unquoted attribute value:
    // HREF=a&lt;b.htm would lead to "a<b.htm".
    case '&':
    // '#' would start a fragment, '?' a query and '%' an escape. Quotes, '<', '>' and any
    // character up to space would end or break the unquoted value, and a character outside
    // Windows-1250 cannot be written in the page.
    case '#':
    case '%':
    case '?':
    case '"':
    case '\'':
    case '<':
    case '>':
        return true;
    default:
        return c.unicode() <= 0x20 || !fitsWindows1250(c);
    }
}

} // namespace

QString PageHref(const QString& pageName)
{
    // Most names need nothing and come back unchanged.
    if (std::none_of(pageName.begin(), pageName.end(), needsPercentEncoding))
        return pageName;
    QString href;
    href.reserve(pageName.size());
    // Example: "a&b.htm" becomes "a%26b.htm". A byte below 0x10 is padded to two digits, so 0x0A
    // gives "%0A".
    for (qsizetype i = 0; i < pageName.size();) {
        qsizetype end = i;
        while (end < pageName.size() && needsPercentEncoding(pageName.at(end)))
            ++end;
        if (end == i) {
            href += pageName.at(i++);
            continue;
        }
        // A run at a time, so that a character outside the BMP stays whole.
        // A byte that a folder name held outside UTF-8 is encoded as that
        // byte, so that the browser finds the page.
        for (const char byte : encodeFileName(pageName.mid(i, end - i)))
            href += QLatin1Char('%') + QString::number(static_cast<unsigned char>(byte), 16)
                                           .toUpper()
                                           .rightJustified(2, QLatin1Char('0'));
        i = end;
    }
    return href;
}

QString IndexLinkLine(const QString& pageName, const QString& fifthLine)
{
    return QStringLiteral("<A HREF=") % PageHref(pageName) % QStringLiteral(" TARGET=\"nagy\">") %
           fifthLine % QStringLiteral("</A><BR>");
}

bool isInstalledPageName(const QString& pageName)
{
    const QLatin1String extension(".htm");
    // Only a ".htm" ending counts, so "INDEX.HTM" is installed but "index.html" gets a link.
    return pageName.endsWith(extension, Qt::CaseInsensitive) &&
           InstalledPageNames().contains(pageName.chopped(extension.size()), Qt::CaseInsensitive);
}

QString fifthLineOfPage(const QString& hostFile)
{
    const qsizetype slash = hostFile.lastIndexOf(QLatin1Char('/'));
    return FifthLineReader(hostFile.left(slash + 1)).fifthLine(hostFile.mid(slash + 1));
}

QStringList IndexPageLines()
{
    // The folder is resolved once; the pages are read by their listed names.
    const QString hostFolder = hostPath(HtmlFolder());
    const QStringList pages = listFolder(hostFolder, QStringLiteral("*.htm*"));
    FifthLineReader reader(hostFolder);
    QStringList lines = headLines();
    // Twelve is the ten head lines plus the two closing tags.
    lines.reserve(pages.size() + 12);
    for (const QString& page : pages) {
        // A page that cannot be read throws out of the loop, so no partial list is returned.
        if (!isInstalledPageName(page))
            lines << IndexLinkLine(page, reader.fifthLine(page));
    }
    lines << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
    return lines;
}

void WriteIndexPage()
{
    // writeLines is reached only after IndexPageLines has returned, so a failed read writes
    // nothing.
    writeLines(HtmlFolder() + QStringLiteral("000.htm"), IndexPageLines());
}

} // namespace vuziri
