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
    static QWidget* calendarView(TKalendForm& picker);
};

QWidget* TestDatePicker::calendarView(TKalendForm& picker)
{
    return picker.Calendar1->findChild<QAbstractItemView*>();
}

void TestDatePicker::looksAsDesigned()
{
    TKalendForm picker;
    QCOMPARE(picker.windowTitle(), QStringLiteral("VUZIRI vizsgálat időpontja"));
    QVERIFY(!(picker.windowFlags() & Qt::WindowCloseButtonHint));
    QStringList names;
    for (int column = 0; column < picker.NapokNeve->columnCount(); ++column)
        names << picker.NapokNeve->item(0, column)->text();
    QCOMPARE(names,
             (QStringList{" vas.", "hétfő", " kedd", "szerda", " csüt.", "péntek", " szomb."}));
    QCOMPARE(picker.NapokNeve->rowCount(), 1);
    QCOMPARE(picker.Calendar1->firstDayOfWeek(), Qt::Sunday);
    QVERIFY(!picker.Calendar1->isNavigationBarVisible());
    QCOMPARE(picker.Calendar1->horizontalHeaderFormat(), QCalendarWidget::NoHorizontalHeader);
    QStringList captions;
    for (QPushButton* button : {picker.BitBtn1, picker.BitBtn2, picker.PrevMonth, picker.nextMonth,
                                picker.Now, picker.BitBtn3, picker.BitBtn4, picker.BitBtn5})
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
        << QDate(2005, 12, 15) << "nextMonth" << QDate(2006, 1, 15) << "2006."
        << "január.";
    QTest::newRow("January, previous month")
        << QDate(2006, 1, 15) << "PrevMonth" << QDate(2005, 12, 15) << "2005."
        << "december.";
    QTest::newRow("31st into April")
        << QDate(2005, 3, 31) << "nextMonth" << QDate(2005, 4, 30) << "2005."
        << "április.";
    QTest::newRow("29 February, next year")
        << QDate(2024, 2, 29) << "BitBtn2" << QDate(2025, 2, 28) << "2025."
        << "február.";
    QTest::newRow("previous year")
        << QDate(2000, 2, 29) << "BitBtn1" << QDate(1999, 2, 28) << "1999."
        << "február.";
}

void TestDatePicker::buttonsStepAndLabelsFollow()
{
    QFETCH(QDate, from);
    QFETCH(QString, button);
    QFETCH(QDate, to);
    TKalendForm picker;
    picker.setSelectedDate(from);
    const std::map<QString, QPushButton*> buttons = {{"BitBtn1", picker.BitBtn1},
                                                     {"BitBtn2", picker.BitBtn2},
                                                     {"PrevMonth", picker.PrevMonth},
                                                     {"nextMonth", picker.nextMonth}};
    QTest::mouseClick(buttons.at(button), Qt::LeftButton);
    QCOMPARE(picker.selectedDate(), to);
    QCOMPARE(picker.Calendar1->yearShown(), to.year());
    QCOMPARE(picker.Calendar1->monthShown(), to.month());
    QTEST(picker.EvSzam->text(), "year");
    QTEST(picker.Honap->text(), "month");
}

void TestDatePicker::labelsFollowKeysIntoANeighbouringMonth()
{
    TKalendForm picker;
    picker.setSelectedDate(QDate(2005, 12, 31));
    QTest::keyClick(calendarView(picker), Qt::Key_Right);
    QCOMPARE(picker.selectedDate(), QDate(2006, 1, 1));
    QCOMPARE(picker.Calendar1->monthShown(), 1);
    QCOMPARE(picker.EvSzam->text(), QStringLiteral("2006."));
    QCOMPARE(picker.Honap->text(), QStringLiteral("január."));
}

void TestDatePicker::firstShowingOpensOnTodayAndNowReturnsToIt()
{
    TKalendForm picker;
    picker.setSelectedDate(QDate(1999, 1, 1));
    QDate opened;
    QTimer::singleShot(0, &picker, [&] {
        opened = picker.selectedDate();
        picker.setSelectedDate(QDate(2003, 7, 9));
        QTest::mouseClick(picker.Now, Qt::LeftButton);
        QTest::mouseClick(picker.BitBtn5, Qt::LeftButton);
    });
    QCOMPARE(picker.pick(), std::nullopt);
    QCOMPARE(opened, QDate::currentDate());
    QCOMPARE(picker.selectedDate(), QDate::currentDate());
    QCOMPARE(picker.Honap->text(), MonthName(QDate::currentDate().month()) + '.');
}

void TestDatePicker::enterPicksAndTheNextShowingOpensThere()
{
    TKalendForm picker;
    QTimer::singleShot(0, &picker, [&] {
        picker.setSelectedDate(QDate(2003, 7, 9));
        QTest::keyClick(calendarView(picker), Qt::Key_Return);
    });
    QCOMPARE(picker.pick(), std::optional<QString>(QStringLiteral("2003.7.9.")));
    QDate opened;
    QTimer::singleShot(0, &picker, [&] {
        opened = picker.selectedDate();
        QTest::mouseClick(picker.BitBtn3, Qt::LeftButton);
    });
    QCOMPARE(picker.pick(), std::optional<QString>(QStringLiteral("2003.7.9.")));
    QCOMPARE(opened, QDate(2003, 7, 9));
}

void TestDatePicker::cancelGivesNothing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("mégse") << false;
    QTest::newRow("Escape") << true;
}

void TestDatePicker::cancelGivesNothing()
{
    QFETCH(bool, escape);
    TKalendForm picker;
    QTimer::singleShot(0, &picker, [&] {
        if (escape)
            QTest::keyClick(calendarView(picker), Qt::Key_Escape);
        else
            QTest::mouseClick(picker.BitBtn5, Qt::LeftButton);
    });
    QCOMPARE(picker.pick(), std::nullopt);
}

QTEST_MAIN(TestDatePicker)
#include "tst_datepicker.moc"
