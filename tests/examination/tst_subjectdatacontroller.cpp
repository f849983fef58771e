/*
 * Drives SubjectDataController the way the subject-data dialog would: typing into fields, choosing
 * the sex, confirming with "Kész" or the close box, activating the window and ticking the blink
 * timer. Each row builds a Dialog that ties a controller to a fresh ExaminationSubject and a
 * ScriptedPrompter, whose recorded messages show what the user was told. Results are read in three
 * ways: the controller's shown fields, code and caption; the subject's committed data and live
 * code; and the signals caught by QSignalSpy. Archive and hand-over files are placed on a
 * TempDrive made anew before each row.
 */
#include "examination/examinationsubject.h"
#include "examination/subjectdatacontroller.h"
#include "platform/filewriter.h"
#include "support/scriptedprompter.h"
#include "support/tempdrive.h"

#include <QSignalSpy>
#include <QTest>

using namespace vuziri;

namespace {

using Controller = SubjectDataController;
using Form = Controller::IndicatorForm;
using Fill = Controller::IndicatorFill;

// Members are constructed in declaration order, so the prompter and the subject exist before the
// controller takes references to them; the controller has to stay declared last.
struct Dialog {
    ScriptedPrompter prompter;
    ExaminationSubject subject;
    Controller controller{subject, prompter};
};

// One of the dialog's fields, edited as the user would.
void edit(Controller& controller, const QString& field, const QString& text)
{
    // Maps a field's label to the matching edit member, so data rows can name a field as text.
    const QHash<QString, void (Controller::*)(const QString&)> edits = {
        {QStringLiteral("code"), &Controller::editCode},
        {QStringLiteral("name"), &Controller::editName},
        {QStringLiteral("birth date"), &Controller::editBirthDate},
        {QStringLiteral("examination date"), &Controller::editExaminationDate},
        {QStringLiteral("place"), &Controller::editPlace},
        {QStringLiteral("aim"), &Controller::editAim},
        {QStringLiteral("diagnosis"), &Controller::editDiagnosis},
        {QStringLiteral("examiner"), &Controller::editExaminer},
    };
    // On an unknown label QVERIFY2 fails the test with that label printed and returns from this
    // helper, so the call below runs only for a known field.
    QVERIFY2(edits.contains(field), qPrintable(field));
    (controller.*edits.value(field))(text);
}

} // namespace

class TestSubjectDataController : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void closeRule_data();
    void closeRule();
    void fieldTheFileCannotHold_data();
    void fieldTheFileCannotHold();
    void overwriteIndicator_data();
    void overwriteIndicator();
    void indicatorBlinksOnlyTheCaptionOfALitWarning();
    void handOver_data();
    void handOver();
    void handOverIsTakenOnce();
    void fileReadDropsUnconfirmedEdits();
    void newExamination();
    void focusAtShowing();

private:
    std::unique_ptr<TempDrive> m_drive;
};

// Runs before every row, so archive and hand-over files from one row do not reach the next.
void TestSubjectDataController::init()
{
    m_drive = std::make_unique<TempDrive>();
}

void TestSubjectDataController::cleanup()
{
    m_drive.reset();
}

