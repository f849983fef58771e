/*
 * Qt Test cases for DatePicker, the modal dialog that picks an examination date. They check its
 * fixed layout and captions, year and month buttons that step the date while keeping the calendar
 * page and labels in step, keyboard moves across a month boundary, and what pick() returns. Since
 * pick() runs the dialog and blocks until it closes, each interactive case queues its clicks or
 * keys on a zero-delay timer before calling it. The cases also pin down what the picker keeps
 * between showings: the first showing opens on today, and a confirmed date is where the next
 * showing opens.
 */
#include "examination/datesteps.h"
#include "subjectwindows/datepicker.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <map>

using namespace vuziri;

class TestDatePicker : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void looksAsDesigned();
    void buttonsStepAndLabelsFollow_data();
    void buttonsStepAndLabelsFollow();
    void labelsFollowKeysIntoANeighbouringMonth();
    void firstShowingOpensOnTodayAndNowReturnsToIt();
    void enterPicksAndTheNextShowingOpensThere();
    void cancelGivesNothing_data();
    void cancelGivesNothing();

private:
    static QWidget* calendarView(DatePicker& picker);
};

// Keys are sent to the item view inside the calendar widget, the child that receives the arrow,
// Return and Escape presses in these cases.
QWidget* TestDatePicker::calendarView(DatePicker& picker)
{
    return picker.calendarView->findChild<QAbstractItemView*>();
}

void TestDatePicker::looksAsDesigned()
{
    DatePicker picker;
    QCOMPARE(picker.windowTitle(), QStringLiteral("VUZIRI vizsgálat időpontja"));
    // The title bar must offer no close button.
    QVERIFY(!(picker.windowFlags() & Qt::WindowCloseButtonHint));
    QStringList names;
    // The calendar's own header is hidden, so the day names come from this separate one-row table,
    // starting on Sunday like the calendar.
    for (int column = 0; column < picker.dayNamesRow->columnCount(); ++column)
        names << picker.dayNamesRow->item(0, column)->text();
    QCOMPARE(names,
             (QStringList{" vas.", "hétfő", " kedd", "szerda", " csüt.", "péntek", " szomb."}));
    QCOMPARE(picker.dayNamesRow->rowCount(), 1);
    QCOMPARE(picker.calendarView->firstDayOfWeek(), Qt::Sunday);
    QVERIFY(!picker.calendarView->isNavigationBarVisible());
    QCOMPARE(picker.calendarView->horizontalHeaderFormat(), QCalendarWidget::NoHorizontalHeader);
    QStringList captions;
    for (QPushButton* button :
         {picker.previousYearButton, picker.nextYearButton, picker.previousMonthButton,
          picker.nextMonthButton, picker.todayButton, picker.okButton, picker.helpButton,
          picker.cancelButton})
        captions << button->text();
    QCOMPARE(captions, (QStringList{"előző év", "következő év", "előző hónap", "következő hónap",
                                    "mai nap", "OK", "&súgó", "mégse"}));
}

void TestDatePicker::buttonsStepAndLabelsFollow_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    QTest::newRow("December, next month")
        << QDate(2005, 12, 15) << "nextMonthButton" << QDate(2006, 1, 15) << "2006."
        << "január.";
    QTest::newRow("January, previous month")
        << QDate(2006, 1, 15) << "previousMonthButton" << QDate(2005, 12, 15) << "2005."
        << "december.";
    // Stepping a month from a day the next month lacks clamps to its last day: 31 March becomes 30
    // April.
    QTest::newRow("31st into April")
        << QDate(2005, 3, 31) << "nextMonthButton" << QDate(2005, 4, 30) << "2005."
        << "április.";
    // A year step from 29 February lands on 28 February when the target year has no leap day.
    QTest::newRow("29 February, next year")
        << QDate(2024, 2, 29) << "nextYearButton" << QDate(2025, 2, 28) << "2025."
        << "február.";
    QTest::newRow("previous year")
        << QDate(2000, 2, 29) << "previousYearButton" << QDate(1999, 2, 28) << "1999."
        << "február.";
}

