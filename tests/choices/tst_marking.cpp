/*
 * Tests the rules that turn a mouse press on a picture into a change of a ChoiceRecord's four
 * slots, and the views derived from those slots: marker colours, the next free cell of the four
 * grids, lamp states and hover hints. Each test builds a fresh ChoiceRecord, sets slots of the
 * current profile and series through the helpers below, then calls the free functions under test
 * and compares their results with literal expectations. The press tests rebuild the mark tables
 * and evaluate the record first, so the tables match the slots before PressPicture runs. A
 * TempDrive exists for the span of every test function, made by init and dropped by cleanup.
 */
#include "choices/choicerecord.h"
#include "choices/marking.h"
#include "scoring/reactions.h"
#include "support/tempdrive.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace vuziri;

namespace {

using Kind = GridSelection::Kind;
using Grids = std::array<GridSelection, 4>;

// Short names for the three frame and lamp colours used in the data rows.
constexpr StateColour White = StateColour::White;
constexpr StateColour Green = StateColour::Green;
constexpr StateColour Red = StateColour::Red;

// Sentinels for NextFreeCellHighlight results; neither names a cell, so both carry -1 for row and
// column.
const GridSelection removed{Kind::Removed, -1, -1};
const GridSelection unchanged{Kind::Unchanged, -1, -1};

// A highlight naming one cell of a grid, compared by value with NextFreeCellHighlight's result.
GridSelection cell(int row, int column)
{
    return {Kind::Cell, row, column};
}

// The four slots of the current profile and series, "|"-joined.
QString slotsOf(const ChoiceRecord& record)
{
    QStringList texts;
    // Slots are numbered from 1, so the loop runs 1..SlotCount and the joined text has one field
    // per slot.
    for (int slot = 1; slot <= SlotCount; ++slot)
        texts << record.code(record.currentProfile(), record.currentSeries(), slot);
    return texts.join('|');
}

// Inverse of slotsOf: the text must hold one "|"-separated field per slot, so "|||" empties all
// four slots and "II.1.hy|||" fills only slot 1.
void setSlots(ChoiceRecord& record, const QString& joined)
{
    const QStringList texts = joined.split('|');
    for (int slot = 1; slot <= SlotCount; ++slot)
        record.setCode(record.currentProfile(), record.currentSeries(), slot, texts[slot - 1]);
}

// Slot counts of series 1..6 of the current profile, e.g. "420000".
void fillSeries(ChoiceRecord& record, const QString& counts)
{
    // Digit n of counts fills slots 1..n of that series with PictureCode(series, slot); slots past
    // n are left as they are, so the helper expects a fresh record. Example: "420000" stores four
    // pictures in series 1, two in series 2 and none elsewhere.
    for (int series = 1; series <= SeriesCount; ++series) {
        for (int slot = 1; slot <= counts[series - 1].digitValue(); ++slot)
            record.setCode(record.currentProfile(), series, slot, PictureCode(series, slot));
    }
}

} // namespace

// Qt Test object; every private slot is a test function, and each *_data slot supplies the rows of
// the function with the same name.
class TestMarking : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every test function runs with its own TempDrive, created here and destroyed in cleanup.
    void init() { m_drive = std::make_unique<TempDrive>(); }
    void cleanup() { m_drive.reset(); }
    void press_data();
    void press();
    void pressMarksTheTable();
    void pressAffectsOnlyTheCurrentProfile();
    void markerColours();
    void nextFreeCell_data();
    void nextFreeCell();
    void lamps_data();
    void lamps();
    void hints();

private:
    std::unique_ptr<TempDrive> m_drive;
};

