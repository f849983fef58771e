/*
 * Drives MarkingWindow with the mouse and the keyboard and checks what the presses do to the
 * record, the choice tables window, the current picture window and the series window.
 * wholeProfileByPresses builds its expected result in parallel: it feeds each press into a
 * separate ChoiceRecord through MarkerColours and PressPicture. It then compares codes, evaluation
 * and grid texts. The helpers pick a series through the tab bar or PageUp/PageDown, and move focus
 * with Right before pressing '+' or '-'. The other tests cover hover feedback, profile buttons,
 * clearing the record, missing image files, simplified entry and the series button's warning.
 */
#include "entrywindows/choicetableswindow.h"
#include "entrywindows/currentpicturewindow.h"
#include "entrywindows/markingwindow.h"
#include "entrywindows/serieswindow.h"
#include "scoring/reactions.h"
#include "support/entryfixture.h"
#include "widgets/pictureview.h"

#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

using namespace vuziri;

namespace {

// One press on the marking window: a 1-based series, a picture position within it, and a button.
// The left button maps to '+' and the right button to '-' when keys are used.
struct Press {
    int series;
    int position;
    Qt::MouseButton button;
};

// A whole profile: two liked and two disliked pictures in each series, and in
// series 3 a third liked press that must be refused.
QList<Press> wholeProfile()
{
    QList<Press> presses;
    for (int series = 1; series <= SeriesCount; ++series) {
        // The offsets 0, 2, 4 and 6 modulo 8 give four distinct positions. For series 3 these are
        // 4, 6, 8 and 2, and the extra liked press is (3+1)%8+1 = 5, a fifth distinct picture.
        presses << Press{series, series % 8 + 1, Qt::LeftButton}
                << Press{series, (series + 2) % 8 + 1, Qt::LeftButton}
                << Press{series, (series + 4) % 8 + 1, Qt::RightButton}
                << Press{series, (series + 6) % 8 + 1, Qt::RightButton};
        if (series == 3)
            presses << Press{series, (series + 1) % 8 + 1, Qt::LeftButton};
    }
    return presses;
}

void selectSeriesByMouse(MarkingWindow& window, int series)
{
    QTabBar* tabs = window.tabs();
    // Tab indexes start at 0, so series n is tab n-1. The click lands on the centre of that tab.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(series - 1).center());
}

void selectSeriesByKeys(MarkingWindow& window, int series)
{
    // selectedTab is zero-based, so the loops step until tab index + 1 equals the wanted series.
    while (window.selectedTab() + 1 < series)
        QTest::keyClick(&window, Qt::Key_PageDown);
    while (window.selectedTab() + 1 > series)
        QTest::keyClick(&window, Qt::Key_PageUp);
}

void pressByKeys(MarkingWindow& window, int position, Qt::MouseButton button)
{
    // Right moves focus one picture at a time until the wanted position has it; then '+' marks it
    // as liked and '-' as disliked.
    while (window.focusedPicture() != position)
        QTest::keyClick(&window, Qt::Key_Right);
    QTest::keyClick(&window, button == Qt::LeftButton ? '+' : '-');
}

QStringList codesOf(const ChoiceRecord& record)
{
    QStringList codes;
    // Profile, series, slot order, so two records compare slot by slot.
    for (int profile = 1; profile <= ProfileCount; ++profile) {
        for (int series = 1; series <= SeriesCount; ++series) {
            for (int slot = 1; slot <= SlotCount; ++slot)
                codes << record.code(profile, series, slot);
        }
    }
    return codes;
}

// The text of every cell of grids 1..6, row by row.
QStringList gridTexts(const ChoiceTablesWindow& tables)
{
    QStringList texts;
    // Every cell is read through item(), so each cell of the six grids must hold an item.
    for (int number = 1; number <= 6; ++number) {
        const QTableWidget* grid = tables.grid(number);
        for (int row = 0; row < grid->rowCount(); ++row) {
            for (int column = 0; column < grid->columnCount(); ++column)
                texts << grid->item(row, column)->text();
        }
    }
    return texts;
}

// What the grids must show for a record: I+, II+, I-, II-, then reactions.
QStringList expectedTexts(const ChoiceRecord& record)
{
    QStringList texts;
    // Grids 1 to 4 must show I+, II+, I- and II- in that order. After them, the cells of grids 5
    // and 6 together must list the reactions of profile 1, then profile 2.
    for (const auto& [profile, sign] :
         {std::pair{1, Sign::Liked}, std::pair{2, Sign::Liked}, std::pair{1, Sign::Disliked},
          std::pair{2, Sign::Disliked}}) {
        for (int row = 0; row < MarkRows; ++row) {
            for (int column = 0; column < FactorCount; ++column)
                texts << record.table(profile, sign).cellText(row, column);
        }
    }
    for (int profile = 1; profile <= ProfileCount; ++profile) {
        for (const QString& reaction : record.evaluation().profile(profile).reactions)
            texts << reaction;
    }
    return texts;
}

} // namespace

class TestMarkingWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wholeProfileByPresses_data();
    void wholeProfileByPresses();
    void hoverShowsWhereTheMarkGoes();
    void profileButtons_data();
    void profileButtons();
    void newExaminationShowsTheClearedRecord();
    void missingPicturesNeverStopAStep();
    void pressesDoNothingInSimplifiedEntry();
    void seriesButtonWarnsThenShowsTheLastSeries();
};

void TestMarkingWindow::wholeProfileByPresses_data()
{
    QTest::addColumn<bool>("keyboard");
    QTest::newRow("mouse") << false;
    QTest::newRow("keyboard") << true;
}

void TestMarkingWindow::wholeProfileByPresses()
{
    QFETCH(bool, keyboard);
    EntryFixture fixture;
    MarkingWindow& window = fixture.windows->marking();
    window.show();
    ChoiceRecord expected;
    int refusedPosition = 0;
    for (const Press& press : wholeProfile()) {
        // The expected record follows the same series as the window, so PressPicture judges the
        // press against the same marker state.
        expected.setCurrentSeries(press.series);
        // MarkerColours is indexed from 0, so position p reads element p-1.
        const StateColour before = MarkerColours(expected)[press.position - 1];
        const PressOutcome outcome =
            PressPicture(expected, PictureCode(press.series, press.position), press.button, before);
        if (outcome.refused)
            refusedPosition = press.position;
        if (keyboard) {
            selectSeriesByKeys(window, press.series);
            pressByKeys(window, press.position, press.button);
        } else {
            selectSeriesByMouse(window, press.series);
            QTest::mouseClick(window.image(press.position), press.button);
        }
        // A refused press must leave the picture's frame white.
        if (outcome.refused)
            QCOMPARE(fillOf(window.frame(press.position)), QColor(Qt::white));
    }
    // Proves the refused press in series 3 actually happened.
    QVERIFY(refusedPosition > 0);
    EvaluateRecord(expected);
    // Exactly one warning sound: the one refused press.
    QCOMPARE(fixture.prompter.warningSounds, 1);
    QCOMPARE(codesOf(fixture.record), codesOf(expected));
    QVERIFY(fixture.record.evaluation() == expected.evaluation());
    QCOMPARE(gridTexts(fixture.windows->tables()), expectedTexts(expected));
    // Only the accepted liked presses count; the refused third liked press of series 3 adds no
    // mark.
    QCOMPARE(fixture.record.table(1, Sign::Liked).markCount(), 12);

    // After blinkLamps every series lamp and profile 1's lamp show green. Profile 2 was never
    // used, so its lamp stays white.
    window.blinkLamps();
    for (int series = 1; series <= SeriesCount; ++series)
        QCOMPARE(fillOf(window.seriesLamp(series)), colourOf(StateColour::Green));
    QCOMPARE(fillOf(window.profileLamp(1)), colourOf(StateColour::Green));
    QCOMPARE(fillOf(window.profileLamp(2)), QColor(Qt::white));
}

// Profile I, column p of I+ holding two marks, the mouse over the p picture of
// series I (position 3): the next liked mark would go into row 3, the next
// disliked one into row 0; profile II's grids show no selection.
void TestMarkingWindow::hoverShowsWhereTheMarkGoes()
{
    EntryFixture fixture;
    fixture.record.setCode(1, 1, 1, QStringLiteral("I.3.p"));
    fixture.record.setCode(1, 2, 2, QStringLiteral("II.6.p"));
    RebuildMarkTables(fixture.record);
    MarkingWindow& window = fixture.windows->marking();
    ChoiceTablesWindow& tables = fixture.windows->tables();
    window.show();
    // A selection placed in grid 2 beforehand, which hovering must clear.
    tables.grid(2)->setCurrentCell(1, 1);
    // p is the column index the choice tables give the p factor.
    const int p = 5;
    PictureView& enlarged = fixture.windows->currentPicture().image();
    const int loadsBefore = enlarged.loadCount();

    // Markers are refreshed first, so hover reads the state of the rebuilt tables.
    window.refreshMarkers();
    // Four moves over two pictures reload the enlarged picture twice. Moves within picture 3 do
    // not load it again.
    QTest::mouseMove(window.image(4));
    QTest::mouseMove(window.image(3));
    QTest::mouseMove(window.image(3), QPoint(5, 5));
    QTest::mouseMove(window.image(3), QPoint(9, 20));

    QCOMPARE(tables.grid(1)->currentRow(), 3);
    QCOMPARE(tables.grid(1)->currentColumn(), p);
    QCOMPARE(tables.grid(3)->currentRow(), 0);
    QCOMPARE(tables.grid(3)->currentColumn(), p);
    for (const int other : {2, 4}) {
        QCOMPARE(tables.grid(other)->currentRow(), -1);
        QVERIFY(tables.grid(other)->selectedItems().isEmpty());
    }
    QCOMPARE(window.image(3)->toolTip(), QStringLiteral("bal gombbal törli a választást"));
    QCOMPARE(enlarged.loadCount() - loadsBefore, 2);
    // The enlarged view shows series 1, position 3.
    QVERIFY(enlarged.path().endsWith(QStringLiteral("1_3.bmp")));
    QVERIFY(!enlarged.isPlaceholder());
}

