/*
 * Date arithmetic and Hungarian texts for the date picker. stepDate moves a date by one year or
 * one month and relies on QDate to clamp the day to the target month's last day. The other
 * functions format a date and give the month and weekday names.
 */
#include "examination/datesteps.h"

namespace vuziri {

QDate stepDate(const QDate& date, DateStep step)
{
    switch (step) {
    case DateStep::PreviousYear:
        return date.addYears(-1);
    case DateStep::NextYear:
        return date.addYears(1);
    case DateStep::PreviousMonth:
        return date.addMonths(-1);
    case DateStep::NextMonth:
        return date.addMonths(1);
    }
    // Reached only for a value outside the four enumerators; the date is returned unchanged.
    return date;
}

QString DateText(const QDate& date)
{
    return QStringLiteral("%1.%2.%3.").arg(date.year()).arg(date.month()).arg(date.day());
}

QString MonthName(int month)
{
    static const QStringList names = {
        QStringLiteral("január"),  QStringLiteral("február"),   QStringLiteral("március"),
        QStringLiteral("április"), QStringLiteral("május"),     QStringLiteral("június"),
        QStringLiteral("július"),  QStringLiteral("augusztus"), QStringLiteral("szeptember"),
        QStringLiteral("október"), QStringLiteral("november"),  QStringLiteral("december")};
    // QStringList::value gives an empty string for a month outside 1..12 instead of failing.
    return names.value(month - 1);
}

QStringList DayNames()
{
    return {QStringLiteral(" vas."),  QStringLiteral("hétfő"),  QStringLiteral(" kedd"),
            QStringLiteral("szerda"), QStringLiteral(" csüt."), QStringLiteral("péntek"),
            QStringLiteral(" szomb.")};
}

} // namespace vuziri
