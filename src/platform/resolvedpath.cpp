/*
 * Resolves a given path once, at construction, and keeps the path as given, its host path and that
 * host path's bytes.
 */
#include "platform/resolvedpath.h"

#include "platform/filenamebytes.h"
#include "platform/logicalpath.h"

namespace vuziri {

ResolvedPath::ResolvedPath(const QString& path, const ReadOnceCache* listings)
    : m_given(path), m_host(hostPath(path, listings)), m_hostBytes(encodeFileName(m_host))
{
}

} // namespace vuziri
