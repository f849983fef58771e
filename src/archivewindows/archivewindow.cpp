/*
 * Lists the archive in a table, filters it as the user types, and runs open, same-person, compare
 * and forget on the chosen rows. A keystroke, a header click, the sort combo and a refresh all end
 * in the model's setSearchText, which rebuilds the visible rows. Each of them records the current
 * and selected rows by file name beforehand and chooses them again afterwards. refresh syncs the
 * catalogue with the folder at every showing and activation, and a flag stops it from running
 * inside itself. Compare and forget take their files from selectedFiles and run under runGuarded
 * with the prompter.
 */
#include "archivewindows/archivewindow.h"

#include "archive/comparison.h"
#include "archive/forgetting.h"
#include "archivewindows/archivetablemodel.h"
#include "archivewindows/comparisonwindow.h"
#include "platform/commandguard.h"
#include "platform/prompter.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace vuziri {
namespace {

// Widths that fit the usual texts, set once: measuring the contents of tens
// of thousands of rows would cost more than the search.
constexpr std::array<int, ArchiveColumnCount> columnWidths = {80,  170, 45,  100, 135, 60, 120,
                                                              130, 120, 170, 60,  120, 300};

} // namespace

ArchiveWindow::ArchiveWindow(Prompter& prompter, const QString& archiveFolder,
                             const QString& cachePath, QWidget* parent)
    : QWidget(parent, Qt::Window), m_prompter(prompter), m_catalog(archiveFolder, cachePath)
{
    setWindowTitle(QStringLiteral("Vizsgálati archívum"));
    // The model must exist before createWidgets, which hands it to the table.
    m_model = new ArchiveTableModel(m_catalog, this);
    createWidgets();
    layOut();
    connectWidgets();
    // Made once; each comparison fills the same window again.
    comparisonWindow = new ComparisonWindow(prompter, this);
    resize(1100, 600);
}

ArchiveWindow::~ArchiveWindow() = default;

void ArchiveWindow::createWidgets()
{
    searchEdit = new QLineEdit(this);
    searchEdit->setPlaceholderText(
        QStringLiteral("név, kód, dátum, vizsgálatvezető, hely... (szavak bármilyen sorrendben)"));
    searchEdit->setClearButtonEnabled(true);
    sortCombo = new QComboBox(this);
    // The combo lists the columns in column order, so its index is the column number used by
    // sortByColumn and the combo handler.
    for (int c = 0; c < ArchiveColumnCount; ++c)
        sortCombo->addItem(archiveColumnTitle(ArchiveColumn(c)));
    table = new QTableView(this);
    table->setModel(m_model);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A fixed row height from the font, so the view never measures rows one by one.
    table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    table->horizontalHeader()->setSectionsClickable(true);
    table->horizontalHeader()->setSortIndicatorShown(true);
    // Only the arrow is set here: sortIndicatorChanged is connected later in connectWidgets, so
    // this sorts nothing.
    table->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    table->horizontalHeader()->setStretchLastSection(true);
    // Must follow setModel: without a model the header has no sections whose size hints could be
    // read.
    setColumnWidths();
    openButton = new QPushButton(QStringLiteral("&Megnyitás"), this);
    samePersonButton = new QPushButton(QStringLiteral("&ugyanaz a személy"), this);
    compareButton = new QPushButton(QStringLiteral("Össze&hasonlítás"), this);
    deleteButton = new QPushButton(QStringLiteral("&Törlés"), this);
    statusLabel = new QLabel(this);
    statusLabel->setWordWrap(true);
}

