/*
 * Qt Test cases for the small shell windows. The notes window is checked to write what is typed
 * into an ExaminationSubject, and to refresh when the subject's notes are replaced from outside.
 * Replacing notes is checked to keep lists with empty lines exactly as given. accessLetterHtml and
 * InfoBox's third line are checked to escape HTML and underline the letter after a single
 * ampersand, and the about box's title, labels and icon are checked.
 */
#include "examination/examinationsubject.h"
#include "shell/aboutbox.h"
#include "shell/infobox.h"
#include "shell/noteswindow.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

using namespace vuziri;

class TestSmallWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void notesFollowTheSubjectBothWays();
    void notesKeepOneEmptyLineApartFromNone_data();
    void notesKeepOneEmptyLineApartFromNone();
    void accessLettersAreUnderlined_data();
    void accessLettersAreUnderlined();
    void aboutBoxNamesTheCredits();
};

void TestSmallWindows::notesFollowTheSubjectBothWays()
{
    ExaminationSubject subject;
    QWidget owner;
    NotesWindow notes(subject, &owner);
    notes.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notes));
    // Typing goes to the memo, and the subject's notes are the memo text split at line breaks: two
    // typed lines give two entries.
    QTest::keyClicks(notes.notesMemo, QStringLiteral("elso sor"));
    QTest::keyClick(notes.notesMemo, Qt::Key_Return);
    // The second line is inserted directly rather than typed, yet it must still reach the
    // subject's notes.
    notes.notesMemo->insertPlainText(QStringLiteral("ő"));
    QCOMPARE(subject.notes(), (QStringList{"elso sor", "ő"}));

    // Closing and reshowing the window must not clear or reload the memo.
    notes.close();
    notes.show();
    QCOMPARE(notes.notesMemo->toPlainText(), QStringLiteral("elso sor\nő"));

    // Setting notes on the subject rewrites the open memo, which shows each line followed by a
    // newline. The trailing newline must not come back as an extra empty entry.
    subject.setNotes({QStringLiteral("a fájlból")});
    QCOMPARE(notes.notesMemo->toPlainText(), QStringLiteral("a fájlból\n"));
    QCOMPARE(subject.notes(), QStringList{"a fájlból"});
}

void TestSmallWindows::notesKeepOneEmptyLineApartFromNone_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("none") << QStringList();
    QTest::newRow("one empty line") << QStringList{QString()};
    QTest::newRow("empty line after text") << QStringList{"x", QString()};
}

void TestSmallWindows::notesKeepOneEmptyLineApartFromNone()
{
    QFETCH(QStringList, lines);
    ExaminationSubject subject;
    // Earlier non-empty notes make each row prove that setNotes replaces the old list rather than
    // appending to it.
    subject.setNotes({QStringLiteral("előző")});
    QWidget owner;
    NotesWindow notes(subject, &owner);
    subject.setNotes(lines);
    QCOMPARE(subject.notes(), lines);
    // The size is checked on its own so an empty list and a list holding one empty string are kept
    // apart.
    QCOMPARE(subject.notes().size(), lines.size());
}

void TestSmallWindows::accessLettersAreUnderlined_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("html");
    // A single ampersand marks the next letter for underlining, a double ampersand stands for one
    // literal ampersand, quotes and angle brackets are escaped, and a trailing ampersand with no
    // letter after it stays literal.
    QTest::newRow("literature line") << "az összes &Vuziri jegyzőkönyvet almenüben"
                                     << "az összes <u>V</u>uziri jegyzőkönyvet almenüben";
    QTest::newRow("quotation marks and a double ampersand") << "a \"Fájl\" && <b>"
                                                            << "a &quot;Fájl&quot; &amp; &lt;b&gt;";
    QTest::newRow("trailing ampersand") << "vége&"
                                        << "vége&amp;";
}

void TestSmallWindows::accessLettersAreUnderlined()
{
    QFETCH(QString, caption);
    QFETCH(QString, html);
    QCOMPARE(accessLetterHtml(caption), html);
    InfoBox box;
    // Only the third argument goes to thirdLine, and it must arrive there already converted.
    box.setLines(QStringLiteral("1"), QStringLiteral("2"), caption, QStringLiteral("4"));
    QCOMPARE(box.thirdLine->text(), html);
    // Rich text is required, otherwise the <u> tags would show as plain characters.
    QCOMPARE(box.thirdLine->textFormat(), Qt::RichText);
}

void TestSmallWindows::aboutBoxNamesTheCredits()
{
    AboutBox about;
    QCOMPARE(about.windowTitle(), QStringLiteral("Programinfó"));
    QCOMPARE(about.instructionLabel->text(), QStringLiteral("a Vuziri értelmezési gyűjtemény"));
    QCOMPARE(about.programmersLabel->text(), QStringLiteral("program: a Vuziri fejlesztőcsapata"));
    QVERIFY(!about.programIcon->pixmap().isNull());
}

QTEST_MAIN(TestSmallWindows)
#include "tst_smallwindows.moc"
