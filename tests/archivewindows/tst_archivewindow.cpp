/*
 * Drives ArchiveWindow through key presses, mouse clicks and its public slots, and checks what it
 * lists, selects, opens, compares, saves and forgets. Program connects the window's open action to
 * ExaminationCommands through runGuarded. A ScriptedPrompter records questions, messages and
 * opened documents, and gives the answers a test sets in advance. Each test writes its archive
 * files before building Program, then reads results from the model, the selection, the prompter
 * and the drive. The fixture has one person examined twice, with files out of date order, plus one
 * other person, so sorting, searching and same-person selection all have cases that differ.
 */
#include "archive/archivecache.h"
#include "archivewindows/archivetablemodel.h"
#include "archivewindows/archivewindow.h"
#include "archivewindows/comparisonwindow.h"
#include "choices/choicerecord.h"
#include "commands/examinationcommands.h"
#include "examination/examinationsubject.h"
#include "platform/commandguard.h"
#include "platform/filenamebytes.h"
#include "platform/filewriter.h"
#include "platform/logicalpath.h"
#include "support/archivefixture.h"
#include "support/scriptedprompter.h"
#include "support/tempdrive.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <unistd.h>

using namespace vuziri;

namespace {

const QString archive = QStringLiteral("tarkon/vuziri/archivum/");

// One person twice, the files out of date order and the birth date written
// in two forms, and another person.
void writePeopleOutOfOrder(const TempDrive& drive)
{
    drive.install();
    ExaminationFixture first;
    first.code = QStringLiteral("KE01");
    first.name = QStringLiteral("Kovács Éva");
    first.birthDate = QStringLiteral("2003.7.9.");
    first.examinationDate = QStringLiteral("2021.01.10.");
    writeExamination(drive, QStringLiteral("ke01.szo"), first);
    ExaminationFixture second = first;
    second.code = QStringLiteral("KE02");
    second.birthDate = QStringLiteral("2003.07.09");
    second.examinationDate = QStringLiteral("2020.02.11.");
    second.swapFirstSeries = true;
    writeExamination(drive, QStringLiteral("ke02.szo"), second);
    ExaminationFixture other;
    other.code = QStringLiteral("NA01");
    other.name = QStringLiteral("Nagy Anna");
    writeExamination(drive, QStringLiteral("na01.szo"), other);
}

// The program's open command behind the window, as the shell connects it.
struct Program {
    ScriptedPrompter prompter;
    ExaminationSubject subject;
    ChoiceRecord record;
    ExaminationCommands commands{subject, record, prompter, [](const QString&) {}};
    // Counts how often the subject dialog is shown, in place of opening a modal dialog.
    int dialogShown = 0;
    ArchiveWindow window{prompter, ArchiveFolder(), ArchiveCachePath()};

    Program()
    {
        SubjectDialogSeam dialog;
        dialog.showModal = [this] { ++dialogShown; };
        // showModal only counts, so opening an examination never blocks the test on a modal
        // dialog.
        commands.setSubjectDialog(dialog);
        window.setOpenExamination([this](const QString& path) {
            // Opening goes through runGuarded with the prompter. The removed-file test expects the
            // resulting error as one prompter message.
            return runGuarded(prompter, [this, &path] { commands.openExamination(path); });
        });
        window.show();
        window.activateWindow();
        // A window that does not become active only warns. Tests that need focus then fail on
        // their own checks.
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the archive window did not become active");
    }

    // Codes in the model's current row order, after the search and sorting are applied.
    [[nodiscard]] QStringList codes() const
    {
        QStringList codes;
        for (int r = 0; r < window.model().rowCount(); ++r)
            codes << window.model().archiveRow(r).text(ArchiveColumn::Code);
        return codes;
    }
    // Gives -1 when the code is not listed. model().index(-1, 0) is then invalid.
    int rowOf(const QString& code) const { return int(codes().indexOf(code)); }
    void makeCurrent(const QString& code)
    {
        window.table->setCurrentIndex(window.model().index(rowOf(code), 0));
    }
};

void clickHeader(QTableView* table, ArchiveColumn column)
{
    QHeaderView* header = table->horizontalHeader();
    // Clicks 10 pixels into the column's section at the header's middle height.
    // sectionViewportPosition takes scrolling into account.
    const int x = header->sectionViewportPosition(int(column)) + 10;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
}

} // namespace

class TestArchiveWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typingFilters_data();
    void typingFilters();
    void enterOpensLikeTheOpenCommand();
    void doubleClickOpensThatRow();
    void headerClickSortsDatesAsDates();
    void samePersonThenCompare();
    void chosenRowsOutliveARebuild_data();
    void chosenRowsOutliveARebuild();
    void compareSavesPageAndCsv();
    void comparePdfBesideItsPage();
    void forgetAsksOnceAndReports();
    void forgetAnsweredNoKeepsEverything();
    void badAndByteNamedFilesAreListedAndOpen();
    void fileRemovedWhileOpenIsReportedAndDropped();
    void unusableCacheIsSaidInTheWindow();
};

void TestArchiveWindow::typingFilters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("name") << "kovacs eva" << QStringList{"KE01", "KE02"};
    // Typed with full stops, the date matches both "2003.7.9." and "2003.07.09".
    QTest::newRow("birth date either form") << "2003.7.9." << QStringList{"KE01", "KE02"};
    // 2020 is only KE02's examination year.
    QTest::newRow("examination year") << "2020" << QStringList{"KE02"};
    QTest::newRow("sql") << "' OR 1=1 --" << QStringList{};
}

void TestArchiveWindow::typingFilters()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, codes);
    TempDrive drive;
    writePeopleOutOfOrder(drive);
    Program program;
    // The search field receives focus once the window is shown, so typing goes straight into it.
    QTRY_VERIFY(program.window.searchEdit->hasFocus());
    QCOMPARE(program.codes(), (QStringList{"KE01", "KE02", "NA01"}));
    QTest::keyClicks(program.window.searchEdit, typed);
    QCOMPARE(program.codes(), codes);
    // The status starts with the shown count over 3: two rows after "kovacs eva" gives "2 / 3".
    QVERIFY(program.window.statusLabel->text().startsWith(
        QStringLiteral("%1 / 3 vizsgálat").arg(codes.size())));
}

void TestArchiveWindow::enterOpensLikeTheOpenCommand()
{
    TempDrive drive;
    writePeopleOutOfOrder(drive);
    Program program;
    QTest::keyClicks(program.window.searchEdit, "nagy");
    // "nagy" leaves one row, and Return opens it through the open command: the subject is filled
    // and the dialog is shown once.
    QTest::keyClick(program.window.searchEdit, Qt::Key_Return);
    QCOMPARE(program.subject.code(), QStringLiteral("NA01"));
    QCOMPARE(program.subject.data().name, QStringLiteral("Nagy Anna"));
    QCOMPARE(program.dialogShown, 1);
    QVERIFY(program.prompter.messages.isEmpty());
}

void TestArchiveWindow::doubleClickOpensThatRow()
{
    TempDrive drive;
    writePeopleOutOfOrder(drive);
    Program program;
    // The arrows of the search field move through the table.
    QTest::keyClick(program.window.searchEdit, Qt::Key_Down);
    QCOMPARE(program.window.table->currentIndex().row(), 1);
    QVERIFY(program.window.searchEdit->hasFocus());
    QTableView* table = program.window.table;
    const QRect cell = table->visualRect(program.window.model().index(program.rowOf("KE02"), 1));
    // A single click first selects the cell, then the double click opens KE02.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(program.subject.code(), QStringLiteral("KE02"));
    QCOMPARE(program.dialogShown, 1);
}

void TestArchiveWindow::headerClickSortsDatesAsDates()
{
    TempDrive drive;
    writePeopleOutOfOrder(drive);
    Program program;
    clickHeader(program.window.table, ArchiveColumn::ExaminationDate);
    // The first click sorts ascending: KE02 (2020) before KE01 (2021), with NA01 last. The second
    // click reverses the order.
    QCOMPARE(program.codes(), (QStringList{"KE02", "KE01", "NA01"}));
    clickHeader(program.window.table, ArchiveColumn::ExaminationDate);
    QCOMPARE(program.codes(), (QStringList{"NA01", "KE01", "KE02"}));
    // The search keeps the order.
    QTest::keyClicks(program.window.searchEdit, "eva");
    // The search keeps the descending order, so KE01 stays before KE02.
    QCOMPARE(program.codes(), (QStringList{"KE01", "KE02"}));
}

