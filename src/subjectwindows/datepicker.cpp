/*
 * Runs a modal month calendar that picks one date and returns it as text. The calendar's own
 * navigation bar and headers are hidden; labels above it show the year and month, a one-row table
 * shows the day names, and buttons step the selected date. Every change of the selection goes
 * through followSelection, which moves the page to the selected date and rewrites the labels. The
 * picker ends by OK, by Enter or a double-click on a day, or by "mégse". The selection is kept
 * between showings.
 */
#include "subjectwindows/datepicker.h"

#include "examination/datesteps.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vuziri {
namespace {

// The label keeps its default font family and is only enlarged to 18 points and made bold.
QLabel* largeLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    QFont font = label->font();
    font.setPointSize(18);
    font.setBold(true);
    label->setFont(font);
    return label;
}

// This row stands in for the calendar's hidden header. Its names appear in the order DayNames
// gives them, which must begin with Sunday to sit above the right columns of the Sunday-first
// calendar.
QTableWidget* dayNameRow(QWidget* parent)
{
    const QStringList names = DayNames();
    auto* row = new QTableWidget(1, int(names.size()), parent);
    row->horizontalHeader()->hide();
    row->verticalHeader()->hide();
    // Stretched columns share the width equally, as the calendar's seven columns do, so each name
    // sits above its column.
    row->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    row->setEditTriggers(QAbstractItemView::NoEditTriggers);
    row->setSelectionMode(QAbstractItemView::NoSelection);
    row->setFocusPolicy(Qt::NoFocus);
    row->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    row->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    row->setShowGrid(false);
    row->setStyleSheet(QStringLiteral("QTableWidget { background: navy; color: yellow; }"));
    for (int column = 0; column < names.size(); ++column)
        row->setItem(0, column, new QTableWidgetItem(names.at(column)));
    // The height fits exactly one row plus the frame above and below, so no empty space or scroll
    // area shows.
    row->setFixedHeight(row->rowHeight(0) + 2 * row->frameWidth());
    return row;
}

} // namespace

DatePicker::DatePicker(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("VUZIRI vizsgálat időpontja"));
    // A fixed frame without a close box: the picker ends with "OK" or "mégse".
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint);
    setModal(true);
    createControls();
    setLayout(createLayout());
    // The dialog takes the size its layout asks for and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    initialiseView();
}

void DatePicker::createControls()
{
    yearLabel = largeLabel(this);
    monthLabel = largeLabel(this);
    dayNamesRow = dayNameRow(this);
    calendarView = new QCalendarWidget(this);
    // Sunday first, to match the day-name row above the calendar.
    calendarView->setFirstDayOfWeek(Qt::Sunday);
    calendarView->setNavigationBarVisible(false);
    calendarView->setHorizontalHeaderFormat(QCalendarWidget::NoHorizontalHeader);
    calendarView->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Wide enough for the longest day name, " szomb.", in every column.
    calendarView->setMinimumWidth(
        7 * dayNamesRow->fontMetrics().horizontalAdvance(QStringLiteral(" szomb.  ")));
    previousYearButton = new QPushButton(QStringLiteral("előző év"), this);
    nextYearButton = new QPushButton(QStringLiteral("következő év"), this);
    previousMonthButton = new QPushButton(QStringLiteral("előző hónap"), this);
    nextMonthButton = new QPushButton(QStringLiteral("következő hónap"), this);
    todayButton = new QPushButton(QStringLiteral("mai nap"), this);
    okButton = new QPushButton(QStringLiteral("OK"), this);
    helpButton = new QPushButton(QStringLiteral("&súgó"), this);
    cancelButton = new QPushButton(QStringLiteral("mégse"), this);
    // With auto-default off, focusing a step button does not make it the default, so Enter always
    // goes to OK.
    for (QPushButton* button : {previousYearButton, nextYearButton, previousMonthButton,
                                nextMonthButton, todayButton, okButton, helpButton, cancelButton})
        button->setAutoDefault(false);
    okButton->setDefault(true);

    connect(calendarView, &QCalendarWidget::selectionChanged, this, &DatePicker::followSelection);
    // activated comes from Enter or a double-click on a day, and ends the picker as OK does.
    connect(calendarView, &QCalendarWidget::activated, this, &DatePicker::pickActivatedDay);
    // Clicking a day name selects no date; it only rewrites the labels.
    connect(dayNamesRow, &QTableWidget::cellClicked, this, &DatePicker::refreshAfterDayName);
    connect(previousYearButton, &QPushButton::clicked, this, &DatePicker::stepToPreviousYear);
    connect(nextYearButton, &QPushButton::clicked, this, &DatePicker::stepToNextYear);
    connect(previousMonthButton, &QPushButton::clicked, this, &DatePicker::stepToPreviousMonth);
    connect(nextMonthButton, &QPushButton::clicked, this, &DatePicker::stepToNextMonth);
    connect(todayButton, &QPushButton::clicked, this, &DatePicker::jumpToToday);
    connect(okButton, &QPushButton::clicked, this, &DatePicker::confirmDate);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

QLayout* DatePicker::createLayout()
{
    auto* labels = new QHBoxLayout;
    labels->addWidget(yearLabel);
    labels->addWidget(monthLabel);
    labels->addStretch();

    auto* calendar = new QVBoxLayout;
    calendar->setSpacing(0);
    calendar->addWidget(dayNamesRow);
    calendar->addWidget(calendarView);

    auto* steps = new QGridLayout;
    steps->addWidget(previousYearButton, 0, 0);
    steps->addWidget(nextYearButton, 0, 1);
    steps->addWidget(previousMonthButton, 1, 0);
    steps->addWidget(nextMonthButton, 1, 1);
    steps->addWidget(todayButton, 2, 0, 1, 2);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cancelButton);
    bottom->addWidget(helpButton);
    bottom->addStretch();
    bottom->addWidget(okButton);

    auto* main = new QVBoxLayout;
    main->addLayout(labels);
    main->addLayout(calendar);
    main->addLayout(steps);
    main->addLayout(bottom);
    return main;
}

