/*
 * Checks the picture catalogue against the test's own copy of the series table, in which each
 * series gives one factor to each position, and against the codes, paths and factor lookups
 * derived from it. Free functions such as PictureCode are compared with the PictureCatalogue
 * singleton so that both routes to an entry agree.
 */
#include "choices/catalogue.h"
#include "support/tempdrive.h"

#include <QSet>
#include <QTest>

#include <memory>

using namespace vuziri;

class TestCatalogue : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init before and cleanup after every test function, so each test starts with a
    // new TempDrive.
    void init() { m_drive = std::make_unique<TempDrive>(); }
    void cleanup() { m_drive.reset(); }
    void seriesTable_data();
    void seriesTable();
    void everyFactorOncePerSeries();
    void codesAreDistinctAndFitTheirCapacity();
    void picturePathOfCode_data();
    void picturePathOfCode();
    void factorOfCode_data();
    void factorOfCode();
    void factorIndexOf_data();
    void factorIndexOf();
    void filePaths();
    void vectorNames();

private:
    std::unique_ptr<TempDrive> m_drive;
};

// The table as the test's own copy: a mistyped entry would score a picture
// for the wrong factor, and nothing else would notice.
void TestCatalogue::seriesTable_data()
{
    QTest::addColumn<int>("series");
    QTest::addColumn<QString>("factors");
    // The word at index position-1 is that position's factor: in series I, position 2 is s.
    QTest::newRow("I") << 1 << "k s p d h e m hy";
    QTest::newRow("II") << 2 << "hy m e h d p s k";
    QTest::newRow("III") << 3 << "h e s m k d hy p";
    QTest::newRow("IV") << 4 << "p hy d k m s e h";
    QTest::newRow("V") << 5 << "e d hy p s k h m";
    QTest::newRow("VI") << 6 << "m h k s p hy d e";
}

void TestCatalogue::seriesTable()
{
    QFETCH(int, series);
    QFETCH(QString, factors);
    const QStringList expected = factors.split(QLatin1Char(' '));
    for (int position = 1; position <= PositionCount; ++position) {
        // To match the literal "II.4.h" checked below, seriesText must give the numeral together
        // with its dot, so series II, position 4 expects seriesText(2) followed by "4.h".
        QCOMPARE(PictureCode(series, position), seriesText(series) + QString::number(position) +
                                                    QLatin1Char('.') + expected[position - 1]);
    }
}

void TestCatalogue::everyFactorOncePerSeries()
{
    // Counts how often each factor occurs over all series; indexing by factorIndex relies on it
    // returning 0..FactorCount-1.
    std::array<int, FactorCount> overall{};
    for (int series = 1; series <= SeriesCount; ++series) {
        QSet<int> seen;
        for (int position = 1; position <= PositionCount; ++position) {
            const int factor = PictureCatalogue::instance().factorIndex(series, position);
            QCOMPARE(PictureCatalogue::instance().entry(series, position).factorText,
                     factorText(factor));
            seen.insert(factor);
            ++overall[factor];
        }
        // FactorCount distinct indices within one series means no factor repeats in that series.
        QCOMPARE(seen.size(), FactorCount);
    }
    for (const int count : overall)
        QCOMPARE(count, SeriesCount);
}

void TestCatalogue::codesAreDistinctAndFitTheirCapacity()
{
    QSet<QString> codes;
    QString longest;
    for (int series = 1; series <= SeriesCount; ++series) {
        for (int position = 1; position <= PositionCount; ++position) {
            const QString code = PictureCode(series, position);
            codes.insert(code);
            if (code.size() > longest.size())
                longest = code;
        }
    }
    QCOMPARE(codes.size(), SeriesCount * PositionCount);
    // Only series III has a three-letter numeral, and its hy sits at position 7, so "III.7.hy" is
    // the one eight-character code, which CodeCapacity must equal.
    QCOMPARE(longest, QStringLiteral("III.7.hy"));
    QCOMPARE(longest.size(), CodeCapacity);
    QCOMPARE(PictureCode(2, 4), QStringLiteral("II.4.h"));
    QCOMPARE(PictureCode(1, 1), QStringLiteral("I.1.k"));
    QCOMPARE(PictureCode(6, 6), QStringLiteral("VI.6.hy"));
}

