#include "examination/examinationsubject.h"
#include "platform/fileerror.h"
#include "platform/logicalpath.h"
#include "report/viewing.h"
#include "support/scriptedprompter.h"
#include "support/tempdrive.h"

#include <QTest>

using namespace vuziri;

class TestViewing : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void currentProtocolByCode_data();
    void currentProtocolByCode();
    void allProtocolsOpenTheStartPage();
};

void TestViewing::currentProtocolByCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("opened");
    QTest::newRow("code as typed") << "KB01"
                                   << "c:\\tarkon\\vuziri\\html\\KB01.htm";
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

void TestViewing::allProtocolsOpenTheStartPage()
{
    ScriptedPrompter prompter;
    showAllProtocols(prompter);
    QCOMPARE(prompter.openedDocuments,
             QStringList{QStringLiteral("c:\\tarkon\\vuziri\\html\\index.htm")});
}

QTEST_GUILESS_MAIN(TestViewing)
#include "tst_viewing.moc"
