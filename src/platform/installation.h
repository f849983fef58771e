#pragma once

#include <QString>
#include <QStringList>

namespace vuziri {

// The default installation embedded in the programs: pictures, installed
// pages, the literature library and the data files, laid out under
// "c:\tarkon\vuziri\" when that folder does not exist.
class Installation {
public:
    // Lays the installation out when the install folder is missing and returns
    // the number of files written; 0 when an installation exists (it is never
    // overwritten or added to). The tree is built beside its place and moved
    // there whole, so a failure leaves no half installation behind.
    static int layOutIfMissing();
    [[nodiscard]] static bool exists();
    // Completes a restored installation in hostFolder: every file of the
    // default installation that it lacks (names matched without regard to
    // case), the archivum folder and the PICTURES link. The literature is the
    // user's: when hostFolder has html/irodalom, no sample page is added.
    static void addDefaultsInto(const QString& hostFolder);
};

// Where the installation keeps what, in the program's logical paths (see
// logicalpath.h). Every installed folder and file is named here only.

// "c:\tarkon\vuziri\" with its trailing backslash.
[[nodiscard]] QString InstallRoot();
// "c:\tarkon\vuziri\archivum\": the examination files.
[[nodiscard]] QString ArchiveFolder();
// "c:\tarkon\vuziri\html\": the protocol pages, the index, the installed
// pages and the literature library below them.
[[nodiscard]] QString HtmlFolder();
// "c:\tarkon\vuziri\pictures\": the portraits and the program's bitmaps.
[[nodiscard]] QString PicturesFolder();
// A page of the literature library, given relative to the html folder
// ("irodalom\h_p.htm"): "c:\tarkon\vuziri\HTML\irodalom\h_p.htm".
[[nodiscard]] QString LiteraturePagePath(const QString& page);
// The verified constellations, "font_kon.txt".
[[nodiscard]] QString VerifiedConstellationsFile();
// The program password, "standard.dat".
[[nodiscard]] QString ProgramPasswordFile();
// The window layout, "profil.txt".
[[nodiscard]] QString WindowLayoutFile();
// The pick list of the subject data with key "vv", "dg", "hely" or "cel";
// empty for any other key.
[[nodiscard]] QString PickListFile(const QString& key);

// The installed pages of the html folder, "000", "index", "info" and
// "tanulj" (base names, lower case): no examination may take their names.
[[nodiscard]] const QStringList& InstalledPageNames();

} // namespace vuziri
