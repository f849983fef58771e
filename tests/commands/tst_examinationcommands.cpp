/*
 * Drives ExaminationCommands through a fake session that logs, in order, each call to the subject
 * dialog's two hooks, the marking window and the caption setter. Tests can then check both what
 * the commands leave in the subject and the choice record and the order in which the windows came
 * up. The cases are starting a new examination, opening one through the file dialog and opening
 * one named on the command line. In the command-line case a failure is caught by runGuarded and
 * reported through the scripted prompter.
 */
#include "choices/choicerecord.h"
#include "commands/examinationcommands.h"
#include "examination/examinationfile.h"
#include "examination/examinationsubject.h"
#include "platform/commandguard.h"
#include "support/scriptedprompter.h"
#include "support/tempdrive.h"

#include <QDir>
#include <QTest>

using namespace vuziri;

namespace {

// The examination of one run with fakes of the dialog and the marking window
// that write down what happened, in order.
struct Session {
    ExaminationSubject subject;
    ChoiceRecord record;
    ScriptedPrompter prompter;
    // Holds the last text passed to the caption callback, so a test can compare it after the
    // command.
    QString caption;
    QStringList events;
    // Members are built in declaration order, so subject, record and prompter already exist when
    // the commands object takes them; the lambda captures this and writes into caption and events.
    ExaminationCommands commands{subject, record, prompter, [this](const QString& text) {
                                     caption = text;
                                     events.append(QStringLiteral("caption"));
                                 }};

    Session()
    {
        // The dialog is given as two callbacks, logged as prepare and dialog; the expected event
        // lists show which of them each command calls.
        commands.setSubjectDialog({[this] { events.append(QStringLiteral("prepare")); },
                                   [this] { events.append(QStringLiteral("dialog")); }});
        commands.setMarking({[this] { events.append(QStringLiteral("marking")); }});
    }

    // An examination in progress: notes, a confirmed subject, choices.
    void fillExamination()
    {
        // Sets a code, every subject field, two notes, a code at profile 1 cell 1 1, one liked
        // mark and series 4, so each reset done by newExamination has something to clear.
        subject.setCode(QStringLiteral("KB01"));
        SubjectData data;
        data.name = QStringLiteral("Próba Éva");
        data.birthDate = QStringLiteral("1970.01.01");
        data.aim = QStringLiteral("szűrés");
        data.examiner = QStringLiteral("Dr. Teszt");
        data.sex = Sex::Girl;
        subject.setData(data);
        subject.setNotes({QStringLiteral("első"), QStringLiteral("második")});
        record.setEntryMode(EntryMode::SimplifiedEntry);
        record.setCode(1, 1, 1, QStringLiteral("I.5.h"));
        ToggleCell(record, 1, Sign::Liked, 5, 0);
        record.setCurrentSeries(4);
    }
};

// Counts the marks over both profiles and both signs, so 0 means an empty record; a session after
// fillExamination gives 1, from its single ToggleCell.
int marks(const ChoiceRecord& record)
{
    int count = 0;
    for (int profile : {1, 2})
        for (Sign sign : {Sign::Liked, Sign::Disliked})
            count += record.table(profile, sign).markCount();
    return count;
}

// A simplified-entry examination written by the program itself.
QString writeSimplifiedExamination(const TempDrive& drive)
{
    // The file is written from a separate session, so the session under test still starts empty;
    // it holds code KB01 in simplified entry with one mark.
    Session source;
    source.fillExamination();
    const QString path = drive.host(QStringLiteral("egysz.szo"));
    WriteExaminationFile(path, source.subject, source.record);
    return path;
}

} // namespace

class TestExaminationCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newExaminationEmptiesAllButTheAim();
    void open_data();
    void open();
    void openFromTheCommandLine_data();
    void openFromTheCommandLine();
};

void TestExaminationCommands::newExaminationEmptiesAllButTheAim()
{
    Session session;
    session.fillExamination();
    // These snapshots are taken inside the dialog callback, so they show what the dialog sees; -1
    // would mean the dialog never ran.
    SubjectData atDialog;
    int marksAtDialog = -1;
    session.commands.setSubjectDialog({[] {},
                                       [&] {
                                           atDialog = session.subject.data();
                                           marksAtDialog = marks(session.record);
                                           session.events.append(QStringLiteral("dialog"));
                                       }});

    session.commands.newExamination();

    // No prepare event appears because this test's first hook is empty, and the caption is set
    // only after the dialog.
    QCOMPARE(session.events, (QStringList{"dialog", "caption"}));
    QCOMPARE(atDialog.name, QStringLiteral("Név Nélkül"));
    QCOMPARE(atDialog.aim, QStringLiteral("szűrés"));
    QVERIFY(atDialog.birthDate.isEmpty() && atDialog.examiner.isEmpty());
    QCOMPARE(atDialog.sex, Sex::Girl); // follows the dialog's "Kész" only
    QCOMPARE(marksAtDialog, 1);        // the choices go after the dialog
    // After the command the notes, code, marks and cell codes are cleared and the series is back
    // at 1, while the entry mode stays as it was.
    QCOMPARE(session.subject.notes().size(), 0);
    QCOMPARE(session.subject.code(), QString());
    QCOMPARE(session.caption, QStringLiteral("Tarkon VUZIRI: 2-profilos vizsgálat"));
    QCOMPARE(marks(session.record), 0);
    QCOMPARE(session.record.code(1, 1, 1), QString());
    QCOMPARE(session.record.currentSeries(), 1);
    QCOMPARE(session.record.entryMode(), EntryMode::SimplifiedEntry);
}

