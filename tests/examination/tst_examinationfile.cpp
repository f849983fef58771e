/*
 * Round-trips a subject and a choice record through writeExaminationFile and ReadExaminationFile
 * on a temporary drive. It also checks how the reader handles damaged or short files, that
 * LoadExamination evaluates what it reads, and that text the file encoding cannot hold raises
 * EncodingError with no file left behind. The layout seen here is a code=marker; line, eight
 * subject lines ending with the sex line, then 48 code lines or 24 table lines of X and -, then
 * the notes.
 */
#include "choices/choicerecord.h"
#include "commands/archivewriter.h"
#include "commands/loadedexamination.h"
#include "examination/examinationfile.h"
#include "examination/examinationsubject.h"
#include "platform/fileerror.h"
#include "platform/filereader.h"
#include "platform/filewriter.h"
#include "platform/windows1250.h"
#include "support/examinationbuilder.h"
#include "support/tempdrive.h"

#include <QDir>
#include <QTest>

using namespace vuziri;
using namespace vuziri::testing;

namespace {

// A logical path that the temporary drive resolves. The tests create its directory on the host
// first.
const QString file = QStringLiteral("c:\\tarkon\\vuziri\\archivum\\kb01.szo");

// Splits on '|' so one literal gives a whole file; empty pieces become empty lines.
QStringList lines(const char* text)
{
    return QString::fromUtf8(text).split(QLatin1Char('|'));
}

} // namespace

class TestExaminationFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void readerEdgeCases_data();
    void readerEdgeCases();
    void loadingEvaluates();
    void unstorableFieldIsNamedAndNothingWritten_data();
    void unstorableFieldIsNamedAndNothingWritten();
};

void TestExaminationFile::roundTrip_data()
{
    QTest::addColumn<bool>("simplified");
    QTest::addColumn<bool>("withNotes");
    QTest::addColumn<int>("choiceLines");
    QTest::newRow("picture marking") << false << true << 48;
    QTest::newRow("simplified entry") << true << true << 24;
    QTest::newRow("simplified entry, no notes") << true << false << 24;
}

void TestExaminationFile::roundTrip()
{
    QFETCH(bool, simplified);
    QFETCH(bool, withNotes);
    QFETCH(int, choiceLines);
    TempDrive drive;
    QDir().mkpath(drive.host(QStringLiteral("tarkon/vuziri/archivum")));
    ExaminationSubject subject;
    fillSampleSubject(subject);
    if (!withNotes)
        subject.setNotes({});
    ChoiceRecord record;
    record.setEntryMode(simplified ? EntryMode::SimplifiedEntry : EntryMode::PictureMarking);
    record.setCode(1, 1, 1, QStringLiteral("I.5.h"));
    record.setCode(2, 6, 4, QStringLiteral("III.7.hy"));
    record.table(1, Sign::Liked).setMarked(5, 0, true);
    record.table(2, Sign::Disliked).setMarked(0, 7, true);

    writeExaminationFile(file, subject, record);

    const QStringList written = readLines(file);
    QCOMPARE(written.first(),
             simplified ? QStringLiteral("KB01=egysz;") : QStringLiteral("KB01=komp;"));
    QCOMPARE(written.at(8), QStringLiteral("0"));
    // The sample subject's notes take three lines.
    QCOMPARE(written.size(), 9 + choiceLines + (withNotes ? 3 : 0));
    if (simplified) {
        // Table lines start at index 9, six lines per table in the order I+, I-, II+, II-. I+ row
        // 5 is offset 5, with column 0 as the first character. II- row 0 is offset 3×6 = 18, with
        // column 7 as the last character.
        QCOMPARE(written.at(9 + 5), QStringLiteral("X-------"));  // I+ row 5
        QCOMPARE(written.at(9 + 18), QStringLiteral("-------X")); // II- row 0
    } else {
        QCOMPARE(written.at(9), QStringLiteral("I.5.h"));
        QCOMPARE(written.at(10), QString()); // a free slot
    }
    // The writer leaves the file read-only.
    QVERIFY(isReadOnly(file));

    ExaminationSubject readSubject;
    ChoiceRecord readRecord;
    ReadExaminationFile(file, readSubject, readRecord);
    QCOMPARE(readSubject.code(), subject.code());
    QCOMPARE(readSubject.data(), subject.data());
    QCOMPARE(readSubject.notes(), subject.notes());
    QCOMPARE(readRecord.entryMode(), record.entryMode());
    if (simplified) {
        for (int t = 0; t < 4; ++t) {
            const int profile = t < 2 ? 1 : 2;
            const Sign sign = t % 2 == 0 ? Sign::Liked : Sign::Disliked;
            QCOMPARE(readRecord.table(profile, sign), record.table(profile, sign));
        }
    } else {
        QCOMPARE(readRecord.code(1, 1, 1), QStringLiteral("I.5.h"));
        QCOMPARE(readRecord.code(2, 6, 4), QStringLiteral("III.7.hy"));
        QCOMPARE(readRecord.code(1, 1, 2), QString());
    }
}

