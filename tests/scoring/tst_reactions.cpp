/*
 * Tests the scoring step that turns choice marks into reactions. ReactionFromCounts maps a liked
 * and a disliked count, each 0..6, to a reaction sign. Evaluate reads the liked and disliked mark
 * tables of each profile in a ChoiceRecord. It counts the marks per column, turns the counts into
 * factor reactions, pairs those into vector constellations and flags tables whose mark count is
 * off. EvaluateRecord stores that evaluation in the record and emits changed only when the stored
 * result differs.
 */
#include "choices/choicerecord.h"
#include "scoring/reactions.h"

#include <QSignalSpy>
#include <QTest>

using namespace vuziri;

namespace {

// Marks count cells of a column; where in the column they stand does not
// matter, so they are spread from the top.
void markColumn(MarkTable& table, int column, int count)
{
    // Fills rows 0..count-1 of the column, so count must not exceed the table's rows.
    for (int row = 0; row < count; ++row)
        table.setMarked(row, column, true);
}

} // namespace

class TestReactions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reactionFromCounts_data();
    void reactionFromCounts();
    void constellationsFromReactions();
    void emptyTables();
    void completeness_data();
    void completeness();
    void recordTakesTheEvaluationWhole();
};

void TestReactions::reactionFromCounts_data()
{
    QTest::addColumn<int>("plus");
    QTest::addColumn<int>("minus");
    QTest::addColumn<QString>("reaction");
    // Rows: liked count 0..6; columns: disliked count 0..6.
    const char* const table[7][7] = {
        {"0", "0", "-", "-", "-!", "-!!", "-!!"},
        {"0", "0", "-", "-", "-!", "-!!", "-!!"},
        {"+", "+", "+/-", "+/-", "+/-!", "+/-!", "+/-!"},
        {"+", "+", "+/-", "+/-", "+/-!", "+/-!", "+/-!"},
        {"+!", "+!", "+/-!", "+/-!", "+/-!", "+/-!", "+/-!"},
        {"+!!", "+!!", "+/-!", "+/-!", "+/-!", "+/-!", "+/-!"},
        {"+!!", "+!!", "+/-!", "+/-!", "+/-!", "+/-!", "+/-!"},
    };
    for (int plus = 0; plus <= 6; ++plus) {
        for (int minus = 0; minus <= 6; ++minus) {
            // Row names read like "2+ 3-" so a failing count pair is easy to find.
            QTest::addRow("%d+ %d-", plus, minus)
                << plus << minus << QString::fromLatin1(table[plus][minus]);
        }
    }
}

void TestReactions::reactionFromCounts()
{
    QFETCH(int, plus);
    QFETCH(int, minus);
    QFETCH(QString, reaction);
    QCOMPARE(ReactionFromCounts(quint8(plus), quint8(minus)), reaction);

    // The same counts entered as marks give the reaction in both profiles
    // alike.
    ChoiceRecord record;
    // The same column 3 is filled in each profile; both must give the same reaction and keep the
    // raw counts.
    for (int profile = 1; profile <= ProfileCount; ++profile) {
        markColumn(record.table(profile, Sign::Liked), 3, plus);
        markColumn(record.table(profile, Sign::Disliked), 3, minus);
    }
    const Evaluation evaluation = Evaluate(record);
    for (int profile = 1; profile <= ProfileCount; ++profile) {
        QCOMPARE(evaluation.profile(profile).reactions[3], reaction);
        QCOMPARE(evaluation.profile(profile).plusCount[3], quint8(plus));
        QCOMPARE(evaluation.profile(profile).minusCount[3], quint8(minus));
    }
}

