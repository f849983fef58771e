/*
 * Tests the program's windows as one unit: menu texts, the password gate on the main window,
 * command-line starts, the questions asked on exit, the window places kept in profil.txt, the
 * entry windows, the notes window and the archive. Each test builds a Program: a temporary drive
 * with the program installed, a ScriptedPrompter that answers questions and file dialogs and
 * records messages, and ProgramWindows whose subject data dialog and marking hooks count their
 * calls. Tests start the program, often type the installed password to open the gate, act through
 * menu actions or widgets, and check the prompter's records, the drive's files and the windows'
 * geometry.
 */
#include "archivewindows/archivetablemodel.h"
#include "archivewindows/archivewindow.h"
#include "choices/choicerecord.h"
#include "commands/save.h"
#include "entrywindows/choicetableswindow.h"
#include "entrywindows/currentpicturewindow.h"
#include "entrywindows/entrywindows.h"
#include "entrywindows/markingwindow.h"
#include "entrywindows/serieswindow.h"
#include "examination/examinationsubject.h"
#include "platform/filereader.h"
#include "shell/mainwindow.h"
#include "shell/noteswindow.h"
#include "shell/programwindows.h"
#include "support/examinationbuilder.h"
#include "support/filesizelimit.h"
#include "support/scriptedprompter.h"
#include "support/tempdrive.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <optional>

using namespace vuziri;
using namespace vuziri::testing;

namespace {

// Ten lines: main window x and y; current picture x, y, width and height; tables x and y; marking
// x and y.
const QString profilFile = QStringLiteral("tarkon/vuziri/profil.txt");
const QString standardDat = QStringLiteral("tarkon/vuziri/standard.dat");
// The password the installed drive opens with; every unlocking test types it.
const QString installedPassword = QStringLiteral("123456");

// The program's windows on a drive of their own, with a fake subject data
// dialog and marking window that count their calls.
struct Program {
    TempDrive drive;
    ScriptedPrompter prompter;
    // Optional so that the windows are built after drive.install in the constructor body.
    std::optional<ProgramWindows> windows;
    int dialogs = 0;
    int markingRefreshes = 0;

    Program()
    {
        drive.install();
        windows.emplace(prompter);
        // The subject dialog hook takes two callbacks: the first does nothing and the second
        // counts into dialogs. Marking refreshes are counted the same way, so tests can check how
        // often each ran.
        windows->commands().setSubjectDialog({[] {}, [this] { ++dialogs; }});
        windows->commands().setMarking({[this] { ++markingRefreshes; }});
    }
    MainWindow& main() { return windows->mainWindow(); }
    void start(const QStringList& arguments = {}) { windows->start(arguments); }
    void type(const QString& text) { QTest::keyClicks(main().passwordEdit, text); }
};

// The order matches the menu column of menusReadAsDesigned_data: 0 file, 1 examination, 2
// settings, 3 help.
QList<QMenu*> menus(MainWindow& window)
{
    return {window.fileMenu, window.examinationMenu, window.settingsMenu, window.helpMenu};
}

// A locked window must give false here, since any enabled top-level menu means the gate is open.
bool anyMenuEnabled(MainWindow& window)
{
    const QList<QMenu*> all = menus(window);
    return std::any_of(all.begin(), all.end(),
                       [](QMenu* menu) { return menu->menuAction()->isEnabled(); });
}

// Closes the modal box that the command under test is about to open.
void closeNextModal()
{
    // Scheduled before the command runs, because the command's modal box blocks in its own event
    // loop. The timer fires inside that loop, QTRY_VERIFY waits until the box is the active modal
    // widget, and closing it lets the command return.
    QTimer::singleShot(0, [] {
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        QApplication::activeModalWidget()->close();
    });
}

} // namespace

class TestProgramWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void menusReadAsDesigned_data();
    void menusReadAsDesigned();
    void gateOpensAtTheRightKeystroke();
    void emptyPasswordOpensAfterAChange();
    void everyCommandIsReachedOnceTheGateOpens();
    void commandLines_data();
    void commandLines();
    void exitQuestions_data();
    void exitQuestions();
    void closingTheMainWindowQuitsWithTheNotesWindowOpen();
    void windowPlacesComeBackAsStored();
    void windowPlacesFollowTheWindows();
    void storedSizesAreKeptToScreenAndMinimum_data();
    void storedSizesAreKeptToScreenAndMinimum();
    void entryWindowsOpenClearOfTheMenuBar();
    void minimizedEntryWindowsComeBackFromTheMenu();
    void unwritableProfileIsReportedAndTheProgramEnds();
    void notesStartWithOneEmptyLine();
    void archiveOpensBehindTheGateAndFollowsSaves();
};

void TestProgramWindows::menusReadAsDesigned_data()
{
    QTest::addColumn<int>("menu");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("items"); // "-" a separator, "> x" a submenu item
    QTest::newRow("file") << 0 << "&Fájlművelet"
                          << QStringList{"Új &2-profilos vizsgálat",
                                         "-",
                                         "&Megnyitás",
                                         "&Archívum...",
                                         "-",
                                         "M&entés",
                                         "-",
                                         "&Nyomtat - olvas",
                                         "> &az aktuális VSZ. jegyzőkönyvét",
                                         "> az összes &Vuziri jegyzőkönyvet",
                                         "> az aktuális VSZ. jegyzőkönyve &PDF-ben",
                                         "> az aktuális VSZ. jegyzőkönyvének &nyomtatása...",
                                         "-",
                                         "&Biztonsági mentés...",
                                         "-",
                                         "&Kilép"};
    QTest::newRow("examination") << 1 << "Vizsgálat"
                                 << QStringList{"&Szem. adatok",
                                                "&Tesztfelvétel",
                                                "a &Vizsgálatvezető megjegyzései",
                                                "-",
                                                "&Egyszerűsített bevitel",
                                                "A tesztfelvétel &ablakainak előhozása"};
    QTest::newRow("settings") << 2 << "Beállítások" << QStringList{"jelszó"};
    QTest::newRow("help") << 3 << "&Súgó" << QStringList{"&Névjegy", "-", "&Vuziri-szakirodalom"};
}