void TestExaminationFile::readerEdgeCases_data()
{
    QTest::addColumn<QStringList>("fileLines");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("simplified");
    QTest::addColumn<bool>("boy");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("firstCode");     // profile 1, series 1, slot 1
    QTest::addColumn<QString>("firstTableRow"); // I+ row 0 as X and -
    QTest::addColumn<QStringList>("notes");
    const QString none = QStringLiteral("--------");
    QTest::newRow("no equals sign: code, picture marking")
        << lines("ABC") << "ABC" << false << false << ""
        << "" << none << QStringList();
    // The last '=' splits the first line, so the code is "A=B" and the marker "egysz".
    QTest::newRow("last equals sign splits") << lines("A=B=egysz;") << "A=B" << true << false << ""
                                             << "" << none << QStringList();
    // The marker is compared by case, so "Egysz" reads as picture marking.
    QTest::newRow("marker not exactly egysz") << lines("K=Egysz;") << "K" << false << false << ""
                                              << "" << none << QStringList();
    // In these rows, "1" and "10" give a boy, while "2", "0" and an empty file do not.
    QTest::newRow("sex 1") << lines("K=komp;|n|||||||1") << "K" << false << true << "n"
                           << "" << none << QStringList();
    QTest::newRow("sex 10") << lines("K=komp;||||||||10") << "K" << false << true << ""
                            << "" << none << QStringList();
    QTest::newRow("sex 2") << lines("K=komp;||||||||2") << "K" << false << false << ""
                           << "" << none << QStringList();
    QTest::newRow("sex 0 and short table line")
        << lines("K=egysz;||||||||0|XX") << "K" << true << false << ""
        << ""
        << "XX------" << QStringList();
    // Only a capital X marks a cell: 'x', '*' and '-' all leave it clear.
    QTest::newRow("only X marks, anything else empty")
        << lines("K=egysz;||||||||1|x-X*X") << "K" << true << true << ""
        << ""
        << "--X-X---" << QStringList();
    // Codes are cut to their first eight characters.
    QTest::newRow("code cut at 8 characters")
        << lines("K=komp;||||||||1|III.7.hyXYZ") << "K" << false << true << ""
        << "III.7.hy" << none << QStringList();
    QTest::newRow("empty file: empty values, girl") << QStringList() << "" << false << false << ""
                                                    << "" << none << QStringList();
    QStringList withNotes = lines("K=egysz;|n|||||||1");
    for (int i = 0; i < 24; ++i)
        withNotes << QStringLiteral("--------");
    withNotes << QStringLiteral("első") << QString() << QStringLiteral("X");
    // Every line after the 24 table lines is a note, empty ones included.
    QTest::newRow("notes to the end of the file")
        << withNotes << "K" << true << true << "n"
        << "" << none << QStringList{QStringLiteral("első"), QString(), QStringLiteral("X")};
}

