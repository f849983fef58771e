/*
 * Tests ChoiceRecord, which keeps one picture code per profile, series and slot and derives four
 * mark tables (I+, I-, II+, II-) and an evaluation from them. The usual order is: store codes,
 * call RebuildMarkTables, then EvaluateRecord, and only then read the tables or flags. The helpers
 * flatten a record into string lists so that a whole state compares in one QCOMPARE. As the data
 * rows show, slots 1 and 2 feed a profile's liked table and slots 3 and 4 its disliked one.
 */
#include "choices/choicerecord.h"
#include "commands/loadedexamination.h"
#include "examination/examinationsubject.h"
#include "scoring/reactions.h"
#include "support/tempdrive.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace vuziri;

namespace {

// Indexed by ChoiceRecord::tableIndex, so this order must match the index it returns for each
// profile and sign.
const char* const tableNames[] = {"I+", "I-", "II+", "II-"};

// Every marked cell as "I+ h5" (table, factor, row), tables in the order
// I+, I-, II+, II-.
QStringList marksOf(const ChoiceRecord& record)
{
    QStringList marks;
    for (int profile = 1; profile <= ProfileCount; ++profile) {
        for (const Sign sign : {Sign::Liked, Sign::Disliked}) {
            const QString name = tableNames[ChoiceRecord::tableIndex(profile, sign)];
            // Columns are factor indices and rows run inside them, so marks within a table come
            // sorted by factor, then by row: "I+ h4" comes before "I+ h5".
            for (int column = 0; column < FactorCount; ++column) {
                for (int row = 0; row < MarkRows; ++row) {
                    if (record.table(profile, sign).marked(row, column))
                        marks << name + " " + factorText(column) + QString::number(row);
                }
            }
        }
    }
    return marks;
}

// The tables whose caption blinks, in the order I+, I-, II+, II-.
QStringList incompleteTables(const ChoiceRecord& record)
{
    QStringList names;
    for (int profile = 1; profile <= ProfileCount; ++profile) {
        for (const Sign sign : {Sign::Liked, Sign::Disliked}) {
            // Reads the stored evaluation rather than the tables, which is why the tests call
            // EvaluateRecord before this helper.
            if (record.evaluation().profile(profile).incomplete(sign))
                names << tableNames[ChoiceRecord::tableIndex(profile, sign)];
        }
    }
    return names;
}

// "profile/series/slot=code" entries.
void setCodes(ChoiceRecord& record, const QStringList& entries)
{
    for (const QString& entry : entries) {
        // The first section call takes the text before the first '=' and the second takes
        // everything after it, so "1/2/3=hyy" stores "hyy" at profile 1, series 2, slot 3.
        const QStringList place = entry.section('=', 0, 0).split('/');
        record.setCode(place[0].toInt(), place[1].toInt(), place[2].toInt(), entry.section('=', 1));
    }
}

// Both liked and both disliked slots of every series of profile 1 filled.
void fillProfileOne(ChoiceRecord& record)
{
    // Slot doubles as the picture position. With six series of four slots this gives twelve liked
    // and twelve disliked codes, the counts checked below.
    for (int series = 1; series <= SeriesCount; ++series) {
        for (int slot = 1; slot <= SlotCount; ++slot)
            record.setCode(1, series, slot, PictureCode(series, slot));
    }
}

} // namespace

class TestChoiceRecord : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { m_drive = std::make_unique<TempDrive>(); }
    void cleanup() { m_drive.reset(); }
    void codesAreCutToTheirCapacity();
    void rebuildMarkTables_data();
    void rebuildMarkTables();
    void fullProfileIsNotFlagged();
    void clearingEmptiesTheEvaluation_data();
    void clearingEmptiesTheEvaluation();
    void simplifiedEntryFileReplacesEarlierChoices();
    void tablesDifferFromCodes_data();
    void tablesDifferFromCodes();
    void toggleCell_data();
    void toggleCell();
    void operationsSignalOnce();
    void badIndicesAreRefused();

private:
    std::unique_ptr<TempDrive> m_drive;
};