void TestProgramWindows::menusReadAsDesigned()
{
    QFETCH(int, menu);
    QFETCH(QString, title);
    QFETCH(QStringList, items);
    Program program;
    QMenu* shown = menus(program.main()).at(menu);
    QCOMPARE(shown->title(), title);
    QStringList texts;
    // Separators read as "-", and each submenu's items follow its entry with a "> " prefix, so the
    // flat list mirrors the data column.
    for (QAction* action : shown->actions()) {
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        if (action->menu() != nullptr)
            for (QAction* sub : action->menu()->actions())
                texts.append(QStringLiteral("> ") + sub->text());
    }
    QCOMPARE(texts, items);
    QCOMPARE(program.main().exitAction->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
    QVERIFY(program.main().fileMenu->toolTipsVisible());
    QCOMPARE(program.main().saveAction->toolTip(), QStringLiteral("fájlba írja a vizsgálatot"));
}

void TestProgramWindows::gateOpensAtTheRightKeystroke()
{
    Program program;
    program.start();
    MainWindow& window = program.main();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(window.isMaximized());
    QCOMPARE(window.passwordEdit->echoMode(), QLineEdit::Password);
    QVERIFY(window.passwordEdit->hasFocus());

    // Types the password one key at a time and checks that the gate stays shut before the last
    // key: for 123456 the loop types 1 to 5 and stays locked, and the sixth key opens it.
    for (qsizetype typed = 1; typed < installedPassword.size(); ++typed) {
        program.type(installedPassword.mid(typed - 1, 1));
        QVERIFY2(window.isLocked(), qPrintable(QStringLiteral("opened after %1 keys").arg(typed)));
        QVERIFY(!anyMenuEnabled(window));
        QVERIFY(window.passwordPanel->isVisible());
    }
    program.type(installedPassword.right(1));

    QVERIFY(!window.isLocked());
    QVERIFY(!window.passwordPanel->isVisible());
    for (QMenu* menu : menus(window))
        QVERIFY(menu->menuAction()->isEnabled());
    // Opening the gate shows no message.
    QVERIFY(program.prompter.messages.isEmpty());
}

void TestProgramWindows::emptyPasswordOpensAfterAChange()
{
    Program program;
    QByteArray lengthZero;
    for (int line = 1; line <= 19; ++line)
        lengthZero += "0\r\n";
    // A standard.dat written by the test replaces the installed one.
    program.drive.writeFile(standardDat, lengthZero + "ABCDEFGHIJKLMNOPQRST0123456789\r\n");
    program.start();
    // With this file the gate stays shut at start and after "x", and opens when Backspace empties
    // the field again: the empty password counts only after an edit.
    QVERIFY(program.main().isLocked());
    program.type(QStringLiteral("x"));
    QVERIFY(program.main().isLocked());
    QTest::keyClick(program.main().passwordEdit, Qt::Key_Backspace);
    QVERIFY(!program.main().isLocked());
}

void TestProgramWindows::everyCommandIsReachedOnceTheGateOpens()
{
    Program program;
    program.start();
    MainWindow& window = program.main();
    // Commands stay disabled while the gate is shut.
    QVERIFY(!window.openAction->isEnabled());
    program.type(installedPassword);
    for (QAction* item :
         {window.newAction, window.openAction, window.subjectDataAction,
          window.pictureMarkingAction, window.simplifiedEntryAction, window.bringBackAction,
          window.saveAction, window.currentProtocolAction, window.allProtocolsAction,
          window.protocolPdfAction, window.printProtocolAction, window.backupAction,
          window.exitAction, window.notesAction, window.passwordAction, window.aboutAction,
          window.literatureAction})
        QVERIFY2(item->isEnabled(), qPrintable(item->text()));
}

void TestProgramWindows::commandLines_data()
{
    QTest::addColumn<QStringList>("arguments"); // "%1" stands for the drive folder
    QTest::addColumn<bool>("typed");            // the user types the password
    QTest::addColumn<int>("messages");          // after "_velmora" the first one is the empty box
    QTest::addColumn<QStringList>("fault");     // what the second message names
    QTest::addColumn<int>("dialogs");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("markingRefreshes");
    const QString archived = QStringLiteral("c:\\tarkon\\vuziri\\archivum\\kb01.szo");
    // "_velmoranew" opens the subject dialog once, without locking.
    QTest::newRow("_velmoranew") << QStringList{"_velmoranew"} << false << 0 << QStringList() << 1
                                 << "" << 0;
    QTest::newRow("_velmora, picture marking")
        << QStringList{"_velmora", archived} << false << 1 << QStringList() << 0 << "KB01" << 1;
    // A host path works too; this file gives no marks and so no marking refresh.
    QTest::newRow("_velmora, simplified entry, host path")
        << QStringList{"_velmora", "%1/egysz.szo"} << false << 1 << QStringList() << 0 << "EGY1"
        << 0;
    // Rows with typed true start locked and need the password: "_velmora=x" still loads its file,
    // while "_velmora" alone or "_velmoranew" with more arguments load nothing.
    QTest::newRow("_velmora=x after typing")
        << QStringList{"_velmora=x", archived} << true << 1 << QStringList() << 0 << "KB01" << 1;
    QTest::newRow("_velmora alone")
        << QStringList{"_velmora"} << true << 0 << QStringList() << 0 << "" << 0;
    QTest::newRow("_velmoranew and more")
        << QStringList{"_velmoranew", "x"} << true << 0 << QStringList() << 0 << "" << 0;
    // A _velmora start that cannot load gives two messages: the empty box, then one naming the
    // file and the cause.
    QTest::newRow("missing file") << QStringList{"_velmora", "%1/nincs.szo"} << false << 2
                                  << QStringList{"nincs.szo", "File not found"} << 0 << "" << 0;
    QTest::newRow("a folder") << QStringList{"_velmora", "%1/tarkon"} << false << 2
                              << QStringList{"tarkon", "mappa"} << 0 << "" << 0;
    // A bare path loads without a _velmora argument and gives no message; only a failure gives
    // one.
    QTest::newRow("a plain file, picture marking")
        << QStringList{archived} << false << 0 << QStringList() << 0 << "KB01" << 1;
    QTest::newRow("a plain host path, simplified entry")
        << QStringList{"%1/egysz.szo"} << false << 0 << QStringList() << 0 << "EGY1" << 0;
    QTest::newRow("a plain file that is missing")
        << QStringList{"%1/nincs.szo"} << false << 1 << QStringList{"nincs.szo", "File not found"}
        << 0 << "" << 0;
}

void TestProgramWindows::commandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, typed);
    QFETCH(int, messages);
    QFETCH(QStringList, fault);
    QFETCH(int, dialogs);
    QFETCH(QString, code);
    QFETCH(int, markingRefreshes);
    Program program;
    // KB01 comes from a fixture in the archive folder, and EGY1 lies at the drive root for the
    // host-path rows.
    program.drive.writeFile(QStringLiteral("tarkon/vuziri/archivum/kb01.szo"),
                            fixture(QStringLiteral("protocol/kb01.szo")));
    program.drive.writeFile(QStringLiteral("egysz.szo"), "EGY1=egysz;\r\n");
    // %1 becomes the drive's root folder, giving host paths such as root/egysz.szo.
    for (QString& argument : arguments)
        argument.replace(QStringLiteral("%1"), program.drive.root());

    program.start(arguments);
    QCOMPARE(program.main().isLocked(), typed);
    if (typed)
        program.type(installedPassword);

    QVERIFY(!program.main().isLocked());
    QCOMPARE(program.prompter.messages.size(), messages);
    // Only _velmora starts open with the empty box; _velmoranew rows have no messages, so the
    // check skips them.
    if (messages > 0 && arguments.constFirst().startsWith(QStringLiteral("_velmora")))
        QCOMPARE(program.prompter.messages.constFirst(), QString());
    for (const QString& part : fault)
        QVERIFY2(program.prompter.messages.constLast().contains(part),
                 qPrintable(program.prompter.messages.constLast()));
    QCOMPARE(program.dialogs, dialogs);
    QCOMPARE(program.windows->subject().code(), code);
    QCOMPARE(program.markingRefreshes, markingRefreshes);
    // Marks appear in the record exactly when the marking window was refreshed.
    QCOMPARE(totalMarks(program.windows->record()) > 0, markingRefreshes > 0);
}

