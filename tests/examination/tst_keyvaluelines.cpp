/*
 * Checks the line helpers that split "key=value;" text and shorten file names, using data-driven
 * rows that each pin one edge case. Key and value are cut at the last equals sign, and the value
 * counts only when the line ends in a semicolon. A lookup takes the first line whose key matches
 * exactly, and the base name stops at the first dot. Each test function gets its own TempDrive,
 * created in init and dropped in cleanup.
 */
#include "examination/keyvaluelines.h"
#include "support/tempdrive.h"

#include <QTest>

#include <memory>

using namespace vuziri;

class TestKeyValueLines : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls init before and cleanup after each test function and each data row, so no row
    // sees another row's drive.
    void init() { m_drive = std::make_unique<TempDrive>(); }
    void cleanup() { m_drive.reset(); }
    void keyAndValue_data();
    void keyAndValue();
    void lookup_data();
    void lookup();
    void fileBaseName_data();
    void fileBaseName();

private:
    std::unique_ptr<TempDrive> m_drive;
};

void TestKeyValueLines::keyAndValue_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("first line") << "KB01=komp;"
                                << "KB01"
                                << "komp";
    QTest::newRow("one-character value") << "nem=1;"
                                         << "nem"
                                         << "1";
    // Only the last equals sign splits, so "A=B=egysz;" keeps "A=B" as the key.
    QTest::newRow("last equals sign") << "A=B=egysz;"
                                      << "A=B"
                                      << "egysz";
    QTest::newRow("no equals sign") << "ABC"
                                    << "ABC"
                                    << "";
    QTest::newRow("empty value") << "kód=;"
                                 << "kód"
                                 << "";
    // Without a trailing semicolon the value is empty, even though text follows the equals sign.
    QTest::newRow("no semicolon") << "x=abc"
                                  << "x"
                                  << "";
    // The semicolon must come after the last equals sign; here it lands in the key and the value
    // is empty.
    QTest::newRow("semicolon before equals") << "x;=abc"
                                             << "x;"
                                             << "";
    // Only the final semicolon is dropped, and earlier ones stay inside the value.
    QTest::newRow("last semicolon") << "név=a;b;"
                                    << "név"
                                    << "a;b";
    QTest::newRow("equals sign first") << "=érték;"
                                       << ""
                                       << "érték";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
    // A 300-character key and a 1000-character value show that neither part is cut at 255
    // characters.
    const QString longValue(1000, 'v');
    QTest::newRow("longer than 255")
        << QString(300, 'k') + "=" + longValue + ";" << QString(300, 'k') << longValue;
}

void TestKeyValueLines::keyAndValue()
{
    QFETCH(QString, line);
    QFETCH(QString, key);
    QFETCH(QString, value);
    // Both helpers get the same line, so each row checks the split from both sides.
    QCOMPARE(LineKey(line), key);
    QCOMPARE(LineValue(line), value);
}

void TestKeyValueLines::lookup_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // "név=a=b;" has the key "név=a" by the last equals sign, so it does not match and the second
    // line supplies "Minta".
    QTest::newRow("key by the last equals sign") << QStringList{"név=a=b;", "név=Minta;"} << "név"
                                                 << "Minta";
    QTest::newRow("first of two") << QStringList{"kód=KB01;", "kód=KB02;"} << "kód"
                                  << "KB01";
    // The first line with the key wins even when its value is empty, so the later "fiú" is never
    // reached.
    QTest::newRow("first match without value") << QStringList{"nem=;", "nem=fiú;"} << "nem"
                                               << "";
    // Keys compare case-sensitively, so "Név" does not answer "név".
    QTest::newRow("case counts") << QStringList{"Név=Minta;"} << "név"
                                 << "";
    QTest::newRow("no lines") << QStringList{} << "név"
                              << "";
}

void TestKeyValueLines::lookup()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QCOMPARE(LookupLineValue(lines, key), value);
}

void TestKeyValueLines::fileBaseName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("base");
    QTest::newRow("examination") << "kb01.szo"
                                 << "kb01";
    // Unlike the key split, the base name ends at the first dot, so "a.b.szo" gives "a".
    QTest::newRow("first dot") << "a.b.szo"
                               << "a";
    QTest::newRow("no dot") << "README"
                            << "README";
    // A name that starts with a dot has an empty base.
    QTest::newRow("leading dot") << ".x"
                                 << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("long") << QString(400, 'n') + ".szo" << QString(400, 'n');
}

void TestKeyValueLines::fileBaseName()
{
    QFETCH(QString, name);
    QFETCH(QString, base);
    QCOMPARE(FileBaseName(name), base);
}

QTEST_GUILESS_MAIN(TestKeyValueLines)
#include "tst_keyvaluelines.moc"