void TestChoiceRecord::codesAreCutToTheirCapacity()
{
    ChoiceRecord record;
    // The nine characters are cut to the first CodeCapacity (eight), and a slot never set reads as
    // a null QString.
    record.setCode(2, 6, 4, QStringLiteral("III.7.hyX"));
    QCOMPARE(record.code(2, 6, 4), QStringLiteral("III.7.hy"));
    QCOMPARE(record.code(1, 1, 1), QString());
}

void TestChoiceRecord::rebuildMarkTables_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("marks");
    QTest::newRow("no codes") << QStringList{} << QStringList{};
    // The first liked mark in a column lands in the bottom row, 5, and the next one goes above it.
    // Disliked marks fill downward from row 0.
    QTest::newRow("liked marks grow upward")
        << QStringList{"1/1/1=I.5.h", "1/2/2=II.4.h"} << QStringList{"I+ h4", "I+ h5"};
    QTest::newRow("disliked marks grow downward")
        << QStringList{"2/1/3=I.1.k", "2/2/4=II.8.k"} << QStringList{"II- k0", "II- k1"};
    QTest::newRow("profiles and signs apart")
        << QStringList{"1/3/1=III.7.hy", "1/3/3=III.1.h", "2/3/2=III.7.hy", "2/4/4=IV.1.p"}
        << QStringList{"I+ hy5", "I- h0", "II+ hy5", "II- p0"};
    // Rebuilding reads only a code's factor text, so the unknown "x", the upper-case "K", "hyy"
    // and an empty text after the last dot each mark nothing.
    QTest::newRow("codes that name no factor place nothing")
        << QStringList{"1/1/1=I.1.x", "1/1/2=I.1.K", "1/2/3=hyy", "1/2/4=II.4.", "2/1/1=."}
        << QStringList{};
    // Catalogue validity is not checked here: "I.2.m" names series I, position 2, whose factor is
    // s, yet it marks m just like the bare "m".
    QTest::newRow("a factor text alone is a code")
        << QStringList{"1/1/1=m", "1/2/1=I.2.m"} << QStringList{"I+ m4", "I+ m5"};
    // Twelve liked h codes for profile 1, but a column has only six rows. The marks fill rows 0 to
    // 5 and the remaining codes add nothing.
    QStringList twelve;
    for (int series = 1; series <= SeriesCount; ++series)
        twelve << QString("1/%1/1=I.5.h").arg(series) << QString("1/%1/2=I.5.h").arg(series);
    QTest::newRow("a full column takes no more")
        << twelve << QStringList{"I+ h0", "I+ h1", "I+ h2", "I+ h3", "I+ h4", "I+ h5"};
}

void TestChoiceRecord::rebuildMarkTables()
{
    QFETCH(QStringList, codes);
    QFETCH(QStringList, marks);
    ChoiceRecord record;
    setCodes(record, codes);
    // Marks entered directly are replaced by what the codes give.
    record.table(2, Sign::Liked).setMarked(0, 0, true);
    RebuildMarkTables(record);
    EvaluateRecord(record);
    QCOMPARE(marksOf(record), marks);
    for (int profile = 1; profile <= ProfileCount; ++profile) {
        const ProfileEvaluation& evaluation = record.evaluation().profile(profile);
        for (int factor = 0; factor < FactorCount; ++factor) {
            // Liked counts per factor must equal the column heights, and each reaction must be
            // what ReactionFromCounts gives for the plus and minus counts.
            QCOMPARE(evaluation.plusCount[factor],
                     record.table(profile, Sign::Liked).columnCount(factor));
            QCOMPARE(
                evaluation.reactions[factor],
                ReactionFromCounts(evaluation.plusCount[factor], evaluation.minusCount[factor]));
        }
    }
}

void TestChoiceRecord::fullProfileIsNotFlagged()
{
    ChoiceRecord record;
    fillProfileOne(record);
    record.setCode(2, 1, 1, PictureCode(1, 1));
    RebuildMarkTables(record);
    EvaluateRecord(record);
    // Profile 1 has all twelve liked and twelve disliked marks and is not flagged. II+, holding a
    // single mark, is flagged, while the empty II- is not.
    QCOMPARE(record.table(1, Sign::Liked).markCount(), 12);
    QCOMPARE(record.table(1, Sign::Disliked).markCount(), 12);
    QCOMPARE(incompleteTables(record), QStringList{"II+"});
}

