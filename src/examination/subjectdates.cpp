/*
 * Turns free-text dates into QDate values and works out an age in full years and months.
 * readDateText trims the text and tries the year-first forms: numeric, or with a month name
 * matched through MonthName. Only when those give no valid date does it try the day-first form.
 * Each parser returns an invalid QDate when nothing matches. The text overload of ageAtExamination
 * reads both texts this way and passes them to the QDate overload.
 */
#include "examination/subjectdates.h"
#include "examination/datesteps.h"

#include <QRegularExpression>

namespace vuziri {
namespace {

int monthOfName(const QString& name)
{
    for (int month = 1; month <= 12; ++month) {
        if (name.compare(MonthName(month), Qt::CaseInsensitive) == 0)
            return month;
    }
    // 0 means no month matched, and yearFirst then rejects the named form.
    return 0;
}

QDate yearFirst(const QString& text)
{
    // The backreference \2 makes both separators the same, so "1990.03/05" matches neither
    // pattern. A matched day that the month lacks still yields an invalid QDate.
    static const QRegularExpression numeric(
        QStringLiteral(R"(^(\d{4})\s*([.\-/])\s*(\d{1,2})\s*\2\s*(\d{1,2})\s*\.?$)"));
    static const QRegularExpression named(
        QStringLiteral(R"(^(\d{4})\s*\.\s*(\p{L}+)\s+(\d{1,2})\s*\.?$)"));
    if (const auto match = numeric.match(text); match.hasMatch())
        return QDate(match.captured(1).toInt(), match.captured(3).toInt(),
                     match.captured(4).toInt());
    if (const auto match = named.match(text); match.hasMatch()) {
        const int month = monthOfName(match.captured(2));
        if (month != 0)
            return QDate(match.captured(1).toInt(), month, match.captured(3).toInt());
    }
    return {};
}

QDate dayFirst(const QString& text)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\d{1,2})\s*\.\s*(\d{1,2})\s*\.\s*(\d{4})\s*\.?$)"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return {};
    return QDate(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
}

} // namespace

QDate readDateText(const QString& text)
{
    const QString trimmed = text.trimmed();
    const QDate date = yearFirst(trimmed);
    return date.isValid() ? date : dayFirst(trimmed);
}

std::optional<Age> ageAtExamination(const QDate& birthDate, const QDate& examinationDate)
{
    if (!birthDate.isValid() || !examinationDate.isValid() || examinationDate < birthDate)
        return std::nullopt;
    // Counts calendar months, then takes one back when the day is not yet reached. For a birth on
    // 2010-05-20 and an examination on 2023-05-10, 156 becomes 155, giving 12 years 11 months.
    int months = (examinationDate.year() - birthDate.year()) * 12 +
                 (examinationDate.month() - birthDate.month());
    // addMonths keeps the day or takes the month's last one: born on 31
    // January, one month old on the last day of February.
    if (birthDate.addMonths(months) > examinationDate)
        --months;
    // months is never negative here, because the examination is not before the birth, so % gives
    // 0..11.
    return Age{months / 12, months % 12};
}

std::optional<Age> ageAtExamination(const QString& birthDate, const QString& examinationDate)
{
    return ageAtExamination(readDateText(birthDate), readDateText(examinationDate));
}

} // namespace vuziri
