/*
 * Qt tests for the rules about an examination subject: which codes the close dialog and the save
 * command refuse, and with what text; how codes are upper-cased; when ExaminationSubject signals;
 * when a code would overwrite an archived file; and how the hand-over file written by another
 * program is read and then consumed. Tests that touch files write them through a TempDrive, and
 * the code under test sees them under the c:\tarkon paths it uses, as the hand-over message shows.
 * ScriptedPrompter collects every message meant for the user, so the tests can compare what was
 * shown or check that nothing was.
 */
#include "examination/examinationfile.h"
#include "examination/examinationsubject.h"
#include "examination/savenames.h"
#include "examination/subjectrules.h"
#include "platform/fileerror.h"
#include "platform/filewriter.h"
#include "platform/textlines.h"
#include "platform/windows1250.h"
#include "support/scriptedprompter.h"
#include "support/tempdrive.h"

#include <QSignalSpy>
#include <QTest>

using namespace vuziri;

class TestSubjectRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void closeRule_data();
    void closeRule();
    void codeIsUpperCaseLetterByLetter_data();
    void codeIsUpperCaseLetterByLetter();
    void codeFromAFileIsUpperCase();
    void replacedIsSignalledForAnEqualRecord();
    void newExaminationKeepsAimAndSex();
    void overwriteTest_data();
    void overwriteTest();
    void missingArchiveHoldsNothing();
    void handOverKeys_data();
    void handOverKeys();
    void handOverIsDeletedAfterUse();
    void controlCharactersOfTheHandOverAreDroppedAndTold();
    void undeletableHandOverIsTakenOnce();
};

void TestSubjectRules::closeRule_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("refusal");
    // This sentence ends each refusal about a code that cannot be a file name; the empty and
    // reserved codes have their own texts without it.
    const QString other = QStringLiteral("Kérem, adjon másik kódot!");
    QTest::newRow("empty") << ""
                           << "Adjon kódot a VSZ-nek!";
    // Reserved names are matched regardless of case and quoted in lower case, so "Info" is refused
    // as "info".
    QTest::newRow("reserved index") << "INDEX"
                                    << "Tiltott kód: \"index\"";
    QTest::newRow("reserved, mixed case") << "Info"
                                          << "Tiltott kód: \"info\"";
    QTest::newRow("reserved 000") << "000"
                                  << "Tiltott kód: \"000\"";
    QTest::newRow("reserved tanulj") << "TANULJ"
                                     << "Tiltott kód: \"tanulj\"";
    // The refusal quotes the offending character itself.
    QTest::newRow("backslash")
        << "..\\X"
        << "A vizsgálat kódja nem lehet fájlnév, mert „\\” karakter van benne. " + other;
    QTest::newRow("leading dot") << ".X"
                                 << "A vizsgálat kódja nem kezdődhet ponttal. " + other;
    // A control character is named by its code point, here the tab as U+0009.
    QTest::newRow("tab") << "A\tB"
                         << "A vizsgálat kódja nem lehet fájlnév, mert vezérlőkarakter (U+0009) "
                            "van benne. " +
                                other;
    // A letter that has no Windows-1250 byte is refused, because the code is stored in a
    // Windows-1250 file.
    QTest::newRow("cyrillic") << "KБ01"
                              << "A vizsgálat kódja nem tárolható: a(z) „Б” karakter nem írható "
                                 "Windows-1250 kódlapú fájlba. " +
                                     other;
    QTest::newRow("device NUL") << "NUL"
                                << "A(z) „NUL” kód eszköznév, nem lehet fájlnév. " + other;
    // Device names are refused in any case and also when an extension follows, so "nul.szo" is
    // refused; by contrast "A.NUL" below is accepted, since only the part before the dot is a
    // device name there.
    QTest::newRow("device before a dot, any case")
        << "nul.szo"
        << "A(z) „nul.szo” kód eszköznév, nem lehet fájlnév. " + other;
    QTest::newRow("device COM9") << "COM9"
                                 << "A(z) „COM9” kód eszköznév, nem lehet fájlnév. " + other;
    QTest::newRow("device lpt1") << "lpt1"
                                 << "A(z) „lpt1” kód eszköznév, nem lehet fájlnév. " + other;
    // Only exact device names count: COM0 and CONTO, which merely begin with one, are accepted.
    QTest::newRow("COM0 is a name") << "COM0"
                                    << "";
    QTest::newRow("CONTO is a name") << "CONTO"
                                     << "";
    QTest::newRow("device name after the dot") << "A.NUL"
                                               << "";
    QTest::newRow("plain") << "KB01"
                           << "";
    // Accented letters fit Windows-1250 and are accepted.
    QTest::newRow("accented") << "ÁBC"
                              << "";
}

