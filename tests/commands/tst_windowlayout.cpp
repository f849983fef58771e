/*
 * Tests the window-layout commands, which turn ten text lines into a WindowLayout and write it
 * back. The file round trip runs under a TempDrive, as does the error raised when the profile path
 * cannot be written. The tests also cover how a stored rectangle is fitted back onto the screens
 * that exist now, and how a restored size is kept between a minimum and the size of its screen.
 * Each data function builds rows with QTest::newRow, and its paired test fetches the columns and
 * compares a single call's result.
 */
#include "commands/windowlayout.h"
#include "platform/fileerror.h"
#include "support/tempdrive.h"

#include <QTest>

using namespace vuziri;

namespace {

const QString profilFile = QStringLiteral("tarkon/vuziri/profil.txt");

// Builds a layout from its ten values in stored order, so each row can state the expected result
// as one list.
WindowLayout layoutOf(std::array<int, WindowLayout::ValueCount> values)
{
    WindowLayout layout;
    layout.values = values;
    return layout;
}

} // namespace

Q_DECLARE_METATYPE(WindowLayout)
Q_DECLARE_METATYPE(std::optional<WindowLayout>)

class TestWindowLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parses_data();
    void parses();
    void writesAndReadsTheSameValues();
    void missingFileIsNoLayout();
    void unwritableFileNamesItself();
    void placesOnScreens_data();
    void placesOnScreens();
    void restoresWithinScreenAndMinimum_data();
    void restoresWithinScreenAndMinimum();
};

void TestWindowLayout::parses_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<std::optional<WindowLayout>>("expected");
    // Ten values, with negatives in several positions, so a sign is accepted anywhere in the list.
    const QStringList ten = {"10", "-4", "600", "40", "360", "480", "0", "40", "-1200", "300"};
    const WindowLayout tenValues = layoutOf({10, -4, 600, 40, 360, 480, 0, 40, -1200, 300});
    QTest::newRow("ten numbers, negatives too") << ten << std::optional(tenValues);
    QTest::newRow("lines after the tenth are ignored")
        << (ten + QStringList{"x"}) << std::optional(tenValues);
    // Nine lines are one short, so no layout at all rather than one with a default tenth value.
    QTest::newRow("nine lines") << ten.mid(0, 9) << std::optional<WindowLayout>();
    QStringList word = ten;
    word[4] = "széles";
    QTest::newRow("a word") << word << std::optional<WindowLayout>();
    QStringList fraction = ten;
    fraction[2] = "1.5";
    QTest::newRow("a fraction") << fraction << std::optional<WindowLayout>();
    QStringList empty = ten;
    empty[9] = "";
    QTest::newRow("an empty line") << empty << std::optional<WindowLayout>();
    QStringList huge = ten;
    // The value does not fit in a 32-bit int, so parsing yields nothing rather than a wrapped
    // number.
    huge[0] = "99999999999";
    QTest::newRow("beyond a whole number") << huge << std::optional<WindowLayout>();
}

void TestWindowLayout::parses()
{
    QFETCH(QStringList, lines);
    QFETCH(std::optional<WindowLayout>, expected);
    QCOMPARE(parseWindowLayout(lines), expected);
}

void TestWindowLayout::writesAndReadsTheSameValues()
{
    TempDrive drive;
    drive.writeFile(QStringLiteral("tarkon/vuziri/cel.txt"), "x\r\n");
    // The last value is one above the smallest int, so the round trip shows large negatives are
    // written and read back unchanged.
    const WindowLayout layout = layoutOf({-8, -8, 1, 2, 3, 4, -5, 6, 7, -2147483647});
    writeWindowLayout(layout);
    // Each value goes on its own line with a CRLF ending, in the same order as the array.
    QCOMPARE(drive.readFile(profilFile),
             QByteArray("-8\r\n-8\r\n1\r\n2\r\n3\r\n4\r\n-5\r\n6\r\n7\r\n-2147483647\r\n"));
    QCOMPARE(readWindowLayout(), std::optional(layout));
}

void TestWindowLayout::missingFileIsNoLayout()
{
    TempDrive drive;
    QCOMPARE(readWindowLayout(), std::optional<WindowLayout>());
    // A file with only two lines reads the same as no file.
    drive.writeFile(profilFile, "1\r\n2\r\n");
    QCOMPARE(readWindowLayout(), std::optional<WindowLayout>());
}

