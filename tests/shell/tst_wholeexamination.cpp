/*
 * End-to-end Qt Test of one examination, driven through the program's windows the way a user
 * would. It unlocks the program with the installed password, creates a subject in the subject data
 * dialog, and enters marks either by picture marking or by clicking cells in simplified entry. It
 * then saves, produces the HTML and PDF protocols, and reopens the saved file after a restart. The
 * Program helper owns a temporary drive and a ScriptedPrompter that records messages, file dialogs
 * and opened documents; the prompter lives across restarts while ProgramWindows is rebuilt. Modal
 * dialogs are answered from zero-delay timers queued before the action that opens them, and Shown
 * captures the visible state so the examination before saving can be compared with the one
 * reopened.
 */
#include "choices/choicerecord.h"
#include "entrywindows/choicetableswindow.h"
#include "entrywindows/disclaimerdialog.h"
#include "entrywindows/entrywindows.h"
#include "entrywindows/markingwindow.h"
#include "examination/examinationsubject.h"
#include "platform/filereader.h"
#include "platform/installation.h"
#include "platform/logicalpath.h"
#include "shell/mainwindow.h"
#include "shell/programwindows.h"
#include "subjectwindows/subjectdatadialog.h"
#include "support/pdftools.h"
#include "support/scriptedprompter.h"
#include "support/tempdrive.h"
#include "widgets/pictureview.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace vuziri;

namespace {

// Typed into the main window's password field after every start to unlock the program.
const QString installedPassword = QStringLiteral("123456");

// What the user can see of an examination: the subject, every picture code,
// and the choice tables window's cells (the four mark tables and the two
// reaction rows).
struct Shown {
    QString code;
    QString name;
    EntryMode mode = EntryMode::PictureMarking;
    QStringList codes;
    QList<QStringList> grids;
};

// Reads the cells row by row, and a cell with no item gives an empty string, so an R×C table
// always yields R*C entries.
QStringList cellTexts(const QTableWidget* grid)
{
    QStringList texts;
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int column = 0; column < grid->columnCount(); ++column) {
            const QTableWidgetItem* item = grid->item(row, column);
            texts.append(item == nullptr ? QString() : item->text());
        }
    return texts;
}

// visualRect is in viewport coordinates, which is why the clicks using this point are sent to the
// grid's viewport.
QPoint cellCentre(const QTableWidget* grid, int row, int column)
{
    return grid->visualRect(grid->model()->index(row, column)).center();
}

// Two liked and two disliked pictures of one series, different for every
// series and profile, so that each factor gets its own reaction.
struct Picks {
    std::array<int, 2> liked;
    std::array<int, 2> disliked;
};

// Positions fall in 1..8, and steps 0, 2, 5 and 7 differ modulo 8, so the four pictures are always
// distinct. Example: profile 1, series 1 gives base 4, liked 5 and 7, and disliked 2 and 4.
Picks picksFor(int profile, int series)
{
    const int base = series * 3 + profile;
    auto position = [base](int step) { return (base + step) % 8 + 1; };
    return {{position(0), position(2)}, {position(5), position(7)}};
}

// The cells clicked into one mark table in simplified entry: two in every row.
bool clickedCell(int gridNumber, int row, int column)
{
    // Since 3 is invertible modulo 4, exactly one column in every four consecutive columns
    // matches. Example: grid 1, row 0 matches where 3·column ≡ 3 (mod 4), so columns 1 and 5 in an
    // eight-column row.
    return (row + column * 3 + gridNumber) % 4 == 0;
}

// The program on a drive of its own, started and unlocked by typing the
// password, as a user does.
struct Program {
    TempDrive drive;
    ScriptedPrompter prompter;
    std::optional<ProgramWindows> windows;

    Program()
    {
        // Installation comes before the first start, so the start finds the program and its
        // password on the drive.
        drive.install();
        restart();
    }
    void restart()
    {
        // The old windows are destroyed before the new ones are built, so only one set ever
        // exists. The same prompter is passed again, so its records carry over across restarts.
        windows.reset();
        windows.emplace(prompter);
        windows->start({});
        QTest::keyClicks(main().passwordEdit, installedPassword);
    }
    MainWindow& main() { return windows->mainWindow(); }
    SubjectDataDialog& dialog() { return windows->subjectDialog(); }
    MarkingWindow& marking() { return windows->entryWindows().marking(); }
    ChoiceTablesWindow& tables() { return windows->entryWindows().tables(); }

    // Runs a menu item that opens the subject data dialog modally and fills
    // it in as a user would: the code typed (when given), direct save ticked,
    // "Kész" pressed.
    void throughSubjectDialog(QAction* item, const QString& code)
    {
        SubjectDataDialog& shown = dialog();
        // Queued before trigger() so it fires inside the dialog's modal event loop; QTRY_VERIFY
        // waits until the dialog is actually on screen.
        QTimer::singleShot(0, &shown, [&shown, code] {
            QTRY_VERIFY(shown.isVisible());
            if (!code.isEmpty()) {
                // Selecting first makes the typed code replace whatever the field already held.
                shown.codeEdit->selectAll();
                QTest::keyClicks(shown.codeEdit, code);
            }
            // Clicked only when unticked, so the box always ends ticked, whatever state the dialog
            // kept from an earlier run.
            if (!shown.saveWithoutDialogCheck->isChecked())
                QTest::mouseClick(shown.saveWithoutDialogCheck, Qt::LeftButton);
            QTest::mouseClick(shown.doneButton, Qt::LeftButton);
            if (shown.isVisible())
                shown.done(QDialog::Rejected); // would hang the test otherwise
        });
        item->trigger();
        // trigger() returns only after the modal dialog has closed, so it must be hidden here.
        QVERIFY(!shown.isVisible());
    }

