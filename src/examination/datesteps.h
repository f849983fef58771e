#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The date picker's arithmetic and texts.
namespace vuziri {

enum class DateStep { PreviousYear, NextYear, PreviousMonth, NextMonth };

// A step keeps the day, or takes the target month's last day when the month
// is shorter (31 March, next month: 30 April; 29 February 2024, next year:
// 28 February 2025).
[[nodiscard]] QDate stepDate(const QDate& date, DateStep step);

// "2003.7.9.": year, month and day without leading zeros, each followed by a
// full stop.
[[nodiscard]] QString DateText(const QDate& date);

// "január" ... "december" for months 1 to 12.
[[nodiscard]] QString MonthName(int month);

// The day names of the calendar's header row, Sunday first, the leading
// blanks included.
[[nodiscard]] QStringList DayNames();

} // namespace vuziri