void TestWindowLayout::unwritableFileNamesItself()
{
    TempDrive drive;
    // Writing a file inside the profile's path makes that path a folder, so opening it as a file
    // for writing must fail.
    drive.writeFile(profilFile + QStringLiteral("/inside"), "a folder where the file should be");
    try {
        writeWindowLayout(WindowLayout());
        QFAIL("writing over a folder succeeded");
    } catch (const FileError& error) {
        // The message names the profile as a drive-letter path with backslashes.
        QVERIFY2(error.message().contains(QStringLiteral("c:\\tarkon\\vuziri\\profil.txt")),
                 qPrintable(error.message()));
    }
}

void TestWindowLayout::placesOnScreens_data()
{
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QRect>("placed");
    const QRect primary(0, 0, 1920, 1080);
    const QList<QRect> one = {primary};
    const QList<QRect> two = {primary, QRect(1920, 0, 1280, 1024)};
    // Each row stores a rectangle, lists the screens and gives the rectangle expected back, with
    // the first screen used as the primary.
    QTest::newRow("inside stays") << QRect(100, 50, 400, 300) << one << QRect(100, 50, 400, 300);
    // A window that still overlaps a screen keeps its place, even with part of it off the edge.
    QTest::newRow("partly beyond the left and top edge stays")
        << QRect(-120, -30, 400, 300) << one << QRect(-120, -30, 400, 300);
    QTest::newRow("partly beyond the right edge stays")
        << QRect(1800, 900, 400, 300) << one << QRect(1800, 900, 400, 300);
    QTest::newRow("on the second screen stays")
        << QRect(2000, 100, 400, 300) << two << QRect(2000, 100, 400, 300);
    // With the second screen gone, x moves to 1920 - 400 = 1520, so the right edge meets the
    // primary's right edge while y = 100 stays.
    QTest::newRow("second screen gone: onto the primary")
        << QRect(2000, 100, 400, 300) << one << QRect(1520, 100, 400, 300);
    QTest::newRow("far left and above")
        << QRect(-3000, -2000, 400, 300) << one << QRect(0, 0, 400, 300);
    // A window wider and taller than the primary is cut to 1920x1080 and placed at its origin.
    QTest::newRow("outside and too large: cut to the screen")
        << QRect(5000, 10, 4000, 3000) << one << QRect(0, 0, 1920, 1080);
}

void TestWindowLayout::placesOnScreens()
{
    QFETCH(QRect, stored);
    QFETCH(QList<QRect>, screens);
    QFETCH(QRect, placed);
    QCOMPARE(placeOnScreens(stored, screens, screens.constFirst()), placed);
}

void TestWindowLayout::restoresWithinScreenAndMinimum_data()
{
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("placed");
    constexpr int most = 2147483647;
    // 144x212 is the designed size, and the minimum used below is 72x106.
    QTest::newRow("designed size stays")
        << QPoint(600, 40) << QSize(144, 212) << QRect(600, 40, 144, 212);
    QTest::newRow("largest whole numbers: the screen")
        << QPoint(0, 0) << QSize(most, most) << QRect(0, 0, 1920, 1080);
    QTest::newRow("zero: the minimum") << QPoint(10, 20) << QSize(0, 0) << QRect(10, 20, 72, 106);
    QTest::newRow("negative: the minimum")
        << QPoint(10, 20) << QSize(-500, -500) << QRect(10, 20, 72, 106);
    // The size is cut to the second screen's 1280x1024, because the position lies on that screen.
    QTest::newRow("on the second screen: its size")
        << QPoint(2000, 0) << QSize(most, 5000) << QRect(2000, 0, 1280, 1024);
    // Position and size at the int limit, where adding them would overflow a 32-bit int, still
    // land on the primary.
    QTest::newRow("largest position and size: onto the primary")
        << QPoint(most, most) << QSize(most, most) << QRect(0, 0, 1920, 1080);
    QTest::newRow("smallest position")
        << QPoint(-most - 1, -most - 1) << QSize(144, 212) << QRect(0, 0, 144, 212);
}

void TestWindowLayout::restoresWithinScreenAndMinimum()
{
    QFETCH(QPoint, position);
    QFETCH(QSize, size);
    QFETCH(QRect, placed);
    const QRect primary(0, 0, 1920, 1080);
    const QList<QRect> screens = {primary, QRect(1920, 0, 1280, 1024)};
    QCOMPARE(restoredPlace(position, size, CurrentPictureMinimum, screens, primary), placed);
}

QTEST_GUILESS_MAIN(TestWindowLayout)
#include "tst_windowlayout.moc"