void TestExaminationFile::readerEdgeCases()
{
    QFETCH(QStringList, fileLines);
    QFETCH(QString, code);
    QFETCH(bool, simplified);
    QFETCH(bool, boy);
    QFETCH(QString, name);
    QFETCH(QString, firstCode);
    QFETCH(QString, firstTableRow);
    QFETCH(QStringList, notes);
    TempDrive drive;
    drive.writeFile(QStringLiteral("x.szo"), encodeWindows1250(fileLines.join("\r\n")));
    ExaminationSubject subject;
    // Notes are set beforehand, so rows expecting none prove that the reader replaces them.
    subject.setNotes({QStringLiteral("régi")});
    ChoiceRecord record;
    // In picture-marking rows this mark must survive, because the reader leaves the tables alone.
    // In simplified rows the file's table overwrites it.
    record.table(1, Sign::Liked).setMarked(0, 7, true); // stays in picture marking

    ReadExaminationFile(drive.host(QStringLiteral("x.szo")), subject, record);

    QCOMPARE(subject.code(), code);
    QCOMPARE(record.entryMode() == EntryMode::SimplifiedEntry, simplified);
    QCOMPARE(subject.data().sex == Sex::Boy, boy);
    QCOMPARE(subject.data().name, name);
    QCOMPARE(record.code(1, 1, 1), firstCode);
    QString row;
    for (int column = 0; column < FactorCount; ++column)
        row += record.table(1, Sign::Liked).marked(0, column) ? 'X' : '-';
    if (simplified)
        QCOMPARE(row, firstTableRow);
    else
        QCOMPARE(row, QStringLiteral("-------X"));
    QCOMPARE(subject.notes(), notes);
}

void TestExaminationFile::loadingEvaluates()
{
    TempDrive drive;
    // The first two table lines mark the first four columns of I+ rows 0 and 1. After loading, the
    // evaluation must count 2 in plusCount[0].
    drive.writeFile(QStringLiteral("x.szo"),
                    "K=egysz;\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n1\r\nXXXX----\r\nXXXX----\r\n");
    ExaminationSubject subject;
    ChoiceRecord record;
    LoadExamination(drive.host(QStringLiteral("x.szo")), subject, record);
    QCOMPARE(record.evaluation().profile(1).plusCount[0], quint8(2));
    QCOMPARE(record.evaluation().profile(1).reactions[0], QStringLiteral("+"));
    QCOMPARE(record.evaluation().profile(1).constellations[0], QStringLiteral("(+;+)"));
}

void TestExaminationFile::unstorableFieldIsNamedAndNothingWritten_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("messageStart");
    // Field 0 is the name, 1 the place and 2 the second notes line. For notes, the message gives
    // the 1-based line number.
    QTest::newRow("name") << 0 << "Ωmega"
                          << "A vizsgált személy neve nem tárolható";
    QTest::newRow("line break in the place") << 1 << "a\nb"
                                             << "A vizsgálat helye nem tárolható";
    QTest::newRow("notes line") << 2 << "€ ✓"
                                << "A megjegyzések 2. sora nem tárolható";
}

void TestExaminationFile::unstorableFieldIsNamedAndNothingWritten()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, messageStart);
    TempDrive drive;
    QDir().mkpath(drive.host(QStringLiteral("tarkon/vuziri/archivum")));
    ExaminationSubject subject;
    fillSampleSubject(subject);
    SubjectData d = subject.data();
    if (field == 0)
        d.name = text;
    if (field == 1)
        d.place = text;
    subject.setData(d);
    if (field == 2)
        subject.setNotes({QStringLiteral("jó"), text});
    ChoiceRecord record;
    try {
        // Writing must throw EncodingError; reaching QFAIL means it did not.
        writeExaminationFile(file, subject, record);
        QFAIL("no error");
    } catch (const EncodingError& error) {
        QVERIFY2(error.message().startsWith(messageStart), qPrintable(error.message()));
    }
    // Nothing may be written, not even part of the file.
    QVERIFY(!fileExists(file));
}

QTEST_GUILESS_MAIN(TestExaminationFile)
#include "tst_examinationfile.moc"