void TestSubjectRules::closeRule()
{
    QFETCH(QString, code);
    QFETCH(QString, refusal);
    // An empty refusal means the code is accepted.
    QCOMPARE(closeRefusal(code), refusal);
    // The save command refuses what the dialog refuses, reserved names apart
    // (the save shows its own box for those).
    if (!refusal.startsWith(QLatin1String("Tiltott"))) {
        // The empty code also takes this branch, so checkCodeIsFileName must throw the same "Adjon
        // kódot" text that the dialog gives.
        bool refused = false;
        try {
            checkCodeIsFileName(code);
        } catch (const FileError& error) {
            refused = true;
            QCOMPARE(error.message(), refusal);
        }
        // An accepted code must not throw, and a refused one must throw exactly the dialog's text.
        QCOMPARE(refused, !refusal.isEmpty());
    }
}

void TestSubjectRules::codeIsUpperCaseLetterByLetter_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("kept");
    QTest::newRow("ascii") << "kb01"
                           << "KB01";
    QTest::newRow("hungarian") << "őrült ábc"
                               << "ŐRÜLT ÁBC";
    // QString::toUpper would turn ß into "SS" and lengthen the code; setCode upper-cases letter by
    // letter, so ß stays and the length check below holds.
    QTest::newRow("sharp s stays one letter") << "straße"
                                              << "STRAßE";
}

void TestSubjectRules::codeIsUpperCaseLetterByLetter()
{
    QFETCH(QString, given);
    QFETCH(QString, kept);
    ExaminationSubject subject;
    subject.setCode(given);
    QCOMPARE(subject.code(), kept);
    QCOMPARE(kept.size(), given.size());
}

void TestSubjectRules::codeFromAFileIsUpperCase()
{
    ExaminationSubject subject;
    ChoiceRecord record;
    // A lower-case code in the key of the first line is upper-cased on reading, and writing gives
    // the upper-case key back.
    ApplyExaminationFileLines({QStringLiteral("kb01=komp;")}, subject, record);
    QCOMPARE(subject.code(), QStringLiteral("KB01"));
    QCOMPARE(ExaminationFileLines(subject, record).first(), QStringLiteral("KB01=komp;"));
}

void TestSubjectRules::replacedIsSignalledForAnEqualRecord()
{
    ExaminationSubject subject;
    ChoiceRecord record;
    const QStringList lines = {QStringLiteral("KB01=komp;"), QStringLiteral("Minta")};
    ApplyExaminationFileLines(lines, subject, record);
    // The spies are made after the first apply, so they count only the second apply, which loads
    // identical lines: replaced fires once even so, and changed does not fire.
    QSignalSpy replaced(&subject, &ExaminationSubject::replaced);
    QSignalSpy changed(&subject, &ExaminationSubject::changed);
    ApplyExaminationFileLines(lines, subject, record);
    QCOMPARE(replaced.count(), 1);
    QCOMPARE(changed.count(), 0);
}

