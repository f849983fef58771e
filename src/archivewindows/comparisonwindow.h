#pragma once

#include "archive/comparison.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

namespace vuziri {

class Prompter;
class ProfileStrips;

// "Összehasonlítás": one column per examination in date order, the values
// that differ from the examination before marked, the profiles drawn small
// under the table, and "Mentés" for the page and the CSV.
class ComparisonWindow : public QWidget {
    Q_OBJECT
public:
    explicit ComparisonWindow(Prompter& prompter, QWidget* parent = nullptr);

    void showComparison(const Comparison& comparison);
    [[nodiscard]] const Comparison& comparison() const { return m_comparison; }

    // "Mentés": the page into the comparison folder and the CSV beside it.
    void saveComparison();
    // "PDF": the comparison as a PDF beside the page, opened in the viewer.
    void saveComparisonPdf();

    QTableWidget* valueTable;
    ProfileStrips* profileStrips;
    QPushButton* saveButton;
    QPushButton* pdfButton;
    QLabel* legendLabel;

private:
    void fillTable();

    Prompter& m_prompter;
    Comparison m_comparison;
};

} // namespace vuziri