void TestMarkingWindow::profileButtons_data()
{
    // Left, right and middle clicks and Space all select the profile; the last row checks that
    // profile 1 can be selected too.
    QTest::addColumn<int>("profile");
    QTest::addColumn<QString>("how");
    QTest::newRow("left button on II") << 2 << "left";
    QTest::newRow("right button on II") << 2 << "right";
    QTest::newRow("middle button on II") << 2 << "middle";
    QTest::newRow("space on II") << 2 << "space";
    QTest::newRow("left button on I") << 1 << "left";
}

void TestMarkingWindow::profileButtons()
{
    QFETCH(int, profile);
    QFETCH(QString, how);
    EntryFixture fixture;
    MarkingWindow& window = fixture.windows->marking();
    window.show();
    // Series 4 is set first, so the test can see the profile button reset it to series 1 and tab
    // 0.
    fixture.record.setCurrentSeries(4);
    QCOMPARE(window.windowTitle(), QStringLiteral("Jelölés"));
    QPushButton* button = window.profileButton(profile);
    if (how == "space") {
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
    } else {
        const Qt::MouseButton mouse = how == "left"    ? Qt::LeftButton
                                      : how == "right" ? Qt::RightButton
                                                       : Qt::MiddleButton;
        QTest::mouseClick(button, mouse);
    }
    QCOMPARE(fixture.record.currentProfile(), profile);
    QCOMPARE(fixture.record.currentSeries(), 1);
    QCOMPARE(window.selectedTab(), 0);
    QCOMPARE(window.windowTitle(), QStringLiteral("Vuziri vizsgálat: %1. profil").arg(profile));
    QCOMPARE(window.glyphFile(profile), QStringLiteral("led3on.bmp"));
    // 3 - profile names the other of profiles 1 and 2.
    QCOMPARE(window.glyphFile(3 - profile), QStringLiteral("led3off.bmp"));
}

// Choices in profile II, series 4, then a new examination clears the record:
// nothing of the old state may stay on screen, or a press would act on it.
void TestMarkingWindow::newExaminationShowsTheClearedRecord()
{
    EntryFixture fixture;
    MarkingWindow& window = fixture.windows->marking();
    window.show();
    // Profile 2 is chosen, picture 1 of series 1 pressed, then two liked and two disliked presses
    // are made in series 4.
    QTest::mouseClick(window.profileButton(2), Qt::LeftButton);
    QTest::mouseClick(window.image(1), Qt::LeftButton);
    selectSeriesByMouse(window, 4);
    for (int position = 1; position <= 4; ++position)
        QTest::mouseClick(window.image(position), position <= 2 ? Qt::LeftButton : Qt::RightButton);
    window.blinkLamps();
    QCOMPARE(fillOf(window.profileLamp(2)), colourOf(StateColour::Red));
    QCOMPARE(fillOf(window.frame(1)), colourOf(StateColour::Green));

    // clear() is called on the record directly. The window must still show the cleared state at
    // its next blinkLamps.
    fixture.record.clear();
    window.blinkLamps();
    QCOMPARE(window.selectedTab(), 0);
    for (int k = 1; k <= PositionCount; ++k) {
        QCOMPARE(fillOf(window.frame(k)), QColor(Qt::white));
        QCOMPARE(window.codeLabel(k)->text(), PictureCode(1, k));
    }
    QCOMPARE(window.windowTitle(), QStringLiteral("Vuziri vizsgálat: 1. profil"));
    QCOMPARE(window.glyphFile(1), QStringLiteral("led3on.bmp"));
    QCOMPARE(window.glyphFile(2), QStringLiteral("led3off.bmp"));
    QCOMPARE(fillOf(window.profileLamp(2)), QColor(Qt::white));

    // A press after clearing must act on profile 1, series 1, slot 1, not on the old profile 2 and
    // series 4.
    QTest::mouseClick(window.image(2), Qt::LeftButton);
    QCOMPARE(fixture.record.code(1, 1, 1), PictureCode(1, 2));
}

