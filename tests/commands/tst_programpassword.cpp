#include "commands/programpassword.h"
#include "platform/fileerror.h"
#include "platform/filewriter.h"
#include "platform/windows1250.h"
#include "support/filesizelimit.h"
#include "support/tempdrive.h"

#include <QTest>

#include <optional>

using namespace vuziri;

namespace {

// A path relative to the temporary drive; load reports the same file as
// c:\tarkon\vuziri\standard.dat.
const QString standardDat = QStringLiteral("tarkon/vuziri/standard.dat");

// Nineteen lines that the password never reads, then line 20 and a tail.
QStringList fileWithLine20(const QString& line20)
{
    QStringList lines;
    for (int i = 1; i <= 19; ++i)
        lines.append(QStringLiteral("sor %1 ő").arg(i));
    lines.append(line20);
    lines.append(QStringLiteral("utolsó"));
    return lines;
}

// Encodes each line with the Windows-1250 encoder and ends every line, the last one included, with
// CRLF; it is used both to seed the file and to state the bytes the file must hold afterwards.
QByteArray crlfBytes(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += encodeWindows1250(line) + "\r\n";
    return bytes;
}

} // namespace

class TestProgramPassword : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsLine20_data();
    void readsLine20();
    void damagedFileIsRefused_data();
    void damagedFileIsRefused();
    void storesIntoLine20_data();
    void storesIntoLine20();
    void newPasswordRules_data();
    void newPasswordRules();
    void changeThroughTheFile_data();
    void changeThroughTheFile();
    void failedWriteKeepsBothPasswords_data();
    void failedWriteKeepsBothPasswords();
    void loadReportsTheFile_data();
    void loadReportsTheFile();
};

void TestProgramPassword::readsLine20_data()
{
    QTest::addColumn<QString>("line20");
    QTest::addColumn<QString>("password");
    // The prefix is 20 characters, so the length digit 7 sits in column 21 and the next seven
    // characters, 1234567, are read; the digits after them are ignored.
    QTest::newRow("length 7, more digits after") << "ABCDEFGHIJKLMNOPQRST71234567890123"
                                                 << "1234567";
    // VUZIRI-BEALLITAS-20: is also 20 characters, so 6 is the length and 123456 is the password.
    QTest::newRow("installed") << "VUZIRI-BEALLITAS-20:61234560000000000"
                               << "123456";
    // A length digit of 0 reads as the empty password.
    QTest::newRow("length 0 is empty") << "ABCDEFGHIJKLMNOPQRST0999999999"
                                       << "";
    // Length 9 followed by exactly nine characters reads up to the end of the line.
    QTest::newRow("exactly long enough") << "ABCDEFGHIJKLMNOPQRST9987654321"
                                         << "987654321";
    // Reading keeps any characters, letters and spaces included; the digit rules apply only to new
    // passwords.
    QTest::newRow("letters are kept as stored") << "ABCDEFGHIJKLMNOPQRST3a b000000"
                                                << "a b";
}

void TestProgramPassword::readsLine20()
{
    QFETCH(QString, line20);
    QFETCH(QString, password);
    QCOMPARE(passwordOfLines(fileWithLine20(line20)), password);
}

void TestProgramPassword::damagedFileIsRefused_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("fault");
    QStringList nineteen = fileWithLine20(QString());
    nineteen = nineteen.mid(0, 19);
    QTest::newRow("19 lines") << nineteen << "19 sora van";
    // Column 21 must hold an ASCII digit: a letter, a line that ends earlier and an Arabic-Indic
    // digit are all refused.
    QTest::newRow("letter at 21") << fileWithLine20("ABCDEFGHIJKLMNOPQRSTx123456000")
                                  << "nem számjegy";
    QTest::newRow("line ends before 21")
        << fileWithLine20("ABCDEFGHIJKLMNOPQRST") << "nem számjegy";
    QTest::newRow("non-ASCII digit at 21")
        << fileWithLine20(QStringLiteral("ABCDEFGHIJKLMNOPQRST\u0667123456700")) << "nem számjegy";
    // A length of 9 followed by only eight characters is refused rather than read short.
    QTest::newRow("too short for 9")
        << fileWithLine20("ABCDEFGHIJKLMNOPQRST912345678") << "rövidebb";
}

