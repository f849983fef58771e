#pragma once

#include <QByteArray>
#include <QString>

namespace vuziri {

class ReadOnceCache;

// A file as a command names it and where it is on this machine, worked out
// once: the logical path is matched against the folders without regard to
// case (hostPath), which costs a look at each folder on the way, so a
// command that reads, writes and marks one file resolves it once and hands
// the result on.
class ResolvedPath {
public:
    // path is logical ("c:\tarkon\...") or a plain host path. Folders listed
    // to match a component come from listings when given.
    explicit ResolvedPath(const QString& path, const ReadOnceCache* listings = nullptr);

    // The path as given: what messages name.
    [[nodiscard]] const QString& given() const { return m_given; }
    [[nodiscard]] const QString& host() const { return m_host; }
    // The host path as the system takes it (see filenamebytes.h).
    [[nodiscard]] const QByteArray& hostBytes() const { return m_hostBytes; }

private:
    QString m_given;
    QString m_host;
    QByteArray m_hostBytes;
};

} // namespace vuziri
