#include "platform/filewriter.h"
#include "subjectwindows/picklisteditor.h"
#include "support/scriptedprompter.h"
#include "support/tempdrive.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace vuziri;

class TestPickListEditor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void everyWayOutSaves_data();
    void everyWayOutSaves();
    void switchingSavesTheShownList();
    void activationKeepsTypedLines();
    void unwritableListKeepsTheEditorOpen_data();
    void unwritableListKeepsTheEditorOpen();
    void unreadableListKeepsTheShownOne();
    void missingListIsEmptyAndNoWrap();

private:
    std::unique_ptr<TempDrive> m_drive;
    ScriptedPrompter m_prompter;
};

// Each test function gets a fresh drive and an empty prompter, so files and recorded messages from
// one test never reach the next. Both lists are stored with CRLF line ends.
void TestPickListEditor::init()
{
    m_drive = std::make_unique<TempDrive>();
    m_prompter = ScriptedPrompter();
    m_drive->writeFile("tarkon/vuziri/vv.txt", "Dr. Kiss\r\n");
    // The literal is split after the escape because 'c' is a hex digit: written as one string,
    // "\xe9cs" would read the 'c' as part of the escape.
    m_drive->writeFile("tarkon/vuziri/hely.txt", "Szeged\r\nP\xe9"
                                                 "cs\r\n");
}

void TestPickListEditor::cleanup()
{
    // Releasing the drive here pairs with init, so each test function starts from its own drive.
    m_drive.reset();
}

// One row per way of leaving the editor; everyWayOutSaves runs once for each row.
void TestPickListEditor::everyWayOutSaves_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Kész") << "doneButton";
    QTest::newRow("close box") << "close";
    QTest::newRow("Escape") << "escape";
}

void TestPickListEditor::everyWayOutSaves()
{
    QFETCH(QString, way);
    PickListEditor editor(m_prompter);
    QCOMPARE(editor.windowTitle(), QStringLiteral("Vizsgálatvezetők listájának módosítása"));
    editor.openList(QStringLiteral("vv"));
    QVERIFY(editor.isVisible());
    QCOMPARE(editor.windowTitle(),
             QStringLiteral("Vizsgálatvezetők listája: c:\\tarkon\\vuziri\\vv.txt"));
    QCOMPARE(editor.linesEdit->toPlainText(), QStringLiteral("Dr. Kiss"));
    editor.linesEdit->moveCursor(QTextCursor::End);
    QTest::keyClick(editor.linesEdit, Qt::Key_Return);
    // Typed text arrives through key events and through a direct insert. Both must end up in the
    // saved file.
    QTest::keyClicks(editor.linesEdit, QStringLiteral("Dr. "));
    editor.linesEdit->insertPlainText(QStringLiteral("Ökrös"));
    QTest::keyClick(editor.linesEdit, Qt::Key_Return);
    if (way == QLatin1String("doneButton"))
        QTest::mouseClick(editor.doneButton, Qt::LeftButton);
    else if (way == QLatin1String("close"))
        editor.close();
    else
        QTest::keyClick(editor.linesEdit, Qt::Key_Escape);
    QVERIFY(!editor.isVisible());
    // The text is "Dr. Kiss\nDr. Ökrös\n" with a trailing empty line. It is saved as exactly two
    // CRLF-terminated lines, so the empty last line adds no extra CRLF.
    QCOMPARE(m_drive->readFile("tarkon/vuziri/vv.txt"),
             QByteArray("Dr. Kiss\r\nDr. \xd6kr\xf6s\r\n"));
    // A successful save leaves no message in the prompter.
    QVERIFY(m_prompter.messages.isEmpty());
}

// Opening another list first saves the shown one. "Dr. Nagy\nDr. Kiss" has no final newline, yet
// each line is still written with CRLF.
void TestPickListEditor::switchingSavesTheShownList()
{
    PickListEditor editor(m_prompter);
    editor.openList(QStringLiteral("vv"));
    editor.linesEdit->setPlainText(QStringLiteral("Dr. Nagy\nDr. Kiss"));
    editor.openList(QStringLiteral("hely"));
    QCOMPARE(m_drive->readFile("tarkon/vuziri/vv.txt"), QByteArray("Dr. Nagy\r\nDr. Kiss\r\n"));
    QCOMPARE(editor.listKey(), QStringLiteral("hely"));
    QCOMPARE(editor.windowTitle(), QStringLiteral("Vizsgálat helye: c:\\tarkon\\vuziri\\hely.txt"));
    QCOMPARE(editor.linesEdit->toPlainText(), QStringLiteral("Szeged\nPécs"));
    // Pressing the button of the shown list again keeps what is typed.
    editor.linesEdit->setPlainText(QStringLiteral("Győr"));
    // Opening the key that is already shown does not reload the file, so the unsaved "Győr"
    // survives.
    editor.openList(QStringLiteral("hely"));
    QCOMPARE(editor.linesEdit->toPlainText(), QStringLiteral("Győr"));
}