void ArchiveWindow::layOut()
{
    auto* searchLabel = new QLabel(QStringLiteral("&Keresés:"), this);
    searchLabel->setBuddy(searchEdit);
    auto* sortLabel = new QLabel(QStringLiteral("&Rendezés:"), this);
    sortLabel->setBuddy(sortCombo);
    auto* top = new QHBoxLayout;
    top->addWidget(searchLabel);
    top->addWidget(searchEdit, 1);
    top->addWidget(sortLabel);
    top->addWidget(sortCombo);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(openButton);
    buttons->addWidget(samePersonButton);
    buttons->addWidget(compareButton);
    buttons->addStretch(1);
    buttons->addWidget(deleteButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(table, 1);
    layout->addWidget(statusLabel);
    layout->addLayout(buttons);
    setTabOrder(searchEdit, table);
}

void ArchiveWindow::connectWidgets()
{
    connect(searchEdit, &QLineEdit::textChanged, this, &ArchiveWindow::search);
    // Header clicks and the combo both end here, because the combo handler only moves the header's
    // indicator.
    connect(table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &ArchiveWindow::sortByColumn);
    // activated is emitted only for a choice the user makes, not for setCurrentIndex, so
    // sortByColumn moving the combo does not call this again. For example, with column 3 sorted
    // ascending, choosing column 3 gives descending; choosing column 5 gives ascending.
    connect(sortCombo, &QComboBox::activated, this, [this](int column) {
        const QHeaderView* header = table->horizontalHeader();
        // Choosing the sorted column again turns the order round.
        const Qt::SortOrder order = header->sortIndicatorSection() == column &&
                                            header->sortIndicatorOrder() == Qt::AscendingOrder
                                        ? Qt::DescendingOrder
                                        : Qt::AscendingOrder;
        table->horizontalHeader()->setSortIndicator(column, order);
    });
    connect(table, &QTableView::doubleClicked, this, &ArchiveWindow::openCurrent);
    connect(openButton, &QPushButton::clicked, this, &ArchiveWindow::openCurrent);
    connect(samePersonButton, &QPushButton::clicked, this, &ArchiveWindow::selectSamePerson);
    connect(compareButton, &QPushButton::clicked, this, &ArchiveWindow::compareSelected);
    connect(deleteButton, &QPushButton::clicked, this, &ArchiveWindow::forgetSelected);
    // The filter on both widgets catches Enter and the moving keys before the widgets handle them.
    searchEdit->installEventFilter(this);
    table->installEventFilter(this);
}

// At least as wide as the caption with the sort arrow beside it, so that the
// caption of the column the table is sorted by is never cut.
void ArchiveWindow::setColumnWidths()
{
    const QHeaderView* header = table->horizontalHeader();
    // For example, a column listed at 45 whose caption and arrow need 70 is set to 70.
    for (int c = 0; c < ArchiveColumnCount; ++c)
        table->setColumnWidth(
            c, std::max(columnWidths.at(std::size_t(c)), header->sectionSizeHint(c)));
}

void ArchiveWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Every showing syncs first, so a window that was hidden while files changed lists them as
    // they are now.
    refresh();
    searchEdit->setFocus();
    searchEdit->selectAll();
}

// Coming back to the window after work elsewhere (a save, a file copied into
// the archive) shows the archive as it is now; nothing changed costs a stat
// per file.
void ArchiveWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Only becoming the active window counts, not losing activation, and a hidden window does not
    // sync.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        refresh();
}

bool ArchiveWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Enter in either watched widget opens the current row; returning true keeps the widget from
    // handling the key as well.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        openCurrent();
        return true;
    }
    // The arrows in the search field move through the table, so that typing
    // and choosing need no change of focus.
    if (watched == searchEdit && (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up ||
                                  key->key() == Qt::Key_PageDown || key->key() == Qt::Key_PageUp)) {
        // A new event with the same key goes to the table, which moves its current row; focus then
        // returns at once, so the next keystroke goes on into the search text.
        QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text());
        table->setFocus();
        QCoreApplication::sendEvent(table, &copy);
        searchEdit->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ArchiveWindow::refresh()
{
    // A message box shown from here activates the window again.
    if (m_refreshing)
        return;
    m_refreshing = true;
    // Taken before the sync, while the model's rows still match the table's indices; file names
    // still hold after the rows change.
    const Choice chosen = choice();
    // The sync may add, drop or reorder catalogue rows, so the old visible indices are stale until
    // the next line rebuilds them.
    const SyncReport report = m_catalog.sync();
    m_folderProblem = report.folderProblem;
    m_model->setSearchText(searchEdit->text());
    restoreChoice(chosen);
    updateStatus();
    m_refreshing = false;
}

void ArchiveWindow::search(const QString& text)
{
    const Choice chosen = choice();
    m_model->setSearchText(text);
    restoreChoice(chosen);
    updateStatus();
}

void ArchiveWindow::sortByColumn(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= ArchiveColumnCount)
        return;
    // Keeps the combo in step with header clicks; setCurrentIndex does not emit activated, so
    // nothing loops.
    sortCombo->setCurrentIndex(column);
    const Choice chosen = choice();
    // The catalogue reorders its rows, so the model must filter again at once; the choice was
    // taken before, by file name.
    m_catalog.sortBy(ArchiveColumn(column), order == Qt::AscendingOrder);
    m_model->setSearchText(searchEdit->text());
    restoreChoice(chosen);
}

ArchiveWindow::Choice ArchiveWindow::choice() const
{
    Choice chosen;
    const QModelIndex current = table->currentIndex();
    // Checked against the row count, so an index left from an earlier reset cannot reach
    // archiveRow.
    if (current.isValid() && current.row() < m_model->rowCount())
        chosen.current = m_model->archiveRow(current.row()).entry.fileName;
    for (const QModelIndex& index : table->selectionModel()->selectedRows()) {
        if (index.row() < m_model->rowCount())
            chosen.selected.insert(m_model->archiveRow(index.row()).entry.fileName);
    }
    return chosen;
}