// "Kész" checks the fields, commits, then asks the close rule; the close box
// and Escape ask the close rule first and commit only a close.
void TestSubjectDataController::closeRule_data()
{
    QTest::addColumn<bool>("doneButton");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("committed");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("focusCode");
    // The messages the prompter is expected to record, exact to the letter.
    const QString noCode = QStringLiteral("Adjon kódot a VSZ-nek!");
    const QString broken = QStringLiteral("Kiss\nPéter");
    const QString brokenName =
        QStringLiteral("A vizsgált személy neve nem tárolható: sortörést tartalmaz.");
    // Every case is generated twice, once for each way of closing, with the row name prefixed by
    // the way.
    for (const bool doneButton : {true, false}) {
        const char* way = doneButton ? "Kész" : "close box";
        // Starts a row and fills its first column, then returns the row so the remaining columns
        // chain on.
        auto row = [&](const char* name) -> QTestData& {
            return QTest::addRow("%s, %s", way, name) << doneButton;
        };
        // With a valid code both ways commit and close, with no message and no focus change.
        row("KB01") << "KB01"
                    << "Minta" << QString() << true << true << false;
        // The code is taken in upper case, so the caption check below expects "KB01".
        row("typed lower case") << "kb01"
                                << "Minta" << QString() << true << true << false;
        // For a missing code, "Kész" has already committed by the time the close rule refuses,
        // while the close box commits nothing; both ways move the focus to the code.
        row("no code") << ""
                       << "Minta" << noCode << doneButton << false << true;
        row("reserved") << "index"
                        << "Minta"
                        << "Tiltott kód: \"index\"" << doneButton << false << true;
        // The name check refuses before any commit on both ways and leaves the focus where it is.
        row("a name the file cannot hold")
            << "KB01" << broken << brokenName << false << false << false;
        // Each way stops at its first refusal.
        row("no code and a name the file cannot hold")
            << "" << broken << (doneButton ? brokenName : noCode) << false << false << !doneButton;
    }
    // At "Kész" a code outside Windows-1250 is refused before the commit, with no focus change.
    QTest::newRow("Kész, a code outside Windows-1250")
        << true << "KБ01"
        << "Minta"
        << "A vizsgálat kódja nem tárolható: a(z) „Б” karakter nem írható Windows-1250 kódlapú "
           "fájlba."
        << false << false << false;
    // Through the close box the same refusal also asks for another code and puts the focus on the
    // code.
    QTest::newRow("close box, a code outside Windows-1250")
        << false << "KБ01"
        << "Minta"
        << "A vizsgálat kódja nem tárolható: a(z) „Б” karakter nem írható Windows-1250 kódlapú "
           "fájlba. Kérem, adjon másik kódot!"
        << false << false << true;
}

void TestSubjectDataController::closeRule()
{
    QFETCH(bool, doneButton);
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(bool, committed);
    QFETCH(bool, closes);
    QFETCH(bool, focusCode);
    Dialog d;
    QSignalSpy caption(&d.controller, &Controller::examinationCaptionChanged);
    QSignalSpy focus(&d.controller, &Controller::focusWanted);
    d.controller.editCode(code);
    d.controller.editName(name);
    d.controller.chooseSex(Sex::Girl);
    // Both confirm methods return whether the dialog may close.
    const bool closed = doneButton ? d.controller.confirmFields() : d.controller.confirmOnClose();
    QCOMPARE(closed, closes);
    QCOMPARE(d.prompter.messages, message.isEmpty() ? QStringList() : QStringList{message});
    // "Név Nélkül" and Sex::Boy are the subject's values before any commit, so seeing them means
    // nothing was committed.
    QCOMPARE(d.subject.data().name, committed ? name : QStringLiteral("Név Nélkül"));
    QCOMPARE(d.subject.data().sex, committed ? Sex::Girl : Sex::Boy);
    QCOMPARE(caption.count(), committed ? 1 : 0);
    // The caption joins the name and the upper-cased code: the name "Minta" with a typed "kb01"
    // gives "Vuziri vizsgálat: Minta (KB01)".
    if (committed)
        QCOMPARE(caption.first().first().toString(),
                 "Vuziri vizsgálat: " + name + " (" + code.toUpper() + ")");
    QCOMPARE(focus.count(), focusCode ? 1 : 0);
    if (focusCode)
        QCOMPARE(focus.first().first().value<Controller::Focus>(), Controller::Focus::Code);
    // The code is live, confirmed or not.
    QCOMPARE(d.subject.code(), code.toUpper());
}

