/*
 * Tests the pick lists: the fixed file and dialog caption behind each list key, the clean-up of
 * typed lines before saving, and the round trip through Windows-1250 files with CRLF line ends.
 * Files go to a TempDrive, which maps c:\tarkon\vuziri to a temporary folder. A failed write must
 * throw FileError and leave the earlier file as it was. A missing list reads as empty, while one
 * that cannot be opened throws.
 */
#include "examination/picklists.h"
#include "platform/fileerror.h"
#include "platform/filewriter.h"
#include "platform/installation.h"
#include "support/filesizelimit.h"
#include "support/tempdrive.h"

#include <QDir>
#include <QTest>

using namespace vuziri;

class TestPickLists : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void filesAndCaptions_data();
    void filesAndCaptions();
    void savedLines_data();
    void savedLines();
    void writesWindows1250Lines();
    void missingListIsEmpty();
    void unreadableListIsReported();
    void unwritableListKeepsTheEarlierFile_data();
    void unwritableListKeepsTheEarlierFile();
};

void TestPickLists::filesAndCaptions_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("caption");
    QTest::newRow("vv") << "vv"
                        << "c:\\tarkon\\vuziri\\vv.txt"
                        << "Vizsgálatvezetők listája: c:\\tarkon\\vuziri\\vv.txt";
    QTest::newRow("dg") << "dg"
                        << "c:\\tarkon\\vuziri\\dg.txt"
                        << "megelőző diagnózis: c:\\tarkon\\vuziri\\dg.txt";
    QTest::newRow("hely") << "hely"
                          << "c:\\tarkon\\vuziri\\hely.txt"
                          << "Vizsgálat helye: c:\\tarkon\\vuziri\\hely.txt";
    QTest::newRow("cel") << "cel"
                         << "c:\\tarkon\\vuziri\\cel.txt"
                         << "Vizsgálat célja: c:\\tarkon\\vuziri\\cel.txt";
    // An empty key maps to neither a file nor a caption.
    QTest::newRow("none") << ""
                          << ""
                          << "";
}

void TestPickLists::filesAndCaptions()
{
    QFETCH(QString, key);
    QTEST(PickListFile(key), "file");
    QTEST(PickListCaption(key), "caption");
}

void TestPickLists::savedLines_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("kept");
    // The empty last entry left by the editor's final line end is dropped.
    QTest::newRow("last line end of the editor")
        << QStringList{"Dr. Kiss", "Dr. Nagy", ""} << QStringList{"Dr. Kiss", "Dr. Nagy"};
    // Lines holding only spaces or a tab count as blank and are dropped too.
    QTest::newRow("blank lines between") << QStringList{"", "  ", "Dr. Kiss", "\t", "Dr. Nagy"}
                                         << QStringList{"Dr. Kiss", "Dr. Nagy"};
    QTest::newRow("repeated line kept once, first place")
        << QStringList{"Szeged", "Pécs", "Szeged"} << QStringList{"Szeged", "Pécs"};
    // Duplicates are exact matches only, so "A" and "a" both stay, and nothing is sorted.
    QTest::newRow("order as typed, case kept")
        << QStringList{"b", "A", "a"} << QStringList{"b", "A", "a"};
    QTest::newRow("empty") << QStringList{""} << QStringList{};
}

void TestPickLists::savedLines()
{
    QFETCH(QStringList, typed);
    QTEST(pickListLines(typed), "kept");
}

void TestPickLists::writesWindows1250Lines()
{
    TempDrive drive;
    // Creates the list folder under the drive's host directory before the list is written.
    QDir().mkpath(drive.host("tarkon/vuziri"));
    // writePickList returns the lines it actually saved, after the same clean-up as pickListLines.
    const QStringList saved = writePickList(QStringLiteral("hely"), {"Győr", "", "Pécs", "Győr"});
    QCOMPARE(saved, (QStringList{"Győr", "Pécs"}));
    // Each non-ASCII letter becomes one Windows-1250 byte, and every line ends in CRLF, the last
    // one included.
    QCOMPARE(drive.readFile("tarkon/vuziri/hely.txt"), QByteArray("Gy\xf5r\r\nP\xe9"
                                                                  "cs\r\n"));
    QCOMPARE(readPickList(QStringLiteral("hely")), saved);
    // Saving only an empty line truncates the file to zero bytes rather than keeping the old list.
    writePickList(QStringLiteral("hely"), {""});
    QCOMPARE(drive.readFile("tarkon/vuziri/hely.txt"), QByteArray());
    QCOMPARE(readPickList(QStringLiteral("hely")), QStringList());
}

void TestPickLists::missingListIsEmpty()
{
    TempDrive drive;
    QCOMPARE(readPickList(QStringLiteral("vv")), QStringList());
}

void TestPickLists::unreadableListIsReported()
{
    TempDrive drive;
    // A folder at the list's path exists but cannot be opened as a file, and that must raise
    // FileError naming the c: path instead of reading as empty.
    QDir().mkpath(drive.host("tarkon/vuziri/cel.txt"));
    try {
        // The result is discarded; only the exception matters here.
        std::ignore = readPickList(QStringLiteral("cel"));
        QFAIL("a folder was read as a list");
    } catch (const FileError& error) {
        QCOMPARE(error.message(), QStringLiteral("Cannot open file c:\\tarkon\\vuziri\\cel.txt"));
    }
}

void TestPickLists::unwritableListKeepsTheEarlierFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("message");
    QTest::newRow("character outside Windows-1250") << "cyrillic"
                                                    << "Б";
    QTest::newRow("read-only") << "readonly"
                               << "File access denied";
    QTest::newRow("disk full") << "full"
                               << "I/O error";
}

void TestPickLists::unwritableListKeepsTheEarlierFile()
{
    QFETCH(QString, how);
    QFETCH(QString, message);
    TempDrive drive;
    drive.writeFile("tarkon/vuziri/vv.txt", "Dr. Kiss\r\n");
    // The first line, "Dr. Nagy0" plus CRLF, is already 11 bytes, so 200 numbered lines run far
    // past the 64-byte limit used for the disk-full row.
    QStringList lines(200, QStringLiteral("Dr. Nagy"));
    for (int i = 0; i < lines.size(); ++i)
        lines[i] += QString::number(i);
    if (how == QLatin1String("cyrillic"))
        lines.append(QStringLiteral("Dr. Бор"));
    if (how == QLatin1String("readonly"))
        setReadOnly(PickListFile(QStringLiteral("vv")), true);
    try {
        // The limit is declared inside the try block, so it is destroyed before the final read of
        // the file.
        std::optional<FileSizeLimit> limit;
        if (how == QLatin1String("full"))
            limit.emplace(64);
        writePickList(QStringLiteral("vv"), lines);
        QFAIL("the list was written");
    } catch (const FileError& error) {
        // Only part of the message is checked, and on failure the full message is printed.
        QVERIFY2(error.message().contains(message), qPrintable(error.message()));
    }
    // Whatever the cause, the earlier one-line file must survive byte for byte.
    QCOMPARE(drive.readFile("tarkon/vuziri/vv.txt"), QByteArray("Dr. Kiss\r\n"));
}

QTEST_GUILESS_MAIN(TestPickLists)
#include "tst_picklists.moc"