// Each row starts in series 2 with the given slots, presses picture `position` of that series with
// `button` while the window shows the frame as `before`, and expects the slots after and a
// PressOutcome of {acted, refused, frame}. Slots 1 and 2 hold liked pictures (left button, green),
// slots 3 and 4 disliked ones (right button, red).
void TestMarking::press_data()
{
    QTest::addColumn<QString>("slotsBefore");
    QTest::addColumn<int>("position");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<StateColour>("before");
    QTest::addColumn<QString>("slotsAfter");
    QTest::addColumn<PressOutcome>("outcome");
    // A press with the opposite button on a green frame changes nothing: not acted, and the frame
    // stays green.
    const PressOutcome nothingOnGreen{false, false, Green};
    // Worked case: all slots empty, a left press on position 3 of series 2 stores "II.3.e" in slot
    // 1 and turns the frame green.
    QTest::newRow("left on white fills slot 1")
        << "|||" << 3 << Qt::LeftButton << White << "II.3.e|||" << PressOutcome{true, false, Green};
    QTest::newRow("left on white fills slot 2")
        << "II.1.hy|||" << 3 << Qt::LeftButton << White << "II.1.hy|II.3.e||"
        << PressOutcome{true, false, Green};
    // The first empty liked slot is taken even when a later one is full: slot 1 is free here, so
    // it is refilled and slot 2 keeps "II.1.hy".
    QTest::newRow("left on white refills slot 1")
        << "|II.1.hy||" << 3 << Qt::LeftButton << White << "II.3.e|II.1.hy||"
        << PressOutcome{true, false, Green};
    // Both liked slots are full, so the press acts but is refused: nothing is stored and the frame
    // stays white.
    QTest::newRow("third liked choice refused")
        << "II.1.hy|II.2.m||" << 3 << Qt::LeftButton << White << "II.1.hy|II.2.m||"
        << PressOutcome{true, true, White};
    // A right press fills the disliked slots, starting at slot 3.
    QTest::newRow("right on white fills slot 3")
        << "|||" << 8 << Qt::RightButton << White << "||II.8.k|" << PressOutcome{true, false, Red};
    QTest::newRow("right on white fills slot 4")
        << "||II.1.hy|" << 8 << Qt::RightButton << White << "||II.1.hy|II.8.k"
        << PressOutcome{true, false, Red};
    QTest::newRow("third disliked choice refused")
        << "||II.1.hy|II.2.m" << 8 << Qt::RightButton << White << "||II.1.hy|II.2.m"
        << PressOutcome{true, true, White};
    // Pressing a marked frame with the button that marked it empties only that slot; the other
    // slots keep their places and nothing shifts up.
    QTest::newRow("left on green empties its slot")
        << "II.3.e|II.1.hy||" << 3 << Qt::LeftButton << Green << "|II.1.hy||"
        << PressOutcome{true, false, White};
    QTest::newRow("right on red empties its slot")
        << "||II.1.hy|II.8.k" << 8 << Qt::RightButton << Red << "||II.1.hy|"
        << PressOutcome{true, false, White};
    QTest::newRow("right on green does nothing")
        << "II.3.e|||" << 3 << Qt::RightButton << Green << "II.3.e|||" << nothingOnGreen;
    QTest::newRow("left on red does nothing") << "||II.3.e|" << 3 << Qt::LeftButton << Red
                                              << "||II.3.e|" << PressOutcome{false, false, Red};
    // Only the left and right buttons act.
    QTest::newRow("middle button does nothing")
        << "|||" << 3 << Qt::MiddleButton << White << "|||" << PressOutcome{false, false, White};
    // A frame left white by an out-of-date window must not store a picture
    // twice: the factor would count twice in one series.
    QTest::newRow("white frame of a liked picture")
        << "II.3.e|||" << 3 << Qt::LeftButton << White << "II.3.e|||"
        << PressOutcome{true, false, Green};
    // Same case for a picture already disliked: the slots stay as they were and the outcome
    // reports red, the colour the stored slot gives, not the colour the window showed.
    QTest::newRow("white frame of a disliked picture")
        << "||II.3.e|" << 3 << Qt::LeftButton << White << "||II.3.e|"
        << PressOutcome{true, false, Red};
}

// The spy is attached only after setup, so it counts nothing but the changed signals of the press
// itself; a press may emit at most one.
void TestMarking::press()
{
    QFETCH(QString, slotsBefore);
    QFETCH(int, position);
    QFETCH(Qt::MouseButton, button);
    QFETCH(StateColour, before);
    QFETCH(QString, slotsAfter);
    QFETCH(PressOutcome, outcome);
    ChoiceRecord record;
    // PictureCode(2, position) must address the current series, since setSlots and slotsOf work on
    // the current profile and series.
    record.setCurrentSeries(2);
    setSlots(record, slotsBefore);
    // Tables and evaluation are brought in line with the slots before the press, so the press
    // starts from a consistent record.
    RebuildMarkTables(record);
    EvaluateRecord(record);
    QSignalSpy spy(&record, &ChoiceRecord::changed);
    QCOMPARE(PressPicture(record, PictureCode(2, position), button, before), outcome);
    QCOMPARE(slotsOf(record), slotsAfter);
    QVERIFY(spy.count() <= 1);
}

