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

// The installed pages of the html folder, "000", "index", "info" and
// "tanulj" (base names, lower case): no examination may take their names.
[[nodiscard]] const QStringList& InstalledPageNames();

} // namespace vuziri
