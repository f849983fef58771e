#pragma once

#include <QString>

#include <array>
#include <optional>

// Text rules that turn reactions and constellations into what the reports
// need: plain signs, sign pictures, interpretation codes and page names.
namespace vuziri {

// The text with every "!" removed: "+/-!" gives "+/-", "(+!;-!!)" "(+;-)".
[[nodiscard]] QString PlainSign(const QString& text);

struct ConstellationParts {
    QString first;
    QString second;
};
// "(" first ";" second ")", split at the last ";" and the last ")": first runs
// from the second character to before the ";", second from after the ";" to
// before the ")". A part whose end comes before its start is empty; a text
// without ";" thus has an empty first part and, as second part, everything
// before its ")".
[[nodiscard]] ConstellationParts SplitConstellation(const QString& text);

// The picture tag of a reaction or the two tags of a constellation, e.g.
// <IMG SRC="../PICTURES/plusz.gif">; empty for anything else.
[[nodiscard]] QString SignImage(const QString& text);

// "m", "p", "pm", "n" for the nine reaction texts; empty for any other text.
[[nodiscard]] QString ReactionCode(const QString& reaction);

struct ReactionNumber {
    QString reaction;
    int number;
};
// The numbers under which statistics files store the nine reactions: the
// one-sided ones on a scale from -3 ("-!!") through 0 to 3 ("+!!"), the
// two-sided ones apart from it (10 "+/-", 11 "+/-!"), so that they are never
// averaged into the scale by accident. Files and codebooks rely on these.
[[nodiscard]] const std::array<ReactionNumber, 9>& ReactionNumbers();
// The number of a reaction text; none for any other text.
[[nodiscard]] std::optional<int> ReactionNumberOf(const QString& reaction);

// "irodalom\" + factor key + "_" + code + ".htm": "irodalom\hy_pm.htm".
[[nodiscard]] QString FactorPage(const QString& factorKey, const QString& reaction);
// "irodalom\" + vector key + "_" + code + "_" + code + ".htm".
[[nodiscard]] QString ConstellationPage(const QString& vectorKey, const QString& constellation);

} // namespace vuziri