void TestProgramWindows::exitQuestions_data()
{
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QString>(
        "save"); // how the save goes: "direct", "cancel", "reserved", "disk full"
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("message"); // the start of the one message; empty: none
    // Answering No to the first question keeps the program open.
    QTest::newRow("No") << false << QList<bool>{false} << "direct" << false << 1 << false << "";
    // Yes then No closes without saving.
    QTest::newRow("Yes, No") << false << QList<bool>{true, false} << "direct" << true << 2 << false
                             << "";
    QTest::newRow("Yes, Yes, saved")
        << false << QList<bool>{true, true} << "direct" << true << 2 << true << "Elmentve: ";
    // The save goes through the dialog, and with no file name queued it is cancelled, so the
    // program stays open.
    QTest::newRow("Yes, Yes, dialog cancelled")
        << false << QList<bool>{true, true} << "cancel" << false << 2 << false << "";
    // The code INDEX brings up a box outside the prompter, closed by closeNextModal; nothing is
    // saved and the program stays open.
    QTest::newRow("Yes, Yes, reserved name")
        << false << QList<bool>{true, true} << "reserved" << false << 2 << false << "";
    // A size limit of 64 makes the writes fail; the one message lists the three files that were
    // not made.
    QTest::newRow("Yes, Yes, disk full")
        << false << QList<bool>{true, true} << "disk full" << false << 2 << false
        << "A vizsgálati fájl (archivum\\kb07.szo), a jegyzőkönyv (html\\kb07.htm) és a lista "
           "(html\\000.htm) nem készült el: I/O error";
    // While locked, only one question is asked and the program closes without saving.
    QTest::newRow("locked: one question")
        << true << QList<bool>{true, true} << "direct" << true << 1 << false << "";
}

