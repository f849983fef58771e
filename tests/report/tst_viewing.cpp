/*
 * Tests the two commands that show protocol pages in a browser through the prompter.
 * showCurrentProtocol builds the page path from the subject's code. showAllProtocols opens
 * index.htm. ScriptedPrompter stands in for the user interface: it records every document it opens
 * and every message it shows, and browserStarts decides whether opening succeeds. Codes that are
 * empty or would point outside the html folder throw FileError and open nothing. When no browser
 * starts, exactly one message gives the page, its place on disk and advice that depends on whether
 * the file exists.
 */
#include "examination/examinationsubject.h"
#include "platform/fileerror.h"
#include "platform/logicalpath.h"
#include "report/viewing.h"
#include "support/scriptedprompter.h"
#include "support/tempdrive.h"

#include <QDir>
#include <QTest>

using namespace vuziri;

class TestViewing : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void currentProtocolByCode_data();
    void currentProtocolByCode();
    void allProtocolsOpenTheStartPage();
    void pageWithoutBrowserIsNamedWithItsPlace_data();
    void pageWithoutBrowserIsNamedWithItsPlace();
};

void TestViewing::currentProtocolByCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("opened");
    // The code is used as typed, so the upper-case KB01.htm is opened even though the file on disk
    // is kb01.htm.
    QTest::newRow("code as typed") << "KB01"
                                   << "c:\\tarkon\\vuziri\\html\\KB01.htm";
    // A backslash path, a slash or an empty code each throw FileError; the html folder is left
    // untouched.
    QTest::newRow("path outside the folder") << "..\\x"
                                             << "";
    QTest::newRow("slash") << "a/b"
                           << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestViewing::currentProtocolByCode()
{
    QFETCH(QString, code);
    QFETCH(QString, opened);
    TempDrive drive;
    drive.writeFile(QStringLiteral("tarkon/vuziri/html/kb01.htm"), "<HTML>\r\n");
    ExaminationSubject subject;
    subject.setCode(code);
    ScriptedPrompter prompter;
    // An empty opened column marks a code that must be refused before anything is opened.
    if (opened.isEmpty()) {
        QVERIFY_THROWS_EXCEPTION(FileError, showCurrentProtocol(prompter, subject));
        QVERIFY(prompter.openedDocuments.isEmpty());
        return;
    }
    showCurrentProtocol(prompter, subject);
    QCOMPARE(prompter.openedDocuments, QStringList{opened});
    // The page written under the lower-case name is the one the browser gets.
    QCOMPARE(hostPath(opened), drive.host(QStringLiteral("tarkon/vuziri/html/kb01.htm")));
}

// No TempDrive is set up here; with the browser starting, the index path is handed on as it
// stands.
void TestViewing::allProtocolsOpenTheStartPage()
{
    ScriptedPrompter prompter;
    showAllProtocols(prompter);
    QCOMPARE(prompter.openedDocuments,
             QStringList{QStringLiteral("c:\\tarkon\\vuziri\\html\\index.htm")});
}

void TestViewing::pageWithoutBrowserIsNamedWithItsPlace_data()
{
    QTest::addColumn<QString>("code"); // empty: the index
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("onDisk");
    QTest::addColumn<QString>("advice");
    // The advice differs only by whether the page exists on disk. The first row finds kb01.htm for
    // code KB01 despite the case. The second row has no UJ02 file and gets the not-yet-existing
    // advice.
    QTest::newRow("saved protocol, name in other case") << "KB01"
                                                        << "c:\\tarkon\\vuziri\\html\\KB01.htm"
                                                        << "tarkon/vuziri/html/kb01.htm"
                                                        << "Nyissa meg kézzel egy böngészőben.";
    QTest::newRow("protocol not saved yet") << "UJ02"
                                            << "c:\\tarkon\\vuziri\\html\\UJ02.htm"
                                            << "tarkon/vuziri/html/UJ02.htm"
                                            << "Ez a fájl még nem létezik.";
    QTest::newRow("index") << ""
                           << "c:\\tarkon\\vuziri\\html\\index.htm"
                           << "tarkon/vuziri/html/index.htm"
                           << "Nyissa meg kézzel egy böngészőben.";
}

void TestViewing::pageWithoutBrowserIsNamedWithItsPlace()
{
    QFETCH(QString, code);
    QFETCH(QString, page);
    QFETCH(QString, onDisk);
    QFETCH(QString, advice);
    TempDrive drive;
    drive.writeFile(QStringLiteral("tarkon/vuziri/html/kb01.htm"), "<HTML>\r\n");
    drive.writeFile(QStringLiteral("tarkon/vuziri/html/index.htm"), "<HTML>\r\n");
    ScriptedPrompter prompter;
    // Makes the prompter report that the browser did not start, so the command must fall back to a
    // message.
    prompter.browserStarts = false;
    if (code.isEmpty()) {
        showAllProtocols(prompter);
    } else {
        ExaminationSubject subject;
        subject.setCode(code);
        showCurrentProtocol(prompter, subject);
    }
    // Exactly one message, with no second prompt or retry.
    QCOMPARE(prompter.messages.size(), 1);
    const QString message = prompter.messages.constFirst();
    QVERIFY2(message.contains(page), qPrintable(message));
    // The disk path is compared in native separators, since the message shows it that way.
    QVERIFY2(message.contains(QDir::toNativeSeparators(drive.host(onDisk))), qPrintable(message));
    QVERIFY2(message.endsWith(advice), qPrintable(message));
}

QTEST_GUILESS_MAIN(TestViewing)
#include "tst_viewing.moc"
