/*
 * Tests the mapping between logical drive-letter paths and host paths under a TempDrive. hostPath
 * matches each existing component without regard to case and keeps the given spelling once a
 * component is missing; logicalPath maps host paths under the drive root back. Paths outside the
 * drive pass through both functions unchanged.
 */
#include "platform/logicalpath.h"
#include "support/tempdrive.h"

#include <QTest>

using namespace vuziri;

class TestLogicalPath : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void existingEntriesAreFoundWithoutRegardToCase_data();
    void existingEntriesAreFoundWithoutRegardToCase();
    void hostPathsMapBack_data();
    void hostPathsMapBack();
    void plainHostPathsPassThrough();
};

void TestLogicalPath::existingEntriesAreFoundWithoutRegardToCase_data()
{
    QTest::addColumn<QString>("logical");
    QTest::addColumn<QString>("host");
    QTest::newRow("exact") << "c:\\tarkon\\vuziri\\html\\kb01.htm"
                           << "tarkon/vuziri/html/kb01.htm";
    QTest::newRow("folder in capitals") << "c:\\tarkon\\vuziri\\HTML\\x.htm"
                                        << "tarkon/vuziri/html/x.htm";
    QTest::newRow("file in capitals") << "C:\\Tarkon\\VUZIRI\\html\\KB01.htm"
                                      << "tarkon/vuziri/html/kb01.htm";
    QTest::newRow("forward slashes") << "c:/tarkon/vuziri/html/KB01.HTM"
                                     << "tarkon/vuziri/html/kb01.htm";
    // HTML resolves to the existing html folder, but New.htm matches nothing, so its spelling is
    // kept; Uj under tarkon works the same way.
    QTest::newRow("missing file keeps its case") << "c:\\tarkon\\vuziri\\HTML\\New.htm"
                                                 << "tarkon/vuziri/html/New.htm";
    QTest::newRow("missing folder keeps its case") << "c:\\tarkon\\Uj\\a.txt"
                                                   << "tarkon/Uj/a.txt";
    // A trailing backslash comes out as a trailing slash on the resolved folder.
    QTest::newRow("trailing backslash") << "c:\\tarkon\\vuziri\\HTML\\"
                                        << "tarkon/vuziri/html/";
}

void TestLogicalPath::existingEntriesAreFoundWithoutRegardToCase()
{
    QFETCH(QString, logical);
    QFETCH(QString, host);
    TempDrive drive;
    // These files also create the html folder that the capitalised rows have to find.
    drive.writeFile(QStringLiteral("tarkon/vuziri/html/kb01.htm"), "x");
    drive.writeFile(QStringLiteral("tarkon/vuziri/html/x.htm"), "x");
    QCOMPARE(hostPath(logical), drive.host(host));
}

void TestLogicalPath::hostPathsMapBack_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("logical");
    QTest::newRow("file") << "tarkon/vuziri/archivum/kb01.szo"
                          << "c:\\tarkon\\vuziri\\archivum\\kb01.szo";
    // An empty relative path stands for the drive root itself, whose logical form is "c:\".
    QTest::newRow("root") << ""
                          << "c:\\";
}

void TestLogicalPath::hostPathsMapBack()
{
    QFETCH(QString, relative);
    QFETCH(QString, logical);
    TempDrive drive;
    const QString host = relative.isEmpty() ? drive.root() : drive.host(relative);
    QCOMPARE(logicalPath(host), logical);
    // For "c:\" hostPath is expected to end in a separator, which chopped(1) removes before
    // comparing with the bare root; other rows are compared whole.
    QCOMPARE(hostPath(logical).chopped(logical.endsWith(QLatin1Char('\\')) ? 1 : 0), host);
}

void TestLogicalPath::plainHostPathsPassThrough()
{
    TempDrive drive;
    // A path outside the drive folder comes back unchanged from both functions.
    QCOMPARE(hostPath(QStringLiteral("/tmp/elsewhere/a.szo")),
             QStringLiteral("/tmp/elsewhere/a.szo"));
    QCOMPARE(logicalPath(QStringLiteral("/tmp/elsewhere/a.szo")),
             QStringLiteral("/tmp/elsewhere/a.szo"));
    // A sibling folder whose name only starts like the drive folder is outside it.
    QCOMPARE(logicalPath(drive.root() + QStringLiteral("x/a.szo")),
             drive.root() + QStringLiteral("x/a.szo"));
}

QTEST_GUILESS_MAIN(TestLogicalPath)
#include "tst_logicalpath.moc"
