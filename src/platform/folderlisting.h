#pragma once

#include <QString>
#include <QStringList>

// Listing folders with readdir(): the html folder may hold many thousands of
// pages, and QDir would stat each of them.
namespace vuziri {

// The ordinary files of folder (logical or host) matching mask ("*.htm*",
// "*.szo"), without folders and hidden files, sorted by name without regard
// to case. Throws FileError naming the folder.
[[nodiscard]] QStringList listFolder(const QString& folder, const QString& mask);

// A file mask of the program's home platform, "*" any run and "?" any one
// character, matched against a name; both are given in lower case.
[[nodiscard]] bool matchesMask(QStringView name, QStringView mask);

// The names of all entries of a host folder (hidden ones too, no "." and
// ".."); empty when it cannot be read.
[[nodiscard]] QStringList folderEntries(const QString& hostFolder);

// True when the host path names an existing entry of any kind, a dangling
// link included; the name may be any bytes.
[[nodiscard]] bool hostEntryExists(const QString& hostPath);

} // namespace vuziri
