/*
 * Table-driven Qt tests for readDateText, which turns typed date text into a QDate, and for
 * ageAtExamination, which gives whole years and months between a birth text and an examination
 * text. Each _data slot builds rows, and QTest passes them one at a time to the slot of the same
 * name, which fetches the columns and compares them. An invalid QDate in the date column, and -1
 * in the years column, mark rows where no result is expected.
 */
#include "examination/subjectdates.h"

#include <QTest>

using namespace vuziri;

class TestSubjectDates : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readDate_data();
    void readDate();
    void age_data();
    void age();
};

void TestSubjectDates::readDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date"); // invalid: no date
    // One expected value shared by every row that spells 5 March 1990 in a different accepted
    // form.
    const QDate march5(1990, 3, 5);
    QTest::newRow("as the date picker writes it") << "1990.3.5." << march5;
    QTest::newRow("leading zeros, no last stop") << "1990.03.05" << march5;
    QTest::newRow("spaces after the stops") << "1990. 03. 05." << march5;
    QTest::newRow("around blanks") << "  1990.3.5.  " << march5;
    QTest::newRow("dashes") << "1990-03-05" << march5;
    QTest::newRow("slashes") << "1990/3/5" << march5;
    QTest::newRow("month name") << "1990. március 5." << march5;
    QTest::newRow("month name in capitals") << "1990. MÁRCIUS 5" << march5;
    QTest::newRow("day first with stops") << "5.3.1990." << march5;
    QTest::newRow("day first, leading zeros") << "05.03.1990" << march5;
    QTest::newRow("leap day") << "2024.2.29." << QDate(2024, 2, 29);
    QTest::newRow("no leap day in 2023") << "2023.2.29." << QDate();
    QTest::newRow("month 13") << "1990.13.5." << QDate();
    QTest::newRow("day 0") << "1990.3.0." << QDate();
    // The expected result is no date at all, neither 3 May nor 5 March: a slash form with the year
    // last is not read in either order, although day-first with stops is accepted.
    QTest::newRow("month first is never guessed") << "03/05/1990" << QDate();
    QTest::newRow("mixed separators") << "1990.03-05" << QDate();
    // A two-digit year is rejected, so no century is ever supplied.
    QTest::newRow("two-digit year") << "90.3.5." << QDate();
    QTest::newRow("year only") << "1990" << QDate();
    QTest::newRow("year and month") << "1990.3." << QDate();
    QTest::newRow("unknown month name") << "1990. marcius 5." << QDate();
    QTest::newRow("text") << "tavasszal" << QDate();
    QTest::newRow("empty") << "" << QDate();
    // The whole text must be a date: a trailing word makes the read fail instead of being ignored.
    QTest::newRow("trailing text") << "1990.3.5. körül" << QDate();
}

void TestSubjectDates::readDate()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    // A failed read returns an invalid QDate, and two invalid QDates compare equal, so the
    // rejected rows pass only when nothing was read.
    QCOMPARE(readDateText(text), date);
}

void TestSubjectDates::age_data()
{
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("examination");
    QTest::addColumn<int>("years"); // -1: no age
    QTest::addColumn<int>("months");
    QTest::newRow("on the birthday") << "1990.3.5."
                                     << "2024.3.5." << 34 << 0;
    // 4 March 2024 is one day short of the 34th birthday, so the result is 33 years and 11 whole
    // months.
    QTest::newRow("the day before") << "1990.3.5."
                                    << "2024.3.4." << 33 << 11;
    QTest::newRow("a month and a day") << "1990.3.5."
                                       << "2024.4.6." << 34 << 1;
    // Birth on 31 January: 28 February 2023 is the last day of that month, so it counts as a full
    // month (0 years 1 month), while 27 February counts as none.
    QTest::newRow("born on the 31st, end of February") << "2023.1.31."
                                                       << "2023.2.28." << 0 << 1;
    QTest::newRow("born on the 31st, 27 February") << "2023.1.31."
                                                   << "2023.2.27." << 0 << 0;
    // A 29 February birthday falls on 28 February in the common year 2001, giving 1 year 0 months;
    // one day earlier gives 0 years 11 months.
    QTest::newRow("leap day, 28 February of a common year") << "2000.2.29."
                                                            << "2001.2.28." << 1 << 0;
    QTest::newRow("leap day, 27 February") << "2000.2.29."
                                           << "2001.2.27." << 0 << 11;
    QTest::newRow("examined on the day of birth") << "2020.6.1."
                                                  << "2020.6.1." << 0 << 0;
    // Birth and examination may each be written in a different accepted form.
    QTest::newRow("mixed forms") << "5.3.1990."
                                 << "2024-03-05" << 34 << 0;
    // An examination before the birth gives no age rather than a negative one.
    QTest::newRow("examination before birth") << "2024.3.5."
                                              << "1990.3.5." << -1 << 0;
    QTest::newRow("birth date unreadable") << "1990 tavasz"
                                           << "2024.3.5." << -1 << 0;
    QTest::newRow("examination date empty") << "1990.3.5."
                                            << "" << -1 << 0;
}

void TestSubjectDates::age()
{
    QFETCH(QString, birth);
    QFETCH(QString, examination);
    QFETCH(int, years);
    QFETCH(int, months);
    const std::optional<Age> age = ageAtExamination(birth, examination);
    // Rows that expect no age return here, so their months column is never compared.
    if (years < 0) {
        QVERIFY(!age);
        return;
    }
    QVERIFY(age);
    QCOMPARE(age->years, years);
    QCOMPARE(age->months, months);
}

QTEST_GUILESS_MAIN(TestSubjectDates)
#include "tst_subjectdates.moc"
