/*
 * Tests the index page writer, which lists the pages of the html folder as links in 000.htm, and
 * the two helpers it relies on. WriteIndexPage scans the folder and takes each page's fifth line
 * from fifthLineOfPage as its link text. It builds each link target with PageHref. Every test
 * works on a fresh TempDrive, so the fixed c:\tarkon\vuziri paths the code uses land in a
 * temporary folder reached through drive.host. The cases cover which files are listed and in what
 * order, the line endings the reader accepts, escaping of odd file names, and the FileError raised
 * when the folder is missing.
 */
#include "platform/fileerror.h"
#include "platform/filereader.h"
#include "platform/windows1250.h"
#include "report/indexpage.h"
#include "support/tempdrive.h"

#include <QDir>
#include <QTest>

using namespace vuziri;

namespace {

const QString html = QStringLiteral("tarkon/vuziri/html/");

// Builds a six-line CR LF page whose fifth line is the given bytes, so that line is what the index
// must show as the title.
QByteArray fivePageLines(const QByteArray& fifth)
{
    return "<HTML>\r\n<HEAD>\r\n<META>\r\n<TITLE>\r\n" + fifth + "\r\n</TITLE>\r\n";
}

} // namespace

class TestIndexPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listsProtocolsInOrderWithoutInstalledPages();
    void fifthLine_data();
    void fifthLine();
    void missingHtmlFolderIsAFileError();
    void oddPageNamesGetWorkingLinks_data();
    void oddPageNamesGetWorkingLinks();
};

// Expected order: the fixed tanulj.htm link first, then the other pages sorted without regard to
// case (A before b). Every installed page is left out, whatever its case. index.html is not one of
// them and is listed. A page shorter than five lines still gets a link, with empty text. Titles
// are copied as they stand, entities included.
void TestIndexPage::listsProtocolsInOrderWithoutInstalledPages()
{
    TempDrive drive;
    drive.writeFile(html + "b.htm", fivePageLines("B, B&eacute;la, 1970"));
    drive.writeFile(html + "A.htm", fivePageLines("\xC1, \xC1gnes, 1980")); // Á in Windows-1250
    drive.writeFile(html + "c.html", fivePageLines("C"));
    drive.writeFile(html + "index.html", fivePageLines("nem a kezd\xF5lap"));
    drive.writeFile(html + "kevés.htm", "<HTML>\r\n<HEAD>\r\n</HEAD>\r\n");
    for (const char* installed : {"Index.htm", "INFO.HTM", "tanulj.htm", "000.htm", "TANULJ.htm"})
        drive.writeFile(html + installed, fivePageLines("telepített"));
    drive.writeFile(html + "jegyzet.txt", fivePageLines("nem lap"));
    // A folder whose name ends in .htm must be neither listed nor opened as a page.
    QDir().mkpath(drive.host(html + "mappa.htm"));

    WriteIndexPage();

    const QStringList expected{
        "<HTML>",
        "<HEAD>",
        R"(<META http-equiv="Content-Type" content="text/html; charset=windows-1250">)",
        "<TITLE>",
        "VUZIRI eredm&eacute;nyek",
        "</TITLE>",
        "</HEAD>",
        R"(<BODY BACKGROUND="../PICTURES/paper1.jpg">)",
        "<B>VUZIRI vizsg&aacute;lati eredm&eacute;nyek</B><P>",
        R"(<A HREF="tanulj.htm" TARGET="nagy">Tanulj Velem!</A><BR>)",
        R"(<A HREF=A.htm TARGET="nagy">Á, Ágnes, 1980</A><BR>)",
        R"(<A HREF=b.htm TARGET="nagy">B, B&eacute;la, 1970</A><BR>)",
        R"(<A HREF=c.html TARGET="nagy">C</A><BR>)",
        R"(<A HREF=index.html TARGET="nagy">nem a kezdőlap</A><BR>)",
        R"(<A HREF=kevés.htm TARGET="nagy"></A><BR>)",
        "</BODY>",
        "</HTML>",
    };
    // readLines strips the line ends and decodes the Windows-1250 bytes, so the Á and ő written as
    // single bytes come back as Unicode text.
    QCOMPARE(readLines(QStringLiteral("c:\\tarkon\\vuziri\\html\\000.htm")), expected);
    // readLines hides line endings; this checks that the last line is also ended with CR LF.
    QVERIFY(drive.readFile(html + "000.htm").endsWith("</HTML>\r\n"));
}