// Whatever a report reads before the next evaluation, it is never an
// earlier examination's result: after a new examination the protocol can be
// printed before any mark is made.
void TestChoiceRecord::clearingEmptiesTheEvaluation_data()
{
    QTest::addColumn<bool>("wholeRecord");
    QTest::newRow("tables") << false;
    QTest::newRow("new examination") << true;
}

void TestChoiceRecord::clearingEmptiesTheEvaluation()
{
    QFETCH(bool, wholeRecord);
    ChoiceRecord record;
    record.setEntryMode(EntryMode::SimplifiedEntry);
    // Two liked h codes and one disliked h code in profile 1 give "(+;0)" for h and leave I+ and
    // I- incomplete.
    setCodes(record, {"1/1/1=I.5.h", "1/2/1=II.4.h", "1/3/3=III.1.h"});
    record.setCurrentProfile(2);
    record.setCurrentSeries(5);
    RebuildMarkTables(record);
    EvaluateRecord(record);
    QCOMPARE(record.evaluation().profile(1).constellations[0], QStringLiteral("(+;0)"));
    QCOMPARE(incompleteTables(record), (QStringList{"I+", "I-"}));

    // clear empties the codes and resets the current profile and series to 1, while clearTables
    // keeps all three. In both cases the entry mode survives and the evaluation returns to its
    // default.
    if (wholeRecord)
        record.clear();
    else
        record.clearTables();
    QCOMPARE(marksOf(record), QStringList{});
    // Empty tables are never incomplete: no caption blinks beside them.
    QVERIFY(record.evaluation() == Evaluation());
    QCOMPARE(record.evaluation().profile(1).reactions[0], QString());
    QCOMPARE(record.entryMode(), EntryMode::SimplifiedEntry);
    QCOMPARE(record.code(1, 1, 1), wholeRecord ? QString() : QStringLiteral("I.5.h"));
    QCOMPARE(record.currentProfile(), wholeRecord ? 1 : 2);
    QCOMPARE(record.currentSeries(), wholeRecord ? 1 : 5);

    // Evaluating the emptied tables gives "(0;0)" in place of the earlier constellation.
    EvaluateRecord(record);
    QCOMPARE(record.evaluation().profile(1).constellations[0], QStringLiteral("(0;0)"));
}

// An earlier examination's pictures and blinking flags must not survive the
// reading of a simplified-entry file.
void TestChoiceRecord::simplifiedEntryFileReplacesEarlierChoices()
{
    ChoiceRecord record;
    setCodes(record, {"2/3/4=III.8.p"});
    RebuildMarkTables(record);
    EvaluateRecord(record);
    QCOMPARE(incompleteTables(record), QStringList{"II-"});
    // After loading, the earlier II- code is gone and only I+ is flagged, so nothing from the
    // previous examination remains.
    m_drive->writeFile(QStringLiteral("x.szo"), "K=egysz;\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n1\r\n"
                                                "XXXX----\r\nXXXX----\r\n");
    ExaminationSubject subject;
    LoadExamination(m_drive->host(QStringLiteral("x.szo")), subject, record);
    QCOMPARE(record.code(2, 3, 4), QString());
    QCOMPARE(incompleteTables(record), QStringList{"I+"});
}

void TestChoiceRecord::tablesDifferFromCodes_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("handMarks"); // "profile/sign/row/column", sign + or -
    QTest::addColumn<bool>("differ");
    QTest::newRow("nothing at all") << QStringList{} << QStringList{} << false;
    QTest::newRow("tables rebuilt from the codes")
        << QStringList{"1/1/1=I.5.h", "2/1/3=I.1.k"} << QStringList{"1/+/5/0", "2/-/0/4"} << false;
    QTest::newRow("hand mark without codes") << QStringList{} << QStringList{"1/-/3/2"} << true;
    // There is one mark either way, but at row 0 instead of row 5, so the comparison goes cell by
    // cell, not by count.
    QTest::newRow("same count, another row")
        << QStringList{"1/1/1=I.5.h"} << QStringList{"1/+/0/0"} << true;
    QTest::newRow("codes without their marks")
        << QStringList{"2/6/2=VI.1.m"} << QStringList{} << true;
}