void TestProgramPassword::damagedFileIsRefused()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, fault);
    // Every refusal must throw FileError, with a message that names standard.dat and the kind of
    // damage.
    try {
        (void)passwordOfLines(lines);
        QFAIL("a damaged file gave a password");
    } catch (const FileError& error) {
        QVERIFY2(error.message().contains(QStringLiteral("standard.dat")),
                 qPrintable(error.message()));
        QVERIFY2(error.message().contains(fault), qPrintable(error.message()));
    }
}

void TestProgramPassword::storesIntoLine20_data()
{
    QTest::addColumn<QString>("line20");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("stored");
    // Writing a 6-digit password over a 9-digit one rewrites the length digit and columns 22 to 27
    // only, so the old 789 in columns 28 to 30 and the tail XYZ remain.
    QTest::newRow("9 to 6 keeps 28-30") << "ABCDEFGHIJKLMNOPQRST9123456789XYZ"
                                        << "555555"
                                        << "ABCDEFGHIJKLMNOPQRST6555555789XYZ";
    // A longer password overwrites old characters beyond the old length, and the XYZ after column
    // 30 still stays.
    QTest::newRow("6 to 9 overwrites the tail") << "ABCDEFGHIJKLMNOPQRST6123456000XYZ"
                                                << "987654321"
                                                << "ABCDEFGHIJKLMNOPQRST9987654321XYZ";
    // A line that ends before the new password's end is lengthened: the old 120 is overwritten and
    // the line now ends at column 30.
    QTest::newRow("short line is lengthened") << "ABCDEFGHIJKLMNOPQRST2120"
                                              << "987654321"
                                              << "ABCDEFGHIJKLMNOPQRST9987654321";
}

void TestProgramPassword::storesIntoLine20()
{
    QFETCH(QString, line20);
    QFETCH(QString, password);
    QFETCH(QString, stored);
    const QStringList before = fileWithLine20(line20);
    const QStringList after = linesWithPassword(before, password);
    QCOMPARE(after.at(19), stored);
    QCOMPARE(passwordOfLines(after), password);
    QCOMPARE(after.mid(0, 19), before.mid(0, 19));
    QCOMPARE(after.mid(20), before.mid(20));
}

void TestProgramPassword::newPasswordRules_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("valid");
    // New passwords must be 6 to 9 ASCII digits; other Unicode digits, spaces, letters and the
    // empty string are refused.
    QTest::newRow("6 digits") << "000000" << true;
    QTest::newRow("9 digits") << "123456789" << true;
    QTest::newRow("5 digits") << "12345" << false;
    QTest::newRow("10 digits") << "1234567890" << false;
    QTest::newRow("a letter") << "12a456" << false;
    QTest::newRow("a space") << "123 456" << false;
    QTest::newRow("Arabic-Indic digits")
        << QStringLiteral("\u0661\u0662\u0663\u0664\u0665\u0666") << false;
    QTest::newRow("fullwidth digits")
        << QStringLiteral("\uFF11\uFF12\uFF13\uFF14\uFF15\uFF16") << false;
    QTest::newRow("empty") << "" << false;
}

void TestProgramPassword::newPasswordRules()
{
    QFETCH(QString, password);
    QFETCH(bool, valid);
    QCOMPARE(isValidNewPassword(password), valid);
}

void TestProgramPassword::changeThroughTheFile_data()
{
    QTest::addColumn<QString>("oldPassword");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<bool>("changed");
    // A change needs the exact old password, a confirmation equal to the new one and a valid new
    // password; if any of these fails, change returns false.
    QTest::newRow("valid") << "123456"
                           << "98765432"
                           << "98765432" << true;
    QTest::newRow("wrong old") << "123457"
                               << "98765432"
                               << "98765432" << false;
    // The old password is compared without trimming, so a trailing space makes it wrong.
    QTest::newRow("old with a trailing space") << "123456 "
                                               << "98765432"
                                               << "98765432" << false;
    QTest::newRow("confirmation differs") << "123456"
                                          << "98765432"
                                          << "98765433" << false;
    QTest::newRow("new too short") << "123456"
                                   << "98765"
                                   << "98765" << false;
    QTest::newRow("new with a letter") << "123456"
                                       << "9876543a"
                                       << "9876543a" << false;
}

