/*
 * Shows one comparison of examinations: a read-only table with one column per examination and one
 * row per compared value, above a strip of profiles in a scroll area. Cells that differ from the
 * previous examination are highlighted, bold and given a tooltip with the earlier value.
 * showComparison keeps the comparison in m_comparison, and the save and PDF buttons work on that,
 * so they act on what is shown.
 */
#include "archivewindows/comparisonwindow.h"

#include "archivewindows/profilestrips.h"
#include "platform/commandguard.h"
#include "platform/prompter.h"
#include "printing/comparisonprint.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vuziri {
namespace {

// The background of a cell whose value differs from the previous column.
const QColor changedColour(0xff, 0xe0, 0x8a);

} // namespace

ComparisonWindow::ComparisonWindow(Prompter& prompter, QWidget* parent)
    : QWidget(parent, Qt::Window), m_prompter(prompter)
{
    setWindowTitle(QStringLiteral("Összehasonlítás"));
    valueTable = new QTableWidget(this);
    valueTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    valueTable->setSelectionMode(QAbstractItemView::SingleSelection);
    valueTable->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    profileStrips = new ProfileStrips;
    auto* strips = new QScrollArea(this);
    strips->setWidget(profileStrips);
    strips->setWidgetResizable(false);
    // The strip area is fixed to the strips' height, so all extra window height goes to the table,
    // which has stretch 1.
    strips->setFixedHeight(profileStrips->sizeHint().height() + 24);
    legendLabel = new QLabel(
        QStringLiteral("A kiemelt érték eltér az előző vizsgálatétól. Lent a profilok: "
                       "a rokonszenvi választások a vonal fölött, az ellenszenviek alatta."),
        this);
    legendLabel->setWordWrap(true);
    saveButton = new QPushButton(QStringLiteral("&Mentés"), this);
    pdfButton = new QPushButton(QStringLiteral("&PDF"), this);
    auto* close = new QPushButton(QStringLiteral("&Bezár"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(legendLabel, 1);
    buttons->addWidget(saveButton);
    buttons->addWidget(pdfButton);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(valueTable, 1);
    layout->addWidget(strips);
    layout->addLayout(buttons);
    connect(saveButton, &QPushButton::clicked, this, &ComparisonWindow::saveComparison);
    connect(pdfButton, &QPushButton::clicked, this, &ComparisonWindow::saveComparisonPdf);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    resize(900, 640);
}

void ComparisonWindow::showComparison(const Comparison& comparison)
{
    // Stored before fillTable, which reads only m_comparison.
    m_comparison = comparison;
    fillTable();
    profileStrips->setExaminations(comparison.examinations);
    // raise and activateWindow bring an already open window to the front for a new comparison.
    show();
    raise();
    activateWindow();
    valueTable->setFocus();
}

void ComparisonWindow::fillTable()
{
    const auto& exams = m_comparison.examinations;
    // clear drops the old items and header labels before the counts are set for the new
    // comparison.
    valueTable->clear();
    valueTable->setColumnCount(int(exams.size()));
    valueTable->setRowCount(int(m_comparison.rows.size()));
    QStringList headers;
    for (const ComparedExamination& exam : exams)
        headers << exam.code;
    valueTable->setHorizontalHeaderLabels(headers);
    QStringList titles;
    for (int r = 0; r < int(m_comparison.rows.size()); ++r) {
        const ComparisonRow& row = m_comparison.rows.at(r);
        titles << row.title;
        // A row with fewer values than there are examinations leaves its last cells empty.
        for (int c = 0; c < int(row.values.size()); ++c) {
            auto* item = new QTableWidgetItem(row.values.at(c));
            // The tooltip reads the value of the column before, so it relies on column 0 never
            // being marked changed.
            if (row.changed.at(c)) {
                item->setBackground(changedColour);
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
                item->setToolTip(QStringLiteral("eltér az előző vizsgálattól: ") +
                                 row.values.at(c - 1));
            }
            valueTable->setItem(r, c, item);
        }
    }
    valueTable->setVerticalHeaderLabels(titles);
    // Widths follow the contents, since a comparison has one column per examination, not thousands
    // of rows.
    valueTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void ComparisonWindow::saveComparison()
{
    (void)runGuarded(m_prompter, [this] {
        // The message names both files SaveComparison wrote, the page and the CSV.
        const SavedComparison saved = SaveComparison(m_comparison);
        m_prompter.message(QStringLiteral("Elmentve: ") + saved.page + QLatin1Char('\n') +
                           saved.csv);
    });
}

void ComparisonWindow::saveComparisonPdf()
{
    (void)runGuarded(m_prompter, [this] { ShowComparisonPdf(m_prompter, m_comparison); });
}

} // namespace vuziri
