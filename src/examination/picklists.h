#pragma once

#include "platform/installation.h"

#include <QString>
#include <QStringList>

// The suggestion lists of the subject data dialog: vv.txt, dg.txt, hely.txt
// and cel.txt under the install folder, one suggestion per line.
namespace vuziri {

// "vv", "dg", "hely" or "cel"; empty until a list is first opened.
using ListKey = QString;

// The file of a list is PickListFile(key) of platform/installation.h.
// The list editor's caption for the list; empty for another key.
[[nodiscard]] QString PickListCaption(const ListKey& key);

// The suggestions of the list. A missing file is an empty list (it is made at
// its first save); one that cannot be read throws "Cannot open file ...".
[[nodiscard]] QStringList readPickList(const ListKey& key);

// The lines as they are kept: blank lines dropped (the editor's last line end
// would add an empty suggestion at every save), a repeated line kept once, in
// the order typed.
[[nodiscard]] QStringList pickListLines(const QStringList& typed);

// Replaces the list's file atomically with pickListLines(typed) and returns
// them. Throws FileError (a character outside Windows-1250, a read-only file,
// a full disk); the earlier file then stays whole.
QStringList writePickList(const ListKey& key, const QStringList& typed);

} // namespace vuziri
