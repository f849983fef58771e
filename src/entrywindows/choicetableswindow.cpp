/*
 * Shows the choice record as four mark grids, liked and disliked for each profile, plus one
 * reaction row per profile. Mark cells can be toggled by click or Space. Each toggle goes through
 * ToggleCell and EvaluateRecord, and the window redraws from the record's changed() signal rather
 * than from the toggle itself. A 300 ms timer blinks the sign caption of each table whose
 * evaluation reports it incomplete. Grid numbers follow gridTables, while captions and selections
 * are indexed by ChoiceRecord::tableIndex, so the two orders are mapped explicitly.
 */
#include "entrywindows/choicetableswindow.h"

#include "choices/marking.h"
#include "platform/commandguard.h"
#include "scoring/reactions.h"
#include "widgets/screenplacement.h"
#include "widgets/wholetextdelegate.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>

namespace vuziri {
namespace {

// Mark cells are 19 by 14 pixels and the reaction row is 15 high. The positions below stack vector
// captions, factor headings, the liked table, the disliked table and the reaction row from the
// top, and the window size follows from the last of them.
constexpr int cellWidth = 19;
constexpr int cellHeight = 14;
constexpr int reactionHeight = 15;
constexpr int gridWidth = FactorCount * cellWidth;
constexpr int leftGridX = 32;
constexpr int rightGridX = leftGridX + gridWidth + 18;
constexpr int vectorY = 4;
constexpr int factorY = 19;
constexpr int likedY = 35;
constexpr int dislikedY = likedY + MarkRows * cellHeight + 2;
constexpr int reactionY = dislikedY + MarkRows * cellHeight + 4;
constexpr int windowWidth = rightGridX + gridWidth + 32;
constexpr int windowHeight = reactionY + reactionHeight + 6;

struct GridTable {
    int profile;
    Sign sign;
};
// The four mark tables, by grid number.
constexpr std::array<GridTable, 4> gridTables = {
    {{1, Sign::Liked}, {2, Sign::Liked}, {1, Sign::Disliked}, {2, Sign::Disliked}}};

// Maps a ChoiceRecord table index back to its grid number; an index matching none of the four
// gives grid 1.
int gridNumberOf(int tableIndex)
{
    for (int n = 0; n < 4; ++n) {
        if (ChoiceRecord::tableIndex(gridTables[n].profile, gridTables[n].sign) == tableIndex)
            return n + 1;
    }
    return 1;
}

// The widest of the nine reactions, which every reaction cell must show whole.
const QStringList widestReactions = {QStringLiteral("+/-!"), QStringLiteral("+!!"),
                                     QStringLiteral("-!!"), QStringLiteral("+/-")};

// Writes only changed text, so a refresh leaves unchanged items untouched.
void setCellText(QTableWidget* grid, int row, int column, const QString& text)
{
    QTableWidgetItem* item = grid->item(row, column);
    if (item->text() != text)
        item->setText(text);
}

} // namespace

ChoiceTablesWindow::ChoiceTablesWindow(ChoiceRecord& record, Prompter& prompter, QWidget* owner)
    : QWidget(owner, Qt::Tool), m_record(record), m_prompter(prompter)
{
    // Only a title hint is given, so the window system is asked for no close or other title-bar
    // buttons.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Választások jelölése"));
    setFixedSize(windowWidth, windowHeight);
    createCaptions();
    createGrids();
    m_blinkTimer = new QTimer(this);
    // The blinking runs from construction on, whether or not the window is shown.
    m_blinkTimer->setInterval(300);
    connect(m_blinkTimer, &QTimer::timeout, this, &ChoiceTablesWindow::blinkCaptions);
    m_blinkTimer->start();
    // Connected before clear(), so any changed() that clear() emits already redraws. Constructing
    // the window thus empties the shared record, and showRecord fills the cells either way.
    connect(&m_record, &ChoiceRecord::changed, this, &ChoiceTablesWindow::onRecordChanged);
    m_record.clear();
    showRecord();
}

QLabel* ChoiceTablesWindow::createLabel(const QString& text, const QRect& geometry, int pixelSize)
{
    auto* label = new QLabel(text, this);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    // Only the 28-pixel sign captions are bold; the 11-pixel headings stay normal.
    font.setBold(pixelSize > 14);
    label->setFont(font);
    return label;
}

void ChoiceTablesWindow::createCaptions()
{
    for (const int x : {leftGridX, rightGridX}) {
        for (const Vector& vector : vectors())
            createLabel(vector.caption,
                        QRect(x + vector.firstFactor * cellWidth, vectorY, 2 * cellWidth, 14), 11);
        for (int factor = 0; factor < FactorCount; ++factor)
            createLabel(factorText(factor), QRect(x + factor * cellWidth, factorY, cellWidth, 14),
                        11);
    }
    const int tableHeight = MarkRows * cellHeight;
    const int rightX = rightGridX + gridWidth + 2;
    // Sign captions are as tall as a mark table. They sit at x 2 left of the left grids and two
    // pixels right of the right grids.
    m_firstLikedCaption = createLabel(QStringLiteral("+"), QRect(2, likedY, 28, tableHeight), 28);
    m_secondLikedCaption =
        createLabel(QStringLiteral("+"), QRect(rightX, likedY, 28, tableHeight), 28);
    m_firstDislikedCaption =
        createLabel(QStringLiteral("-"), QRect(2, dislikedY, 28, tableHeight), 28);
    m_secondDislikedCaption =
        createLabel(QStringLiteral("-"), QRect(rightX, dislikedY, 28, tableHeight), 28);
}

QTableWidget* ChoiceTablesWindow::createGrid(int x, int y, int rows, int rowHeight)
{
    auto* grid = new QTableWidget(rows, FactorCount, this);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    // Lowered to 1 so the header's minimum cannot raise sections above the 19 and 14 pixels set
    // next.
    grid->horizontalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->horizontalHeader()->setDefaultSectionSize(cellWidth);
    grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setTabKeyNavigation(false);
    grid->setFrameShape(QFrame::NoFrame);
    grid->setGeometry(x, y, gridWidth + 1, rows * rowHeight + 1);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < FactorCount; ++column) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            grid->setItem(row, column, item);
        }
    }
    // No cell is current at first, so a toggle does nothing until a cell has been chosen.
    grid->setCurrentCell(-1, -1);
    return grid;
}

