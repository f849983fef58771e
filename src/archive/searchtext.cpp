#include "archive/searchtext.h"

#include <QRegularExpression>

#include <array>

namespace vuziri {
namespace {

bool isAscii(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// A year, then up to a month and a day, separated by ".", "-" or "/" with
// optional blanks; a closing full stop is allowed.
const QRegularExpression& datePrefixPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\d{4})(?:\s*[.\-/]\s*(\d{1,2})(?:\s*[.\-/]\s*(\d{1,2}))?)?\s*\.?$)"));
    return pattern;
}

// The canonical form of the start of a date, or an empty text.
QString canonicalDatePrefix(const QString& word)
{
    const QRegularExpressionMatch match = datePrefixPattern().match(word);
    if (!match.hasMatch())
        return {};
    QString form = match.captured(1);
    for (int part = 2; part <= 3; ++part) {
        if (match.capturedLength(part) == 0)
            break;
        form += QLatin1Char('.') + match.captured(part).rightJustified(2, QLatin1Char('0'));
    }
    return form;
}

// The folded form of every character up to U+017F (all that Windows-1250
// holds but a few punctuation marks), worked out once: decomposing each text
// of tens of thousands of rows would cost more than the rest of the sync.
const std::array<char16_t, 0x180>& foldTable()
{
    static const std::array<char16_t, 0x180> table = [] {
        std::array<char16_t, 0x180> folded{};
        for (char16_t c = 0; c < 0x180; ++c) {
            const QString base = QString(QChar(c)).normalized(QString::NormalizationForm_D);
            const QChar first = base.isEmpty() ? QChar(c) : base.front();
            folded[c] = first.toCaseFolded().unicode();
        }
        return folded;
    }();
    return table;
}

QString foldSlowly(const QString& text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            folded += c.toCaseFolded();
    }
    return folded;
}

} // namespace

QString foldText(const QString& text)
{
    if (isAscii(text))
        return text.toLower();
    const auto& table = foldTable();
    QString folded(text.size(), Qt::Uninitialized);
    QChar* out = folded.data();
    for (const QChar c : text) {
        if (c.unicode() >= table.size())
            return foldSlowly(text);
        *out++ = QChar(table[c.unicode()]);
    }
    return folded;
}

QDate parseArchiveDate(const QString& text)
{
    const QRegularExpressionMatch match = datePrefixPattern().match(text.trimmed());
    if (!match.hasMatch() || match.capturedLength(3) == 0)
        return {};
    return QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
}

QString canonicalDate(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyy.MM.dd")) : QString();
}

SearchQuery::SearchQuery(const QString& text)
{
    const QStringList words =
        foldText(text).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        // One word typed twice narrows nothing further.
        if (m_words.contains(word))
            continue;
        m_words << word;
        const QString date = word.front().isDigit() ? canonicalDatePrefix(word) : QString();
        m_dateForms << (date == word ? QString() : date);
    }
}

bool SearchQuery::matches(const QString& foldedText) const
{
    for (qsizetype i = 0; i < m_words.size(); ++i) {
        if (foldedText.contains(m_words.at(i)))
            continue;
        if (m_dateForms.at(i).isEmpty() || !foldedText.contains(m_dateForms.at(i)))
            return false;
    }
    return true;
}

} // namespace vuziri
