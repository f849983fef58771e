/*
 * Tests the text helpers that turn reaction signs such as "+!!" or "(+/-!;0)" into other forms.
 * PlainSign strips emphasis marks and SplitConstellation splits a pair. SignImage gives image
 * tags, and ReactionCode and ReactionNumberOf give short codes and stored numbers. FactorPage and
 * ConstellationPage build literature page names from those codes. Each test is data-driven and
 * compares one helper's result with its table, and every test gets its own TempDrive through init
 * and cleanup.
 */
#include "scoring/keys.h"
#include "scoring/reactions.h"
#include "support/tempdrive.h"

#include <QTest>

#include <memory>
#include <set>

using namespace vuziri;

namespace {

// Sign images as SignImage must write them, relative to the html folder.
const QString plus = QStringLiteral(R"(<IMG SRC="../PICTURES/plusz.gif">)");
const QString minus = QStringLiteral(R"(<IMG SRC="../PICTURES/minusz.gif">)");
const QString plusMinus = QStringLiteral(R"(<IMG SRC="../PICTURES/plu_mi.gif">)");
const QString null = QStringLiteral(R"(<IMG SRC="../PICTURES/null.gif">)");

} // namespace

class TestKeys : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A new TempDrive before each test and its removal afterwards keep files from leaking between
    // tests.
    void init() { m_drive = std::make_unique<TempDrive>(); }
    void cleanup() { m_drive.reset(); }
    void plainSign_data();
    void plainSign();
    void splitConstellation_data();
    void splitConstellation();
    void signImage_data();
    void signImage();
    void reactionCode_data();
    void reactionCode();
    void reactionNumber_data();
    void reactionNumber();
    void everyReactionHasItsOwnNumber();
    void pages_data();
    void pages();

private:
    std::unique_ptr<TempDrive> m_drive;
};

void TestKeys::plainSign_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain");
    QTest::newRow("null") << "0"
                          << "0";
    QTest::newRow("empty") << ""
                           << "";
    // Only the "!" marks go; "+!!" keeps its sign, and a text of marks alone becomes empty.
    QTest::newRow("two marks") << "+!!"
                               << "+";
    QTest::newRow("plus-minus") << "+/-!"
                                << "+/-";
    QTest::newRow("constellation") << "(+/-!;+!!)"
                                   << "(+/-;+)";
    QTest::newRow("only marks") << "!!!"
                                << "";
}

void TestKeys::plainSign()
{
    QFETCH(QString, text);
    QFETCH(QString, plain);
    QCOMPARE(PlainSign(text), plain);
}

void TestKeys::splitConstellation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Together the rows fix the positions used. The first part starts after the first character,
    // whatever it is, and runs to the last ';'. The second part runs from that ';' to the last
    // ')', and is empty when that ')' is missing or stands before the ';'. With no ';' the first
    // part is empty and the second starts at the first character, so "(+)" gives "(+".
    QTest::newRow("plain") << "(+;-)"
                           << "+"
                           << "-";
    QTest::newRow("emphasis") << "(+/-!;+!!)"
                              << "+/-!"
                              << "+!!";
    QTest::newRow("last semicolon") << "(a;b;c)"
                                    << "a;b"
                                    << "c";
    QTest::newRow("last bracket") << "(+;-)x)"
                                  << "+"
                                  << "-)x";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
    QTest::newRow("semicolon second") << "(;-)"
                                      << ""
                                      << "-";
    QTest::newRow("semicolon first") << ";-)"
                                     << ""
                                     << "-";
    QTest::newRow("no bracket") << "(+;-"
                                << "+"
                                << "";
    QTest::newRow("bracket before semicolon") << "(+);-"
                                              << "+)"
                                              << "";
    QTest::newRow("nothing between") << "(+;)"
                                     << "+"
                                     << "";
    QTest::newRow("no semicolon") << "(+)"
                                  << ""
                                  << "(+";
    QTest::newRow("no opening bracket") << "x+;-)"
                                        << "+"
                                        << "-";
}

void TestKeys::splitConstellation()
{
    QFETCH(QString, text);
    QFETCH(QString, first);
    QFETCH(QString, second);
    const ConstellationParts parts = SplitConstellation(text);
    QCOMPARE(parts.first, first);
    QCOMPARE(parts.second, second);
}

void TestKeys::signImage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("image");
    // Marks do not change the image: "+!!" gives the plain plus image.
    QTest::newRow("+!!") << "+!!" << plus;
    QTest::newRow("-") << "-" << minus;
    QTest::newRow("+/-!") << "+/-!" << plusMinus;
    QTest::newRow("0") << "0" << null;
    QTest::newRow("constellation") << "(-!;+/-)" << minus + plusMinus;
    QTest::newRow("null constellation") << "(+;0)" << plus + null;
    // Inside a pair, an unknown part is kept as text beside the image of the known part.
    QTest::newRow("unknown part stays text") << "(x;-)"
                                             << "x" + minus;
    // A single sign that is not known gives nothing, and so does "+ ": a trailing blank is not
    // trimmed.
    QTest::newRow("no sign") << "x"
                             << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("plus sign with a blank") << "+ "
                                            << "";
}

