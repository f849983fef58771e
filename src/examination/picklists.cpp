/*
 * Reads and writes the dialog's suggestion lists, one file per key found through PickListFile.
 * pickListLines decides what a save keeps, and writePickList stores that.
 */
#include "examination/picklists.h"

#include "platform/fileerror.h"
#include "platform/filereader.h"
#include "platform/filewriter.h"
#include "platform/installation.h"
#include "platform/logicalpath.h"
#include "platform/resolvedpath.h"

#include <QFileInfo>
#include <QSet>

#include <array>

namespace vuziri {
namespace {

struct PickListInfo {
    const char* key;
    const char* caption;
};

// These are the keys that infoFor and PickListCaption accept; any other key gets an empty caption.
constexpr std::array<PickListInfo, 4> pickLists = {{
    {"vv", "Vizsgálatvezetők listája: "},
    {"dg", "megelőző diagnózis: "},
    {"hely", "Vizsgálat helye: "},
    {"cel", "Vizsgálat célja: "},
}};

const PickListInfo* infoFor(const ListKey& key)
{
    for (const PickListInfo& info : pickLists) {
        if (key == QLatin1String(info.key))
            return &info;
    }
    return nullptr;
}

} // namespace

QString PickListCaption(const ListKey& key)
{
    const PickListInfo* info = infoFor(key);
    return info ? QString::fromUtf8(info->caption) + PickListFile(key) : QString();
}

QStringList readPickList(const ListKey& key)
{
    const QString path = PickListFile(key);
    // A key without a file path gives an empty list and never touches the disk.
    if (path.isEmpty())
        return {};
    // Only a name that is not there at all is a missing list; a folder or an
    // unreadable file of that name is reported.
    const ResolvedPath file(path);
    if (!QFileInfo::exists(file.host()))
        return {};
    return readLines(file, ReadFailure::CannotOpen);
}

QStringList pickListLines(const QStringList& typed)
{
    QStringList kept;
    QSet<QString> seen;
    for (const QString& line : typed) {
        // Blankness is judged on the trimmed line but repeats on the line as typed, so "a" and "
        // a" both stay; a repeated line keeps the place of its first occurrence.
        if (line.trimmed().isEmpty() || seen.contains(line))
            continue;
        seen.insert(line);
        kept.append(line);
    }
    return kept;
}

QStringList writePickList(const ListKey& key, const QStringList& typed)
{
    const QStringList lines = pickListLines(typed);
    writeLines(PickListFile(key), lines);
    // Returned in the form written, so the caller can show the list as it was kept.
    return lines;
}

} // namespace vuziri
