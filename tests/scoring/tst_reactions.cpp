#include "choices/choicerecord.h"
#include "scoring/reactions.h"
#include "support/tempdrive.h"

#include <QTest>

#include <memory>

using namespace vuziri;

namespace {

// Marks count cells of a column; where in the column they stand does not
// matter, so they are spread from the top.
void markColumn(MarkTable& table, int column, int count)
{
    for (int row = 0; row < count; ++row)
        table.setMarked(row, column, true);
}

} // namespace

class TestReactions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { m_drive = std::make_unique<TempDrive>(); }
    void cleanup() { m_drive.reset(); }
    void reactionFromCounts_data();
    void reactionFromCounts();
    void constellationsFromReactions();
    void emptyTables();
    void completeness_data();
    void completeness();

private:
    std::unique_ptr<TempDrive> m_drive;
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

    // The same counts entered as marks reach the reaction row and the kept
    // value of both profiles alike.
    ChoiceRecord record;
    for (int profile = 1; profile <= ProfileCount; ++profile) {
        markColumn(record.table(profile, Sign::Liked), 3, plus);
        markColumn(record.table(profile, Sign::Disliked), 3, minus);
    }
    CountMarks(record);
    EvaluateReactions(record);
    for (int profile = 1; profile <= ProfileCount; ++profile) {
        QCOMPARE(record.reactionCell(profile, 3), reaction);
        QCOMPARE(record.evaluation().factorReaction[profile - 1][3], reaction);
        QCOMPARE(record.evaluation().plusCount[profile - 1][3], quint8(plus));
        QCOMPARE(record.evaluation().minusCount[profile - 1][3], quint8(minus));
    }
}

void TestReactions::constellationsFromReactions()
{
    ChoiceRecord record;
    markColumn(record.table(1, Sign::Liked), 0, 4);    // h +!
    markColumn(record.table(1, Sign::Disliked), 1, 2); // s -
    markColumn(record.table(1, Sign::Liked), 4, 2);    // k +/-!
    markColumn(record.table(1, Sign::Disliked), 4, 4);
    markColumn(record.table(2, Sign::Disliked), 7, 6); // m -!!
    markColumn(record.table(2, Sign::Liked), 6, 1);    // d: one choice is ignored
    EvaluateAll(record);
    const std::array<QString, VectorCount> first{"(+!;-)", "(0;0)", "(+/-!;0)", "(0;0)"};
    const std::array<QString, VectorCount> second{"(0;0)", "(0;0)", "(0;0)", "(0;-!!)"};
    QCOMPARE(record.evaluation().vectorConstellation[0], first);
    QCOMPARE(record.evaluation().vectorConstellation[1], second);
}

void TestReactions::emptyTables()
{
    ChoiceRecord record;
    EvaluateAll(record);
    for (int profile = 0; profile < ProfileCount; ++profile) {
        for (const QString& reaction : record.evaluation().factorReaction[profile])
            QCOMPARE(reaction, QStringLiteral("0"));
        for (const QString& constellation : record.evaluation().vectorConstellation[profile])
            QCOMPARE(constellation, QStringLiteral("(0;0)"));
    }
    QCOMPARE(record.evaluation().tableIncomplete, (std::array<bool, 4>{}));
}

void TestReactions::completeness_data()
{
    QTest::addColumn<QList<int>>("rowCounts"); // marks in rows 0..5 of II-
    QTest::addColumn<bool>("incomplete");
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
    for (int row = 0; row < MarkRows; ++row) {
        for (int column = 0; column < rowCounts[row]; ++column)
            record.table(2, Sign::Disliked).setMarked(row, column, true);
    }
    CheckTableCompleteness(record);
    const std::array<bool, 4> flags{false, false, false, incomplete};
    QCOMPARE(record.evaluation().tableIncomplete, flags);
}

QTEST_GUILESS_MAIN(TestReactions)
#include "tst_reactions.moc"