// A window-activation event must not reread the file over lines that have not been saved yet.
void TestPickListEditor::activationKeepsTypedLines()
{
    PickListEditor editor(m_prompter);
    editor.openList(QStringLiteral("vv"));
    editor.linesEdit->setPlainText(QStringLiteral("typed"));
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&editor, &activate);
    QCOMPARE(editor.linesEdit->toPlainText(), QStringLiteral("typed"));
}

// Two ways a save can fail: a line with a character that Windows-1250 cannot hold, and a file set
// read-only. The message column is a fragment the prompter message must contain.
void TestPickListEditor::unwritableListKeepsTheEditorOpen_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("message");
    QTest::newRow("character outside Windows-1250") << "Dr. Бор" << false << "Б";
    QTest::newRow("read-only file") << "Dr. Nagy" << true << "File access denied";
}

// Each of the three attempts (done button, close, switching to "hely") must fail the same way. The
// editor stays visible on "vv" with its text unchanged, and each attempt adds exactly one message.
// The file keeps its bytes from init.
void TestPickListEditor::unwritableListKeepsTheEditorOpen()
{
    QFETCH(QString, line);
    QFETCH(bool, readOnly);
    QFETCH(QString, message);
    PickListEditor editor(m_prompter);
    editor.openList(QStringLiteral("vv"));
    editor.linesEdit->setPlainText(QStringLiteral("Dr. Kiss\n") + line);
    if (readOnly)
        setReadOnly(QStringLiteral("c:\\tarkon\\vuziri\\vv.txt"), true);
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt == 0)
            QTest::mouseClick(editor.doneButton, Qt::LeftButton);
        else if (attempt == 1)
            editor.close();
        else
            editor.openList(QStringLiteral("hely"));
        QVERIFY(editor.isVisible());
        QCOMPARE(editor.listKey(), QStringLiteral("vv"));
        QCOMPARE(editor.linesEdit->toPlainText(), QStringLiteral("Dr. Kiss\n") + line);
        QCOMPARE(m_prompter.messages.size(), attempt + 1);
        QVERIFY2(m_prompter.messages.last().contains(message),
                 qPrintable(m_prompter.messages.last()));
    }
    QCOMPARE(m_drive->readFile("tarkon/vuziri/vv.txt"), QByteArray("Dr. Kiss\r\n"));
    if (readOnly)
        setReadOnly(QStringLiteral("c:\\tarkon\\vuziri\\vv.txt"), false);
}

void TestPickListEditor::unreadableListKeepsTheShownOne()
{
    QDir().mkpath(m_drive->host("tarkon/vuziri/cel.txt"));
    PickListEditor editor(m_prompter);
    editor.openList(QStringLiteral("vv"));
    editor.openList(QStringLiteral("cel"));
    QCOMPARE(m_prompter.messages,
             QStringList{QStringLiteral("Cannot open file c:\\tarkon\\vuziri\\cel.txt")});
    QCOMPARE(editor.listKey(), QStringLiteral("vv"));
    QCOMPARE(editor.linesEdit->toPlainText(), QStringLiteral("Dr. Kiss"));
}

// There is no dg.txt, so "dg" opens as an empty list with wrapping off. Pressing done creates the
// file with the single typed line, CRLF-terminated, and shows no message.
void TestPickListEditor::missingListIsEmptyAndNoWrap()
{
    PickListEditor editor(m_prompter);
    editor.openList(QStringLiteral("dg"));
    QVERIFY(editor.isVisible());
    QCOMPARE(editor.linesEdit->toPlainText(), QString());
    QCOMPARE(editor.linesEdit->lineWrapMode(), QPlainTextEdit::NoWrap);
    editor.linesEdit->insertPlainText(QStringLiteral("depresszió"));
    QTest::mouseClick(editor.doneButton, Qt::LeftButton);
    QCOMPARE(m_drive->readFile("tarkon/vuziri/dg.txt"), QByteArray("depresszi\xf3\r\n"));
    QVERIFY(m_prompter.messages.isEmpty());
}

QTEST_MAIN(TestPickListEditor)
#include "tst_picklisteditor.moc"