void TestProgramWindows::exitQuestions()
{
    QFETCH(bool, locked);
    QFETCH(QList<bool>, answers);
    QFETCH(QString, save);
    QFETCH(bool, closes);
    QFETCH(int, questions);
    QFETCH(bool, saved);
    QFETCH(QString, message);
    Program program;
    program.start();
    if (!locked)
        program.type(installedPassword);
    ExaminationSubject& subject = program.windows->subject();
    subject.setCode(save == QStringLiteral("reserved") ? QStringLiteral("INDEX")
                                                       : QStringLiteral("KB07"));
    subject.setSaveWithoutDialog(save != QStringLiteral("cancel"));
    // One mark is placed in the record; the checks below prove that closing, saved or not, leaves
    // it and the mark count of 1 intact.
    program.windows->record().setCode(1, 1, 1, QStringLiteral("I.5.h"));
    RebuildMarkTables(program.windows->record());
    // Answers are queued in the order the questions come.
    for (bool answer : answers)
        program.prompter.setNextAnswer(answer);
    if (save == QStringLiteral("reserved"))
        closeNextModal();
    std::optional<FileSizeLimit> diskFull;
    if (save == QStringLiteral("disk full"))
        diskFull.emplace(64);

    const bool closed = program.main().close();

    // Lifted right after close, so only the close runs under the limit.
    diskFull.reset();
    QCOMPARE(closed, closes);
    QCOMPARE(program.prompter.questions.size(), questions);
    const QString archived = program.drive.host(QStringLiteral("tarkon/vuziri/archivum/kb07.szo"));
    QCOMPARE(QFile::exists(archived), saved);
    // profil.txt is written only when the program really closes.
    QCOMPARE(QFile::exists(program.drive.host(profilFile)), closed);
    QCOMPARE(program.windows->record().code(1, 1, 1), QStringLiteral("I.5.h"));
    QCOMPARE(totalMarks(program.windows->record()), 1);
    QCOMPARE(program.prompter.messages.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QVERIFY2(program.prompter.messages.constFirst().startsWith(message),
                 qPrintable(program.prompter.messages.constFirst()));
}

void TestProgramWindows::closingTheMainWindowQuitsWithTheNotesWindowOpen()
{
    Program program;
    program.start();
    program.type(installedPassword);
    program.main().notesAction->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(&program.windows->notesWindow()));
    program.prompter.setNextAnswer(true);
    program.prompter.setNextAnswer(false);
    // Exit is triggered from inside the event loop started below. The 5-second timer is a guard
    // that ends the loop with 1, so exec returns 0 only when closing the main window quits the
    // application while the notes window is still open.
    QTimer::singleShot(0, &program.main(), [&] { program.main().exitAction->trigger(); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });

    QCOMPARE(QApplication::exec(), 0);
}

void TestProgramWindows::windowPlacesComeBackAsStored()
{
    Program program;
    // Ten stored values, some negative, in profil.txt order; the main window keeps the first two
    // as its normal position even when maximized.
    const QByteArray stored = "40\r\n-6\r\n-20\r\n30\r\n350\r\n470\r\n12\r\n-3\r\n700\r\n5\r\n";
    program.drive.writeFile(profilFile, stored);
    program.start();
    QVERIFY(QTest::qWaitForWindowExposed(&program.main()));
    QCOMPARE(program.main().normalGeometry().topLeft(), QPoint(40, -6));
    program.prompter.setNextAnswer(true);
    program.prompter.setNextAnswer(false);

    QVERIFY(program.main().close());

    // Unchanged places are written back byte for byte, CRLF endings included.
    QCOMPARE(program.drive.readFile(profilFile), stored);
}

