#include "archive/searchtext.h"

#include <QRegularExpression>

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

} // namespace

QString foldText(const QString& text)
{
    if (isAscii(text))
        return text.toLower();
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            folded += c.toCaseFolded();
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
