/*
 * Checks, row by row, how a CommandLine built from a list of arguments decides three things:
 * whether the password is filled in, which action the gate takes and which examination path it
 * carries. Each data row gives the arguments and the three expected results. The test function
 * builds one CommandLine per row and compares all three accessors.
 */
#include "commands/commandline.h"

#include <QTest>

using namespace vuziri;

// Registered so that QTest can hold the Action enum in a data column and QFETCH can read it back.
Q_DECLARE_METATYPE(CommandLine::Action)

class TestCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsTheSiblingsArguments_data();
    void readsTheSiblingsArguments();
};

void TestCommandLine::readsTheSiblingsArguments_data()
{
    using Action = CommandLine::Action;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("fillsPassword");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("path");
    // With no arguments nothing is filled in, the gate does nothing and the path is empty.
    QTest::newRow("none") << QStringList() << false << Action::None << "";
    QTest::newRow("_velmoranew") << QStringList{"_velmoranew"} << true << Action::NewExamination
                                 << "";
    // Only the exact two-argument form, _velmora followed by a file, both fills the password and
    // opens that file as an examination; a different count or spelling falls back to None.
    QTest::newRow("_velmora and a file") << QStringList{"_velmora", "c:\\a\\kb01.szo"} << true
                                         << Action::OpenExamination << "c:\\a\\kb01.szo";
    QTest::newRow("_velmora alone") << QStringList{"_velmora"} << false << Action::None << "";
    QTest::newRow("_velmoranew and more")
        << QStringList{"_velmoranew", "x"} << false << Action::None << "";
    // A suffix after "=" keeps the open but drops the password fill, which shows that the two
    // outputs are decided separately.
    QTest::newRow("_velmora=x and a file: no password, still opens")
        << QStringList{"_velmora=x", "/tmp/kb01.szo"} << false << Action::OpenExamination
        << "/tmp/kb01.szo";
    QTest::newRow("_velmora= and a file")
        << QStringList{"_velmora=", "k.szo"} << false << Action::OpenExamination << "k.szo";
    // Matching is case-sensitive: the upper-case spelling gives None even when a file follows.
    QTest::newRow("other case") << QStringList{"_VELMORA", "k.szo"} << false << Action::None << "";
    QTest::newRow("three arguments")
        << QStringList{"_velmora", "k.szo", "x"} << false << Action::None << "";
    QTest::newRow("_velmoranew=x") << QStringList{"_velmoranew=x"} << false << Action::None << "";
    // A single argument that is not a keyword, an option or empty is taken as a file to open and
    // fills the password.
    QTest::newRow("a plain file") << QStringList{"kb01.szo"} << true << Action::OpenFile
                                  << "kb01.szo";
    QTest::newRow("a plain logical path")
        << QStringList{"c:\\tarkon\\vuziri\\archivum\\kb01.szo"} << true << Action::OpenFile
        << "c:\\tarkon\\vuziri\\archivum\\kb01.szo";
    QTest::newRow("_velmora in other case alone")
        << QStringList{"_VELMORA"} << false << Action::None << "";
    // A leading dash and an empty argument both give None rather than OpenFile.
    QTest::newRow("an option") << QStringList{"-x"} << false << Action::None << "";
    QTest::newRow("empty") << QStringList{""} << false << Action::None << "";
}

void TestCommandLine::readsTheSiblingsArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, fillsPassword);
    QFETCH(CommandLine::Action, action);
    QFETCH(QString, path);
    const CommandLine commandLine(arguments);
    QCOMPARE(commandLine.fillsPassword(), fillsPassword);
    QCOMPARE(commandLine.gateAction(), action);
    QCOMPARE(commandLine.examinationPath(), path);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
