/*
 * Reads and rewrites the program password kept in one line of standard.dat. passwordOfLines parses
 * it with damage checks, and linesWithPassword writes a new one back into the same place.
 * ProgramPassword holds the loaded value and changes it only after the file has been rewritten.
 */
#include "commands/programpassword.h"

#include "platform/fileerror.h"
#include "platform/filereader.h"
#include "platform/filewriter.h"
#include "platform/installation.h"
#include "platform/logicalpath.h"

#include <algorithm>

namespace vuziri {
namespace {

constexpr int PasswordLineIndex = 19;
constexpr int LengthPosition = 20; // 0-based: position 21
constexpr int MinLength = 6;
// At most 9, so the length always fits in the single digit that linesWithPassword writes.
constexpr int MaxLength = 9;

FileError damaged(const QString& fault)
{
    return FileError(QStringLiteral("A jelszófájl (%1) sérült: %2.").arg(StandardDatPath(), fault));
}

QStringList readStandardDat()
{
    try {
        return readLines(StandardDatPath());
    } catch (const FileError& error) {
        // A read failure is rewrapped to name standard.dat, as a write failure is below.
        throw FileError(QStringLiteral("A jelszófájl (%1) nem olvasható: %2")
                            .arg(StandardDatPath(), error.message()));
    }
}

void writeStandardDat(const QStringList& lines)
{
    try {
        writeLines(StandardDatPath(), lines);
    } catch (const FileError& error) {
        throw FileError(QStringLiteral("A jelszófájl (%1) nem írható: %2")
                            .arg(StandardDatPath(), error.message()));
    }
}

bool isPlainDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

QString StandardDatPath()
{
    return ProgramPasswordFile();
}

QString passwordOfLines(const QStringList& lines)
{
    if (lines.size() <= PasswordLineIndex)
        throw damaged(QStringLiteral("%1 sora van, legalább 20 kellene").arg(lines.size()));
    const QString& line = lines.at(PasswordLineIndex);
    if (line.size() <= LengthPosition || !isPlainDigit(line.at(LengthPosition)))
        throw damaged(QStringLiteral("a 20. sor 21. karaktere nem számjegy"));
    const int length = line.at(LengthPosition).digitValue();
    // For example, a length digit 7 needs at least 28 characters: 21 before the password and 7 of
    // it.
    if (line.size() < LengthPosition + 1 + length)
        throw damaged(QStringLiteral("a 20. sor rövidebb, mint amit a jelszó hossza kíván"));
    return line.mid(LengthPosition + 1, length);
}

QStringList linesWithPassword(QStringList lines, const QString& password)
{
    QString& line = lines[PasswordLineIndex];
    const qsizetype end = LengthPosition + 1 + password.size();
    // A line shorter than the end is padded with spaces first, so replace never writes past it.
    // For example, a 27-character line with an old 6-digit password becomes 30 characters for a
    // new 9-digit one. A shorter new password leaves old characters after it, beyond what the
    // length digit reads.
    if (line.size() < end)
        line.resize(end, QLatin1Char(' '));
    line[LengthPosition] = QChar(QLatin1Char('0' + password.size()));
    line.replace(LengthPosition + 1, password.size(), password);
    return lines;
}

bool isValidNewPassword(const QString& password)
{
    if (password.size() < MinLength || password.size() > MaxLength)
        return false;
    return std::all_of(password.begin(), password.end(), isPlainDigit);
}

void ProgramPassword::load()
{
    m_text = passwordOfLines(readStandardDat());
}

bool ProgramPassword::change(const QString& oldPassword, const QString& newPassword,
                             const QString& confirmation)
{
    // These checks touch no file, so an invalid change writes nothing. The old password is
    // compared with the held value, not with the file.
    if (oldPassword != m_text || !isValidNewPassword(newPassword) || confirmation != newPassword)
        return false;
    QStringList lines = readStandardDat();
    // A damaged file is refused here too: rewriting it would keep the damage
    // and the next start-up could not read the new password.
    [[maybe_unused]] const QString stored = passwordOfLines(lines);
    writeStandardDat(linesWithPassword(std::move(lines), newPassword));
    // Reached only after the write returned, so a throw leaves the held password unchanged.
    m_text = newPassword;
    return true;
}

} // namespace vuziri
