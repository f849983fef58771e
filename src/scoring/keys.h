#pragma once

#include <QString>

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

// "irodalom\" + factor key + "_" + code + ".htm": "irodalom\hy_pm.htm".
[[nodiscard]] QString FactorPage(const QString& factorKey, const QString& reaction);
// "irodalom\" + vector key + "_" + code + "_" + code + ".htm".
[[nodiscard]] QString ConstellationPage(const QString& vectorKey, const QString& constellation);

} // namespace vuziri
