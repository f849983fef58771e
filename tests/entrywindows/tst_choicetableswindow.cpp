#include "entrywindows/choicetableswindow.h"
#include "scoring/reactions.h"
#include "support/entryfixture.h"

#include <QLabel>
#include <QTableWidget>
#include <QTest>

using namespace vuziri;

namespace {

QPoint cellCentre(const QTableWidget* grid, int row, int column)
{
    return grid->visualRect(grid->model()->index(row, column)).center();
}

// Every marked cell of I- as "row/column".
QStringList marksOfIMinus(const ChoiceRecord& record)
{
    QStringList marks;
    for (int row = 0; row < MarkRows; ++row) {
        for (int column = 0; column < FactorCount; ++column) {
            if (record.table(1, Sign::Disliked).marked(row, column))
                marks << QStringLiteral("%1/%2").arg(row).arg(column);
        }
    }
    return marks;
}

QList<QRect> geometries(const ChoiceTablesWindow& window)
{
    QList<QRect> rects;
    for (int number = 1; number <= 6; ++number)
        rects << window.grid(number)->geometry();
    for (int table = 0; table < 4; ++table)
        rects << window.caption(table)->geometry();
    return rects;
}

} // namespace

class TestChoiceTablesWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void creationClearsTheRecord();
    void entryOnFirstDislikedGrid_data();
    void entryOnFirstDislikedGrid();
    void captionsBlinkBesideIncompleteTables();
    void widestReactionFitsItsCell();
};

void TestChoiceTablesWindow::creationClearsTheRecord()
{
    TempDrive drive;
    ScriptedPrompter prompter;
    ChoiceRecord record;
    record.setCode(2, 5, 3, QStringLiteral("V.3.hy"));
    record.setCurrentSeries(5);
    ChoiceTablesWindow window(record, prompter);
    QCOMPARE(record.code(2, 5, 3), QString());
    QCOMPARE(record.currentSeries(), 1);
    QCOMPARE(window.windowTitle(), QStringLiteral("Választások jelölése"));
    for (int number = 1; number <= 6; ++number)
        QCOMPARE(window.grid(number)->currentRow(), -1);
}

// Actions on grid 3 (I-): "c" a click on row 2, column 3; "s" Space;
// arrow keys "r", "d", "l", "u".
void TestChoiceTablesWindow::entryOnFirstDislikedGrid_data()
{
    QTest::addColumn<bool>("simplified");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QStringList>("marks");
    QTest::addColumn<QString>("current"); // row/column of the current cell
    QTest::newRow("click marks") << true << "c" << QStringList{"2/3"} << "2/3";
    QTest::newRow("second click clears") << true << "cc" << QStringList{} << "2/3";
    QTest::newRow("space clears the clicked cell") << true << "cs" << QStringList{} << "2/3";
    QTest::newRow("arrows only move") << true << "crdd" << QStringList{"2/3"} << "4/4";
    QTest::newRow("space marks where the arrows went")
        << true << "crdsul" << QStringList{"2/3", "3/4"} << "2/3";
    QTest::newRow("picture marking: click") << false << "c" << QStringList{} << "2/3";
    QTest::newRow("picture marking: space") << false << "cs" << QStringList{} << "2/3";
}

void TestChoiceTablesWindow::entryOnFirstDislikedGrid()
{
    QFETCH(bool, simplified);
    QFETCH(QString, actions);
    QFETCH(QStringList, marks);
    QFETCH(QString, current);
    EntryFixture fixture;
    if (simplified)
        fixture.windows->startSimplifiedEntry();
    ChoiceTablesWindow& window = fixture.windows->tables();
    window.show();
    QTableWidget* grid = window.grid(3);
    grid->setFocus();
    const std::map<QChar, Qt::Key> keys = {{'s', Qt::Key_Space},
                                           {'r', Qt::Key_Right},
                                           {'d', Qt::Key_Down},
                                           {'l', Qt::Key_Left},
                                           {'u', Qt::Key_Up}};
    for (const QChar action : actions) {
        if (action == 'c')
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(grid, 2, 3));
        else
            QTest::keyClick(grid, keys.at(action));
    }
    QCOMPARE(marksOfIMinus(fixture.record), marks);
    QCOMPARE(QStringLiteral("%1/%2").arg(grid->currentRow()).arg(grid->currentColumn()), current);
    for (const QString& mark : marks)
        QCOMPARE(grid->item(mark.section('/', 0, 0).toInt(), mark.section('/', 1).toInt())->text(),
                 QStringLiteral("X"));
    const bool incomplete = !marks.isEmpty();
    QCOMPARE(fixture.record.evaluation().tableIncomplete[1], incomplete);
    QCOMPARE(fixture.record.table(1, Sign::Liked).markCount(), 0);
}

void TestChoiceTablesWindow::captionsBlinkBesideIncompleteTables()
{
    EntryFixture fixture;
    fixture.windows->startSimplifiedEntry();
    ChoiceTablesWindow& window = fixture.windows->tables();
    window.show();
    QVERIFY(ToggleCell(fixture.record, 2, Sign::Liked, 0, 0)); // II+ incomplete
    for (int column = 0; column < FactorCount; ++column) {     // I- complete: 12 marks
        QVERIFY(ToggleCell(fixture.record, 1, Sign::Disliked, 0, column));
        if (column < 4)
            QVERIFY(ToggleCell(fixture.record, 1, Sign::Disliked, 1, column));
    }
    EvaluateAll(fixture.record);
    const QList<QRect> layout = geometries(window);
    const int twoPlus = ChoiceRecord::tableIndex(2, Sign::Liked);

    window.blinkCaptions();
    for (int table = 0; table < 4; ++table)
        QCOMPARE(window.caption(table)->isHidden(), table == twoPlus);
    window.blinkCaptions();
    for (int table = 0; table < 4; ++table)
        QVERIFY(!window.caption(table)->isHidden());
    window.blinkCaptions();
    QVERIFY(window.caption(twoPlus)->isHidden());
    QCOMPARE(geometries(window), layout);

    fixture.record.clear();
    for (int tick = 0; tick < 2; ++tick) {
        window.blinkCaptions();
        for (int table = 0; table < 4; ++table)
            QVERIFY(!window.caption(table)->isHidden());
    }
    QCOMPARE(geometries(window), layout);
}

void TestChoiceTablesWindow::widestReactionFitsItsCell()
{
    EntryFixture fixture;
    fixture.windows->startSimplifiedEntry();
    for (int row = 0; row < 4; ++row)
        QVERIFY(ToggleCell(fixture.record, 1, Sign::Liked, row, 6));
    for (int row = 0; row < 2; ++row)
        QVERIFY(ToggleCell(fixture.record, 1, Sign::Disliked, row, 6));
    EvaluateAll(fixture.record);
    const QTableWidget* reactions = fixture.windows->tables().grid(5);
    QCOMPARE(reactions->item(0, 6)->text(), QStringLiteral("+/-!"));
    const QRect cell = reactions->visualRect(reactions->model()->index(0, 6));
    QCOMPARE(QSize(reactions->columnWidth(6), reactions->rowHeight(0)), QSize(19, 15));
    QVERIFY(reactions->fontMetrics().horizontalAdvance(QStringLiteral("+/-!")) < cell.width());
}

QTEST_MAIN(TestChoiceTablesWindow)
#include "tst_choicetableswindow.moc"