void TestIndexPage::fifthLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("fifth");
    QTest::newRow("CR LF") << QByteArray("1\r\n2\r\n3\r\n4\r\nötödik\r\n6\r\n") << "ötödik";
    QTest::newRow("LF") << QByteArray("1\n2\n3\n4\nfive\n6\n") << "five";
    QTest::newRow("lone CR") << QByteArray("1\r2\r3\r4\rfive\r6") << "five";
    QTest::newRow("empty lines count") << QByteArray("\r\n\r\n\r\n\r\nfive\r\n") << "five";
    QTest::newRow("last line without end") << QByteArray("1\r\n2\r\n3\r\n4\r\nfive") << "five";
    QTest::newRow("four lines") << QByteArray("1\r\n2\r\n3\r\n4\r\n") << "";
    QTest::newRow("empty file") << QByteArray() << "";
    // A CR LF split by the reader's buffer must still end one line only.
    QTest::newRow("CR LF across the buffer")
        << QByteArray(1023, 'x') + "\r\n2\r\n3\r\n4\r\nfive\r\n"
        << "five";
    // 2 << 20 is 2097152 bytes with no line end: one line only, so there is no fifth line and the
    // result is empty rather than an error.
    QTest::newRow("one long line") << QByteArray(2 << 20, 'z') << "";
    // A 5000-character fifth line must come back whole, not cut at any buffer size.
    QTest::newRow("long fifth line") << "1\r\n2\r\n3\r\n4\r\n" + QByteArray(5000, 'y') + "\r\n"
                                     << QString(5000, 'y');
}

void TestIndexPage::fifthLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, fifth);
    TempDrive drive;
    // Only the CR LF row contains ötödik; its UTF-8 text is swapped for single-byte code-page
    // bytes, which the reader must decode back to the expected QString.
    drive.writeFile(QStringLiteral("lap.htm"), bytes.replace("ötödik", "\xF6t\xF6"
                                                                       "dik"));
    QCOMPARE(fifthLineOfPage(drive.host(QStringLiteral("lap.htm"))), fifth);
}

// The drive is empty, so the html folder does not exist and writing the index must throw rather
// than create it.
void TestIndexPage::missingHtmlFolderIsAFileError()
{
    TempDrive drive;
    QVERIFY_THROWS_EXCEPTION(FileError, WriteIndexPage());
}

void TestIndexPage::oddPageNamesGetWorkingLinks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("href");
    // PageHref keeps letters the code page holds and percent-encodes the rest. Characters outside
    // the code page go as UTF-8 bytes, so the four-byte sequence of a character outside the BMP
    // becomes four %XX groups. &, #, % and space are also encoded, because the HREF is not quoted.
    QTest::newRow("ordinary name as listed") << "KB01.htm"
                                             << "KB01.htm";
    QTest::newRow("Hungarian letters stay") << "Árvíztűrő.htm"
                                            << "Árvíztűrő.htm";
    QTest::newRow("space") << "kb 01.htm"
                           << "kb%2001.htm";
    QTest::newRow("hash and percent") << "a#b%.htm"
                                      << "a%23b%25.htm";
    // The page of the code A&LT;B: the browser would read "a<b.htm".
    QTest::newRow("character reference") << "a&lt;b.htm"
                                         << "a%26lt;b.htm";
    QTest::newRow("ampersand") << "Kiss&Nagy.htm"
                               << "Kiss%26Nagy.htm";
    QTest::newRow("outside the code page") << "日本.htm"
                                           << "%E6%97%A5%E6%9C%AC.htm";
    QTest::newRow("outside the BMP")
        << QString::fromUtf8("\xF0\x9F\x98\x80.htm") << "%F0%9F%98%80.htm";
}

void TestIndexPage::oddPageNamesGetWorkingLinks()
{
    QFETCH(QString, name);
    QFETCH(QString, href);
    QCOMPARE(PageHref(name), href);
    // Such a page in the folder never stops the index, and so every later save.
    TempDrive drive;
    // The title cím is written in Windows-1250, as real pages are.
    drive.writeFile(QStringLiteral("tarkon/vuziri/html/") + name,
                    encodeWindows1250(QStringLiteral("1\r\n2\r\n3\r\n4\r\ncím\r\n")));
    WriteIndexPage();
    // The link must carry the escaped name from PageHref, so writing the index with such a file
    // succeeds and links to it.
    QVERIFY(readLines(QStringLiteral("c:\\tarkon\\vuziri\\html\\000.htm"))
                .contains(QStringLiteral("<A HREF=") + href +
                          QStringLiteral(" TARGET=\"nagy\">cím</A><BR>")));
}

QTEST_GUILESS_MAIN(TestIndexPage)
#include "tst_indexpage.moc"
