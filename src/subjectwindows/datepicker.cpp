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

QLabel* largeLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    QFont font = label->font();
    font.setPointSize(18);
    font.setBold(true);
    label->setFont(font);
    return label;
}

QTableWidget* dayNameRow(QWidget* parent)
{
    const QStringList names = DayNames();
    auto* row = new QTableWidget(1, int(names.size()), parent);
    row->horizontalHeader()->hide();
    row->verticalHeader()->hide();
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
    row->setFixedHeight(row->rowHeight(0) + 2 * row->frameWidth());
    return row;
}

} // namespace

TKalendForm::TKalendForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("VUZIRI vizsgálat időpontja"));
    // A fixed frame without a close box: the picker ends with "OK" or "mégse".
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint);
    setModal(true);
    createControls();
    setLayout(createLayout());
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    FormCreate();
}

void TKalendForm::createControls()
{
    EvSzam = largeLabel(this);
    Honap = largeLabel(this);
    NapokNeve = dayNameRow(this);
    Calendar1 = new QCalendarWidget(this);
    Calendar1->setFirstDayOfWeek(Qt::Sunday);
    Calendar1->setNavigationBarVisible(false);
    Calendar1->setHorizontalHeaderFormat(QCalendarWidget::NoHorizontalHeader);
    Calendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Wide enough for the longest day name, " szomb.", in every column.
    Calendar1->setMinimumWidth(
        7 * NapokNeve->fontMetrics().horizontalAdvance(QStringLiteral(" szomb.  ")));
    BitBtn1 = new QPushButton(QStringLiteral("előző év"), this);
    BitBtn2 = new QPushButton(QStringLiteral("következő év"), this);
    PrevMonth = new QPushButton(QStringLiteral("előző hónap"), this);
    nextMonth = new QPushButton(QStringLiteral("következő hónap"), this);
    Now = new QPushButton(QStringLiteral("mai nap"), this);
    BitBtn3 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn4 = new QPushButton(QStringLiteral("&súgó"), this);
    BitBtn5 = new QPushButton(QStringLiteral("mégse"), this);
    for (QPushButton* button :
         {BitBtn1, BitBtn2, PrevMonth, nextMonth, Now, BitBtn3, BitBtn4, BitBtn5})
        button->setAutoDefault(false);
    BitBtn3->setDefault(true);

    connect(Calendar1, &QCalendarWidget::selectionChanged, this, &TKalendForm::Calendar1Click);
    connect(Calendar1, &QCalendarWidget::activated, this, &TKalendForm::Calendar1DblClick);
    connect(NapokNeve, &QTableWidget::cellClicked, this, &TKalendForm::NapokNeveClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TKalendForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TKalendForm::BitBtn2Click);
    connect(PrevMonth, &QPushButton::clicked, this, &TKalendForm::PrevMonthClick);
    connect(nextMonth, &QPushButton::clicked, this, &TKalendForm::nextMonthClick);
    connect(Now, &QPushButton::clicked, this, &TKalendForm::NowClick);
    connect(BitBtn3, &QPushButton::clicked, this, &TKalendForm::OKbuttonClick);
    connect(BitBtn5, &QPushButton::clicked, this, &QDialog::reject);
}

QLayout* TKalendForm::createLayout()
{
    auto* labels = new QHBoxLayout;
    labels->addWidget(EvSzam);
    labels->addWidget(Honap);
    labels->addStretch();

    auto* calendar = new QVBoxLayout;
    calendar->setSpacing(0);
    calendar->addWidget(NapokNeve);
    calendar->addWidget(Calendar1);

    auto* steps = new QGridLayout;
    steps->addWidget(BitBtn1, 0, 0);
    steps->addWidget(BitBtn2, 0, 1);
    steps->addWidget(PrevMonth, 1, 0);
    steps->addWidget(nextMonth, 1, 1);
    steps->addWidget(Now, 2, 0, 1, 2);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(BitBtn5);
    bottom->addWidget(BitBtn4);
    bottom->addStretch();
    bottom->addWidget(BitBtn3);

    auto* main = new QVBoxLayout;
    main->addLayout(labels);
    main->addLayout(calendar);
    main->addLayout(steps);
    main->addLayout(bottom);
    return main;
}

void TKalendForm::FormCreate()
{
    updateLabels();
    Calendar1->setFocus();
}

std::optional<QString> TKalendForm::pick()
{
    // Today at the first showing, not at start-up: the program may stay open
    // for days.
    if (!m_shownBefore)
        setSelectedDate(QDate::currentDate());
    m_shownBefore = true;
    Calendar1->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return DateText(selectedDate());
}

QDate TKalendForm::selectedDate() const
{
    return Calendar1->selectedDate();
}

void TKalendForm::setSelectedDate(const QDate& date)
{
    Calendar1->setSelectedDate(date);
    Calendar1Click();
}

void TKalendForm::Calendar1Click()
{
    const QDate date = selectedDate();
    // A day of a neighbouring month, or a key that leaves the month, selects
    // a date on another page; the page follows the selection.
    if (Calendar1->yearShown() != date.year() || Calendar1->monthShown() != date.month())
        Calendar1->setCurrentPage(date.year(), date.month());
    updateLabels();
}

void TKalendForm::Calendar1DblClick()
{
    OKbuttonClick();
}

void TKalendForm::NapokNeveClick()
{
    updateLabels();
}

void TKalendForm::BitBtn1Click()
{
    setSelectedDate(stepDate(selectedDate(), DateStep::PreviousYear));
}

void TKalendForm::BitBtn2Click()
{
    setSelectedDate(stepDate(selectedDate(), DateStep::NextYear));
}

void TKalendForm::PrevMonthClick()
{
    setSelectedDate(stepDate(selectedDate(), DateStep::PreviousMonth));
}

void TKalendForm::nextMonthClick()
{
    setSelectedDate(stepDate(selectedDate(), DateStep::NextMonth));
}

void TKalendForm::NowClick()
{
    setSelectedDate(QDate::currentDate());
}

void TKalendForm::OKbuttonClick()
{
    accept();
}

void TKalendForm::updateLabels()
{
    const QDate date = selectedDate();
    EvSzam->setText(QString::number(date.year()) + QLatin1Char('.'));
    Honap->setText(MonthName(date.month()) + QLatin1Char('.'));
}

} // namespace vuziri
