/*
 * Lists folders with readdir and matches names against file masks of the program's home platform.
 * listFolder turns a logical folder into a host path, ordinaryFiles collects the names of regular
 * files not starting with a dot, and matchingSortedWithoutCase keeps those matching the mask in
 * case-insensitive order. folderEntries and hostEntryExists work on host paths and report failure
 * as an empty list or false rather than by throwing.
 */
#include "platform/folderlisting.h"

#include "platform/fileerror.h"
#include "platform/filenamebytes.h"
#include "platform/logicalpath.h"

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

namespace vuziri {
namespace {

// Wraps the QString's UTF-16 storage without copying, so sort comparisons work on raw code units;
// the view is valid only while text lives.
std::u16string_view view(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.constData()), std::size_t(text.size())};
}

// The names that match the mask, sorted by name without regard to case.
QStringList matchingSortedWithoutCase(const QStringList& names, const QString& mask)
{
    const QString lowerMask = mask.toLower();
    std::vector<QString> keys;
    std::vector<qsizetype> order;
    keys.reserve(std::size_t(names.size()));
    order.reserve(std::size_t(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Each name is lower-cased once and keys[i] stays aligned with names[i]; the mask is
        // lower-cased too, so "KB01.HTM" matches "*.htm*".
        keys.push_back(names.at(i).toLower());
        if (matchesMask(keys.back(), lowerMask))
            order.push_back(i);
    }
    // Indices are sorted, not strings: cheaper to move.
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const auto byKey = view(keys[std::size_t(a)]).compare(view(keys[std::size_t(b)]));
        // Names equal without case are ordered by their exact code units, so "A.szo" (0x41) always
        // comes before "a.szo" (0x61) and the order is fixed.
        return byKey != 0 ? byKey < 0 : view(names.at(a)) < view(names.at(b));
    });
    QStringList sorted;
    sorted.reserve(qsizetype(order.size()));
    for (const qsizetype i : order)
        sorted.append(names.at(i));
    return sorted;
}

bool isRegularFile(const QByteArray& folder, const dirent* entry)
{
    if (entry->d_type == DT_REG)
        return true;
    // Links and entries whose type the file system does not fill in fall back to stat, which
    // follows a link: a link to a regular file counts, a dangling link does not.
    if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
        return false;
    struct stat info {};
    return ::stat((folder + '/' + entry->d_name).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

// The names of the ordinary, not hidden files of a folder.
QStringList ordinaryFiles(const QString& hostFolder)
{
    const QByteArray folder = encodeFileName(hostFolder);
    // Cleared so that a failed opendir that sets no errno is reported as ENOENT rather than as a
    // stale error.
    errno = 0;
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        throw FileError::fromErrno(errno != 0 ? errno : ENOENT).naming(hostFolder);
    QStringList names;
    while (const dirent* entry = ::readdir(dir)) {
        // The leading-dot test also drops "." and ".." and the ".name.XXXXXX" temporaries of a
        // replace.
        if (entry->d_name[0] != '.' && isRegularFile(folder, entry))
            names.append(decodeFileName(QByteArray(entry->d_name)));
    }
    ::closedir(dir);
    return names;
}

} // namespace

bool matchesMask(QStringView name, QStringView mask)
{
    // The masks that the program uses, "*.szo" and "*.htm*", without recursion.
    const auto isPlain = [](QStringView text) {
        return !text.contains(QLatin1Char('*')) && !text.contains(QLatin1Char('?'));
    };
    // A lone "*" takes this branch with an empty suffix and so matches every name; "*.szo" matches
    // "kb01.szo".
    if (mask.startsWith(QLatin1Char('*')) && isPlain(mask.mid(1)))
        return name.endsWith(mask.mid(1));
    // "*.htm*" is a containment test: it matches "a.htm" and "kb01.html".
    if (mask.size() >= 2 && mask.startsWith(QLatin1Char('*')) && mask.endsWith(QLatin1Char('*')) &&
        isPlain(mask.mid(1).chopped(1)))
        return name.contains(mask.mid(1).chopped(1));
    if (mask.isEmpty())
        return name.isEmpty();
    if (mask.front() == QLatin1Char('*')) {
        // A general "*" tries every remainder of the name, the empty one included.
        for (qsizetype skip = 0; skip <= name.size(); ++skip) {
            if (matchesMask(name.mid(skip), mask.mid(1)))
                return true;
        }
        return false;
    }
    if (name.isEmpty())
        return false;
    // "?" takes any one character; others must be equal exactly, case included.
    const bool same = mask.front() == QLatin1Char('?') || name.front() == mask.front();
    return same && matchesMask(name.mid(1), mask.mid(1));
}

QStringList listFolder(const QString& folder, const QString& mask)
{
    try {
        return matchingSortedWithoutCase(ordinaryFiles(hostPath(folder)), mask);
    } catch (const FileError& error) {
        // The error is named again with the folder as the caller gave it, not the host path that
        // ordinaryFiles used.
        throw error.naming(folder);
    }
}

QStringList folderEntries(const QString& hostFolder)
{
    QStringList entries;
    DIR* dir = ::opendir(encodeFileName(hostFolder).constData());
    // An unreadable and a missing folder both give an empty list.
    if (!dir)
        return {};
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            entries.append(decodeFileName(name));
    }
    ::closedir(dir);
    return entries;
}

bool hostEntryExists(const QString& hostPath)
{
    struct stat info {};
    // lstat does not follow a link, so a dangling link still counts as existing.
    return ::lstat(encodeFileName(hostPath).constData(), &info) == 0;
}

} // namespace vuziri