void TestSubjectRules::newExaminationKeepsAimAndSex()
{
    ExaminationSubject subject;
    subject.setCode(QStringLiteral("KB01"));
    SubjectData d{QStringLiteral("Minta"),     QStringLiteral("1990."),
                  QStringLiteral("2024.1.2."), QStringLiteral("Szeged"),
                  QStringLiteral("kutatás"),   QStringLiteral("dg"),
                  QStringLiteral("Dr. X"),     Sex::Girl};
    subject.setData(d);
    QSignalSpy replaced(&subject, &ExaminationSubject::replaced);
    // The reset emits replaced once, clears the code and leaves a default SubjectData except for
    // the placeholder name, the kept aim and the kept sex.
    subject.resetForNewExamination();
    QCOMPARE(replaced.count(), 1);
    QCOMPARE(subject.code(), QString());
    SubjectData expected;
    expected.name = QStringLiteral("Név Nélkül");
    expected.aim = QStringLiteral("kutatás");
    expected.sex = Sex::Girl;
    QCOMPARE(subject.data(), expected);
}

void TestSubjectRules::overwriteTest_data()
{
    QTest::addColumn<QString>("archived");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("lit");
    // Archived names are matched against the code plus ".szo" regardless of case, accented
    // capitals included; a dot inside the code is part of the name, so "a.b.szo" matches "A.B" but
    // not "A".
    QTest::newRow("abc.szo, ABC") << "abc.szo"
                                  << "ABC" << true;
    QTest::newRow("ábc.szo, ÁBC") << "ábc.szo"
                                  << "ÁBC" << true;
    QTest::newRow("Ábc.szo, ÁBC") << "Ábc.szo"
                                  << "ÁBC" << true;
    QTest::newRow("a.b.szo, A.B") << "a.b.szo"
                                  << "A.B" << true;
    QTest::newRow("a.b.szo, A") << "a.b.szo"
                                << "A" << false;
    QTest::newRow("KB01.SZO, KB01") << "KB01.SZO"
                                    << "KB01" << true;
    // A prefix does not match, and an empty code never matches.
    QTest::newRow("abc.szo, AB") << "abc.szo"
                                 << "AB" << false;
    QTest::newRow("abc.szo, empty") << "abc.szo"
                                    << "" << false;
}

void TestSubjectRules::overwriteTest()
{
    QFETCH(QString, archived);
    QFETCH(QString, code);
    QFETCH(bool, lit);
    TempDrive drive;
    drive.writeFile("tarkon/vuziri/archivum/" + archived, "x\r\n");
    // A file with another extension lies beside the archived one and must not make any row match.
    drive.writeFile("tarkon/vuziri/archivum/other.txt", "x\r\n");
    ExistingCodes existing;
    // wouldReplace is asked only after rebuild has listed the archive folder.
    existing.rebuild();
    QCOMPARE(existing.wouldReplace(code), lit);
}

void TestSubjectRules::missingArchiveHoldsNothing()
{
    // The drive has no archive folder: rebuild yields no names instead of throwing.
    TempDrive drive;
    ExistingCodes existing;
    existing.rebuild();
    QVERIFY(existing.names().isEmpty());
    QVERIFY(!existing.wouldReplace(QStringLiteral("ABC")));
}

void TestSubjectRules::handOverKeys_data()
{
    QTest::addColumn<QString>("fixtureName");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("birthDate");
    QTest::addColumn<bool>("boy");
    // The boy column is true only when the fixture has nem=1; the "1 " with a trailing space in
    // odd.dat counts as not a boy.
    QTest::newRow("missing birth date, nem=0") << "partial.dat"
                                               << "X1"
                                               << "Minta"
                                               << "" << false;
    QTest::newRow("név=a=b is another key, nem=1") << "full.dat"
                                                   << "kb01"
                                                   << "Kovács Árpád"
                                                   << "1990.3.5." << true;
    QTest::newRow("empty code, no ';', nem=\"1 \"") << "odd.dat"
                                                    << ""
                                                    << ""
                                                    << "" << false;
}