void TestSubjectDataController::fieldTheFileCannotHold_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // Each expected message is the field's label followed by one of these two endings.
    const QString lineBreak = QStringLiteral(" nem tárolható: sortörést tartalmaz.");
    const QString cyrillic =
        QStringLiteral(" nem tárolható: a(z) „Б” karakter nem írható Windows-1250 kódlapú fájlba.");
    const QList<std::pair<const char*, const char*>> labels = {
        {"name", "A vizsgált személy neve"},
        {"birth date", "A születési idő"},
        {"examination date", "A vizsgálat időpontja"},
        {"place", "A vizsgálat helye"},
        {"aim", "A vizsgálat célja"},
        {"diagnosis", "A feltételezett diagnózis"},
        {"examiner", "A vizsgálatvezető neve"},
    };
    // Two rows per field: one with a CRLF line break and one with Cyrillic text.
    for (const auto& [field, label] : labels) {
        QTest::addRow("%s, line break", field)
            << field << "x\r\ny" << QString::fromUtf8(label) + lineBreak;
        QTest::addRow("%s, outside Windows-1250", field)
            << field << "Борис" << QString::fromUtf8(label) + cyrillic;
    }
}

// Neither way commits a field that the examination file could not hold back.
void TestSubjectDataController::fieldTheFileCannotHold()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    Dialog d;
    // A valid code keeps the code checks out of the way, so the edited field is the only fault.
    d.controller.editCode(QStringLiteral("KB01"));
    edit(d.controller, field, text);
    const SubjectData before = d.subject.data();
    // Both ways are tried one after the other on the same dialog, and each must refuse and report
    // the same message.
    QVERIFY(!d.controller.confirmFields());
    QVERIFY(!d.controller.confirmOnClose());
    QCOMPARE(d.prompter.messages, (QStringList{message, message}));
    // The committed data equal the snapshot, so neither refusal wrote any field.
    QCOMPARE(d.subject.data(), before);
}

void TestSubjectDataController::overwriteIndicator_data()
{
    QTest::addColumn<QString>("archived");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("lit");
    QTest::addColumn<QString>("caption");
    QTest::newRow("abc.szo, abc") << "abc.szo"
                                  << "abc" << true << "felülírásra kerül: ABC";
    // Upper-casing also covers accented letters, so "ábc" warns as "ÁBC".
    QTest::newRow("ábc.szo, ábc") << "ábc.szo"
                                  << "ábc" << true << "felülírásra kerül: ÁBC";
    // The match takes the whole name before ".szo", so "a.b.szo" warns for "a.b" but not for "a".
    QTest::newRow("a.b.szo, a.b") << "a.b.szo"
                                  << "a.b" << true << "felülírásra kerül: A.B";
    QTest::newRow("a.b.szo, a") << "a.b.szo"
                                << "a" << false << "Vuziri személyi adatok";
}

void TestSubjectDataController::overwriteIndicator()
{
    QFETCH(QString, archived);
    QFETCH(QString, typed);
    QFETCH(bool, lit);
    QFETCH(QString, caption);
    // The archive file must exist before refreshOnActivation, which is when the controller looks
    // at the archive.
    m_drive->writeFile("tarkon/vuziri/archivum/" + archived, "x\r\n");
    Dialog d;
    d.controller.refreshOnActivation();
    d.controller.editCode(typed);
    // The controller shows the typed code upper-cased.
    QCOMPARE(d.controller.code(), typed.toUpper());
    QCOMPARE(d.controller.indicatorVisible(), lit);
    QCOMPARE(d.controller.caption(), caption);
}

