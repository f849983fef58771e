#pragma once

#include <QString>
#include <QStringList>

namespace vuziri {

// "c:\tarkon\vuziri\standard.dat": line 20 holds the program password, its
// length as one digit at position 21 and its characters from position 22.
[[nodiscard]] QString StandardDatPath();

// The password of the lines of standard.dat. Fewer than 20 lines, no digit at
// position 21 of line 20 or a line 20 too short for its length: FileError
// naming the file and the fault, so that a damaged file never yields an
// empty or cut-off password.
[[nodiscard]] QString passwordOfLines(const QStringList& lines);

// The lines with the new password stored in line 20: the length digit, then
// the characters over positions 22 onward; the rest of the line stays, and a
// line too short is lengthened rather than cut. Lines as passwordOfLines
// accepts them.
[[nodiscard]] QStringList linesWithPassword(QStringList lines, const QString& password);

// 6 to 9 of the digits "0" to "9"; other Unicode digits cannot be stored.
[[nodiscard]] bool isValidNewPassword(const QString& password);

// The one password that unlocks the program, held for the whole run.
class ProgramPassword {
public:
    // Reads standard.dat; a missing, unreadable or damaged file throws
    // FileError with a Hungarian message naming the file.
    void load();
    [[nodiscard]] const QString& text() const { return m_text; }

    // The change of the password dialog: valid when old equals the held
    // password exactly, the new one is valid and confirmed. standard.dat is
    // replaced first; only a completed write changes the held password.
    // Returns false for an invalid change (nothing written); a failed read or
    // write throws and leaves both passwords as they were.
    [[nodiscard]] bool change(const QString& oldPassword, const QString& newPassword,
                              const QString& confirmation);

private:
    QString m_text;
};

} // namespace vuziri
