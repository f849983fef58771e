/*
 * Tests the choice tables window, which has six grids numbered 1 to 6 and four table captions.
 * Grid 3 edits the disliked table of profile 1 (I-), and grids 5 and 6 show reactions. Most tests
 * run through an EntryFixture, whose windows share one ChoiceRecord. Marks are made either by
 * mouse and keys on a grid or directly with ToggleCell, then EvaluateRecord works out what the
 * captions and reaction cells show. The last two tests check that WholeTextDelegate picks a font
 * small enough for every reaction to fit its cell without an ellipsis.
 */
#include "entrywindows/choicetableswindow.h"
#include "scoring/reactions.h"
#include "support/entryfixture.h"
#include "widgets/wholetextdelegate.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

using namespace vuziri;

namespace {

QPoint cellCentre(const QTableWidget* grid, int row, int column)
{
    // The centre of the cell's visual rectangle in viewport coordinates, which is where
    // QTest::mouseClick must aim.
    return grid->visualRect(grid->model()->index(row, column)).center();
}

// Every marked cell of I- as "row/column".
QStringList marksOfIMinus(const ChoiceRecord& record)
{
    // Rows outer and columns inner, so marks come out in row-major order and the expected lists
    // must follow that order.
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
    // The six grids first, then the four captions, so two calls can be compared item by item to
    // show blinking moved nothing.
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
    void reactionsAreDrawnWhole_data();
    void reactionsAreDrawnWhole();
};

void TestChoiceTablesWindow::creationClearsTheRecord()
{
    TempDrive drive;
    ScriptedPrompter prompter;
    // The record holds a code and a series before the window exists, so the checks below can show
    // the constructor reset them.
    ChoiceRecord record;
    record.setCode(2, 5, 3, QStringLiteral("V.3.hy"));
    record.setCurrentSeries(5);
    ChoiceTablesWindow window(record, prompter);
    QCOMPARE(record.code(2, 5, 3), QString());
    QCOMPARE(record.currentSeries(), 1);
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
    // Columns: whether simplified entry is on, the action string, the expected I- marks, and the
    // current cell at the end.
    QTest::newRow("click marks") << true << "c" << QStringList{"2/3"} << "2/3";
    QTest::newRow("second click clears") << true << "cc" << QStringList{} << "2/3";
    QTest::newRow("space clears the clicked cell") << true << "cs" << QStringList{} << "2/3";
    QTest::newRow("arrows only move") << true << "crdd" << QStringList{"2/3"} << "4/4";
    // Click marks 2/3, right goes to 2/4, down to 3/4, Space marks it, then up and left return to
    // 2/3.
    QTest::newRow("space marks where the arrows went")
        << true << "crdsul" << QStringList{"2/3", "3/4"} << "2/3";
    // Without simplified entry, clicks and Space mark nothing but still move the current cell.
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
    // keys.at throws for any action letter missing from this map, so a typo in a data row fails
    // loudly.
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
    // The grid shows each mark from the record as "X" in the same cell.
    for (const QString& mark : marks)
        QCOMPARE(grid->item(mark.section('/', 0, 0).toInt(), mark.section('/', 1).toInt())->text(),
                 QStringLiteral("X"));
    // A few marks leave I- incomplete, while an empty table does not count as incomplete.
    const bool incomplete = !marks.isEmpty();
    QCOMPARE(fixture.record.evaluation().profile(1).dislikedIncomplete, incomplete);
    // Entry on grid 3 never touches the liked table of the same profile.
    QCOMPARE(fixture.record.table(1, Sign::Liked).markCount(), 0);
}

void TestChoiceTablesWindow::captionsBlinkBesideIncompleteTables()
{
    EntryFixture fixture;
    fixture.windows->startSimplifiedEntry();
    ChoiceTablesWindow& window = fixture.windows->tables();
    window.show();
    // One mark leaves II+ incomplete.
    QVERIFY(ToggleCell(fixture.record, 2, Sign::Liked, 0, 0)); // II+ incomplete
    // Row 0 across every factor plus columns 0 to 3 of row 1 gives I- its twelve marks, so it
    // counts as complete.
    for (int column = 0; column < FactorCount; ++column) {     // I- complete: 12 marks
        QVERIFY(ToggleCell(fixture.record, 1, Sign::Disliked, 0, column));
        if (column < 4)
            QVERIFY(ToggleCell(fixture.record, 1, Sign::Disliked, 1, column));
    }
    EvaluateRecord(fixture.record);
    const QList<QRect> layout = geometries(window);
    const int twoPlus = ChoiceRecord::tableIndex(2, Sign::Liked);

    // Ticks alternate: the first hides only the incomplete table's caption, the next shows all
    // four, and the third hides it again.
    window.blinkCaptions();
    for (int table = 0; table < 4; ++table)
        QCOMPARE(window.caption(table)->isHidden(), table == twoPlus);
    window.blinkCaptions();
    for (int table = 0; table < 4; ++table)
        QVERIFY(!window.caption(table)->isHidden());
    window.blinkCaptions();
    QVERIFY(window.caption(twoPlus)->isHidden());
    // Hiding a caption keeps its space, so no grid or caption moves while blinking.
    QCOMPARE(geometries(window), layout);

    // After clearing, no table is incomplete, so over both phases of the blink every caption stays
    // shown.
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
    // Four liked and two disliked marks in column 6 of profile 1 make the reaction "+/-!", which
    // the first row of grid 5 shows.
    for (int row = 0; row < 4; ++row)
        QVERIFY(ToggleCell(fixture.record, 1, Sign::Liked, row, 6));
    for (int row = 0; row < 2; ++row)
        QVERIFY(ToggleCell(fixture.record, 1, Sign::Disliked, row, 6));
    EvaluateRecord(fixture.record);
    const QTableWidget* reactions = fixture.windows->tables().grid(5);
    QCOMPARE(reactions->item(0, 6)->text(), QStringLiteral("+/-!"));
    const QRect cell = reactions->visualRect(reactions->model()->index(0, 6));
    // The reaction cell is only 19x15 pixels, which is why the font has to be fitted.
    QCOMPARE(QSize(reactions->columnWidth(6), reactions->rowHeight(0)), QSize(19, 15));
    const auto* delegate = dynamic_cast<const WholeTextDelegate*>(reactions->itemDelegate());
    QVERIFY(delegate != nullptr);
    // The font fitted to the text room of this cell must render "+/-!" no wider than the cell
    // itself.
    const QFont font = WholeTextDelegate::fittedFont(reactions->font(), {QStringLiteral("+/-!")},
                                                     WholeTextDelegate::textRoom(cell).size());
    QVERIFY(QFontMetricsF(font).horizontalAdvance(QStringLiteral("+/-!")) <= cell.width());
}

// With the default font the style's padding left 13 of the 19 pixels, and
// every reaction of three or four characters showed as "…". Run at the
// scale factors 1, 1.25, 1.5 and 2 (QT_SCALE_FACTOR, see CMakeLists.txt).
void TestChoiceTablesWindow::reactionsAreDrawnWhole_data()
{
    QTest::addColumn<QString>("reaction");
    for (const char* reaction : {"+/-!", "+/-", "+!!", "-!!", "+!", "-", "0"})
        QTest::newRow(reaction) << QString::fromLatin1(reaction);
}

void TestChoiceTablesWindow::reactionsAreDrawnWhole()
{
    QFETCH(QString, reaction);
    EntryFixture fixture;
    fixture.windows->startSimplifiedEntry();
    QTableWidget* reactions = fixture.windows->tables().grid(6);
    QVERIFY(QTest::qWaitForWindowExposed(reactions->window()));
    // The text is set straight into the cell, so each reaction is drawn without building marks for
    // it.
    reactions->item(0, 3)->setText(reaction);
    const QRect cell = reactions->visualRect(reactions->model()->index(0, 3));
    const QRectF room = WholeTextDelegate::textRoom(cell);
    // The text room may lose at most one pixel of the cell's width.
    QVERIFY(room.width() >= cell.width() - 1); // no padding taken off
    const QStringList widest = {QStringLiteral("+/-!"), QStringLiteral("+!!"),
                                QStringLiteral("-!!"), QStringLiteral("+/-")};
    // Fitting to the widest reactions as well as this one gives all of them one shared size, so a
    // short reaction gets the same font as a long one.
    const QFont font = WholeTextDelegate::fittedFont(reactions->font(),
                                                     widest + QStringList{reaction}, room.size());
    const qreal advance = QFontMetricsF(font).horizontalAdvance(reaction);
    QVERIFY2(advance <= room.width(), qPrintable(QStringLiteral("%1 px of %2 px at %3 px font")
                                                     .arg(advance)
                                                     .arg(room.width())
                                                     .arg(QFontInfo(font).pixelSize())));
    // A squeeze of 1.0 means the text fits at this font without being narrowed further.
    QCOMPARE(WholeTextDelegate::squeeze(font, reaction, room.width()), 1.0);
    QVERIFY(QFontInfo(font).pixelSize() >= WholeTextDelegate::minimumPixels);

    // What is drawn: the ink of a text of three or four characters spans
    // most of its width, where "…" would be a narrow row of dots.
    if (reaction.size() < 3)
        return;
    // The grab is in device pixels, so dark-pixel columns are measured there and divided by the
    // device pixel ratio to get logical pixels.
    const QImage image = reactions->viewport()->grab(cell).toImage();
    const qreal dpr = image.devicePixelRatio();
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // A grey value below 128 counts as ink, and the leftmost and rightmost such columns
            // bound the drawn text.
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    QVERIFY(right >= left);
    // For example, ink in columns 10 to 45 at ratio 2 spans 36 device pixels, which is 18 logical
    // pixels.
    const qreal ink = (right - left + 1) / dpr;
    QVERIFY2(ink >= 0.6 * advance && ink <= room.width() + 1,
             qPrintable(QStringLiteral("ink %1 px, text %2 px").arg(ink).arg(advance)));
}

QTEST_MAIN(TestChoiceTablesWindow)
#include "tst_choicetableswindow.moc"