void TestChoiceRecord::tablesDifferFromCodes()
{
    QFETCH(QStringList, codes);
    QFETCH(QStringList, handMarks);
    QFETCH(bool, differ);
    ChoiceRecord record;
    setCodes(record, codes);
    for (const QString& mark : handMarks) {
        const QStringList part = mark.split('/');
        const Sign sign = part[1] == "+" ? Sign::Liked : Sign::Disliked;
        record.table(part[0].toInt(), sign).setMarked(part[2].toInt(), part[3].toInt(), true);
    }
    QCOMPARE(TablesDifferFromCodes(record), differ);
    RebuildMarkTables(record);
    EvaluateRecord(record);
    QVERIFY(!TablesDifferFromCodes(record));
}

void TestChoiceRecord::toggleCell_data()
{
    QTest::addColumn<EntryMode>("mode");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("toggled");
    // Toggling works only in simplified entry. Row 6, column -1 and the cell at (20, 20) are
    // refused, and ToggleCell then returns false.
    QTest::newRow("simplified entry") << EntryMode::SimplifiedEntry << 2 << 5 << true;
    QTest::newRow("picture marking") << EntryMode::PictureMarking << 2 << 5 << false;
    QTest::newRow("row outside") << EntryMode::SimplifiedEntry << 6 << 5 << false;
    QTest::newRow("hidden selection cell") << EntryMode::SimplifiedEntry << 20 << 20 << false;
    QTest::newRow("column outside") << EntryMode::SimplifiedEntry << 0 << -1 << false;
}

void TestChoiceRecord::toggleCell()
{
    QFETCH(EntryMode, mode);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, toggled);
    ChoiceRecord record;
    record.setEntryMode(mode);
    // Any cell of the column takes a mark, and a second click removes it.
    record.table(1, Sign::Disliked).setMarked(5, 5, true);
    QCOMPARE(ToggleCell(record, 1, Sign::Disliked, row, column), toggled);
    // Column 5 is p. The click marks exactly row 2 next to the existing row 5 rather than
    // stacking.
    const QStringList expected = toggled ? QStringList{"I- p2", "I- p5"} : QStringList{"I- p5"};
    QCOMPARE(marksOf(record), expected);
    if (!toggled)
        return;
    QVERIFY(ToggleCell(record, 1, Sign::Disliked, row, column));
    QCOMPARE(marksOf(record), QStringList{"I- p5"});
}

void TestChoiceRecord::operationsSignalOnce()
{
    ChoiceRecord record;
    record.setEntryMode(EntryMode::SimplifiedEntry);
    QSignalSpy spy(&record, &ChoiceRecord::changed);
    fillProfileOne(record);
    // Each setCode that changes a slot emits changed once, giving one signal per series and slot.
    QCOMPARE(spy.count(), SeriesCount * SlotCount);
    spy.clear();
    {
        // While the Batch lives, the rebuild and evaluation emit nothing, and the spy sees a
        // single changed signal for the whole block.
        const ChoiceRecord::Batch batch(record);
        RebuildMarkTables(record);
        EvaluateRecord(record);
    }
    QCOMPARE(spy.count(), 1);
    QVERIFY(ToggleCell(record, 2, Sign::Liked, 0, 0));
    QCOMPARE(spy.count(), 2);
    record.clear();
    QCOMPARE(spy.count(), 3);
    // After clear, the current series is already 1 and profile 1, series 1, slot 1 is already
    // empty, so neither call emits: unchanged values send no signal.
    record.setCurrentSeries(1);
    record.setCode(1, 1, 1, QString());
    QCOMPARE(spy.count(), 3);
}

void TestChoiceRecord::badIndicesAreRefused()
{
    ChoiceRecord record;
    // Profile 3, series 7, slot 0 and series 0 all throw; a refused setter leaves the current
    // profile at its default of 1.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, record.setCode(3, 1, 1, QStringLiteral("x")));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)record.code(1, 7, 1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)record.code(1, 1, 0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, record.setCurrentSeries(0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, record.setCurrentProfile(3));
    QCOMPARE(record.currentProfile(), 1);
}

QTEST_GUILESS_MAIN(TestChoiceRecord)
#include "tst_choicerecord.moc"
