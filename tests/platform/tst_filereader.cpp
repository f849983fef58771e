/*
 * Qt tests for the file layer: how readLines splits lines and which errors it reports, the
 * FileError texts for errno values, listFolder's mask and order, the byte form of file names,
 * refusal of files that are not ordinary, what ReadOnceCache keeps, and which page FifthLineReader
 * names on failure. Tests write through a TempDrive under tarkon/vuziri, and the code reads the
 * same files by c:\tarkon\vuziri paths.
 */
#include "platform/fileerror.h"
#include "platform/filenamebytes.h"
#include "platform/filereader.h"
#include "platform/filewriter.h"
#include "platform/folderlisting.h"
#include "platform/installation.h"
#include "platform/readoncecache.h"
#include "platform/windows1250.h"
#include "support/filesizelimit.h"
#include "support/tempdrive.h"

#include "platform/logicalpath.h"
#include "report/indexpage.h"
#include "report/pagefolder.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

using namespace vuziri;

namespace {
// The program's path for the file that the tests write as tarkon/vuziri/vv.txt.
const QString file = QStringLiteral("c:\\tarkon\\vuziri\\vv.txt");
const QString hungarian = QStringLiteral("áéíóöőúüű ÁÉÍÓÖŐÚÜŰ „idézet” – €");
} // namespace

class TestFileReader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lineEndsAreRead_data();
    void lineEndsAreRead();
    void errorTexts_data();
    void errorTexts();
    void missingFileMessages();
    void listingByMaskAndOrder();
    void fileNameBytesRoundTrip_data();
    void fileNameBytesRoundTrip();
    void onlyOrdinaryFilesAreRead_data();
    void onlyOrdinaryFilesAreRead();
    void readOnceSharesInstalledFilesOnly();
    void pageReaderNamesThePageThatFailed();
};

void TestFileReader::lineEndsAreRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("last line without end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    // Empty lines before the text are kept, an empty file gives no lines rather than one empty
    // line, and a lone CR also ends a line.
    QTest::newRow("empty lines kept") << QByteArray("\r\n\r\na\r\n") << QStringList{"", "", "a"};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("lone CR") << QByteArray("a\rb") << QStringList{"a", "b"};
}

void TestFileReader::lineEndsAreRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    TempDrive drive;
    drive.writeFile(QStringLiteral("tarkon/vuziri/vv.txt"), bytes);
    QCOMPARE(readLines(file), lines);
}

void TestFileReader::errorTexts_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("text");
    QTest::newRow("ENOENT") << ENOENT << "File not found";
    QTest::newRow("EINVAL") << EINVAL << "Invalid filename";
    QTest::newRow("EMFILE") << EMFILE << "Too many open files";
    QTest::newRow("EACCES") << EACCES << "File access denied";
    QTest::newRow("ENOSPC") << ENOSPC << "Disk full";
    // An errno without its own text falls back to "I/O error" and the number.
    QTest::newRow("EIO") << EIO << QStringLiteral("I/O error %1").arg(EIO);
}

void TestFileReader::errorTexts()
{
    QFETCH(int, error);
    QFETCH(QString, text);
    QCOMPARE(FileError::fromErrno(error).message(), text);
    // what() carries the same text, encoded as UTF-8.
    QCOMPARE(QString::fromUtf8(FileError::fromErrno(error).what()), text);
}

void TestFileReader::missingFileMessages()
{
    TempDrive drive;
    const QString page = QStringLiteral("c:\\tarkon\\vuziri\\HTML\\irodalom\\h_p.htm");
    QVERIFY_THROWS_EXCEPTION(FileError, std::ignore = readLines(page));
    try {
        // With ReadFailure::CannotOpen the message names the file; by default a missing file gives
        // only "File not found".
        std::ignore = readLines(page, ReadFailure::CannotOpen);
    } catch (const FileError& error) {
        QCOMPARE(error.message(), QStringLiteral("Cannot open file ") + page);
    }
    try {
        std::ignore = readLines(file);
    } catch (const FileError& error) {
        QCOMPARE(error.message(), QStringLiteral("File not found"));
    }
}

void TestFileReader::listingByMaskAndOrder()
{
    TempDrive drive;
    // The mask matches regardless of case and covers ".html"; the dot file and the folder named
    // like a page are left out; the order ignores case (A, b, c, INDEX); a missing folder throws.
    for (const char* name :
         {"b.htm", "A.htm", "c.html", "d.txt", ".hidden.htm", "INDEX.HTM", "k.szo"})
        drive.writeFile(QStringLiteral("tarkon/vuziri/html/") + QLatin1String(name), "x");
    QDir().mkpath(drive.host(QStringLiteral("tarkon/vuziri/html/folder.htm")));
    // The files are written under "html" but listed as "HTML", so folder names are matched
    // regardless of case.
    const QString html = QStringLiteral("c:\\tarkon\\vuziri\\HTML");
    QCOMPARE(listFolder(html, QStringLiteral("*.htm*")),
             QStringList({"A.htm", "b.htm", "c.html", "INDEX.HTM"}));
    QCOMPARE(listFolder(html, QStringLiteral("*.szo")), QStringList{"k.szo"});
    QVERIFY_THROWS_EXCEPTION(
        FileError, std::ignore = listFolder(QStringLiteral("c:\\nincs"), QStringLiteral("*")));
}

