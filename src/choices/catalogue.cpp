/*
 * Builds the test's fixed picture vocabulary once from the series-to-factor table and answers
 * lookups by series and position or by picture code. The catalogue and the factor texts live in
 * function-local statics, so every caller shares one copy that is built on first use. The free
 * functions wrap the singleton and add PicturesFolder in front of file names. Lookups by number
 * throw std::out_of_range when out of range, while lookups by text return an empty string or none.
 */
#include "choices/catalogue.h"

#include "platform/installation.h"
#include "platform/logicalpath.h"

#include <QStringList>

#include <stdexcept>

namespace vuziri {
namespace {

// The order must follow the Factor enum, because the constructor converts a Factor to int and uses
// it as an index here.
const std::array<QString, FactorCount>& factorTexts()
{
    static const std::array<QString, FactorCount> texts = {
        QStringLiteral("h"), QStringLiteral("s"), QStringLiteral("e"), QStringLiteral("hy"),
        QStringLiteral("k"), QStringLiteral("p"), QStringLiteral("d"), QStringLiteral("m")};
    return texts;
}

// The one series-to-factor table: row = series 1..6, column = position 1..8.
// Bitmaps, JPEGs and codes are all derived from it.
constexpr std::array<std::array<Factor, PositionCount>, SeriesCount> seriesFactors = {{
    {Factor::k, Factor::s, Factor::p, Factor::d, Factor::h, Factor::e, Factor::m, Factor::hy},
    {Factor::hy, Factor::m, Factor::e, Factor::h, Factor::d, Factor::p, Factor::s, Factor::k},
    {Factor::h, Factor::e, Factor::s, Factor::m, Factor::k, Factor::d, Factor::hy, Factor::p},
    {Factor::p, Factor::hy, Factor::d, Factor::k, Factor::m, Factor::s, Factor::e, Factor::h},
    {Factor::e, Factor::d, Factor::hy, Factor::p, Factor::s, Factor::k, Factor::h, Factor::m},
    {Factor::m, Factor::h, Factor::k, Factor::s, Factor::p, Factor::hy, Factor::d, Factor::e},
}};

// Row-major over series: series 3, position 7 gives 2 * 8 + 6 = 22, and the 48 entries span 0..47.
int entryIndex(int series, int position)
{
    if (series < 1 || series > SeriesCount || position < 1 || position > PositionCount)
        throw std::out_of_range("picture series or position out of range");
    return (series - 1) * PositionCount + (position - 1);
}

// Series 3, position 7 gives "3_7"; this stem names both the bitmap and the JPEG.
QString stem(int series, int position)
{
    return QString::number(series) + QLatin1Char('_') + QString::number(position);
}

} // namespace

QString factorText(int factorIndex)
{
    // Unlike entryIndex, an index out of range gives an empty text rather than throwing.
    if (factorIndex < 0 || factorIndex >= FactorCount)
        return {};
    return factorTexts()[factorIndex];
}

std::optional<int> factorIndexOf(const QString& text)
{
    return factorIndexOf(QStringView(text));
}

// The comparison is exact and case-sensitive, so "H" or " h" gives none.
std::optional<int> factorIndexOf(QStringView text)
{
    const auto& texts = factorTexts();
    for (int i = 0; i < FactorCount; ++i) {
        if (texts[i] == text)
            return i;
    }
    return std::nullopt;
}

const std::array<Vector, VectorCount>& vectors()
{
    // Each vector pairs two neighbouring factor indices in canonical order: S takes 0 and 1 (h and
    // s), and C takes 6 and 7 (d and m).
    static const std::array<Vector, VectorCount> all = {{
        {QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("S."), QStringLiteral("S"), 0, 1},
        {QStringLiteral("P"), QStringLiteral("P"), QStringLiteral("P."), QStringLiteral("P"), 2, 3},
        {QStringLiteral("Sch"), QStringLiteral("SCH"), QStringLiteral("SCH."), QStringLiteral("SC"),
         4, 5},
        {QStringLiteral("C"), QStringLiteral("C"), QStringLiteral("C."), QStringLiteral("C"), 6, 7},
    }};
    return all;
}

QString seriesText(int series)
{
    static const QStringList numerals = {QStringLiteral("I."),   QStringLiteral("II."),
                                         QStringLiteral("III."), QStringLiteral("IV."),
                                         QStringLiteral("V."),   QStringLiteral("VI.")};
    if (series < 1 || series > SeriesCount)
        return {};
    return numerals.at(series - 1);
}

QString profileText(int profile)
{
    // Any value other than 1, including 0 or 3, gives "II.".
    return profile == 1 ? QStringLiteral("I.") : QStringLiteral("II.");
}

// Series 3, position 7: row 3 of the table holds hy in column 7, so the entry gets "III.", "7.",
// "hy" and "3_7.bmp", and the code "III.7.hy" maps to the stem "3_7".
PictureCatalogue::PictureCatalogue()
{
    for (int series = 1; series <= SeriesCount; ++series) {
        for (int position = 1; position <= PositionCount; ++position) {
            const int index = entryIndex(series, position);
            const int factor = static_cast<int>(seriesFactors[series - 1][position - 1]);
            m_factors[index] = factor;
            PictureEntry& entry = m_entries[index];
            entry = {seriesText(series),
                     QString::number(position) + QLatin1Char('.'),
                     factorText(factor),
                     stem(series, position) + QStringLiteral(".bmp"),
                     {}};
            entry.code = entry.seriesText + entry.positionText + entry.factorText;
            // Every code contains its series and position texts, so no two entries share a key and
            // no insert overwrites another.
            m_stemOfCode.insert(entry.code, stem(series, position));
        }
    }
}

const PictureCatalogue& PictureCatalogue::instance()
{
    // The catalogue is built on the first call; later calls return the same object.
    static const PictureCatalogue catalogue;
    return catalogue;
}

const PictureEntry& PictureCatalogue::entry(int series, int position) const
{
    return m_entries[entryIndex(series, position)];
}

int PictureCatalogue::factorIndex(int series, int position) const
{
    return m_factors[entryIndex(series, position)];
}

QString PictureCatalogue::stemOfCode(const QString& code) const
{
    // QHash::value returns an empty QString for an unknown code.
    return m_stemOfCode.value(code);
}

QString PictureCode(int series, int position)
{
    return PictureCatalogue::instance().entry(series, position).code;
}

QString BitmapPath(int series, int position)
{
    return PicturesFolder() + PictureCatalogue::instance().entry(series, position).bitmapName;
}

QString SeriesImagePath(int series)
{
    if (series < 1 || series > SeriesCount)
        throw std::out_of_range("series out of range");
    // This function checks the series itself, because it does not go through entryIndex.
    return PicturesFolder() + QString::number(series) + QStringLiteral(".bmp");
}

QString PictureStemOfCode(const QString& code)
{
    return PictureCatalogue::instance().stemOfCode(code);
}

QString PicturePathOfCode(const QString& code)
{
    const QString found = PictureStemOfCode(code);
    // An unknown code, the empty one included, gives the folder alone and no file name.
    if (found.isEmpty())
        return PicturesFolder();
    return PicturesFolder() + found + QStringLiteral(".jpg");
}

QString FactorOfCode(const QString& code)
{
    // "III.7.hy" gives "hy", and text with no dot is returned whole.
    const qsizetype dot = code.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? code : code.mid(dot + 1);
}

std::optional<int> FactorIndexOfCode(const QString& code)
{
    // With no dot, lastIndexOf returns -1, so mid(0) keeps the whole view, just as FactorOfCode
    // does.
    return factorIndexOf(QStringView(code).mid(code.lastIndexOf(QLatin1Char('.')) + 1));
}

} // namespace vuziri
