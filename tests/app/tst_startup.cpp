/*
 * Runs the built program as a child process and checks its exit code and output for option and
 * no-display cases, then calls layOutDrive in-process to check how it handles roots that cannot be
 * folders and how it lays out a fresh root. answersBeforeAnyWindow goes through runProgram and
 * passes the drive root in the environment. The two layout tests instead call Drive::setRoot
 * before layOutDrive, so the root must be set first. Each test makes its own TempDrive, so no test
 * sees another's files.
 */
#include "commands/drivecheck.h"
#include "platform/installation.h"
#include "platform/logicalpath.h"
#include "support/tempdrive.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace vuziri;

namespace {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// The program as the sibling or a terminal starts it, with an environment
// that holds only what the row gives (no display unless it says so).
Run runProgram(const QStringList& arguments, const QStringList& environment)
{
    QProcess process;
    // The environment starts empty and takes only PATH from the test, so a display variable exists
    // only when a row lists one. The no-display rows depend on this.
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    // Each entry is split at its first '=': "VUZIRI_DRIVE_C=/tmp/a=b" gives the key VUZIRI_DRIVE_C
    // and the value "/tmp/a=b", because section(…, 1) with no end index keeps the rest.
    for (const QString& entry : environment)
        env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(VUZIRI_BINARY), arguments);
    // A program still running after 20 seconds is killed and reaped. A hung start then fails the
    // comparisons instead of blocking the test run.
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
    }
    // Output is decoded as UTF-8, so the expected texts with accents compare as written.
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answersBeforeAnyWindow_data();
    void answersBeforeAnyWindow();
    void driveThatCannotHoldTheInstallation_data();
    void driveThatCannotHoldTheInstallation();
    void freshDriveIsLaidOut();
};

void TestStartup::answersBeforeAnyWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("stdoutParts");
    QTest::addColumn<QString>("stderrPart");
    QTest::newRow("--help") << QStringList{"--help"} << 0
                            << QStringList{"Használat", "_velmoranew", "_velmora FÁJL",
                                           "VUZIRI_DRIVE_C"}
                            << "";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << QStringList{"Vuziri 0."} << "";
    QTest::newRow("unknown option")
        << QStringList{"--verzio"} << 2 << QStringList() << "Ismeretlen kapcsoló: --verzio";
    QTest::newRow("no display") << QStringList() << 1 << QStringList() << "nincs kijelző";
    QTest::newRow("no display, with the sibling's arguments")
        << QStringList{"_velmoranew"} << 1 << QStringList() << "nincs kijelző";
}

void TestStartup::answersBeforeAnyWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, stdoutParts);
    QFETCH(QString, stderrPart);
    TempDrive drive;
    // The root goes through the environment, so whatever the child creates stays inside the
    // temporary folder that the drive removes.
    const Run run = runProgram(arguments, {QStringLiteral("VUZIRI_DRIVE_C=") + drive.root()});
    QCOMPARE(run.exitCode, exitCode);
    for (const QString& part : stdoutParts)
        QVERIFY2(run.out.contains(part), qPrintable(run.out));
    // A row with an empty stderrPart always passes this check, because every string contains the
    // empty string.
    QVERIFY2(run.err.contains(stderrPart), qPrintable(run.err));
    // A qt.qpa line on stderr means a display platform was started before the answer was given.
    QVERIFY2(!run.err.contains(QStringLiteral("qt.qpa")), qPrintable(run.err));
    QVERIFY(!Installation::exists()); // nothing laid out before the answer
}

void TestStartup::driveThatCannotHoldTheInstallation_data()
{
    QTest::addColumn<QString>("drive"); // under the temporary folder; "file" is a file
    QTest::newRow("the drive is a file") << "file";
    QTest::newRow("the drive is inside a file") << "file/drive_c";
    QTest::newRow("deeper inside a file") << "file/a/b/drive_c";
}

void TestStartup::driveThatCannotHoldTheInstallation()
{
    QFETCH(QString, drive);
    TempDrive temporary;
    // The file exists before the root is set, so every row's root is either that file or a path
    // beneath it, and neither can be created as a folder.
    temporary.writeFile(QStringLiteral("file"), "not a folder");
    Drive::setRoot(temporary.host(drive));

    const QString fault = layOutDrive();

    // The fault text must name the root exactly as it was set, so the user can see which path
    // failed.
    QVERIFY2(fault.contains(temporary.host(drive)), qPrintable(fault));
    QVERIFY2(fault.contains(QStringLiteral("nem mappa")), qPrintable(fault));
    // The blocking file keeps its bytes, so a failed layout has not replaced or truncated it.
    QCOMPARE(temporary.readFile(QStringLiteral("file")), QByteArray("not a folder"));
}

void TestStartup::freshDriveIsLaidOut()
{
    TempDrive drive;
    // The root lies two folders below one that exists, so the layout has to create the missing
    // parents. An empty return means no fault.
    Drive::setRoot(drive.host(QStringLiteral("new/drive_c")));
    QCOMPARE(layOutDrive(), QString());
    QVERIFY(Installation::exists());
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
