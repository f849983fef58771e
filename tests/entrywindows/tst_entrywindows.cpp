/*
 * Tests how the entry windows move between picture marking and simplified entry through the
 * disclaimer dialog, and that the main entry windows refuse to close. Each test builds an
 * EntryFixture and queues an answer with answerDisclaimer before calling startPictureMarking. It
 * then checks the record's entry mode, which windows are visible, the questions the fixture's
 * prompter recorded, and whether Snapshot copies of the record's tables and codes stayed the same.
 */
#include "entrywindows/choicetableswindow.h"
#include "entrywindows/currentpicturewindow.h"
#include "entrywindows/disclaimerdialog.h"
#include "entrywindows/markingwindow.h"
#include "support/entryfixture.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace vuziri;

namespace {

// Answers the disclaimer as soon as it runs: "elfogadom", "mégse", "close",
// "escape".
void answerDisclaimer(DisclaimerDialog& dialog, const QString& how)
{
    // The answer is queued on a zero-delay timer, so it runs from the event loop after
    // startPictureMarking has brought the dialog up. The dialog is the timer's context object, so
    // Qt drops the call if the dialog is destroyed first. The answer text is captured by value
    // because the lambda runs after this function has returned.
    QTimer::singleShot(0, &dialog, [&dialog, how] {
        // Any text other than the first three falls through to Escape, so "escape" is only the
        // spelling the data rows use.
        if (how == "elfogadom")
            QTest::mouseClick(dialog.acceptButton(), Qt::LeftButton);
        else if (how == "mégse")
            QTest::mouseClick(dialog.declineButton(), Qt::LeftButton);
        else if (how == "close")
            dialog.close();
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
    });
}

// A full copy of the four mark tables and every code, compared with the defaulted ==, so a test
// can prove an action left the record unchanged.
struct Snapshot {
    std::array<MarkTable, 4> tables;
    QStringList codes;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshotOf(const ChoiceRecord& record)
{
    Snapshot snapshot;
    // Codes are appended in profile, series, slot order, so two snapshots compare slot by slot.
    for (int profile = 1; profile <= ProfileCount; ++profile) {
        for (const Sign sign : {Sign::Liked, Sign::Disliked})
            snapshot.tables[ChoiceRecord::tableIndex(profile, sign)] = record.table(profile, sign);
        for (int series = 1; series <= SeriesCount; ++series) {
            for (int slot = 1; slot <= SlotCount; ++slot)
                snapshot.codes << record.code(profile, series, slot);
        }
    }
    return snapshot;
}

} // namespace

class TestEntryWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void testTaking_data();
    void testTaking();
    void leavingSimplifiedEntry_data();
    void leavingSimplifiedEntry();
    void windowsWithoutCloseCommand_data();
    void windowsWithoutCloseCommand();
};

// Only the decline button leaves the record in simplified entry; closing the dialog or pressing
// Escape are expected to behave like accepting.
void TestEntryWindows::testTaking_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("pictureMarking");
    QTest::newRow("elfogadom") << "elfogadom" << true;
    QTest::newRow("mégse") << "mégse" << false;
    QTest::newRow("close box") << "close" << true;
    QTest::newRow("Escape") << "escape" << true;
}

void TestEntryWindows::testTaking()
{
    QFETCH(QString, answer);
    QFETCH(bool, pictureMarking);
    EntryFixture fixture;
    // Two codes are set and the tables rebuilt, so the snapshot holds real data and a mode change
    // that touched the tables would show.
    fixture.record.setCode(1, 2, 1, QStringLiteral("II.3.e"));
    fixture.record.setCode(2, 6, 4, QStringLiteral("VI.8.e"));
    RebuildMarkTables(fixture.record);
    const Snapshot before = snapshotOf(fixture.record);
    EntryWindows& windows = *fixture.windows;
    answerDisclaimer(windows.disclaimer(), answer);
    windows.startPictureMarking();
    QCOMPARE(fixture.record.entryMode(),
             pictureMarking ? EntryMode::PictureMarking : EntryMode::SimplifiedEntry);
    QCOMPARE(windows.marking().isVisible(), pictureMarking);
    QCOMPARE(windows.currentPicture().isVisible(), pictureMarking);
    QVERIFY(windows.tables().isVisible());
    QVERIFY(!windows.disclaimer().isVisible());
    // Whatever the answer, neither the codes nor the tables may change.
    QVERIFY(snapshotOf(fixture.record) == before);
    // No row may put any question to the examiner.
    QCOMPARE(fixture.prompter.questions, QStringList{});
}

