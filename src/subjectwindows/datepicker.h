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
class TKalendForm : public QDialog {
    Q_OBJECT
public:
    explicit TKalendForm(QWidget* parent = nullptr);

    // Shows the picker modally: the date text ("2003.7.9.") of the date picked,
    // or nothing for "mégse". The first showing opens on today.
    [[nodiscard]] std::optional<QString> pick();

    [[nodiscard]] QDate selectedDate() const;
    void setSelectedDate(const QDate& date);

    void Calendar1Click();
    void Calendar1DblClick();
    void NapokNeveClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void PrevMonthClick();
    void nextMonthClick();
    void NowClick();
    void OKbuttonClick();

    QLabel* EvSzam;
    QLabel* Honap;
    QTableWidget* NapokNeve;
    QCalendarWidget* Calendar1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* PrevMonth;
    QPushButton* nextMonth;
    QPushButton* Now;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;
    QPushButton* BitBtn5;

private:
    void FormCreate();
    void createControls();
    QLayout* createLayout();
    void updateLabels();

    bool m_shownBefore = false;
};

} // namespace vuziri
