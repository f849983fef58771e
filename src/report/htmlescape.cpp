/*
 * Replaces &, <, > and the double quote with entities in one pass and copies every other character
 * unchanged; a single quote passes through as it is.
 */
#include "report/htmlescape.h"

namespace vuziri {

QString escapeHtml(const QString& text)
{
    QString escaped;
    // The result is at least as long as the input, and each entity makes it longer.
    escaped.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            escaped += QStringLiteral("&amp;");
            break;
        case '<':
            escaped += QStringLiteral("&lt;");
            break;
        case '>':
            escaped += QStringLiteral("&gt;");
            break;
        case '"':
            escaped += QStringLiteral("&quot;");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace vuziri
