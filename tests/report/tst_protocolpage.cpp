/*
 * Checks that writeProtocolPage builds the examination protocol page. writeMiniLibrary fills a
 * TempDrive with the literature pages and reference files the page draws on. An examination is
 * then opened from a fixture, or started as a new simplified one. The written kb01.htm is compared
 * with a golden file. A second test removes one input and checks two things: a FileError with the
 * expected message is thrown, and the page already on disk keeps its earlier content.
 */
#include "commands/archivewriter.h"
#include "platform/fileerror.h"
#include "platform/readoncecache.h"
#include "platform/textlines.h"
#include "platform/windows1250.h"
#include "report/protocolpage.h"
#include "support/examinationbuilder.h"
#include "support/golden.h"
#include "support/minilibrary.h"
#include "support/tempdrive.h"

#include <QTest>

using namespace vuziri;
using namespace vuziri::testing;

namespace {

const QString page = QStringLiteral("c:\\tarkon\\vuziri\\html\\kb01.htm");

} // namespace

class TestProtocolPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void goldenPages_data();
    void goldenPages();
    void missingInputStopsAndKeepsTheEarlierPage_data();
    void missingInputStopsAndKeepsTheEarlierPage();
};

void TestProtocolPage::goldenPages_data()
{
    QTest::addColumn<QString>("examination");
    QTest::addColumn<QString>("golden");
    // Choices, escaped subject data and notes, repeated positions and a
    // repeated constellation, two verified lines, free slots in profile II.
    QTest::newRow("picture marking")
        << QStringLiteral("protocol/kb01.szo") << QStringLiteral("protocol/kb01.htm");
    // No codes, no marks: every reaction "0", all twelve repeated blocks.
    QTest::newRow("new simplified entry") << QString() << QStringLiteral("protocol/uj02.htm");
}

// An empty examination column selects a new simplified examination with code UJ02; otherwise the
// fixture file is opened.
void TestProtocolPage::goldenPages()
{
    QFETCH(QString, examination);
    QFETCH(QString, golden);
    TempDrive drive;
    writeMiniLibrary(drive);
    OpenExamination open;
    if (examination.isEmpty())
        newSimplifiedExamination(QStringLiteral("UJ02"), open);
    else
        openExamination(fixturePath(examination), open);
    // Each call gets a new ReadOnceCache, so no pages read earlier are reused.
    writeProtocolPage(page, open.subject, open.record, ReadOnceCache());
    compareWithGolden(drive.readFile(QStringLiteral("tarkon/vuziri/html/kb01.htm")), golden);
}

// The literature page is removed in lower case on disk, yet the message names the HTML folder in
// upper case, as the program asks for it. A missing font_kon.txt gives a different message.
void TestProtocolPage::missingInputStopsAndKeepsTheEarlierPage_data()
{
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("message");
    QTest::newRow("literature page")
        << QStringLiteral("tarkon/vuziri/html/irodalom/k_m.htm")
        << QStringLiteral("Cannot open file c:\\tarkon\\vuziri\\HTML\\irodalom\\k_m.htm");
    QTest::newRow("verified constellations")
        << QStringLiteral("tarkon/vuziri/font_kon.txt") << QStringLiteral("File not found");
}

void TestProtocolPage::missingInputStopsAndKeepsTheEarlierPage()
{
    QFETCH(QString, missing);
    QFETCH(QString, message);
    TempDrive drive;
    writeMiniLibrary(drive);
    // The removal must succeed, so the row really tests a file the mini library had written.
    QVERIFY(QFile::remove(drive.host(missing)));
    const QByteArray earlier = "<HTML>earlier</HTML>\r\n";
    drive.writeFile(QStringLiteral("tarkon/vuziri/html/kb01.htm"), earlier);
    OpenExamination open;
    openExamination(fixturePath(QStringLiteral("protocol/kb01.szo")), open);
    try {
        writeProtocolPage(page, open.subject, open.record, ReadOnceCache());
        QFAIL("no error");
    } catch (const FileError& error) {
        QCOMPARE(error.message(), message);
    }
    // The earlier page must survive the failure, so nothing may be written to kb01.htm before all
    // inputs are read.
    QCOMPARE(drive.readFile(QStringLiteral("tarkon/vuziri/html/kb01.htm")), earlier);
}

QTEST_GUILESS_MAIN(TestProtocolPage)
#include "tst_protocolpage.moc"