    void takeTestWithPictures()
    {
        DisclaimerDialog& disclaimer = windows->entryWindows().disclaimer();
        // Accepts the disclaimer from inside its modal loop, as in throughSubjectDialog.
        QTimer::singleShot(0, &disclaimer, [&disclaimer] {
            QTRY_VERIFY(disclaimer.isVisible());
            QTest::mouseClick(disclaimer.acceptButton(), Qt::LeftButton);
        });
        main().pictureMarkingAction->trigger();
        QVERIFY(!disclaimer.isVisible());
        QVERIFY(marking().isVisible());
        QVERIFY(tables().isVisible());
    }

    void markAllPictures()
    {
        // Two profiles, six series and four picks each give 48 marks, the count checked after
        // entry. The left button marks a picture as liked, the right button as disliked.
        QTabBar* tabs = marking().tabs();
        for (int profile = 1; profile <= 2; ++profile) {
            QTest::mouseClick(marking().profileButton(profile), Qt::LeftButton);
            for (int series = 1; series <= 6; ++series) {
                // The tab for series n sits at index n - 1, and the record must follow the click.
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(series - 1).center());
                QCOMPARE(record().currentSeries(), series);
                const Picks picks = picksFor(profile, series);
                for (int k : picks.liked)
                    QTest::mouseClick(marking().image(k), Qt::LeftButton);
                for (int k : picks.disliked)
                    QTest::mouseClick(marking().image(k), Qt::RightButton);
            }
        }
    }

    void clickMarksIntoTables()
    {
        // Only the four mark tables are clicked; grids 5 and 6 are the reaction rows the program
        // fills in.
        for (int gridNumber = 1; gridNumber <= 4; ++gridNumber) {
            QTableWidget* grid = tables().grid(gridNumber);
            for (int row = 0; row < grid->rowCount(); ++row)
                for (int column = 0; column < grid->columnCount(); ++column)
                    if (clickedCell(gridNumber, row, column))
                        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                                          cellCentre(grid, row, column));
        }
    }

    ChoiceRecord& record() { return windows->record(); }
    ExaminationSubject& subject() { return windows->subject(); }

    Shown shown()
    {
        // Codes are gathered in profile, series, slot order, 48 in all, so the lists before saving
        // and after reopening line up entry by entry.
        Shown seen{subject().code(), subject().data().name, record().entryMode(), {}, {}};
        for (int profile = 1; profile <= 2; ++profile)
            for (int series = 1; series <= 6; ++series)
                for (int slot = 1; slot <= 4; ++slot)
                    seen.codes.append(record().code(profile, series, slot));
        for (int gridNumber = 1; gridNumber <= 6; ++gridNumber)
            seen.grids.append(cellTexts(tables().grid(gridNumber)));
        return seen;
    }

    // The reaction row of a profile as the choice tables window shows it.
    QStringList reactionsShown(int profile) { return cellTexts(tables().grid(4 + profile)); }
};

// The reaction row of a profile in the protocol page's table of positions.
QStringList reactionsOnPage(const QStringList& page, int profile)
{
    // The profile's heading must be a page line exactly equal to this cell, and the eight lines
    // after it are its reactions. If no line matches, the result is empty.
    const qsizetype row = page.indexOf(QStringLiteral("<TD>%1. profil</TD>").arg(profile));
    if (row < 0)
        return {};
    QStringList reactions;
    for (const QString& cell : page.mid(row + 1, 8))
        reactions.append(cell.mid(4).chopped(5));
    return reactions;
}

// Counts "X" cells in the four mark tables only, leaving out the reaction rows.
int markCount(const QList<QStringList>& grids)
{
    int count = 0;
    for (int n = 0; n < 4; ++n)
        count += int(grids.at(n).count(QStringLiteral("X")));
    return count;
}

} // namespace

class TestWholeExamination : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void examinationFromMenusToProtocol_data();
    void examinationFromMenusToProtocol();
};

void TestWholeExamination::examinationFromMenusToProtocol_data()
{
    QTest::addColumn<bool>("withPictures");
    QTest::addColumn<QString>("code");
    QTest::newRow("picture marking") << true << "KB07";
    QTest::newRow("simplified entry") << false << "EGY2";
}