// Tables are indexed by profile and Sign. A press that acts rebuilds all tables from the slots: a
// mark planted by hand disappears, and "II.3.e" gives one liked mark in column 2 (factor e) at row
// 5, the bottom row where the first liked mark of a column goes.
void TestMarking::pressMarksTheTable()
{
    ChoiceRecord record;
    record.setCurrentSeries(2);
    // Marks typed straight into the table are replaced on the next press.
    record.table(1, Sign::Disliked).setMarked(0, 0, true);
    const PressOutcome outcome = PressPicture(record, PictureCode(2, 3), Qt::LeftButton, White);
    QCOMPARE(outcome.frame, Green);
    QVERIFY(record.table(1, Sign::Liked).marked(5, 2));
    QCOMPARE(record.table(1, Sign::Liked).markCount(), 1);
    QCOMPARE(record.table(1, Sign::Disliked).markCount(), 0);

    // A refused press rebuilds too.
    setSlots(record, "II.3.e|II.4.h||");
    // The planted mark lies in profile 2's table while profile 1 is current; it is gone after the
    // refused press, so the rebuild covers every profile.
    record.table(2, Sign::Liked).setMarked(0, 0, true);
    QVERIFY(PressPicture(record, PictureCode(2, 5), Qt::LeftButton, White).refused);
    QCOMPARE(record.table(2, Sign::Liked).markCount(), 0);

    // Nothing happens for a press that does not act, nor without a picture.
    record.table(2, Sign::Liked).setMarked(0, 0, true);
    // An empty picture code and a press that does not act both leave the planted mark in place, so
    // no rebuild runs then.
    QCOMPARE(PressPicture(record, QString(), Qt::LeftButton, White),
             (PressOutcome{false, false, White}));
    QCOMPARE(PressPicture(record, PictureCode(2, 5), Qt::RightButton, Green).acted, false);
    QCOMPARE(record.table(2, Sign::Liked).markCount(), 1);
}

// Slots are first set in profile 1 and the default current series; after switching to profile 2
// none of them colours a marker, and the same picture can then be disliked in profile 2 while
// profile 1's slot 1 keeps it as liked.
void TestMarking::pressAffectsOnlyTheCurrentProfile()
{
    ChoiceRecord record;
    setSlots(record, "I.1.k|I.2.s||");
    record.setCurrentProfile(2);
    QCOMPARE(MarkerColours(record), (std::array<StateColour, 8>{}));
    QCOMPARE(PressPicture(record, PictureCode(1, 1), Qt::RightButton, White).frame, Red);
    QCOMPARE(slotsOf(record), QStringLiteral("||I.1.k|"));
    QCOMPARE(record.code(1, 1, 1), QStringLiteral("I.1.k"));
}

// Only slots of the current profile and series colour the eight markers. Position 8 sits in both a
// liked and a disliked slot and shows red; the code of series 4 stored in series 3 leaves marker 1
// white.
void TestMarking::markerColours()
{
    ChoiceRecord record;
    record.setCurrentProfile(2);
    record.setCurrentSeries(4);
    setSlots(record, "IV.2.hy|IV.8.h|IV.5.m|IV.8.h");
    record.setCode(2, 3, 1, PictureCode(4, 1));
    const std::array<StateColour, 8> expected{White, Green, White, White, Red, White, White, Red};
    QCOMPARE(MarkerColours(record), expected);

    // An empty label is no picture, however many slots are free.
    setSlots(record, "|||");
    // When labels are passed, markers follow the labels; a label naming a picture that is in no
    // slot gives the default colour, as does every empty label.
    std::array<QString, 8> labels;
    labels[1] = PictureCode(4, 2);
    QCOMPARE(MarkerColours(record, labels), (std::array<StateColour, 8>{}));
}