// The current row again, or the first row when it is gone; the other chosen
// rows that are still listed are chosen again.
void ArchiveWindow::restoreChoice(const Choice& chosen)
{
    // An empty table has nothing to restore; the reset has already cleared the current index.
    if (m_model->rowCount() == 0)
        return;
    int currentRow = 0;
    // One range per run of chosen rows: a whole archive chosen is one range,
    // not tens of thousands.
    QItemSelection selection;
    int runStart = -1;
    const int rows = m_model->rowCount();
    // r runs one past the last row: the pass with no file name closes a run that reaches the end.
    // With 5 rows and rows 3 and 4 chosen, r = 5 ends the run and selects 3 to 4.
    for (int r = 0; r <= rows; ++r) {
        const QString* fileName = r < rows ? &m_model->archiveRow(r).entry.fileName : nullptr;
        // When the current file is no longer listed, currentRow stays 0.
        if (fileName && !chosen.current.isEmpty() && *fileName == chosen.current)
            currentRow = r;
        const bool isChosen = fileName && chosen.selected.contains(*fileName);
        if (isChosen && runStart < 0)
            runStart = r;
        if (!isChosen && runStart >= 0) {
            selection.select(m_model->index(runStart, 0),
                             m_model->index(r - 1, ArchiveColumnCount - 1));
            runStart = -1;
        }
    }
    // The current index is set first because setting it may change the selection itself; the
    // chosen runs are added after it with Select.
    table->setCurrentIndex(m_model->index(currentRow, 0));
    table->selectionModel()->select(selection, QItemSelectionModel::Select);
    table->scrollTo(m_model->index(currentRow, 0));
}

void ArchiveWindow::updateStatus()
{
    int unreadable = 0;
    // Counts every catalogue row that has a problem, whether or not the search hides it.
    for (const ArchiveRow& row : m_catalog.rows())
        unreadable += row.entry.problem.isEmpty() ? 0 : 1;
    QStringList parts{
        QStringLiteral("%1 / %2 vizsgálat").arg(m_model->rowCount()).arg(m_catalog.rows().size())};
    if (unreadable > 0)
        parts << QStringLiteral("%1 fájl hibás (a hiba oszlopban)").arg(unreadable);
    if (!m_folderProblem.isEmpty())
        parts << m_folderProblem;
    if (!m_catalog.cacheProblem().isEmpty())
        parts << m_catalog.cacheProblem();
    statusLabel->setText(parts.join(QStringLiteral(" · ")));
}

QStringList ArchiveWindow::selectedFiles() const
{
    // A set drops repeats and keeps the rows ascending, which gives the files in table order.
    std::set<int> rows;
    for (const QModelIndex& index : table->selectionModel()->selectedRows())
        rows.insert(index.row());
    // With nothing selected, the current row alone counts.
    if (rows.empty() && table->currentIndex().isValid())
        rows.insert(table->currentIndex().row());
    QStringList files;
    for (const int row : rows)
        files << m_catalog.filePath(m_model->archiveRow(row));
    return files;
}

void ArchiveWindow::openCurrent()
{
    const QModelIndex current = table->currentIndex();
    // Without an open function set, Enter and double clicks do nothing.
    if (!current.isValid() || !m_open)
        return;
    const QString file = m_catalog.filePath(m_model->archiveRow(current.row()));
    // A file removed or changed since it was listed fails with its message;
    // the table then shows the archive as it is.
    if (!m_open(file))
        refresh();
}

void ArchiveWindow::selectSamePerson()
{
    const QModelIndex current = table->currentIndex();
    if (!current.isValid())
        return;
    // samePerson works on catalogue indices, so the model row is mapped to one first.
    const std::vector<int> person = m_catalog.samePerson(m_model->catalogueIndex(current.row()));
    const bool hidden = std::any_of(person.begin(), person.end(), [this](int index) {
        return m_model->rowOfCatalogueIndex(index) < 0;
    });
    // Clearing emits textChanged, and search filters again before the loop below looks up rows.
    if (hidden)
        searchEdit->clear();
    QItemSelection selection;
    for (const int index : person) {
        const int row = m_model->rowOfCatalogueIndex(index);
        selection.select(m_model->index(row, 0), m_model->index(row, ArchiveColumnCount - 1));
    }
    // ClearAndSelect replaces whatever was selected before with this person's examinations.
    table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    table->setFocus();
}

void ArchiveWindow::compareSelected()
{
    const QStringList files = selectedFiles();
    if (files.isEmpty())
        return;
    (void)runGuarded(m_prompter, [this, &files] {
        comparisonWindow->showComparison(CompareExaminations(files));
    });
}

void ArchiveWindow::forgetSelected()
{
    const QStringList files = selectedFiles();
    if (files.isEmpty())
        return;
    (void)runGuarded(m_prompter, [this, &files] {
        // PlanForgetting throws when a listed file no longer exists, so nothing is asked and
        // nothing is removed.
        const ForgetPlan plan = PlanForgetting(files);
        // A declined question leaves every file as it was.
        if (!m_prompter.question(ForgetQuestion(plan)))
            return;
        const ForgetResult result = Forget(plan);
        // The catalogue is synced before the report is shown, so the table already lacks the
        // removed files while the user reads it.
        refresh();
        m_prompter.message(result.report());
    });
    // This refresh runs after every outcome, including a failed plan or a declined question, so a
    // file that has vanished drops out of the table.
    refresh();
}

} // namespace vuziri