void TestReactions::constellationsFromReactions()
{
    ChoiceRecord record;
    // Vector v is made from factors 2v and 2v+1. Columns 0 and 1 give the first vector "(+!;-)": 4
    // liked give "+!" and 2 disliked give "-". Columns 4 and 5 give the third: 2 liked with 4
    // disliked give "+/-!".
    markColumn(record.table(1, Sign::Liked), 0, 4);    // h +!
    markColumn(record.table(1, Sign::Disliked), 1, 2); // s -
    markColumn(record.table(1, Sign::Liked), 4, 2);    // k +/-!
    markColumn(record.table(1, Sign::Disliked), 4, 4);
    markColumn(record.table(2, Sign::Disliked), 7, 6); // m -!!
    // A single liked mark counts as 0 by the table, so the fourth vector of profile II is
    // "(0;-!!)".
    markColumn(record.table(2, Sign::Liked), 6, 1);    // d: one choice is ignored
    const Evaluation evaluation = Evaluate(record);
    const std::array<QString, VectorCount> first{"(+!;-)", "(0;0)", "(+/-!;0)", "(0;0)"};
    const std::array<QString, VectorCount> second{"(0;0)", "(0;0)", "(0;0)", "(0;-!!)"};
    QCOMPARE(evaluation.profile(1).constellations, first);
    QCOMPARE(evaluation.profile(2).constellations, second);
}

void TestReactions::emptyTables()
{
    // A record with no marks counts as complete and gives "0" and "(0;0)" everywhere.
    const Evaluation evaluation = Evaluate(ChoiceRecord());
    for (int profile = 1; profile <= ProfileCount; ++profile) {
        const ProfileEvaluation& result = evaluation.profile(profile);
        for (const QString& reaction : result.reactions)
            QCOMPARE(reaction, QStringLiteral("0"));
        for (const QString& constellation : result.constellations)
            QCOMPARE(constellation, QStringLiteral("(0;0)"));
        QVERIFY(!result.likedIncomplete);
        QVERIFY(!result.dislikedIncomplete);
    }
}

void TestReactions::completeness_data()
{
    QTest::addColumn<QList<int>>("rowCounts"); // marks in rows 0..5 of II-
    QTest::addColumn<bool>("incomplete");
    // Only the total matters: exactly twelve marks in any spread, or none, is complete; eleven,
    // thirteen, one or every cell is incomplete.
    QTest::newRow("empty") << QList<int>{0, 0, 0, 0, 0, 0} << false;
    QTest::newRow("twelve, two per row") << QList<int>{2, 2, 2, 2, 2, 2} << false;
    QTest::newRow("twelve, unevenly") << QList<int>{3, 1, 8, 0, 0, 0} << false;
    QTest::newRow("eleven") << QList<int>{2, 2, 2, 2, 2, 1} << true;
    QTest::newRow("thirteen") << QList<int>{2, 2, 2, 2, 2, 3} << true;
    QTest::newRow("one") << QList<int>{0, 0, 0, 0, 0, 1} << true;
    QTest::newRow("all cells") << QList<int>{8, 8, 8, 8, 8, 8} << true;
}

void TestReactions::completeness()
{
    QFETCH(QList<int>, rowCounts);
    QFETCH(bool, incomplete);
    ChoiceRecord record;
    // Row r gets marks in its first rowCounts[r] columns of the disliked table of profile II.
    for (int row = 0; row < MarkRows; ++row) {
        for (int column = 0; column < rowCounts[row]; ++column)
            record.table(2, Sign::Disliked).setMarked(row, column, true);
    }
    const Evaluation evaluation = Evaluate(record);
    QCOMPARE(evaluation.profile(2).dislikedIncomplete, incomplete);
    // The stored flag and incomplete(Sign) must agree.
    QCOMPARE(evaluation.profile(2).incomplete(Sign::Disliked), incomplete);
    // The other three tables are empty.
    QVERIFY(!evaluation.profile(1).likedIncomplete);
    QVERIFY(!evaluation.profile(1).dislikedIncomplete);
    QVERIFY(!evaluation.profile(2).likedIncomplete);
}

// Windows redraw once per evaluation, and not at all when it gives what the
// record already has.
void TestReactions::recordTakesTheEvaluationWhole()
{
    ChoiceRecord record;
    markColumn(record.table(1, Sign::Liked), 0, 2);
    QSignalSpy spy(&record, &ChoiceRecord::changed);
    // The first evaluation differs from the empty stored result, so exactly one changed signal is
    // sent.
    EvaluateRecord(record);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(record.evaluation(), Evaluate(record));
    QCOMPARE(record.evaluation().profile(1).reactions[0], QStringLiteral("+"));
    // Evaluating again gives the same result, so no further signal may follow.
    EvaluateRecord(record);
    QCOMPARE(spy.count(), 1);
}

QTEST_GUILESS_MAIN(TestReactions)
#include "tst_reactions.moc"
