/*
 * Builds FileError values. The constructor keeps the message and a UTF-8 copy for what(). The
 * factories turn an errno or a path into the user's text. naming returns a copy that carries the
 * failed file.
 */
#include "platform/fileerror.h"

#include <cerrno>

namespace vuziri {

// m_utf8 is declared after m_message, so it is built from the already moved-in message.
FileError::FileError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

FileError FileError::naming(const QString& file) const
{
    // The copy keeps the message unchanged; only the file is added.
    FileError named = *this;
    named.m_file = file;
    return named;
}

FileError FileError::fromErrno(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return FileError(QStringLiteral("File not found"));
    case EINVAL:
    case ENAMETOOLONG:
    case EISDIR:
    case ELOOP:
        return FileError(QStringLiteral("Invalid filename"));
    case EMFILE:
    case ENFILE:
        return FileError(QStringLiteral("Too many open files"));
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return FileError(QStringLiteral("File access denied"));
    case ENOSPC:
    case EDQUOT:
        return FileError(QStringLiteral("Disk full"));
    default:
        // Unlisted numbers keep their value in the text, so 5 gives "I/O error 5".
        return FileError(QStringLiteral("I/O error %1").arg(error));
    }
}

FileError FileError::notOrdinaryFile(const QString& path)
{
    return FileError(QStringLiteral("A(z) %1 nem szabályos fájl (hanem például csővezeték vagy "
                                    "eszköz), ezért nem olvasható be.")
                         .arg(path));
}

FileError FileError::cannotOpen(const QString& path)
{
    return FileError(QStringLiteral("Cannot open file %1").arg(path));
}

} // namespace vuziri