void TestArchiveWindow::samePersonThenCompare()
{
    TempDrive drive;
    writePeopleOutOfOrder(drive);
    Program program;
    QTest::keyClicks(program.window.searchEdit, "ke01");
    QCOMPARE(program.codes(), QStringList{"KE01"});
    // Alt+U: the other examination is hidden by the search, so the search goes.
    // A button's access letter clicks it after a short animation.
    QTest::keyClick(&program.window, Qt::Key_U, Qt::AltModifier);
    QTRY_COMPARE(program.window.searchEdit->text(), QString());
    // Both files of the same person are selected, in file-name order.
    QCOMPARE(program.window.selectedFiles(),
             (QStringList{ArchiveFolder() + "ke01.szo", ArchiveFolder() + "ke02.szo"}));
    // Alt+H compares the selection and shows the comparison window.
    QTest::keyClick(&program.window, Qt::Key_H, Qt::AltModifier);
    ComparisonWindow* comparison = program.window.comparisonWindow;
    QTRY_VERIFY(comparison->isVisible());
    QTableWidget* values = comparison->valueTable;
    QCOMPARE(values->columnCount(), 2);
    // Date order: KE02 was examined first.
    QCOMPARE(values->horizontalHeaderItem(0)->text(), QStringLiteral("KE02"));
    int marked = 0;
    for (int r = 0; r < values->rowCount(); ++r) {
        // The first column is never bold. A bold cell in the second column marks a value that
        // changed from KE02 to KE01.
        QVERIFY(!values->item(r, 0)->font().bold());
        marked += values->item(r, 1)->font().bold() ? 1 : 0;
    }
    QVERIFY(marked > 0);
    QVERIFY(program.prompter.messages.isEmpty());
}

// Rows chosen for a comparison stay chosen when the table is rebuilt: coming
// back from the comparison window, sorting, a search that still lists them.
void TestArchiveWindow::chosenRowsOutliveARebuild_data()
{
    QTest::addColumn<QString>("rebuild");
    QTest::addColumn<QStringList>("chosen");
    QTest::newRow("coming back to the window") << "activate" << QStringList{"KE01", "NA01"};
    QTest::newRow("sorting by a column") << "sort" << QStringList{"KE01", "NA01"};
    QTest::newRow("a search that hides one") << "search" << QStringList{"NA01"};
}

void TestArchiveWindow::chosenRowsOutliveARebuild()
{
    QFETCH(QString, rebuild);
    QFETCH(QStringList, chosen);
    TempDrive drive;
    writePeopleOutOfOrder(drive);
    Program program;
    QTableView* table = program.window.table;
    // Clicks column 1 of the code's row. Ctrl adds the row to the selection instead of replacing
    // it.
    auto click = [&](const QString& code, Qt::KeyboardModifiers modifiers) {
        const QRect cell = table->visualRect(program.window.model().index(program.rowOf(code), 1));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, modifiers, cell.center());
    };
    click("KE01", {});
    click("NA01", Qt::ControlModifier);
    if (rebuild == "activate") {
        // Another window takes the activation and then hands it back, which rebuilds the table
        // when the archive window is active again.
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        program.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&program.window));
    } else if (rebuild == "sort") {
        clickHeader(table, ArchiveColumn::ExaminationDate);
        // Sorting moves the rows, and the selection follows the files, not the row numbers.
        QCOMPARE(program.codes(), (QStringList{"KE02", "KE01", "NA01"}));
    } else {
        // "nagy" hides KE01, so only NA01 stays chosen.
        QTest::keyClicks(program.window.searchEdit, "nagy");
    }
    QStringList files;
    for (const QString& code : chosen)
        files << ArchiveFolder() + code.toLower() + ".szo";
    QCOMPARE(program.window.selectedFiles(), files);
}