void TestDatePicker::buttonsStepAndLabelsFollow()
{
    QFETCH(QDate, from);
    QFETCH(QString, button);
    QFETCH(QDate, to);
    DatePicker picker;
    picker.setSelectedDate(from);
    // Maps the button name in each data row to the picker's button.
    const std::map<QString, QPushButton*> buttons = {
        {"previousYearButton", picker.previousYearButton},
        {"nextYearButton", picker.nextYearButton},
        {"previousMonthButton", picker.previousMonthButton},
        {"nextMonthButton", picker.nextMonthButton}};
    QTest::mouseClick(buttons.at(button), Qt::LeftButton);
    QCOMPARE(picker.selectedDate(), to);
    QCOMPARE(picker.calendarView->yearShown(), to.year());
    QCOMPARE(picker.calendarView->monthShown(), to.month());
    // QTEST compares with the "year" and "month" data columns; both labels end with a full stop.
    QTEST(picker.yearLabel->text(), "year");
    QTEST(picker.monthLabel->text(), "month");
}

void TestDatePicker::labelsFollowKeysIntoANeighbouringMonth()
{
    DatePicker picker;
    picker.setSelectedDate(QDate(2005, 12, 31));
    // Moving right from 31 December turns the calendar to January of the next year, and the labels
    // must follow the key as they follow the buttons.
    QTest::keyClick(calendarView(picker), Qt::Key_Right);
    QCOMPARE(picker.selectedDate(), QDate(2006, 1, 1));
    QCOMPARE(picker.calendarView->monthShown(), 1);
    QCOMPARE(picker.yearLabel->text(), QStringLiteral("2006."));
    QCOMPARE(picker.monthLabel->text(), QStringLiteral("január."));
}

void TestDatePicker::firstShowingOpensOnTodayAndNowReturnsToIt()
{
    DatePicker picker;
    picker.setSelectedDate(QDate(1999, 1, 1));
    QDate opened;
    // Records the date the dialog opened on, then moves away from it so the today button has
    // something to undo.
    QTimer::singleShot(0, &picker, [&] {
        opened = picker.selectedDate();
        picker.setSelectedDate(QDate(2003, 7, 9));
        QTest::mouseClick(picker.todayButton, Qt::LeftButton);
        QTest::mouseClick(picker.cancelButton, Qt::LeftButton);
    });
    // Cancelling returns no date, yet the date the today button chose stays selected afterwards.
    QCOMPARE(picker.pick(), std::nullopt);
    QCOMPARE(opened, QDate::currentDate());
    QCOMPARE(picker.selectedDate(), QDate::currentDate());
    // The month label is the month's name plus a full stop.
    QCOMPARE(picker.monthLabel->text(), MonthName(QDate::currentDate().month()) + '.');
}

void TestDatePicker::enterPicksAndTheNextShowingOpensThere()
{
    DatePicker picker;
    QTimer::singleShot(0, &picker, [&] {
        picker.setSelectedDate(QDate(2003, 7, 9));
        QTest::keyClick(calendarView(picker), Qt::Key_Return);
    });
    // Return confirms the date, formatted as year.month.day. with no leading zeros and a trailing
    // dot.
    QCOMPARE(picker.pick(), std::optional<QString>(QStringLiteral("2003.7.9.")));
    QDate opened;
    // The second showing must open on the date confirmed before, and OK returns it unchanged.
    QTimer::singleShot(0, &picker, [&] {
        opened = picker.selectedDate();
        QTest::mouseClick(picker.okButton, Qt::LeftButton);
    });
    QCOMPARE(picker.pick(), std::optional<QString>(QStringLiteral("2003.7.9.")));
    QCOMPARE(opened, QDate(2003, 7, 9));
}

void TestDatePicker::cancelGivesNothing_data()
{
    QTest::addColumn<bool>("escape");
    // The cancel button and the Escape key must both make pick() return nothing.
    QTest::newRow("mégse") << false;
    QTest::newRow("Escape") << true;
}

void TestDatePicker::cancelGivesNothing()
{
    QFETCH(bool, escape);
    DatePicker picker;
    QTimer::singleShot(0, &picker, [&] {
        if (escape)
            QTest::keyClick(calendarView(picker), Qt::Key_Escape);
        else
            QTest::mouseClick(picker.cancelButton, Qt::LeftButton);
    });
    QCOMPARE(picker.pick(), std::nullopt);
}

QTEST_MAIN(TestDatePicker)
#include "tst_datepicker.moc"