void TestExaminationCommands::open_data()
{
    QTest::addColumn<QString>("file"); // "komp", "egysz" or "" (cancelled)
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("marks");
    // The cancelled row queues no file name; it expects no events and no marks.
    QTest::newRow("cancelled") << "" << QStringList() << 0;
    // The picture-marking fixture gives 35 marks and also opens the marking window, while a
    // simplified-entry file shows only the dialog.
    QTest::newRow("picture marking") << "komp" << QStringList{"dialog", "marking"} << 35;
    QTest::newRow("simplified entry") << "egysz" << QStringList{"dialog"} << 1;
}

void TestExaminationCommands::open()
{
    QFETCH(QString, file);
    QFETCH(QStringList, events);
    QFETCH(int, marks);
    TempDrive drive;
    Session session;
    // Either file kind is queued as the answer to the one file dialog that the command opens.
    if (file == QStringLiteral("komp"))
        session.prompter.setNextFileName(fixturePath(QStringLiteral("protocol/kb01.szo")));
    else if (file == QStringLiteral("egysz"))
        session.prompter.setNextFileName(writeSimplifiedExamination(drive));

    session.commands.openExamination();

    // Exactly one file dialog is asked for, even when cancelled, with a fixed title, filter and
    // archive folder.
    QCOMPARE(session.prompter.fileDialogs.size(), 1);
    const FileDialogOptions& dialog = session.prompter.fileDialogs.constFirst();
    QCOMPARE(dialog.title, QStringLiteral("Régebbi vizsgálati anyag megnyitása"));
    QCOMPARE(dialog.filter, QStringLiteral("VUZIRI vizsgálatok (*.szo)|*.szo"));
    QCOMPARE(dialog.initialFolder, QStringLiteral("c:\\tarkon\\vuziri\\archivum\\"));
    QCOMPARE(session.events, events);
    // ::marks names the free function, because the local int marks read by QFETCH hides it.
    QCOMPARE(::marks(session.record), marks);
}

void TestExaminationCommands::openFromTheCommandLine_data()
{
    QTest::addColumn<QString>("argument"); // relative to the drive, or a logical path
    QTest::addColumn<QString>("fault");    // empty: read
    QTest::addColumn<QStringList>("events");
    // The same fixture is reached by a host path and by a logical path in different letter case,
    // so the logical path must be resolved without regard to case.
    QTest::newRow("picture marking, host path") << "archivum/kb01.szo"
                                                << "" << QStringList{"marking"};
    QTest::newRow("picture marking, logical path") << "c:\\TARKON\\vuziri\\archivum\\KB01.szo"
                                                   << "" << QStringList{"marking"};
    // Opening from the command line shows no subject dialog; only picture marking opens the
    // marking window.
    QTest::newRow("simplified entry") << "egysz.szo"
                                      << "" << QStringList();
    // For a fault row the second prompter message must contain both the path and this text.
    QTest::newRow("missing file") << "archivum/nincs.szo"
                                  << "File not found" << QStringList();
    QTest::newRow("a folder") << "archivum"
                              << "mappa" << QStringList();
}

void TestExaminationCommands::openFromTheCommandLine()
{
    QFETCH(QString, argument);
    QFETCH(QString, fault);
    QFETCH(QStringList, events);
    TempDrive drive;
    // The fixture is placed under the installation's archive for the logical path and at the
    // drive's archivum folder for the host path.
    drive.writeFile(QStringLiteral("tarkon/vuziri/archivum/kb01.szo"),
                    fixture(QStringLiteral("protocol/kb01.szo")));
    drive.writeFile(QStringLiteral("archivum/kb01.szo"),
                    fixture(QStringLiteral("protocol/kb01.szo")));
    (void)writeSimplifiedExamination(drive);
    // Arguments starting with c: are passed on as logical paths; any other argument becomes a host
    // path on the temporary drive.
    const QString path =
        argument.startsWith(QStringLiteral("c:")) ? argument : drive.host(argument);
    Session session;

    // The test expects runGuarded to return true when the command finishes and false when it
    // fails, and the failure text then arrives as the prompter's second message.
    const bool read =
        runGuarded(session.prompter, [&] { session.commands.openFromCommandLine(path); });

    QCOMPARE(read, fault.isEmpty());
    QCOMPARE(session.events, events);
    if (fault.isEmpty()) {
        // A successful read leaves exactly one empty message; a failure has that same empty
        // message first.
        QCOMPARE(session.prompter.messages, QStringList{QString()});
        QCOMPARE(session.subject.code(), QStringLiteral("KB01"));
        QVERIFY(marks(session.record) > 0);
        return;
    }
    QCOMPARE(session.prompter.messages.size(), 2);
    QCOMPARE(session.prompter.messages.at(0), QString());
    QVERIFY2(session.prompter.messages.at(1).contains(path),
             qPrintable(session.prompter.messages.at(1)));
    QVERIFY2(session.prompter.messages.at(1).contains(fault),
             qPrintable(session.prompter.messages.at(1)));
    // On failure the session keeps its empty state, with no code and no marks.
    QCOMPARE(session.subject.code(), QString());
    QCOMPARE(marks(session.record), 0);
}

QTEST_GUILESS_MAIN(TestExaminationCommands)
#include "tst_examinationcommands.moc"
