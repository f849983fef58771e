#pragma once

#include "platform/filereader.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace vuziri {

// The installed files that a command reads over and over (the literature
// pages and font_kon.txt for each protocol, the folders listed to resolve a
// logical path), each read once and shared by every thread that the command
// hands the cache to. The examinations of the archive are not kept: they are
// read once anyway. Files that change while the cache lives are not seen
// again, so only a command that writes none of what it reads may keep one
// for longer than one protocol.
class ReadOnceCache {
public:
    ReadOnceCache();
    ~ReadOnceCache();
    ReadOnceCache(const ReadOnceCache&) = delete;
    ReadOnceCache& operator=(const ReadOnceCache&) = delete;

    // readLines(path, failure); a failure is kept and thrown again too.
    [[nodiscard]] QStringList readLines(const QString& path,
                                        ReadFailure failure = ReadFailure::SystemMessage) const;
    // folderEntries(hostFolder).
    [[nodiscard]] QStringList folderEntries(const QString& hostFolder) const;

private:
    struct Kept;
    std::unique_ptr<Kept> m_kept;
};

} // namespace vuziri