void TestSubjectRules::handOverKeys()
{
    QFETCH(QString, fixtureName);
    // Bytes are decoded as Windows-1250 and split into lines before parsing.
    const HandOver h =
        handOverFromLines(splitLines(decodeWindows1250(fixture("handover/" + fixtureName))));
    QTEST(h.code, "code");
    QTEST(h.name, "name");
    QTEST(h.birthDate, "birthDate");
    QTEST(h.sex == Sex::Boy, "boy");
}

void TestSubjectRules::handOverIsDeletedAfterUse()
{
    TempDrive drive;
    ScriptedPrompter prompter;
    HandOverInbox inbox;
    // With no hand-over file, take returns nothing.
    QVERIFY(!inbox.take(prompter));
    drive.writeFile("tarkon/velmora/aktualis/aktualis.dat", fixture("handover/partial.dat"));
    const std::optional<HandOver> taken = inbox.take(prompter);
    QVERIFY(taken);
    QCOMPARE(taken->code, QStringLiteral("X1"));
    // After a clean take the file is gone, a second take finds nothing, and no message is shown.
    QVERIFY(!fileExists(HandOverFile()));
    QVERIFY(!inbox.take(prompter));
    QVERIFY(prompter.messages.isEmpty());
}

void TestSubjectRules::controlCharactersOfTheHandOverAreDroppedAndTold()
{
    TempDrive drive;
    ScriptedPrompter prompter;
    HandOverInbox inbox;
    // The literal is split after each hex escape because an escape would otherwise swallow the
    // following hex letters, so "\xf3" "d" stays two characters; the values hold ESC, NUL and BEL.
    const char lines[] = "k\xf3"
                         "d=X\x1b"
                         "1;\r\nn\xe9v=Min\0ta;\r\nsz\xfcl=1990\x07;\r\nnem=0;\r\n";
    // sizeof lines - 1 drops only the terminating null, so the NUL inside the name reaches the
    // file.
    drive.writeFile("tarkon/velmora/aktualis/aktualis.dat", QByteArray(lines, sizeof lines - 1));
    const std::optional<HandOver> taken = inbox.take(prompter);
    QVERIFY(taken);
    QCOMPARE(taken->code, QStringLiteral("X1"));
    QCOMPARE(taken->name, QStringLiteral("Minta"));
    QCOMPARE(taken->birthDate, QStringLiteral("1990"));
    // One message names the file and lists each affected field by its label, in file order.
    QCOMPARE(prompter.messages,
             QStringList{QStringLiteral(
                 "A(z) c:\\tarkon\\velmora\\aktualis\\aktualis.dat fájl vezérlőkaraktereket "
                 "tartalmazott, a program ezeket elhagyta: A vizsgálat kódja, A vizsgált személy "
                 "neve, A születési idő.")});
}

void TestSubjectRules::undeletableHandOverIsTakenOnce()
{
    TempDrive drive;
    ScriptedPrompter prompter;
    // The injected delete always throws, so the hand-over file stays on the drive.
    HandOverInbox inbox(
        [](const QString&) { throw FileError(QStringLiteral("File access denied")); });
    drive.writeFile("tarkon/velmora/aktualis/aktualis.dat", fixture("handover/partial.dat"));
    // The first take still delivers the hand-over and reports the delete failure once; later takes
    // of the unchanged file deliver nothing and show nothing more.
    QVERIFY(inbox.take(prompter));
    QCOMPARE(prompter.messages.size(), 1);
    QVERIFY(prompter.messages.first().contains(QLatin1String("File access denied")));
    QVERIFY(!inbox.take(prompter));
    QVERIFY(!inbox.take(prompter));
    QCOMPARE(prompter.messages.size(), 1);
    // New content from the assistant program is taken again.
    drive.writeFile("tarkon/velmora/aktualis/aktualis.dat", fixture("handover/full.dat"));
    const std::optional<HandOver> next = inbox.take(prompter);
    QVERIFY(next);
    QCOMPARE(next->code, QStringLiteral("kb01"));
}

QTEST_GUILESS_MAIN(TestSubjectRules)
#include "tst_subjectrules.moc"
