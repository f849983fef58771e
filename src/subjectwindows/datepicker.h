#pragma once

#include <QDate>
#include <QDialog>

#include <optional>

class QCalendarWidget;
class QLabel;
class QPushButton;
class QTableWidget;

namespace vuziri {

// The date picker "VUZIRI vizsgálat időpontja": a month calendar with
// Hungarian month and day names. It keeps the selected date between showings.
class DatePicker : public QDialog {
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent = nullptr);

    // Shows the picker modally: the date text ("2003.7.9.") of the date picked,
    // or nothing for "mégse". The first showing opens on today.
    [[nodiscard]] std::optional<QString> pick();

    [[nodiscard]] QDate selectedDate() const;
    void setSelectedDate(const QDate& date);

    void followSelection();
    void pickActivatedDay();
    void refreshAfterDayName();
    void stepToPreviousYear();
    void stepToNextYear();
    void stepToPreviousMonth();
    void stepToNextMonth();
    void jumpToToday();
    void confirmDate();

    QLabel* yearLabel;
    QLabel* monthLabel;
    QTableWidget* dayNamesRow;
    QCalendarWidget* calendarView;
    QPushButton* previousYearButton;
    QPushButton* nextYearButton;
    QPushButton* previousMonthButton;
    QPushButton* nextMonthButton;
    QPushButton* todayButton;
    QPushButton* okButton;
    QPushButton* helpButton;
    QPushButton* cancelButton;

private:
    void initialiseView();
    void createControls();
    QLayout* createLayout();
    void updateLabels();

    bool m_shownBefore = false;
};

} // namespace vuziri
