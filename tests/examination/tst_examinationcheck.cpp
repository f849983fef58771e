/*
 * Builds examination files with validFile, breaks them one line at a time, and checks that
 * CheckExaminationLines reports exactly the expected 1-based line numbers, in order.
 */
#include "examination/examinationcheck.h"

#include <QTest>

using namespace vuziri;

namespace {

// A file of the layout with every line as the writer writes it.
QStringList validFile(const QString& marker)
{
    // Nine header lines: the marker line, seven more lines, then the sex line "1".
    QStringList lines{
        QStringLiteral("K=") + marker + QLatin1Char(';'), "név", "", "", "", "", "", "", "1"};
    // An egysz file has 24 table lines of eight characters; any other marker gets 48 empty code
    // slots.
    const int choices = marker == QLatin1String("egysz") ? 24 : 48;
    for (int i = 0; i < choices; ++i)
        lines << (marker == QLatin1String("egysz") ? QStringLiteral("X-------") : QString());
    lines << QStringLiteral("megjegyzés: bármi állhat itt <>#");
    return lines;
}

} // namespace

Q_DECLARE_METATYPE(QList<vuziri::FormatProblem>)

class TestExaminationCheck : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void problems_data();
    void problems();
};

void TestExaminationCheck::problems_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<int>>("problemLines");
    QTest::newRow("valid picture marking") << validFile("komp") << QList<int>{};
    QTest::newRow("valid simplified entry") << validFile("egysz") << QList<int>{};

    QStringList lines = validFile("komp");
    lines[0] = "ABC";
    QTest::newRow("first line without = and ;") << lines << QList<int>{1};
    lines[0] = "K=kompx;";
    QTest::newRow("unknown marker") << lines << QList<int>{1};
    lines = validFile("komp");
    lines[8] = "2";
    QTest::newRow("sex line 2") << lines << QList<int>{9};
    lines[8] = "";
    QTest::newRow("empty sex line") << lines << QList<int>{9};
    // mid(0, 56) keeps 56 lines, so the first missing line, 57, is reported.
    QTest::newRow("too few lines, picture marking")
        << validFile("komp").mid(0, 56) << QList<int>{57};
    QTest::newRow("too few lines, simplified entry")
        << validFile("egysz").mid(0, 20) << QList<int>{21};

    lines = validFile("egysz");
    lines[9] = "X-x-----";
    lines[10] = "XX";
    // The short line "XX" is accepted; only the line with a character other than X and - is
    // reported.
    QTest::newRow("table line with other characters") << lines << QList<int>{10};

    lines = validFile("komp");
    lines[9] = "I.9.h";
    lines[10] = "i.5.h";
    lines[11] = "III.7.hyX";
    QTest::newRow("codes not in the catalogue") << lines << QList<int>{10, 11, 12};

    lines = validFile("komp");
    lines[9] = "I.5.h";  // profile 1, series 1, liked
    lines[10] = "I.2.s"; // liked
    lines[13] = "I.6.e"; // series 2 slot, but a third liked picture of series I
    lines[15] = "I.5.h"; // series 2, disliked: liked and disliked
    lines[33] = "I.5.h"; // profile 2: independent of profile 1
    QTest::newRow("third liked of a series, liked and disliked") << lines << QList<int>{14, 16};

    lines = validFile("komp");
    lines[9] = "I.5.h";
    lines[10] = "I.5.h";
    QTest::newRow("the same picture twice") << lines << QList<int>{11};
}

void TestExaminationCheck::problems()
{
    QFETCH(QStringList, lines);
    QFETCH(QList<int>, problemLines);
    QList<int> found;
    for (const FormatProblem& problem : CheckExaminationLines(lines))
        found << problem.line;
    QCOMPARE(found, problemLines);
}

QTEST_GUILESS_MAIN(TestExaminationCheck)
#include "tst_examinationcheck.moc"