void ChoiceTablesWindow::createGrids()
{
    m_grids[0] = createGrid(leftGridX, likedY, MarkRows, cellHeight);
    m_grids[1] = createGrid(rightGridX, likedY, MarkRows, cellHeight);
    m_grids[2] = createGrid(leftGridX, dislikedY, MarkRows, cellHeight);
    m_grids[3] = createGrid(rightGridX, dislikedY, MarkRows, cellHeight);
    m_grids[4] = createGrid(leftGridX, reactionY, 1, reactionHeight);
    m_grids[5] = createGrid(rightGridX, reactionY, 1, reactionHeight);
    for (QTableWidget* reactions : {m_grids[4], m_grids[5]}) {
        // Reaction rows only display: the delegate is given the widest reactions so each shows
        // whole, and the rows take no selection, focus or mouse.
        reactions->setItemDelegate(new WholeTextDelegate(widestReactions, reactions));
        reactions->setSelectionMode(QAbstractItemView::NoSelection);
        reactions->setFocusPolicy(Qt::NoFocus);
        reactions->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    const std::array<void (ChoiceTablesWindow::*)(), 4> handlers = {
        &ChoiceTablesWindow::toggleFirstLikedCell, &ChoiceTablesWindow::toggleSecondLikedCell,
        &ChoiceTablesWindow::toggleFirstDislikedCell,
        &ChoiceTablesWindow::toggleSecondDislikedCell};
    for (int n = 0; n < 4; ++n) {
        // handlers[n] serves grid n+1, in gridTables order. The slots ignore cellClicked's row and
        // column and read the current cell, which the click has just set.
        connect(m_grids[n], &QTableWidget::cellClicked, this, handlers[n]);
        m_grids[n]->installEventFilter(this);
    }
}

QTableWidget* ChoiceTablesWindow::grid(int number) const
{
    return m_grids.at(number - 1);
}

QLabel* ChoiceTablesWindow::caption(int tableIndex) const
{
    // Indexed by ChoiceRecord::tableIndex, which blinkCaptions passes in directly, so this order
    // must follow that index.
    const std::array<QLabel*, 4> labels = {m_firstLikedCaption, m_firstDislikedCaption,
                                           m_secondLikedCaption, m_secondDislikedCaption};
    return labels.at(tableIndex);
}

void ChoiceTablesWindow::highlightNextFreeCell(int profile, const QString& factorText)
{
    const auto selections = vuziri::NextFreeCellHighlight(m_record, profile, factorText);
    // With no result every grid keeps its current cell.
    if (!selections)
        return;
    for (int index = 0; index < 4; ++index) {
        const GridSelection& selection = (*selections)[index];
        QTableWidget* grid = m_grids[gridNumberOf(index) - 1];
        // Selections arrive by table index and are mapped to grids. A kind other than Cell or
        // Removed leaves that grid's current cell as it is.
        if (selection.kind == GridSelection::Kind::Cell) {
            grid->setCurrentCell(selection.row, selection.column);
        } else if (selection.kind == GridSelection::Kind::Removed) {
            grid->setCurrentCell(-1, -1);
            grid->clearSelection();
        }
    }
}

void ChoiceTablesWindow::toggleCurrentCell(int gridNumber)
{
    QTableWidget* grid = m_grids[gridNumber - 1];
    const int row = grid->currentRow();
    const int column = grid->currentColumn();
    if (row < 0 || column < 0)
        return;
    const GridTable table = gridTables[gridNumber - 1];
    runGuarded(m_prompter, [&] {
        // The batch covers both the toggle and the evaluation, as in LoadExamination, so changed()
        // comes once and showRecord sees the evaluated record. Evaluation runs only when
        // ToggleCell reports a change.
        const ChoiceRecord::Batch batch(m_record);
        if (ToggleCell(m_record, table.profile, table.sign, row, column))
            EvaluateRecord(m_record);
    });
}

void ChoiceTablesWindow::toggleFirstLikedCell()
{
    toggleCurrentCell(1);
}

void ChoiceTablesWindow::toggleSecondLikedCell()
{
    toggleCurrentCell(2);
}

void ChoiceTablesWindow::toggleFirstDislikedCell()
{
    toggleCurrentCell(3);
}

void ChoiceTablesWindow::toggleSecondDislikedCell()
{
    toggleCurrentCell(4);
}

void ChoiceTablesWindow::blinkCaptions()
{
    for (int profile = 1; profile <= ProfileCount; ++profile) {
        for (const Sign sign : {Sign::Liked, Sign::Disliked}) {
            const int index = ChoiceRecord::tableIndex(profile, sign);
            const bool incomplete = m_record.evaluation().profile(profile).incomplete(sign);
            // A complete table keeps its caption shown; an incomplete one flips on each tick.
            m_captionShown[index] = incomplete ? !m_captionShown[index] : true;
            caption(index)->setVisible(m_captionShown[index]);
        }
    }
}

void ChoiceTablesWindow::showRecord()
{
    for (int n = 0; n < 4; ++n) {
        const MarkTable& table = m_record.table(gridTables[n].profile, gridTables[n].sign);
        for (int row = 0; row < MarkRows; ++row) {
            for (int column = 0; column < FactorCount; ++column)
                setCellText(m_grids[n], row, column, table.cellText(row, column));
        }
    }
    for (int profile = 1; profile <= ProfileCount; ++profile) {
        const auto& reactions = m_record.evaluation().profile(profile).reactions;
        // Reaction grids follow the four mark grids: profile 1 is in m_grids[4], profile 2 in
        // m_grids[5].
        for (int factor = 0; factor < FactorCount; ++factor)
            setCellText(m_grids[3 + profile], 0, factor, reactions[factor]);
    }
}

void ChoiceTablesWindow::onRecordChanged()
{
    // Redraws on every change of the record, whoever made it.
    runGuarded(m_prompter, [this] { showRecord(); });
}

bool ChoiceTablesWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Space)
        return QWidget::eventFilter(watched, event);
    for (int n = 0; n < 4; ++n) {
        if (watched == m_grids[n])
            toggleCurrentCell(n + 1);
    }
    // Space is consumed here, so the grid never handles it as its own key.
    return true;
}

void ChoiceTablesWindow::closeEvent(QCloseEvent* event)
{
    // A close request from the window system leaves the window open.
    event->ignore();
}

void ChoiceTablesWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    keepOnScreen(*this);
}

} // namespace vuziri