// Hand marks are lost on the way back to picture marking: the examiner is
// asked, and they go only once picture marking is accepted.
void TestEntryWindows::leavingSimplifiedEntry_data()
{
    // Rows: "No" refuses the question, so the disclaimer is never queued and nothing changes.
    // "Yes, mégse" accepts the question but declines the disclaimer, so the hand mark survives.
    // "no hand marks" gets no question but still goes through the disclaimer.
    QTest::addColumn<bool>("handMarks");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("answer"); // of the disclaimer; empty: not shown
    QTest::addColumn<bool>("rebuilt");
    QTest::addColumn<EntryMode>("mode");
    QTest::newRow("No") << true << false << "" << false << EntryMode::SimplifiedEntry;
    QTest::newRow("Yes, elfogadom")
        << true << true << "elfogadom" << true << EntryMode::PictureMarking;
    QTest::newRow("Yes, mégse") << true << true << "mégse" << false << EntryMode::SimplifiedEntry;
    QTest::newRow("no hand marks")
        << false << false << "elfogadom" << true << EntryMode::PictureMarking;
}

void TestEntryWindows::leavingSimplifiedEntry()
{
    QFETCH(bool, handMarks);
    QFETCH(bool, yes);
    QFETCH(QString, answer);
    QFETCH(bool, rebuilt);
    QFETCH(EntryMode, mode);
    EntryFixture fixture;
    EntryWindows& windows = *fixture.windows;
    fixture.record.setCode(1, 1, 1, QStringLiteral("I.5.h"));
    RebuildMarkTables(fixture.record);
    windows.startSimplifiedEntry();
    if (handMarks)
        QVERIFY(ToggleCell(fixture.record, 2, Sign::Disliked, 3, 3));
    const Snapshot before = snapshotOf(fixture.record);
    // Sets the reply to the next question; in the row without hand marks no question comes, so it
    // goes unused.
    fixture.prompter.setNextAnswer(yes);
    if (!answer.isEmpty())
        answerDisclaimer(windows.disclaimer(), answer);

    windows.startPictureMarking();
    // The question is asked exactly once, and only when a hand mark exists.
    QCOMPARE(fixture.prompter.questions,
             handMarks ? QStringList{handMarksQuestion()} : QStringList{});
    QCOMPARE(handMarksQuestion(),
             QStringLiteral("Az egyszerűsített bevitellel beírt jelölések a képes "
                            "tesztfelvételre váltáskor elvesznek. Folytatja?"));
    QCOMPARE(fixture.record.entryMode(), mode);
    QCOMPARE(windows.marking().isVisible(), mode == EntryMode::PictureMarking);
    // After a rebuild the tables match the codes again. Where no rebuild happened, the hand mark
    // keeps them apart.
    QCOMPARE(TablesDifferFromCodes(fixture.record), !rebuilt);
    // Codes never change, whether the switch succeeds or not.
    QCOMPARE(snapshotOf(fixture.record).codes, before.codes);
    if (!rebuilt)
        QVERIFY(snapshotOf(fixture.record) == before);
    // Profile 1's liked table holds the single mark from the code I.5.h, whether it comes from the
    // first rebuild or from a new one.
    QCOMPARE(fixture.record.table(1, Sign::Liked).markCount(), 1);
}

void TestEntryWindows::windowsWithoutCloseCommand_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("escape");
    // The format string in addRow gives six rows: each window with the close box and with Escape.
    for (const char* name : {"tables", "marking", "current picture"}) {
        QTest::addRow("%s, close box", name) << QString::fromUtf8(name) << false;
        QTest::addRow("%s, Escape", name) << QString::fromUtf8(name) << true;
    }
}

void TestEntryWindows::windowsWithoutCloseCommand()
{
    QFETCH(QString, window);
    QFETCH(bool, escape);
    EntryFixture fixture;
    answerDisclaimer(fixture.windows->disclaimer(), QStringLiteral("elfogadom"));
    fixture.windows->startPictureMarking();
    // The casts give both branches of the conditional a common QWidget* type.
    QWidget* widget = window == "tables"    ? static_cast<QWidget*>(&fixture.windows->tables())
                      : window == "marking" ? static_cast<QWidget*>(&fixture.windows->marking())
                                            : &fixture.windows->currentPicture();
    if (escape)
        QTest::keyClick(widget, Qt::Key_Escape);
    else
        QVERIFY(!widget->close());
    QVERIFY(widget->isVisible());
}

QTEST_MAIN(TestEntryWindows)
#include "tst_entrywindows.moc"