// The shape changes at every tick, shown or not; the caption only while the
// warning is lit, and a keystroke shows it again at once.
void TestSubjectDataController::indicatorBlinksOnlyTheCaptionOfALitWarning()
{
    m_drive->writeFile("tarkon/vuziri/archivum/abc.szo", "x\r\n");
    Dialog d;
    // Before any activation the indicator is hidden and white, even though an archive file exists.
    QCOMPARE(d.controller.indicatorVisible(), false);
    QCOMPARE(d.controller.indicatorFill(), Fill::White);
    d.controller.refreshOnActivation();
    d.controller.editCode(QStringLiteral("ABC"));
    const QString warning = QStringLiteral("felülírásra kerül: ABC");
    // Each entry is one tick. The shape and fill alternate on every tick, while the warning
    // caption follows its own pattern: shown, hidden, hidden, shown, shown, hidden.
    const QList<std::tuple<Form, Fill, QString>> lit = {
        {Form::Circle, Fill::Lime, warning},   {Form::Square, Fill::Yellow, QString()},
        {Form::Circle, Fill::Lime, QString()}, {Form::Square, Fill::Yellow, warning},
        {Form::Circle, Fill::Lime, warning},   {Form::Square, Fill::Yellow, QString()},
    };
    for (const auto& [form, fill, caption] : lit) {
        d.controller.blinkIndicator();
        QCOMPARE(d.controller.indicatorForm(), form);
        QCOMPARE(d.controller.indicatorFill(), fill);
        QCOMPARE(d.controller.caption(), caption);
    }
    // Retyping the same code shows the warning caption again without waiting for a tick.
    d.controller.editCode(QStringLiteral("ABC"));
    QCOMPARE(d.controller.caption(), warning);
    // "AB" has no archive file, so the warning goes out.
    d.controller.editCode(QStringLiteral("AB"));
    QVERIFY(!d.controller.indicatorVisible());
    for (int tick = 0; tick < 4; ++tick) {
        d.controller.blinkIndicator();
        // The shape keeps alternating, resuming with a circle because the sixth lit tick ended on
        // a square.
        QCOMPARE(d.controller.indicatorForm(), tick % 2 == 0 ? Form::Circle : Form::Square);
        // With the warning out, every tick leaves the plain dialog title.
        QCOMPARE(d.controller.caption(), QStringLiteral("Vuziri személyi adatok"));
    }
}

void TestSubjectDataController::handOver_data()
{
    QTest::addColumn<QString>("fixtureName");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("birthDate");
    QTest::addColumn<Sex>("sex");
    // Each row names a hand-over fixture, and the remaining columns are what the controller should
    // show after taking it.
    QTest::newRow("all keys, code in upper case") << "full.dat"
                                                  << "KB01"
                                                  << "Kovács Árpád"
                                                  << "1990.3.5." << Sex::Boy;
    QTest::newRow("no birth date, nem=0") << "partial.dat"
                                          << "X1"
                                          << "Minta" << QString() << Sex::Girl;
    QTest::newRow("empty code, no ';', nem=\"1 \"")
        << "odd.dat" << QString() << QString() << QString() << Sex::Girl;
    // With no file the typed values stay, the code upper-cased to "TYPED", and the sex keeps its
    // default, Sex::Boy.
    QTest::newRow("no file") << QString() << "TYPED"
                             << "typed"
                             << "typed" << Sex::Boy;
}

// Only the fields and the live code change; the data follow at "Kész".
void TestSubjectDataController::handOver()
{
    QFETCH(QString, fixtureName);
    Dialog d;
    // Values are typed first, so the hand-over can be seen replacing them.
    d.controller.editCode(QStringLiteral("typed"));
    d.controller.editName(QStringLiteral("typed"));
    d.controller.editBirthDate(QStringLiteral("typed"));
    // The place is not part of the hand-over and must survive it.
    d.controller.editPlace(QStringLiteral("Szeged"));
    // The hand-over file is written after the dialog exists and is read at the next activation.
    if (!fixtureName.isEmpty())
        m_drive->writeFile("tarkon/velmora/aktualis/aktualis.dat",
                           fixture("handover/" + fixtureName));
    // The spy starts here, so only the emissions caused by the activation are counted.
    QSignalSpy shown(&d.controller, &Controller::fieldsChanged);
    d.controller.refreshOnActivation();
    QTEST(d.controller.code(), "code");
    QTEST(d.subject.code(), "code");
    QTEST(d.controller.fields().name, "name");
    QTEST(d.controller.fields().birthDate, "birthDate");
    QTEST(d.controller.fields().sex, "sex");
    QCOMPARE(d.controller.fields().place, QStringLiteral("Szeged"));
    QCOMPARE(d.subject.data().name, QStringLiteral("Név Nélkül"));
    // After the activation the hand-over file is gone, whether or not one was there.
    QVERIFY(!fileExists(HandOverFile()));
    QVERIFY(d.prompter.messages.isEmpty());
    bool showsHandedOver = false;
    // Each fieldsChanged carries the set of changed fields, and testFlags counts an emission only
    // if it holds all four bits.
    for (const QList<QVariant>& signal : shown)
        showsHandedOver |= signal.first().value<Controller::Fields>().testFlags(
            Controller::Field::Code | Controller::Field::Name | Controller::Field::BirthDate |
            Controller::Field::Sex);
    // Only an actual hand-over reports the code, name, birth date and sex together.
    QCOMPARE(showsHandedOver, !fixtureName.isEmpty());
}

