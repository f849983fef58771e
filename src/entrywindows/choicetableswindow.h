#pragma once

#include "choices/choicerecord.h"

#include <QWidget>

#include <array>

class QLabel;
class QTableWidget;
class QTimer;

namespace vuziri {

class Prompter;

// "Választások jelölése": the four mark tables and the two reaction rows,
// profile I on the left, profile II on the right, liked above disliked. In
// simplified entry the marks are clicked in here. It has no close command: it
// stays until the program ends.
class ChoiceTablesWindow : public QWidget {
    Q_OBJECT
public:
    // Clears the record, as the start of the program does.
    ChoiceTablesWindow(ChoiceRecord& record, Prompter& prompter, QWidget* owner = nullptr);

    // Grid 1 I+, 2 II+, 3 I-, 4 II-, 5 reactions of profile I, 6 of II.
    [[nodiscard]] QTableWidget* grid(int number) const;
    // The blinking caption of a table in ChoiceRecord::tableIndex order.
    [[nodiscard]] QLabel* caption(int tableIndex) const;

    // Selects where the next liked and disliked mark of the factor would go in
    // the profile's tables and removes the other profile's selections.
    void highlightNextFreeCell(int profile, const QString& factorText);

    void toggleFirstLikedCell();
    void toggleSecondLikedCell();
    void toggleFirstDislikedCell();
    void toggleSecondDislikedCell();
    // Every 300 ms: the caption of an incomplete table blinks.
    void blinkCaptions();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createCaptions();
    void createGrids();
    QTableWidget* createGrid(int x, int y, int rows, int rowHeight);
    QLabel* createLabel(const QString& text, const QRect& geometry, int pixelSize);
    void toggleCurrentCell(int gridNumber);
    void showRecord();
    void onRecordChanged();

    ChoiceRecord& m_record;
    Prompter& m_prompter;
    std::array<QTableWidget*, 6> m_grids{};
    QLabel* m_firstLikedCaption;
    QLabel* m_secondLikedCaption;
    QLabel* m_firstDislikedCaption;
    QLabel* m_secondDislikedCaption;
    std::array<bool, 4> m_captionShown{true, true, true, true};
    QTimer* m_blinkTimer;
};

} // namespace vuziri