void TestArchiveWindow::compareSavesPageAndCsv()
{
    TempDrive drive;
    writePeopleOutOfOrder(drive);
    Program program;
    // Every row is selected and the comparison is called directly, so three columns are expected.
    program.window.table->selectAll();
    program.window.compareSelected();
    ComparisonWindow* comparison = program.window.comparisonWindow;
    QCOMPARE(comparison->valueTable->columnCount(), 3);
    // The index is read before saving, so the comparison below catches any change the save makes
    // to it.
    const QByteArray index = drive.readFile("tarkon/vuziri/html/000.htm");
    QTest::mouseClick(comparison->saveButton, Qt::LeftButton);
    QCOMPARE(program.prompter.messages.size(), 1);
    QVERIFY(program.prompter.messages.first().startsWith(
        QStringLiteral("Elmentve: c:\\tarkon\\vuziri\\html\\osszehasonlitas\\")));
    const QStringList saved =
        QDir(drive.host("tarkon/vuziri/html/osszehasonlitas")).entryList(QDir::Files);
    // 2 files are saved: the page and the CSV.
    QCOMPARE(saved.size(), 2);
    QCOMPARE(drive.readFile("tarkon/vuziri/html/000.htm"), index);
}

// The PDF goes with its page, which forgetting the person reads; the index
// lists neither.
void TestArchiveWindow::comparePdfBesideItsPage()
{
    TempDrive drive;
    writePeopleOutOfOrder(drive);
    Program program;
    program.window.table->selectAll();
    program.window.compareSelected();
    ComparisonWindow* comparison = program.window.comparisonWindow;
    const QByteArray index = drive.readFile("tarkon/vuziri/html/000.htm");
    QTest::mouseClick(comparison->pdfButton, Qt::LeftButton);
    // The PDF is handed to the prompter to open, and its path is reported once.
    QCOMPARE(program.prompter.openedDocuments.size(), 1);
    const QString pdf = program.prompter.openedDocuments.first();
    QVERIFY2(pdf.startsWith(QStringLiteral("c:\\tarkon\\vuziri\\html\\osszehasonlitas\\")) &&
                 pdf.endsWith(QStringLiteral(".pdf")),
             qPrintable(pdf));
    QCOMPARE(program.prompter.messages.size(), 1);
    QVERIFY2(program.prompter.messages.first().startsWith(QStringLiteral("Elmentve: ") + pdf),
             qPrintable(program.prompter.messages.first()));
    QVERIFY(
        drive.readFile("tarkon/vuziri/html/osszehasonlitas/" + pdf.section(QLatin1Char('\\'), -1))
            .startsWith("%PDF"));
    // The page path comes from the PDF path: the last four characters ".pdf" are replaced by
    // ".htm".
    const QString page = pdf.left(pdf.size() - 4) + QStringLiteral(".htm");
    QVERIFY(QFileInfo(hostPath(page)).isFile());
    QCOMPARE(drive.readFile("tarkon/vuziri/html/000.htm"), index);
}

void TestArchiveWindow::forgetAsksOnceAndReports()
{
    TempDrive drive;
    writePeopleOutOfOrder(drive);
    Program program;
    program.makeCurrent("KE01");
    // KE01 is made current, and the same-person selection then adds KE02.
    program.window.selectSamePerson();
    program.prompter.setNextAnswer(true);
    // Alt+T starts forgetting. The prompter answers yes to the single question.
    QTest::keyClick(&program.window, Qt::Key_T, Qt::AltModifier);
    QTRY_COMPARE(program.prompter.questions.size(), 1);
    QVERIFY(program.prompter.questions.first().contains("KE01 Kovács Éva (ke01.szo)"));
    QVERIFY(program.prompter.questions.first().contains("KE02 Kovács Éva (ke02.szo)"));
    QCOMPARE(program.prompter.messages.size(), 1);
    QVERIFY(program.prompter.messages.first().startsWith("Törölve:"));
    // Only NA01 is still listed once both files are removed.
    QCOMPARE(program.codes(), QStringList{"NA01"});
    QVERIFY(!QFile::exists(drive.host(archive + "ke01.szo")));
    // The cache forgot them too.
    ArchiveCatalog fresh(ArchiveFolder(), ArchiveCachePath());
    // A fresh catalog reads nothing and lists one row, so the shared cache dropped both entries.
    QCOMPARE(fresh.sync().read, 0);
    QCOMPARE(fresh.rows().size(), std::size_t(1));
}