void TestCatalogue::picturePathOfCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("stem");
    // A valid code gives the folder plus "series_position.jpg" and the stem "series_position";
    // anything else gives the bare folder and an empty stem.
    const QString folder = QStringLiteral("c:\\tarkon\\vuziri\\pictures\\");
    QTest::newRow("first") << "I.1.k" << folder + "1_1.jpg"
                           << "1_1";
    QTest::newRow("II.4.h") << "II.4.h" << folder + "2_4.jpg"
                            << "2_4";
    QTest::newRow("longest") << "III.7.hy" << folder + "3_7.jpg"
                             << "3_7";
    QTest::newRow("last") << "VI.8.e" << folder + "6_8.jpg"
                          << "6_8";
    QTest::newRow("empty") << "" << folder << "";
    QTest::newRow("lower-case numeral") << "i.1.k" << folder << "";
    QTest::newRow("wrong factor for the position") << "I.1.h" << folder << "";
    QTest::newRow("leading space") << " I.1.k" << folder << "";
    // A prefix of the valid "III.7.hy" is refused, so only whole codes match.
    QTest::newRow("prefix of a code") << "III.7.h" << folder << "";
}

void TestCatalogue::picturePathOfCode()
{
    QFETCH(QString, code);
    QFETCH(QString, path);
    QFETCH(QString, stem);
    QCOMPARE(PicturePathOfCode(code), path);
    QCOMPARE(PictureStemOfCode(code), stem);
}

void TestCatalogue::factorOfCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("factor");
    // FactorOfCode returns the text after the last dot, or the whole text when there is no dot.
    QTest::newRow("code") << "II.4.h"
                          << "h";
    QTest::newRow("two letters") << "III.7.hy"
                                 << "hy";
    QTest::newRow("no dot") << "hy"
                            << "hy";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("ends with dot") << "II.4."
                                   << "";
}

void TestCatalogue::factorOfCode()
{
    QFETCH(QString, code);
    QFETCH(QString, factor);
    QCOMPARE(FactorOfCode(code), factor);
}

void TestCatalogue::factorIndexOf_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    // Indices follow the factor order, not the table order. Lookup is case-sensitive, so the
    // vector caption "S" is unknown even though "s" is a factor.
    QTest::newRow("h") << "h" << 0;
    QTest::newRow("hy") << "hy" << 3;
    QTest::newRow("m") << "m" << 7;
    QTest::newRow("upper case") << "H" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("vector") << "S" << -1;
}

void TestCatalogue::factorIndexOf()
{
    QFETCH(QString, text);
    QFETCH(int, index);
    QCOMPARE(vuziri::factorIndexOf(text).value_or(-1), index);
}

void TestCatalogue::filePaths()
{
    QCOMPARE(BitmapPath(3, 7), QStringLiteral("c:\\tarkon\\vuziri\\pictures\\3_7.bmp"));
    QCOMPARE(SeriesImagePath(6), QStringLiteral("c:\\tarkon\\vuziri\\pictures\\6.bmp"));
    QCOMPARE(PictureCatalogue::instance().entry(3, 7).bitmapName, QStringLiteral("3_7.bmp"));
    // Series and position are 1-based and range-checked, so series 7 and position 0 both throw.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, PictureCode(7, 1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, PictureCode(1, 0));
}

void TestCatalogue::vectorNames()
{
    QStringList pairs;
    for (const Vector& vector : vectors()) {
        pairs << vector.caption + ":" + vector.identifier + ":" + vector.pageKey + ":" +
                     factorText(vector.firstFactor) + factorText(vector.secondFactor);
    }
    // Each vector pairs two factors, and the eight factors together are all different. SCH is the
    // only vector whose page key differs from its caption.
    QCOMPARE(pairs, (QStringList{"S:S.:S:hs", "P:P.:P:ehy", "SCH:SCH.:SC:kp", "C:C.:C:dm"}));
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