void TestMarking::nextFreeCell_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<QString>("factor");
    QTest::addColumn<int>("likedMarks");
    QTest::addColumn<int>("dislikedMarks");
    QTest::addColumn<Grids>("grids");
    QTest::newRow("empty column, profile I")
        << 1 << "h" << 0 << 0 << Grids{cell(5, 0), cell(0, 0), removed, removed};
    QTest::newRow("two liked marks")
        << 1 << "p" << 2 << 0 << Grids{cell(3, 5), cell(0, 5), removed, removed};
    QTest::newRow("profile II") << 2 << "hy" << 1 << 4
                                << Grids{removed, removed, cell(4, 3), cell(4, 3)};
    // A full column has no free cell, so that grid reports unchanged while the other grid of the
    // profile still names its next cell.
    QTest::newRow("full liked column")
        << 2 << "m" << 6 << 5 << Grids{removed, removed, unchanged, cell(5, 7)};
    QTest::newRow("full disliked column")
        << 1 << "e" << 0 << 6 << Grids{cell(5, 2), unchanged, removed, removed};
}

// Marks are placed the way presses fill a column, liked from the bottom and disliked from the top;
// the factor must be known, since factorIndexOf's result is dereferenced unchecked.
void TestMarking::nextFreeCell()
{
    QFETCH(int, profile);
    QFETCH(QString, factor);
    QFETCH(int, likedMarks);
    QFETCH(int, dislikedMarks);
    QFETCH(Grids, grids);
    ChoiceRecord record;
    const int column = *factorIndexOf(factor);
    for (int n = 0; n < likedMarks; ++n)
        record.table(profile, Sign::Liked).setMarked(5 - n, column, true);
    for (int n = 0; n < dislikedMarks; ++n)
        record.table(profile, Sign::Disliked).setMarked(n, column, true);
    QCOMPARE(NextFreeCellHighlight(record, profile, factor), grids);
}

// LampState holds six series lamps and two profile lamps. A complete series is green, an empty one
// white, and a partial one red alternating with white on each tick when its previous state was
// red. A profile lamp is green when all six series are complete, red when the first incomplete
// series is partly filled, and white when that series is empty; it does not blink.
void TestMarking::lamps_data()
{
    QTest::addColumn<QString>("counts");
    QTest::addColumn<LampState>("previous");
    QTest::addColumn<LampState>("next");
    const LampState white{};
    QTest::newRow("partial series blinks red")
        << "420000" << white << LampState{{Green, Red, White, White, White, White}, {Red, White}};
    QTest::newRow("and white on the next tick")
        << "420000" << LampState{{Green, Red, White, White, White, White}, {Red, White}}
        << LampState{{Green, White, White, White, White, White}, {Red, White}};
    // The previous state was green, not red, so the now partial series turns red rather than
    // white.
    QTest::newRow("complete series loses a choice")
        << "300000" << LampState{{Green, White, White, White, White, White}, {Green, White}}
        << LampState{{Red, White, White, White, White, White}, {Red, White}};
    QTest::newRow("first incomplete series is empty")
        << "402000" << white << LampState{{Green, White, Red, White, White, White}, {White, White}};
    QTest::newRow("all complete") << "444444" << white
                                  << LampState{{Green, Green, Green, Green, Green, Green},
                                               {Green, White}};
    QTest::newRow("nothing chosen")
        << "000000" << LampState{{Green, Red, White, White, White, White}, {Green, Red}}
        << LampState{{White, White, White, White, White, White}, {White, White}};
    QTest::newRow("one slot left in the last series")
        << "444443" << white << LampState{{Green, Green, Green, Green, Green, Red}, {Red, White}};
}

// The second run fills the same counts in profile II; swapping the two profile lamps of both
// states moves the expected profile lamp to profile II's place, while profile I, now empty, takes
// the swapped value.
void TestMarking::lamps()
{
    QFETCH(QString, counts);
    QFETCH(LampState, previous);
    QFETCH(LampState, next);
    ChoiceRecord record;
    fillSeries(record, counts);
    QCOMPARE(NextLampState(record, previous), next);

    // The same choices in profile II light only profile II's lamp.
    ChoiceRecord second;
    second.setCurrentProfile(2);
    fillSeries(second, counts);
    std::swap(previous.profile[0], previous.profile[1]);
    std::swap(next.profile[0], next.profile[1]);
    QCOMPARE(NextLampState(second, previous), next);
}

// Each frame colour has its own hint text, compared here verbatim.
void TestMarking::hints()
{
    QCOMPARE(PictureHint(Red), QStringLiteral("jobb gombbal törli a választást"));
    QCOMPARE(PictureHint(Green), QStringLiteral("bal gombbal törli a választást"));
    QCOMPARE(PictureHint(White), QStringLiteral("bal=szimpatikus, jobb=antipatikus"));
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestMarking)
#include "tst_marking.moc"