void TestFileReader::fileNameBytesRoundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::newRow("UTF-8") << QByteArray("b\xc3\xa9la.htm") << QStringLiteral("béla.htm");
    // A byte that is not part of valid UTF-8 becomes the lone surrogate U+DC00 plus the byte, for
    // example 0xE9 gives U+DCE9, so encoding gives back the original bytes.
    const auto stray = [](char16_t b) { return QString(QChar(char16_t(0xDC00 + b))); };
    QTest::newRow("Windows-1250 byte") << QByteArray("b\xe9la.htm") << "b" + stray(0xE9) + "la.htm";
    QTest::newRow("cut sequence at the end") << QByteArray("a\xc3") << "a" + stray(0xC3);
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << stray(0xC0) + stray(0xAF);
    // 0xF0 followed by '(' is a cut sequence and stays a stray byte, while F2 88 A3 98 is a valid
    // four-byte sequence for U+888D8.
    QTest::newRow("character outside the BMP beside a stray byte")
        << QByteArray("\xf0(\xf2\x88\xa3\x98")
        << stray(0xF0) + "(" + QString::fromUcs4(U"\U000888D8", 1);
    // An encoded surrogate is not accepted as UTF-8, so each of its three bytes stays stray.
    QTest::newRow("encoded surrogate")
        << QByteArray("\xed\xa0\x80") << stray(0xED) + stray(0xA0) + stray(0x80);
}

void TestFileReader::fileNameBytesRoundTrip()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QCOMPARE(decodeFileName(bytes), name);
    QCOMPARE(encodeFileName(name), bytes);
}

void TestFileReader::onlyOrdinaryFilesAreRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    // Opening a FIFO must not wait for a writer: the test would hang.
    const QString notOrdinary = QStringLiteral("A(z) c:\\tarkon\\vuziri\\vv.txt nem szabályos fájl "
                                               "(hanem például csővezeték vagy eszköz), ezért nem "
                                               "olvasható be.");
    // A folder fails with "File access denied", while a FIFO or a device gets the not-ordinary
    // text.
    QTest::newRow("FIFO") << "fifo" << notOrdinary;
    QTest::newRow("folder") << "folder"
                            << "File access denied";
    QTest::newRow("device") << "device" << notOrdinary;
}

void TestFileReader::onlyOrdinaryFilesAreRead()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    TempDrive drive;
    const QString host = drive.host(QStringLiteral("tarkon/vuziri/vv.txt"));
    QDir().mkpath(drive.host(QStringLiteral("tarkon/vuziri")));
    if (kind == QLatin1String("fifo"))
        QVERIFY(::mkfifo(QFile::encodeName(host).constData(), 0644) == 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(host));
    else
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), host));
    try {
        std::ignore = readLines(file);
        QFAIL("read something that is not an ordinary file");
    } catch (const FileError& error) {
        QCOMPARE(error.message(), message);
        // The error names the program path, not the host path.
        QCOMPARE(error.file(), file);
    }
}

// Files of the installation are kept after their first read, while files in archivum are read
// again on every call.
void TestFileReader::readOnceSharesInstalledFilesOnly()
{
    TempDrive drive;
    drive.writeFile(QStringLiteral("tarkon/vuziri/vv.txt"), "old\r\n");
    drive.writeFile(QStringLiteral("tarkon/vuziri/archivum/a.szo"), "old\r\n");
    const QString examination = QStringLiteral("c:\\tarkon\\vuziri\\archivum\\a.szo");
    const ReadOnceCache installed;
    QCOMPARE(installed.readLines(file), QStringList{"old"});
    QCOMPARE(installed.readLines(examination), QStringList{"old"});
    drive.writeFile(QStringLiteral("tarkon/vuziri/vv.txt"), "new\r\n");
    drive.writeFile(QStringLiteral("tarkon/vuziri/archivum/a.szo"), "new\r\n");
    QCOMPARE(installed.readLines(file), QStringList{"old"});
    QCOMPARE(installed.readLines(examination), QStringList{"new"});
    // Nothing is kept beyond the cache that read it.
    QCOMPARE(ReadOnceCache().readLines(file), QStringList{"new"});
}

void TestFileReader::pageReaderNamesThePageThatFailed()
{
    TempDrive drive;
    const QString html = drive.host(QStringLiteral("tarkon/vuziri/html"));
    QDir().mkpath(html + QStringLiteral("/mappa.htm"));
    // The reader is given the host folder, and the error names that folder plus the page, both for
    // a missing page and for a folder named like a page.
    FifthLineReader reader(html);
    for (const QString& page : {QStringLiteral("nincs.htm"), QStringLiteral("mappa.htm")}) {
        try {
            std::ignore = reader.fifthLine(page);
            QFAIL("a page that cannot be read gave a line");
        } catch (const FileError& error) {
            QCOMPARE(error.file(), html + QLatin1Char('/') + page);
        }
    }
}

QTEST_GUILESS_MAIN(TestFileReader)
#include "tst_filereader.moc"
