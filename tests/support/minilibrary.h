#pragma once

#include "platform/windows1250.h"
#include "support/tempdrive.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>

// A tiny installation for the tests of pages and saving, so that their
// expected pages do not depend on the default data: the folders, the installed
// pages, one small literature page per name the protocol may read, and a short
// list of verified constellations.
namespace vuziri::testing {

inline QByteArray literaturePage(const QString& name)
{
    // Only tag-free lines reach the protocol; a line starting with "#" is
    // dropped when the page is copied.
    return encodeWindows1250(
        QStringLiteral("<HTML><BODY>\r\n<H3>%1</H3>\r\nA(z) %1 lap értelmezése.\r\n\r\n"
                       "# belső megjegyzés\r\n</BODY></HTML>\r\n")
            .arg(name));
}

inline QString miniVerifiedConstellations()
{
    return QStringLiteral("s#S#(+;+)#Kettős kötődés#kotodes.htm#\r\n"
                          "f#C#(-;0)#Csak fiúknál#fiu.htm#\r\n"
                          "n#SCH#(-;0)#Lányoknál#lany.htm#\r\n"
                          "s#SC#(-;-)#Rossz felirat#x.htm#\r\n"
                          "f#C#(0;0)#Nyugalmi helyzet#nyugalom.htm#\r\n");
}

inline void writeMiniLibrary(const TempDrive& drive, bool withVerifiedList = true)
{
    const QStringList codes{QStringLiteral("n"), QStringLiteral("p"), QStringLiteral("m"),
                            QStringLiteral("pm")};
    const QStringList factors{"h", "s", "e", "hy", "k", "p", "d", "m"};
    const QString library = QStringLiteral("tarkon/vuziri/html/irodalom/");
    for (const QString& factor : factors) {
        for (const QString& code : codes)
            drive.writeFile(library + factor + '_' + code + ".htm",
                            literaturePage(factor + '_' + code));
    }
    for (const QString& vector :
         {QStringLiteral("S"), QStringLiteral("P"), QStringLiteral("SC"), QStringLiteral("C")}) {
        for (const QString& first : codes) {
            for (const QString& second : codes) {
                const QString name = vector + '_' + first + '_' + second;
                drive.writeFile(library + name + ".htm", literaturePage(name));
            }
        }
    }
    for (const QString& page :
         {QStringLiteral("index.htm"), QStringLiteral("tanulj.htm"), QStringLiteral("INFO.HTM")})
        drive.writeFile(QStringLiteral("tarkon/vuziri/html/") + page, "<HTML>installed</HTML>\r\n");
    QDir().mkpath(drive.host(QStringLiteral("tarkon/vuziri/archivum")));
    if (withVerifiedList) {
        drive.writeFile(QStringLiteral("tarkon/vuziri/font_kon.txt"),
                        encodeWindows1250(miniVerifiedConstellations()));
    }
}

} // namespace vuziri::testing
