#pragma once

#include <QString>

namespace vuziri {

class ReadOnceCache;

// The program's world is a fixed layout on drive c: ("c:\tarkon\vuziri\...").
// One host folder stands for that drive.
class Drive {
public:
    // The host folder of drive c:. Set once at start-up (from --drive, or by a
    // test); until then it is defaultRoot().
    [[nodiscard]] static QString root();
    // An empty folder returns to the default.
    static void setRoot(const QString& hostFolder);
    // VUZIRI_DRIVE_C, else $XDG_DATA_HOME/vuziri/drive_c (~/.local/share/...).
    [[nodiscard]] static QString defaultRoot();
};

// True for a path on drive c: ("c:\..." or "C:/...").
[[nodiscard]] bool isLogicalPath(const QString& path);

// The host path of a logical path. Every component is matched against the
// entries that exist without regard to letter case ("HTML\KB01.htm" finds
// html/kb01.htm); a component with no entry keeps the case given. A path that
// is not on drive c: is a plain host path and comes back unchanged. The
// folders listed to match a component come from listings when given.
[[nodiscard]] QString hostPath(const QString& path, const ReadOnceCache* listings = nullptr);

// The logical path of a host path inside the drive folder ("c:\..." with
// backslashes); a host path outside it comes back unchanged.
[[nodiscard]] QString logicalPath(const QString& hostPath);

// True when two logical or host paths name one file, letters compared without
// regard to case as on the program's home platform, and links followed to
// the file they point to.
[[nodiscard]] bool namesSameFile(const QString& first, const QString& second);

// The last component of a logical or host path.
[[nodiscard]] QString fileNamePart(const QString& path);

} // namespace vuziri