void TestWholeExamination::examinationFromMenusToProtocol()
{
    QFETCH(bool, withPictures);
    QFETCH(QString, code);
    Program program;
    QVERIFY(!program.main().isLocked());

    // The code is typed in lower case, and the subject must hold it in upper case.
    program.throughSubjectDialog(program.main().newAction, code.toLower());
    QCOMPARE(program.subject().code(), code);
    QCOMPARE(program.main().windowTitle(), QStringLiteral("Tarkon VUZIRI: 2-profilos vizsgálat"));
    if (withPictures) {
        program.takeTestWithPictures();
        program.markAllPictures();
    } else {
        program.main().simplifiedEntryAction->trigger();
        QVERIFY(!program.marking().isVisible());
        QVERIFY(program.tables().isVisible());
        program.clickMarksIntoTables();
    }
    // QVERIFY and QCOMPARE inside the helpers return only from the helper, so a failure there has
    // to be checked for before going on.
    if (QTest::currentTestFailed())
        return;
    const Shown entered = program.shown();
    QCOMPARE(markCount(entered.grids), 48);
    // Simplified entry records marks without picture codes, so all 48 codes are empty; picture
    // marking fills every one.
    QCOMPARE(entered.codes.count(QString()), withPictures ? 0 : 48);
    QVERIFY(entered.mode ==
            (withPictures ? EntryMode::PictureMarking : EntryMode::SimplifiedEntry));
    QVERIFY(!program.reactionsShown(1).contains(QString()));
    // Nothing may have been reported before saving, so the message list checked after saving holds
    // only the save message.
    QVERIFY(program.prompter.messages.isEmpty());

    program.main().saveAction->trigger();

    // The file is named after the lower-case code in the archive folder, as a host path on the
    // temporary drive.
    const QString examinationFile =
        program.drive.host(QStringLiteral("tarkon/vuziri/archivum/%1.szo").arg(code.toLower()));
    // With direct save ticked, saving must report where the file went and open no file dialog.
    QCOMPARE(program.prompter.messages,
             QStringList{QStringLiteral("Elmentve: ") + logicalPath(examinationFile)});
    QVERIFY(program.prompter.fileDialogs.isEmpty());
    QVERIFY(QFile::exists(examinationFile));

    program.main().currentProtocolAction->trigger();

    // The HTML protocol must be opened under the code in upper case, while the PDF checked below
    // uses the lower-case code.
    QCOMPARE(program.prompter.openedDocuments, QStringList{HtmlFolder() + code + ".htm"});
    const QString page = hostPath(program.prompter.openedDocuments.constFirst());
    QVERIFY2(QFile::exists(page), qPrintable(page));
    const QStringList pageLines = readLines(page);
    // The protocol page must show the same eight reactions per profile as the choice tables
    // window.
    for (int profile = 1; profile <= 2; ++profile)
        QCOMPARE(reactionsOnPage(pageLines, profile), program.reactionsShown(profile));

    program.main().protocolPdfAction->trigger();

    QCOMPARE(program.prompter.openedDocuments.size(), 2);
    QCOMPARE(program.prompter.openedDocuments.at(1), HtmlFolder() + code.toLower() + ".pdf");
    const QString pdfText = testing::pdfFileText(hostPath(program.prompter.openedDocuments.at(1)));
    for (int profile = 1; profile <= 2; ++profile) {
        const QString row = QStringLiteral("%1. profil ").arg(profile) +
                            program.reactionsShown(profile).join(QLatin1Char(' '));
        // The PDF text must hold each profile's label followed by its reactions, separated by
        // spaces; on failure the whole text is printed.
        QVERIFY2(pdfText.contains(row), qPrintable(row + "\n---\n" + pdfText));
    }

    // A new examination printed before its first mark shows empty tables,
    // never the results of the one before.
    program.throughSubjectDialog(program.main().newAction, QStringLiteral("UJ01"));
    program.main().protocolPdfAction->trigger();
    QCOMPARE(program.prompter.openedDocuments.size(), 3);
    const QString newText = testing::pdfFileText(hostPath(program.prompter.openedDocuments.at(2)));
    for (int profile = 1; profile <= 2; ++profile) {
        // An empty examination is expected to print eight zeros for each profile.
        const QString row =
            QStringLiteral("%1. profil ").arg(profile) + QStringList(8, "0").join(' ');
        QVERIFY2(newText.contains(row), qPrintable(row + "\n---\n" + newText));
    }

    program.restart();
    // A fresh start must show no marks, so anything seen after opening comes from the file.
    QCOMPARE(markCount(program.shown().grids), 0);
    // Answers the open action's file dialog with the file saved earlier; the empty code leaves the
    // dialog's code field as the file filled it.
    program.prompter.setNextFileName(examinationFile);
    program.throughSubjectDialog(program.main().openAction, QString());

    const Shown opened = program.shown();
    QCOMPARE(opened.code, entered.code);
    QCOMPARE(opened.name, entered.name);
    QVERIFY(opened.mode == entered.mode);
    QCOMPARE(opened.codes, entered.codes);
    for (int n = 0; n < 6; ++n)
        QCOMPARE(opened.grids.at(n), entered.grids.at(n));
    // Opening must report nothing, so only the earlier save message is recorded.
    QCOMPARE(program.prompter.messages.size(), 1);
}

QTEST_MAIN(TestWholeExamination)
#include "tst_wholeexamination.moc"