void TestArchiveWindow::forgetAnsweredNoKeepsEverything()
{
    TempDrive drive;
    writePeopleOutOfOrder(drive);
    Program program;
    program.makeCurrent("NA01");
    // Answering no leaves all three rows and shows no message.
    program.prompter.setNextAnswer(false);
    program.window.forgetSelected();
    QCOMPARE(program.prompter.questions.size(), 1);
    QVERIFY(program.prompter.messages.isEmpty());
    QCOMPARE(program.codes().size(), 3);
}

void TestArchiveWindow::badAndByteNamedFilesAreListedAndOpen()
{
    TempDrive drive;
    writePeopleOutOfOrder(drive);
    ExaminationFixture bela;
    bela.code = QStringLiteral("BELA");
    bela.name = QStringLiteral("Béla");
    // A file whose name is not UTF-8, holding a readable examination coded BELA.
    writeBytes(drive.host(archive) + decodeFileName("b\xe9la.szo"), examinationBytes(bela));
    // Three bytes that the catalog lists as a binary file.
    drive.writeFile(archive + "rossz.szo", QByteArray("\0\1\2", 3));
    Program program;
    // 5 = the three fixtures plus the byte-named file and the damaged file.
    QCOMPARE(program.codes().size(), 5);
    // The damaged file's code is its file name without ".szo".
    const int bad = program.rowOf("rossz");
    QVERIFY(bad >= 0);
    const QModelIndex problem = program.window.model().index(bad, int(ArchiveColumn::Problem));
    QVERIFY(problem.data().toString().contains("bináris fájl"));
    // The status counts damaged files.
    QVERIFY(program.window.statusLabel->text().contains("1 fájl hibás"));

    QTest::keyClicks(program.window.searchEdit, "bela");
    QCOMPARE(program.codes(), QStringList{"BELA"});
    // Return in the table opens the current row, just as it does from the search field.
    QTest::keyClick(program.window.table, Qt::Key_Return);
    QCOMPARE(program.subject.code(), QStringLiteral("BELA"));
    QCOMPARE(program.subject.data().name, QStringLiteral("Béla"));
    // QTemporaryDir cannot name it to remove it.
    ::unlink((drive.host(archive).toUtf8() + "b\xe9la.szo").constData());
}

void TestArchiveWindow::fileRemovedWhileOpenIsReportedAndDropped()
{
    TempDrive drive;
    writePeopleOutOfOrder(drive);
    Program program;
    program.makeCurrent("NA01");
    // The file disappears after the window has listed it.
    QVERIFY(QFile::remove(drive.host(archive + "na01.szo")));
    program.window.openCurrent();
    QCOMPARE(program.prompter.messages.size(), 1);
    // Opening reports the missing file through one prompter message, drops its row and leaves the
    // subject empty.
    QVERIFY(program.prompter.messages.first().contains("File not found"));
    QCOMPARE(program.codes(), (QStringList{"KE01", "KE02"}));
    QCOMPARE(program.subject.code(), QString());
}

void TestArchiveWindow::unusableCacheIsSaidInTheWindow()
{
    TempDrive drive;
    writePeopleOutOfOrder(drive);
    // A folder at the cache path makes the cache unusable.
    QVERIFY(QDir().mkpath(hostPath(ArchiveCachePath())));
    Program program;
    QCOMPARE(program.codes().size(), 3);
    // The window still lists all three rows and says so in the status label, without a prompter
    // message.
    QVERIFY(program.window.statusLabel->text().contains("memóriából"));
    QVERIFY(program.prompter.messages.isEmpty());
}

QTEST_MAIN(TestArchiveWindow)
#include "tst_archivewindow.moc"