void TestKeys::signImage()
{
    QFETCH(QString, text);
    QFETCH(QString, image);
    QCOMPARE(SignImage(text), image);
}

void TestKeys::reactionCode_data()
{
    QTest::addColumn<QString>("reaction");
    QTest::addColumn<QString>("code");
    // The minus family maps to m, the plus family to p, "+/-" with up to one mark to pm and "0" to
    // n. Three marks, or "+/-" with two, give an empty code.
    for (const char* sign : {"-", "-!", "-!!"})
        QTest::newRow(sign) << sign << "m";
    for (const char* sign : {"+", "+!", "+!!"})
        QTest::newRow(sign) << sign << "p";
    QTest::newRow("+/-") << "+/-"
                         << "pm";
    QTest::newRow("+/-!") << "+/-!"
                          << "pm";
    QTest::newRow("0") << "0"
                       << "n";
    QTest::newRow("three marks") << "+!!!"
                                 << "";
    QTest::newRow("plus-minus with two marks") << "+/-!!"
                                               << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestKeys::reactionCode()
{
    QFETCH(QString, reaction);
    QFETCH(QString, code);
    QCOMPARE(ReactionCode(reaction), code);
}

// Exported statistics files store these numbers; a change would silently
// recode every file already analysed.
void TestKeys::reactionNumber_data()
{
    QTest::addColumn<QString>("reaction");
    QTest::addColumn<int>("number"); // -100: none
    // Pairs and texts that are not a single reaction, such as "(+;-)" or " +", have no number.
    const std::pair<const char*, int> table[] = {
        {"-!!", -3}, {"-!", -2},      {"-", -1},   {"0", 0},     {"+", 1},
        {"+!", 2},   {"+!!", 3},      {"+/-", 10}, {"+/-!", 11}, {"+/-!!", -100},
        {"", -100},  {"(+;-)", -100}, {" +", -100}};
    // The empty reaction gets a readable row name instead of an empty one.
    for (const auto& [reaction, number] : table)
        QTest::newRow(*reaction ? reaction : "empty") << reaction << number;
}

void TestKeys::reactionNumber()
{
    QFETCH(QString, reaction);
    QFETCH(int, number);
    // value_or turns the missing number into -100 so that one int column covers both cases.
    QCOMPARE(ReactionNumberOf(reaction).value_or(-100), number);
}

// The numbers in ReactionNumbers are all distinct, since the set keeps duplicates only once. Every
// reaction ReactionFromCounts can give for counts 0..6 must also have a number.
void TestKeys::everyReactionHasItsOwnNumber()
{
    std::set<int> numbers;
    for (const ReactionNumber& entry : ReactionNumbers())
        numbers.insert(entry.number);
    QCOMPARE(numbers.size(), ReactionNumbers().size());
    for (quint8 plus = 0; plus <= 6; ++plus) {
        for (quint8 minus = 0; minus <= 6; ++minus)
            QVERIFY(ReactionNumberOf(ReactionFromCounts(plus, minus)).has_value());
    }
}

void TestKeys::pages_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("expected");
    // Page names join the factor with the ReactionCode of the sign under irodalom; an unknown sign
    // leaves the code empty, as in h_.htm.
    QTest::newRow("factor") << FactorPage("hy", "+/-!") << "irodalom\\hy_pm.htm";
    QTest::newRow("factor null") << FactorPage("p", "0") << "irodalom\\p_n.htm";
    QTest::newRow("factor minus") << FactorPage("d", "-!!") << "irodalom\\d_m.htm";
    QTest::newRow("factor no sign") << FactorPage("h", "x") << "irodalom\\h_.htm";
    // A pair gives both codes, first then second, from SplitConstellation; the broken "(+;" has an
    // empty second part and so an empty second code.
    QTest::newRow("Sch") << ConstellationPage("SC", "(+!;-)") << "irodalom\\SC_p_m.htm";
    QTest::newRow("C null") << ConstellationPage("C", "(0;0)") << "irodalom\\C_n_n.htm";
    QTest::newRow("P") << ConstellationPage("P", "(+/-;+/-!)") << "irodalom\\P_pm_pm.htm";
    QTest::newRow("broken") << ConstellationPage("S", "(+;") << "irodalom\\S_p_.htm";
}

void TestKeys::pages()
{
    QFETCH(QString, page);
    QFETCH(QString, expected);
    QCOMPARE(page, expected);
}

QTEST_GUILESS_MAIN(TestKeys)
#include "tst_keys.moc"