void TestProgramWindows::windowPlacesFollowTheWindows()
{
    Program program;
    program.drive.writeFile(profilFile,
                            "0\r\n0\r\n-20\r\n30\r\n350\r\n470\r\n12\r\n-3\r\n700\r\n5\r\n");
    EntryWindows& entry = program.windows->entryWindows();
    QWidget& currentPicture = entry.currentPicture();
    QWidget& tables = entry.tables();
    QWidget& marking = entry.marking();
    program.start();
    // Stored places are applied at start, and for the current picture its size as well.
    QCOMPARE(currentPicture.geometry(), QRect(-20, 30, 350, 470));
    QCOMPARE(tables.geometry().topLeft(), QPoint(12, -3));
    QCOMPARE(marking.geometry().topLeft(), QPoint(700, 5));
    tables.move(100, 200);
    currentPicture.setGeometry(5000, 5000, 150, 220); // far beyond every screen
    program.prompter.setNextAnswer(true);
    program.prompter.setNextAnswer(false);

    QVERIFY(program.main().close());

    // Places are written as the windows stand, without clamping: 5000 and 5000 are stored even
    // though they lie off every screen.
    QCOMPARE(readLines(program.drive.host(profilFile)),
             (QStringList{"0", "0", "5000", "5000", "150", "220", "100", "200", "700", "5"}));
    // A second start on the same drive reads those values and brings the current picture back
    // within the screen's available size.
    ProgramWindows restarted(program.prompter);
    restarted.start({});
    QVERIFY(QRect(QPoint(0, 0), QApplication::primaryScreen()->availableGeometry().size())
                .contains(restarted.entryWindows().currentPicture().geometry()));
}

void TestProgramWindows::storedSizesAreKeptToScreenAndMinimum_data()
{
    QTest::addColumn<QByteArray>("size"); // width and height lines of the current picture
    // Sizes at the int limit, zero and negative must all be clamped on reading.
    QTest::newRow("largest whole numbers") << QByteArray("2147483647\r\n2147483647\r\n");
    QTest::newRow("zero") << QByteArray("0\r\n0\r\n");
    QTest::newRow("negative") << QByteArray("-500\r\n-500\r\n");
}

void TestProgramWindows::storedSizesAreKeptToScreenAndMinimum()
{
    QFETCH(QByteArray, size);
    Program program;
    program.drive.writeFile(profilFile,
                            "0\r\n0\r\n10\r\n30\r\n" + size + "12\r\n-3\r\n700\r\n5\r\n");
    program.start();
    const QWidget& currentPicture = program.windows->entryWindows().currentPicture();
    const QSize screen = QApplication::primaryScreen()->availableGeometry().size();
    QVERIFY2(
        currentPicture.width() <= screen.width() && currentPicture.height() <= screen.height(),
        qPrintable(
            QStringLiteral("%1 x %2").arg(currentPicture.width()).arg(currentPicture.height())));
    QVERIFY(currentPicture.width() >= CurrentPictureMinimum.width());
    QVERIFY(currentPicture.height() >= CurrentPictureMinimum.height());
    program.prompter.setNextAnswer(true);
    program.prompter.setNextAnswer(false);

    QVERIFY(program.main().close());

    const QStringList written = readLines(program.drive.host(profilFile));
    // What is written back is the clamped size the window took, not the stored one.
    QCOMPARE(written.at(4).toInt(), currentPicture.width());
    QCOMPARE(written.at(5).toInt(), currentPicture.height());
}

void TestProgramWindows::entryWindowsOpenClearOfTheMenuBar()
{
    Program program;
    program.start();
    program.type(installedPassword);
    // Picture marking opens a modal box first, and it must be closed before trigger can return.
    closeNextModal();
    program.main().pictureMarkingAction->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(&program.main()));
    const QMenuBar* bar = program.main().menuBar();
    // The menu bar in global coordinates, comparable with the windows' frames.
    const QRect menuBar(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    EntryWindows& entry = program.windows->entryWindows();
    const QList<QWidget*> windows{&entry.marking(), &entry.currentPicture(), &entry.tables()};
    for (QWidget* window : windows) {
        QVERIFY(window->isVisible());
        QVERIFY2(!window->frameGeometry().intersects(menuBar), qPrintable(window->windowTitle()));
        // No two entry windows may overlap either.
        for (QWidget* other : windows)
            QVERIFY(other == window || !other->frameGeometry().intersects(window->frameGeometry()));
    }
}