// What the user types after a hand-over survives the next activations.
void TestSubjectDataController::handOverIsTakenOnce()
{
    Dialog d;
    m_drive->writeFile("tarkon/velmora/aktualis/aktualis.dat", fixture("handover/partial.dat"));
    // The first activation takes and removes the file, so the second one has nothing to apply.
    d.controller.refreshOnActivation();
    d.controller.editName(QStringLiteral("typed since"));
    d.controller.refreshOnActivation();
    QCOMPARE(d.controller.fields().name, QStringLiteral("typed since"));
    // The handed-over code stays as well.
    QCOMPARE(d.controller.code(), QStringLiteral("X1"));
}

void TestSubjectDataController::fileReadDropsUnconfirmedEdits()
{
    Dialog d;
    d.controller.editName(QStringLiteral("unconfirmed"));
    d.controller.editCode(QStringLiteral("OTHER"));
    SubjectData read;
    read.name = QStringLiteral("Minta");
    // replace, as after reading a file, pushes the record and its code into the controller and
    // drops both unconfirmed edits.
    d.subject.replace(QStringLiteral("KB01"), read);
    QCOMPARE(d.controller.fields().name, QStringLiteral("Minta"));
    QCOMPARE(d.controller.code(), QStringLiteral("KB01"));
    // An equal record is shown again as well.
    d.controller.editName(QStringLiteral("unconfirmed"));
    // The controller reacts to every replace, not only to one that changes the subject's data.
    d.subject.replace(QStringLiteral("KB01"), read);
    QCOMPARE(d.controller.fields().name, QStringLiteral("Minta"));
}

void TestSubjectDataController::newExamination()
{
    Dialog d;
    // The committed data have every field set, so the reset can be seen field by field.
    d.subject.setData({QStringLiteral("Minta"), QStringLiteral("1990."),
                       QStringLiteral("2024.1.2."), QStringLiteral("Szeged"),
                       QStringLiteral("kutatás"), QStringLiteral("dg"), QStringLiteral("Dr. X"),
                       Sex::Girl});
    d.controller.editCode(QStringLiteral("KB01"));
    d.controller.editBirthDate(QStringLiteral("unconfirmed"));
    // Resets the shown fields to their defaults except the aim, which is carried over, and clears
    // the code; the unconfirmed birth date goes with the rest.
    d.controller.prepareNewExamination();
    SubjectData expected;
    expected.name = QStringLiteral("Név Nélkül");
    expected.aim = QStringLiteral("kutatás");
    expected.sex = Sex::Boy;
    QCOMPARE(d.controller.fields(), expected);
    QCOMPARE(d.controller.code(), QString());
    // The subject's committed data are not touched, so the sex is still Sex::Girl.
    QCOMPARE(d.subject.data().sex, Sex::Girl);
    // With no dates left, the age text ends right after its label.
    QCOMPARE(d.controller.ageText(), QStringLiteral("A vsz. életkora a vizsgálat időpontjában: "));
}

// The name at the first showing; the code after that.
void TestSubjectDataController::focusAtShowing()
{
    Dialog d;
    QSignalSpy focus(&d.controller, &Controller::focusWanted);
    // Each beginShowing emits one focusWanted.
    d.controller.beginShowing();
    d.controller.beginShowing();
    QCOMPARE(focus.count(), 2);
    QCOMPARE(focus.at(0).first().value<Controller::Focus>(), Controller::Focus::Name);
    QCOMPARE(focus.at(1).first().value<Controller::Focus>(), Controller::Focus::Code);
}

QTEST_GUILESS_MAIN(TestSubjectDataController)
#include "tst_subjectdatacontroller.moc"
