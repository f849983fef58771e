#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The matching of the archive search: words anywhere, in any order, without
// regard to letter case or accents; dates in the forms people type them.
namespace vuziri {

// Lower case without accents: "Kovács Éva" gives "kovacs eva", "Őz" "oz".
[[nodiscard]] QString foldText(const QString& text);

// A date as the archive writes it ("2003.07.09", "2003.7.9.", "2003-07-09",
// "2003. 07. 09."); an invalid date for any other text.
[[nodiscard]] QDate parseArchiveDate(const QString& text);
// "2003.07.09": the one form a date is matched in.
[[nodiscard]] QString canonicalDate(const QDate& date);

// The words of a search text, each folded; a word that is the start of a date
// ("2003", "2003.7", "2003.7.9.") also in the canonical form.
class SearchQuery {
public:
    explicit SearchQuery(const QString& text);

    [[nodiscard]] bool isEmpty() const { return m_words.isEmpty(); }
    // True when every word stands somewhere in the folded text.
    [[nodiscard]] bool matches(const QString& foldedText) const;

private:
    QStringList m_words;
    QStringList m_dateForms; // per word; empty when the word is no date
};

} // namespace vuziri
