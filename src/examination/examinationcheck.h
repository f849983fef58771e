#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace vuziri {

// Something in an examination file that does not fit the format; line is
// 1-based.
struct FormatProblem {
    int line;
    QString text;
    bool operator==(const FormatProblem&) const = default;
};

// What the reader would silently accept but the writer never writes: a first
// line without "=" or ";", an unknown marker, a sex line other than "0" or
// "1", too few lines for the layout, table lines with characters other than
// "X" and "-", codes not in the catalogue, more than two liked or disliked
// codes of one series, a picture both liked and disliked.
[[nodiscard]] QList<FormatProblem> CheckExaminationLines(const QStringList& lines);

// Everything "check" reports of a file's bytes, in line order: the lines as
// above, NUL bytes and the bytes Windows-1250 leaves undefined, an empty code
// or one that cannot be a file name, a simplified-entry table with more than
// 12 marks.
[[nodiscard]] QList<FormatProblem> CheckExaminationBytes(const QByteArray& bytes);

} // namespace vuziri