void TestProgramPassword::changeThroughTheFile()
{
    QFETCH(QString, oldPassword);
    QFETCH(QString, newPassword);
    QFETCH(QString, confirmation);
    QFETCH(bool, changed);
    TempDrive drive;
    // The seeded file holds the password 123456.
    const QStringList lines = fileWithLine20("VUZIRI-BEALLITAS-20:61234560000000000");
    drive.writeFile(standardDat, crlfBytes(lines));
    ProgramPassword password;
    password.load();

    // After the call the text in memory, a fresh load and the file's bytes must agree: the new
    // password when changed, otherwise the file exactly as seeded.
    QCOMPARE(password.change(oldPassword, newPassword, confirmation), changed);

    const QString expected = changed ? newPassword : QStringLiteral("123456");
    QCOMPARE(password.text(), expected);
    ProgramPassword nextStart;
    nextStart.load();
    QCOMPARE(nextStart.text(), expected);
    const QByteArray bytes = drive.readFile(standardDat);
    QCOMPARE(bytes, changed ? crlfBytes(linesWithPassword(lines, newPassword)) : crlfBytes(lines));
}

void TestProgramPassword::failedWriteKeepsBothPasswords_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("disk full") << false;
    QTest::newRow("read-only file") << true;
}

void TestProgramPassword::failedWriteKeepsBothPasswords()
{
    QFETCH(bool, readOnly);
    TempDrive drive;
    const QByteArray before = crlfBytes(fileWithLine20("VUZIRI-BEALLITAS-20:61234560000000000"));
    drive.writeFile(standardDat, before);
    ProgramPassword password;
    password.load();
    // Either a file-size limit of half the file's size or a read-only flag makes the rewrite fail;
    // the limit sits in an optional so that reset can lift it before the file is read back.
    std::optional<FileSizeLimit> diskFull;
    if (readOnly)
        setReadOnly(drive.host(standardDat), true);
    else
        diskFull.emplace(before.size() / 2);

    // The failure must come out as a FileError naming standard.dat, not as a false return.
    try {
        (void)password.change("123456", "98765432", "98765432");
        QFAIL("the failed write was reported as a change");
    } catch (const FileError& error) {
        QVERIFY2(error.message().contains(QStringLiteral("standard.dat")),
                 qPrintable(error.message()));
    }
    diskFull.reset();

    // Neither password may change: the old one stays in memory, on disk and after a fresh load.
    QCOMPARE(password.text(), QStringLiteral("123456"));
    QCOMPARE(drive.readFile(standardDat), before);
    ProgramPassword nextStart;
    nextStart.load();
    QCOMPARE(nextStart.text(), QStringLiteral("123456"));
}

void TestProgramPassword::loadReportsTheFile_data()
{
    // An empty contents column means standard.dat is not written at all.
    QTest::addColumn<QByteArray>("contents"); // empty: no file
    QTest::addColumn<QString>("fault");
    QTest::newRow("missing") << QByteArray() << "File not found";
    QTest::newRow("damaged") << QByteArray("1\r\n2\r\n") << "2 sora van";
}

void TestProgramPassword::loadReportsTheFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, fault);
    TempDrive drive;
    // Writing another file in the installation folder makes that folder exist, so only
    // standard.dat is absent in the missing case.
    drive.writeFile(QStringLiteral("tarkon/vuziri/cel.txt"), "x\r\n");
    if (!contents.isEmpty())
        drive.writeFile(standardDat, contents);
    ProgramPassword password;
    // load must throw rather than go on with no password, and the message carries the logical c:
    // path and the fault.
    try {
        password.load();
        QFAIL("start-up went on without a password");
    } catch (const FileError& error) {
        QVERIFY2(error.message().contains(QStringLiteral("c:\\tarkon\\vuziri\\standard.dat")),
                 qPrintable(error.message()));
        QVERIFY2(error.message().contains(fault), qPrintable(error.message()));
    }
}

QTEST_GUILESS_MAIN(TestProgramPassword)
#include "tst_programpassword.moc"