void TestMarkingWindow::missingPicturesNeverStopAStep()
{
    // The fixture is given two file names, and the checks below expect exactly these to be shown
    // as missing.
    EntryFixture fixture({QStringLiteral("2_5.bmp"), QStringLiteral("led3off.bmp")});
    MarkingWindow& window = fixture.windows->marking();
    window.show();
    selectSeriesByMouse(window, 2);
    for (int k = 1; k <= PositionCount; ++k)
        QCOMPARE(window.codeLabel(k)->text(), PictureCode(2, k));
    QCOMPARE(window.image(5)->placeholderText(), QStringLiteral("2_5.bmp hiányzik"));
    QVERIFY(!window.image(4)->isPlaceholder());
    QTest::mouseMove(window.image(5));
    QCOMPARE(fixture.windows->currentPicture().image().placeholderText(),
             QStringLiteral("2_5.bmp hiányzik"));

    // Pressing a missing picture still stores its code and turns its frame green.
    QTest::mouseClick(window.image(5), Qt::LeftButton);
    QCOMPARE(fixture.record.code(1, 2, 1), QStringLiteral("II.5.d"));
    QCOMPARE(fillOf(window.frame(5)), colourOf(StateColour::Green));

    QTest::mouseClick(window.profileButton(2), Qt::LeftButton);
    QCOMPARE(fixture.record.currentProfile(), 2);
    QCOMPARE(window.windowTitle(), QStringLiteral("Vuziri vizsgálat: 2. profil"));
    // A missing glyph is reported only in the profile button's tooltip. The prompter gets no
    // message.
    QCOMPARE(window.profileButton(1)->toolTip(), QStringLiteral("led3off.bmp hiányzik"));
    QCOMPARE(fixture.prompter.messages, QStringList{});
}

// A press would rebuild the tables from the codes and wipe the marks that were
// entered by hand.
void TestMarkingWindow::pressesDoNothingInSimplifiedEntry()
{
    EntryFixture fixture;
    fixture.windows->startSimplifiedEntry();
    // The record is in simplified entry with a hand mark in profile 1's disliked table.
    QVERIFY(ToggleCell(fixture.record, 1, Sign::Disliked, 2, 3));
    MarkingWindow& window = fixture.windows->marking();
    window.show();
    const MarkTable before = fixture.record.table(1, Sign::Disliked);
    QTest::mouseClick(window.image(3), Qt::LeftButton);
    QTest::keyClick(&window, '-');
    QCOMPARE(fixture.record.table(1, Sign::Disliked), before);
    // QStringList(48) holds 48 empty strings, so no press stored any code.
    QCOMPARE(codesOf(fixture.record), QStringList(48));
    QCOMPARE(fillOf(window.frame(3)), QColor(Qt::white));
    // An ignored press also makes no warning sound.
    QCOMPARE(fixture.prompter.warningSounds, 0);
}

void TestMarkingWindow::seriesButtonWarnsThenShowsTheLastSeries()
{
    EntryFixture fixture;
    MarkingWindow& window = fixture.windows->marking();
    window.show();
    // The sixth tab is index 5; its text ends with a space.
    QCOMPARE(window.tabs()->tabText(5), QStringLiteral("6. sorozat "));
    selectSeriesByMouse(window, 5);
    SeriesWindow& series = fixture.windows->series();
    // Selecting series 5 loads its image into the series window while the window is still hidden.
    QVERIFY(!series.isVisible());
    QVERIFY(series.image().path().endsWith(QStringLiteral("5.bmp")));
    QTest::mouseClick(window.seriesButton(), Qt::LeftButton);
    // The warning comes first; the series window appears only after it.
    QCOMPARE(fixture.prompter.messages,
             QStringList{QStringLiteral(
                 "A képsorozatok csak a vizsgálati szituáció gyakorlására alkalmasak!!!")});
    QVERIFY(series.isVisible());
    QVERIFY(!series.image().isPlaceholder());
    // The series window takes the size of its picture.
    QCOMPARE(series.size(), series.image().pictureSize());
}

QTEST_MAIN(TestMarkingWindow)
#include "tst_markingwindow.moc"
