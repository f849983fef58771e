#pragma once

#include "platform/installation.h"

#include <QHash>
#include <QString>

#include <array>
#include <optional>

// The fixed vocabulary of the test: eight factors, four vectors, six series of
// eight pictures and the code of every picture.
namespace vuziri {

inline constexpr int FactorCount = 8;
inline constexpr int VectorCount = 4;
inline constexpr int SeriesCount = 6;
inline constexpr int PositionCount = 8;
inline constexpr int SlotCount = 4;
inline constexpr int ProfileCount = 2;
inline constexpr int CodeCapacity = 8;

// A choice is of a liked or a disliked picture: "+" and "-". Slots 1 and 2 of
// a series hold the liked ones, 3 and 4 the disliked ones.
enum class Sign { Liked, Disliked };

// Index 0..7 in the canonical order h, s, e, hy, k, p, d, m.
enum class Factor { h, s, e, hy, k, p, d, m };

// "h", "s", "e", "hy", "k", "p", "d", "m" for the indices 0..7.
[[nodiscard]] QString factorText(int factorIndex);
// The index of a factor text, compared exactly; none for any other text.
[[nodiscard]] std::optional<int> factorIndexOf(const QString& text);
[[nodiscard]] std::optional<int> factorIndexOf(QStringView text);

struct Vector {
    QString name;       // "S", "P", "Sch", "C"
    QString caption;    // "S", "P", "SCH", "C": headings, verified entries
    QString identifier; // "S.", "P.", "SCH.", "C.": element ids of the protocol
    QString pageKey;    // "S", "P", "SC", "C": interpretation page names
    int firstFactor;    // factor index
    int secondFactor;
};

// S (h, s), P (e, hy), Sch (k, p), C (d, m), in that order.
[[nodiscard]] const std::array<Vector, VectorCount>& vectors();

// "I." .. "VI."
[[nodiscard]] QString seriesText(int series);
// "I." or "II." for profile 1..2.
[[nodiscard]] QString profileText(int profile);

struct PictureEntry {
    QString seriesText;   // "III."
    QString positionText; // "7."
    QString factorText;   // "hy"
    QString bitmapName;   // "3_7.bmp"
    QString code;         // series text + position text + factor text: "III.7.hy"
};

// The 48 pictures, series 1..6, position 1..8, built once from the one
// series-to-factor table.
class PictureCatalogue {
public:
    [[nodiscard]] static const PictureCatalogue& instance();
    // series 1..6, position 1..8
    [[nodiscard]] const PictureEntry& entry(int series, int position) const;
    [[nodiscard]] int factorIndex(int series, int position) const;
    // The stem ("2_4") of the picture whose code equals code exactly, or empty.
    [[nodiscard]] QString stemOfCode(const QString& code) const;

private:
    PictureCatalogue();
    std::array<PictureEntry, SeriesCount * PositionCount> m_entries;
    std::array<int, SeriesCount * PositionCount> m_factors{};
    // Pages and checks look pictures up by code, 48 times per examination.
    QHash<QString, QString> m_stemOfCode;
};

// The code of the picture at series and position: "II.4.h".
[[nodiscard]] QString PictureCode(int series, int position);

// PicturesFolder() is in platform/installation.h.
// The pictures folder + bitmap name: "c:\tarkon\vuziri\pictures\3_7.bmp".
[[nodiscard]] QString BitmapPath(int series, int position);
// The pictures folder + series digit + ".bmp".
[[nodiscard]] QString SeriesImagePath(int series);

// The JPEG of the picture whose code equals text exactly: the pictures folder +
// "2_4.jpg"; the pictures folder alone for any other text, the empty one too.
[[nodiscard]] QString PicturePathOfCode(const QString& code);
// The series and position ("2_4") of a code, or empty for no catalogue code.
[[nodiscard]] QString PictureStemOfCode(const QString& code);

// The text after the last "."; the whole text without "."; "" for "".
[[nodiscard]] QString FactorOfCode(const QString& code);
// The factor index of FactorOfCode(code), without copying the text.
[[nodiscard]] std::optional<int> FactorIndexOfCode(const QString& code);

} // namespace vuziri
