#pragma once

#include <QString>

// The names under which an examination and its protocol page are saved.
namespace vuziri {

// Lower case of the letters A to Z only, as the archive names are made:
// "ÁBC" gives "Ábc".
[[nodiscard]] QString asciiLower(const QString& text);

// The longest code, in bytes of a host file name: a name holds 255 bytes, and
// the hidden temporary file of a save (".kb01.szo.XXXXXX") takes 8 more than
// the code with its four-letter extension.
inline constexpr int MaxCodeBytes = 255 - 8 - 4;

// Throws FileError with a Hungarian message when the code is empty, too long
// (MaxCodeBytes), or holds a
// character that cannot stand in a file name (\ / : * ? " < > | or a control
// character), starts with a dot, holds a character outside Windows-1250, or
// is a device name (CON, PRN, AUX, NUL, COM1-9, LPT1-9 before the first dot,
// any case): the code becomes a path, and "..\x" would leave the archive.
void checkCodeIsFileName(const QString& code);

// The code as the code field shows it: every character in upper case on its
// own ("ß" stays, so the length and the cursor do not move).
[[nodiscard]] QString upperCaseCode(const QString& code);

// Throws FileError when the examination file would be its own protocol page
// (an ".htm" file chosen in the html folder): the page would replace the
// examination, or the read-only examination would stop the page.
void checkIsNotItsOwnPage(const QString& examinationPath);

// The archive folder + the lower-case form of code + ".szo".
[[nodiscard]] QString DirectSavePath(const QString& code);

// The html folder + the file name part of the examination path with its
// extension (from the last ".") replaced by ".htm".
[[nodiscard]] QString ProtocolPagePath(const QString& examinationPath);

// The archive's examination file whose page this is: the archive folder + the
// page's name with its extension replaced by ".szo".
[[nodiscard]] QString ArchivedExaminationOfPage(const QString& pagePath);

// True when the protocol page of a file of this name would replace one of the
// installed pages 000.htm, index.htm, info.htm or tanulj.htm.
[[nodiscard]] bool hasReservedName(const QString& examinationPath);

} // namespace vuziri
