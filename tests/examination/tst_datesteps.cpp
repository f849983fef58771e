/*
 * Checks stepDate moving a date one month or one year back or forward, DateText's formatting and
 * the Hungarian month names from MonthName. The rows show that the day is kept when the target
 * month has it, and otherwise cut to that month's last day.
 */
#include "examination/datesteps.h"

#include <QTest>

using namespace vuziri;

class TestDateSteps : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void steps_data();
    void steps();
    void dateText_data();
    void dateText();
    void monthNames();
};

void TestDateSteps::steps_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<int>("step");
    QTest::addColumn<QDate>("to");
    // The steps are stored as int in the data column and turned back into DateStep in steps().
    const int prevYear = int(DateStep::PreviousYear);
    const int nextYear = int(DateStep::NextYear);
    const int prevMonth = int(DateStep::PreviousMonth);
    const int nextMonth = int(DateStep::NextMonth);
    QTest::newRow("December to January") << QDate(2005, 12, 15) << nextMonth << QDate(2006, 1, 15);
    QTest::newRow("January to December") << QDate(2006, 1, 15) << prevMonth << QDate(2005, 12, 15);
    // The day is cut to the end of the target month: 31 March plus a month gives 30 April.
    QTest::newRow("31st into a 30-day month")
        << QDate(2005, 3, 31) << nextMonth << QDate(2005, 4, 30);
    // 2024 and 2000 are leap years and 1900 and 2100 are not, so February ends on the 29th or the
    // 28th.
    QTest::newRow("31 March back to February 2024")
        << QDate(2024, 3, 31) << prevMonth << QDate(2024, 2, 29);
    QTest::newRow("31 January to February 2100")
        << QDate(2100, 1, 31) << nextMonth << QDate(2100, 2, 28);
    // From 29 February, a year step lands on 28 February of a non-leap year.
    QTest::newRow("29 Feb 2024, next year") << QDate(2024, 2, 29) << nextYear << QDate(2025, 2, 28);
    QTest::newRow("29 Feb 2000, previous year")
        << QDate(2000, 2, 29) << prevYear << QDate(1999, 2, 28);
    QTest::newRow("28 Feb 1900, next month")
        << QDate(1900, 2, 28) << nextMonth << QDate(1900, 3, 28);
    QTest::newRow("31 Jan 1900 to February")
        << QDate(1900, 1, 31) << nextMonth << QDate(1900, 2, 28);
    QTest::newRow("31 Jan 2000 to February")
        << QDate(2000, 1, 31) << nextMonth << QDate(2000, 2, 29);
    QTest::newRow("day kept") << QDate(2003, 7, 9) << prevYear << QDate(2002, 7, 9);
}

void TestDateSteps::steps()
{
    QFETCH(QDate, from);
    QFETCH(int, step);
    // QTEST compares the result with the row's "to" column.
    QTEST(stepDate(from, DateStep(step)), "to");
}

void TestDateSteps::dateText_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");
    // Year, month and day with no zero padding, each followed by a dot.
    QTest::newRow("no leading zeros") << QDate(2003, 7, 9) << "2003.7.9.";
    QTest::newRow("two digits") << QDate(2004, 12, 31) << "2004.12.31.";
}

void TestDateSteps::dateText()
{
    QFETCH(QDate, date);
    QTEST(DateText(date), "text");
}

void TestDateSteps::monthNames()
{
    QStringList names;
    for (int month = 1; month <= 12; ++month)
        names << MonthName(month);
    QCOMPARE(names,
             (QStringList{"január", "február", "március", "április", "május", "június", "július",
                          "augusztus", "szeptember", "október", "november", "december"}));
}

QTEST_GUILESS_MAIN(TestDateSteps)
#include "tst_datesteps.moc"