void DatePicker::initialiseView()
{
    // The labels show the calendar's initial selection before the first showing.
    updateLabels();
    calendarView->setFocus();
}

// A later showing opens on the date last selected, even when the previous showing ended with
// "mégse", because reject does not change the selection.
std::optional<QString> DatePicker::pick()
{
    // Today at the first showing, not at start-up: the program may stay open
    // for days.
    if (!m_shownBefore)
        setSelectedDate(QDate::currentDate());
    m_shownBefore = true;
    calendarView->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // Converts the selected date to its date text with DateText.
    return DateText(selectedDate());
}

QDate DatePicker::selectedDate() const
{
    return calendarView->selectedDate();
}

// Calling followSelection here moves the page and rewrites the labels even when the date does not
// change, because then the calendar sends no selectionChanged. When the date does change,
// followSelection runs twice, with the same result.
void DatePicker::setSelectedDate(const QDate& date)
{
    calendarView->setSelectedDate(date);
    followSelection();
}

void DatePicker::followSelection()
{
    const QDate date = selectedDate();
    // A day of a neighbouring month, or a key that leaves the month, selects
    // a date on another page; the page follows the selection.
    if (calendarView->yearShown() != date.year() || calendarView->monthShown() != date.month())
        calendarView->setCurrentPage(date.year(), date.month());
    updateLabels();
}

void DatePicker::pickActivatedDay()
{
    confirmDate();
}

void DatePicker::refreshAfterDayName()
{
    updateLabels();
}

// Each step button passes the selected date and its DateStep to stepDate and selects the result,
// so the page and labels follow.
void DatePicker::stepToPreviousYear()
{
    setSelectedDate(stepDate(selectedDate(), DateStep::PreviousYear));
}

void DatePicker::stepToNextYear()
{
    setSelectedDate(stepDate(selectedDate(), DateStep::NextYear));
}

void DatePicker::stepToPreviousMonth()
{
    setSelectedDate(stepDate(selectedDate(), DateStep::PreviousMonth));
}

void DatePicker::stepToNextMonth()
{
    setSelectedDate(stepDate(selectedDate(), DateStep::NextMonth));
}

void DatePicker::jumpToToday()
{
    setSelectedDate(QDate::currentDate());
}

// accept makes exec in pick return Accepted, so pick returns the date text.
void DatePicker::confirmDate()
{
    accept();
}

void DatePicker::updateLabels()
{
    const QDate date = selectedDate();
    // For example, a date in 2003 gives the year label "2003.".
    yearLabel->setText(QString::number(date.year()) + QLatin1Char('.'));
    // The month label is MonthName of the month number followed by a full stop.
    monthLabel->setText(MonthName(date.month()) + QLatin1Char('.'));
}

} // namespace vuziri