// A window manager minimizes a window together with the window it belongs
// to: the test-taking windows must not belong to the main window.
void TestProgramWindows::minimizedEntryWindowsComeBackFromTheMenu()
{
    Program program;
    program.start();
    program.type(installedPassword);
    closeNextModal();
    program.main().pictureMarkingAction->trigger();
    EntryWindows& entry = program.windows->entryWindows();
    const QList<QWidget*> windows{&entry.marking(), &entry.currentPicture(), &entry.tables(),
                                  &entry.series()};
    for (QWidget* window : windows) {
        QVERIFY(window->isWindow());
        // Checked on the widget and, when a native window exists, on its QWindow too.
        QVERIFY2(window->parentWidget() == nullptr, qPrintable(window->windowTitle()));
        const QWindow* handle = window->windowHandle();
        QVERIFY(handle == nullptr || handle->transientParent() == nullptr);
    }
    entry.marking().setWindowState(Qt::WindowMinimized);
    entry.currentPicture().setWindowState(Qt::WindowMinimized);
    QVERIFY(program.main().isVisible());
    QVERIFY(!program.main().isMinimized());

    program.main().bringBackAction->trigger();

    for (QWidget* window :
         QList<QWidget*>{&entry.marking(), &entry.currentPicture(), &entry.tables()}) {
        QVERIFY2(window->isVisible(), qPrintable(window->windowTitle()));
        QVERIFY2(!window->isMinimized(), qPrintable(window->windowTitle()));
    }
    QVERIFY(!entry.series().isVisible()); // a window that was closed stays closed
}

void TestProgramWindows::unwritableProfileIsReportedAndTheProgramEnds()
{
    Program program;
    program.start();
    // A folder at the path of profil.txt makes writing the profile fail.
    QDir().mkpath(program.drive.host(profilFile));
    // The program is locked, so the exit asks only one question.
    program.prompter.setNextAnswer(true);

    // The program still closes, after one message naming the file.
    QVERIFY(program.main().close());

    QCOMPARE(program.prompter.messages.size(), 1);
    QVERIFY2(program.prompter.messages.constFirst().contains(QStringLiteral("profil.txt")),
             qPrintable(program.prompter.messages.constFirst()));
}

void TestProgramWindows::notesStartWithOneEmptyLine()
{
    Program program;
    program.start();
    // A single empty note shows in the memo as one newline.
    QCOMPARE(program.windows->subject().notes(), QStringList{QString()});
    QCOMPARE(program.windows->notesWindow().notesMemo->toPlainText(), QStringLiteral("\n"));
}

void TestProgramWindows::archiveOpensBehindTheGateAndFollowsSaves()
{
    Program program;
    program.start();
    MainWindow& window = program.main();
    // The archive sits behind the gate like the other commands.
    QVERIFY(!window.archiveAction->isEnabled());
    program.type(installedPassword);
    QVERIFY(window.archiveAction->isEnabled());
    window.archiveAction->trigger();
    ArchiveWindow& archive = program.windows->archiveWindow();
    QVERIFY(archive.isVisible());
    QCOMPARE(archive.windowTitle(), QStringLiteral("Vizsgálati archívum"));
    QCOMPARE(archive.model().rowCount(), 0);

    program.windows->subject().setCode(QStringLiteral("AR01"));
    window.saveAction->trigger();
    // Saving adds the examination's row to the open archive window without reopening it.
    QCOMPARE(archive.model().rowCount(), 1);
    QCOMPARE(archive.model().archiveRow(0).entry.code, QStringLiteral("AR01"));

    // The archive's open is the program's: the subject data dialog follows.
    program.windows->subject().setCode(QStringLiteral("OTHER"));
    // With one row in the list, Return in the search field opens it, loading AR01 over OTHER.
    QTest::keyClick(archive.searchEdit, Qt::Key_Return);
    QCOMPARE(program.windows->subject().code(), QStringLiteral("AR01"));
    QCOMPARE(program.dialogs, 1);
}

QTEST_MAIN(TestProgramWindows)
#include "tst_programwindows.moc"
