/*
 * Turns reaction and constellation texts into what the reports print or link to. PlainSign drops
 * the emphasis marks, SplitConstellation cuts "(first;second)" into its two reactions, and
 * SignImage, ReactionCode and the two page functions build on those. Text these functions do not
 * recognise gives an empty result, not an error.
 */
#include "scoring/keys.h"

#include <QStringList>

namespace vuziri {
namespace {

// The picture paths are relative, reaching "PICTURES" one folder up from the page that shows them.
const QString plusImage = QStringLiteral(R"(<IMG SRC="../PICTURES/plusz.gif">)");
const QString minusImage = QStringLiteral(R"(<IMG SRC="../PICTURES/minusz.gif">)");
const QString plusMinusImage = QStringLiteral(R"(<IMG SRC="../PICTURES/plu_mi.gif">)");
const QString nullImage = QStringLiteral(R"(<IMG SRC="../PICTURES/null.gif">)");

// The picture tag of a plain sign; a null string for any other text.
QString plainSignImage(const QString& plain)
{
    if (plain == QLatin1String("-"))
        return minusImage;
    if (plain == QLatin1String("+"))
        return plusImage;
    if (plain == QLatin1String("+/-"))
        return plusMinusImage;
    if (plain == QLatin1String("0"))
        return nullImage;
    return {};
}

QString imageOrText(const QString& part)
{
    const QString image = plainSignImage(part);
    // Text that is no sign is kept as it is, so an empty part stays empty.
    return image.isNull() ? part : image;
}

// A count that comes out negative copies nothing.
QString copyOf(const QString& text, qsizetype start, qsizetype count)
{
    return count > 0 ? text.mid(start, count) : QString();
}

} // namespace

QString PlainSign(const QString& text)
{
    QString plain = text;
    plain.remove(QLatin1Char('!'));
    return plain;
}

ConstellationParts SplitConstellation(const QString& text)
{
    // 1-based positions; 0 stands for "not found", and the parts are then cut
    // by the same arithmetic, so a text without ";" gives its start up to the
    // ")" as second part.
    const qsizetype semicolon = text.lastIndexOf(QLatin1Char(';')) + 1;
    // For "(+;-)": ";" is at index 2 and ")" at 4, giving 3 and 5; first is mid(1, 1) = "+" and
    // second mid(3, 1) = "-".
    const qsizetype bracket = text.lastIndexOf(QLatin1Char(')')) + 1;
    return {copyOf(text, 1, semicolon - 2), copyOf(text, semicolon, bracket - semicolon - 1)};
}

QString SignImage(const QString& text)
{
    // Emphasis is dropped first, so "+!!" gets the plus picture.
    const QString plain = PlainSign(text);
    const QString image = plainSignImage(plain);
    if (!image.isNull())
        return image;
    // Only a bracketed text is split into two pictures; any other unknown text gives an empty tag.
    if (!plain.startsWith(QLatin1Char('(')))
        return {};
    const ConstellationParts parts = SplitConstellation(plain);
    return imageOrText(parts.first) + imageOrText(parts.second);
}

QString ReactionCode(const QString& reaction)
{
    // Emphasis does not change the code: "+", "+!" and "+!!" all give "p". The text is matched
    // exactly against the listed forms.
    static const QStringList minus = {QStringLiteral("-"), QStringLiteral("-!"),
                                      QStringLiteral("-!!")};
    static const QStringList plus = {QStringLiteral("+"), QStringLiteral("+!"),
                                     QStringLiteral("+!!")};
    if (minus.contains(reaction))
        return QStringLiteral("m");
    if (plus.contains(reaction))
        return QStringLiteral("p");
    if (reaction == QLatin1String("+/-") || reaction == QLatin1String("+/-!"))
        return QStringLiteral("pm");
    if (reaction == QLatin1String("0"))
        return QStringLiteral("n");
    return {};
}

const std::array<ReactionNumber, 9>& ReactionNumbers()
{
    static const std::array<ReactionNumber, 9> numbers = {{
        {QStringLiteral("-!!"), -3},
        {QStringLiteral("-!"), -2},
        {QStringLiteral("-"), -1},
        {QStringLiteral("0"), 0},
        {QStringLiteral("+"), 1},
        {QStringLiteral("+!"), 2},
        {QStringLiteral("+!!"), 3},
        {QStringLiteral("+/-"), 10},
        {QStringLiteral("+/-!"), 11},
    }};
    return numbers;
}

std::optional<int> ReactionNumberOf(const QString& reaction)
{
    // A linear search of the nine entries; the first equal text wins.
    for (const ReactionNumber& entry : ReactionNumbers()) {
        if (entry.reaction == reaction)
            return entry.number;
    }
    return std::nullopt;
}

QString FactorPage(const QString& factorKey, const QString& reaction)
{
    // A reaction outside the nine gives an empty code, e.g. "irodalom\hy_.htm".
    return QStringLiteral("irodalom\\") + factorKey + QLatin1Char('_') + ReactionCode(reaction) +
           QStringLiteral(".htm");
}

QString ConstellationPage(const QString& vectorKey, const QString& constellation)
{
    // For "(+!;-)" the parts are "+!" and "-", giving "irodalom\" + key + "_p_m.htm".
    const ConstellationParts parts = SplitConstellation(constellation);
    return QStringLiteral("irodalom\\") + vectorKey + QLatin1Char('_') + ReactionCode(parts.first) +
           QLatin1Char('_') + ReactionCode(parts.second) + QStringLiteral(".htm");
}

} // namespace vuziri
