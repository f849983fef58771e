/*
 * Owns every window of the program for its whole run and connects them to the commands. The
 * windows are built once in createWindows, all parented to the main window. Menu commands go
 * through connectGuarded, which wraps them in runGuarded with the shared prompter. start loads the
 * password, reads the command line, restores stored window places and shows the main window.
 * Typing the password then fires runGateAction, which carries out the command line's action.
 * Closing asks mayClose, and a close that goes ahead writes the current window layout.
 */
#include "shell/programwindows.h"

#include "archive/archivecache.h"
#include "archivewindows/archivewindow.h"
#include "commands/exitquestions.h"
#include "entrywindows/choicetableswindow.h"
#include "entrywindows/currentpicturewindow.h"
#include "entrywindows/entrywindows.h"
#include "entrywindows/markingwindow.h"
#include "platform/commandguard.h"
#include "platform/logicalpath.h"
#include "platform/prompter.h"
#include "printing/protocolprint.h"
#include "report/viewing.h"
#include "scoring/reactions.h"
#include "shell/aboutbox.h"
#include "shell/infobox.h"
#include "shell/mainwindow.h"
#include "shell/noteswindow.h"
#include "shell/passworddialog.h"
#include "subjectwindows/datepicker.h"
#include "subjectwindows/forbiddenfilenamebox.h"
#include "subjectwindows/picklisteditor.h"
#include "subjectwindows/subjectdatadialog.h"

#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>

namespace vuziri {
namespace {

// Whole screen geometries, not just the available areas, passed to restoredPlace together with the
// primary screen's available area.
QList<QRect> screenRects()
{
    QList<QRect> rects;
    for (const QScreen* screen : QGuiApplication::screens())
        rects.append(screen->geometry());
    return rects;
}

// The PDF's layout on the printer the user chooses; the layout counts from
// the paper's corner.
void printProtocol(QWidget* parent, const ExaminationSubject& subject, const ChoiceRecord& record)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    printer.setDocName(subject.code());
    QPrintDialog dialog(&printer, parent);
    // Painting happens only if the print dialog is accepted; cancelling it prints nothing.
    if (dialog.exec() == QDialog::Accepted)
        PaintProtocol(printer, subject, record);
}

// Nothing happens when there is no window or no primary screen. The minimum is widened to the
// window's own minimum size hint, per dimension: {1, 1} with a 200×150 hint gives 200×150.
void placeWindow(QWidget* window, QPoint position, QSize size, QSize minimum = {1, 1})
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (window == nullptr || primary == nullptr)
        return;
    window->setGeometry(restoredPlace(position, size, minimum.expandedTo(window->minimumSizeHint()),
                                      screenRects(), primary->availableGeometry()));
}

} // namespace

// These callbacks capture this and reach m_forbiddenName and m_main only when called, after
// createWindows has made them.
ProgramWindows::ProgramWindows(Prompter& prompter)
    : m_prompter(prompter),
      m_saver(m_subject, m_record, prompter, [this] { m_forbiddenName->exec(); }),
      m_commands(m_subject, m_record, prompter,
                 [this](const QString& caption) { m_main->setWindowTitle(caption); }),
      m_backup(prompter)
{
    createWindows();
    // At program start the notes hold one empty line; a new examination
    // leaves none.
    m_subject.setNotes({QString()});
    connectWindows();
    connectFileMenu();
    connectOtherMenus();
    // Every close route asks mayClose before the window may go.
    m_main->setCloseQuery([this] { return mayClose(); });
    connect(m_main.get(), &MainWindow::gateOpened, this, &ProgramWindows::runGateAction);
    // closing fires only after the close is accepted, so the layout is written once, on the way
    // out.
    connect(m_main.get(), &MainWindow::closing, this, &ProgramWindows::saveWindowLayout);
}

ProgramWindows::~ProgramWindows() = default;

// Every window exists from start to exit, created before any file is read.
// The entry windows come as one group (the choice tables first, which clears
// the record), and the date picker before the subject data dialog that uses it.
void ProgramWindows::createWindows()
{
    // The main window comes first because every other window takes it as parent. Profile 1, series
    // 1 is set before the entry windows read the record.
    m_main = std::make_unique<MainWindow>();
    m_record.setCurrentProfile(1);
    m_record.setCurrentSeries(1);
    m_listEditor = new PickListEditor(m_prompter, m_main.get());
    m_entry = std::make_unique<EntryWindows>(m_record, m_prompter, m_main.get());
    m_datePicker = new DatePicker(m_main.get());
    m_subjectDialog =
        new SubjectDataDialog(m_subject, m_prompter, *m_listEditor, *m_datePicker, m_main.get());
    m_info = new InfoBox(m_main.get());
    m_notes = new NotesWindow(m_subject, m_main.get());
    m_forbiddenName = new ForbiddenFileNameBox(m_main.get());
    m_about = new AboutBox(m_main.get());
    m_passwordDialog = new PasswordDialog(m_password, m_prompter, m_main.get());
    m_archive = new ArchiveWindow(m_prompter, ArchiveFolder(), ArchiveCachePath(), m_main.get());
}

void ProgramWindows::connectWindows()
{
    m_commands.setSubjectDialog({[this] { m_subjectDialog->prepareNewExamination(); },
                                 [this] { m_subjectDialog->showModal(); }});
    // The tab index counts from zero and the series from one, so tab 0 loads series 1.
    m_commands.setMarking({[this] {
        MarkingWindow& marking = m_entry->marking();
        marking.loadSeries(marking.selectedTab() + 1);
        marking.refreshMarkers();
    }});
    connect(m_subjectDialog, &SubjectDataDialog::captionChanged, m_main.get(),
            &QWidget::setWindowTitle);
    // The archive window gets back whatever runGuarded returns for the open.
    m_archive->setOpenExamination([this](const QString& path) {
        return runGuarded(m_prompter, [this, &path] { m_commands.openExamination(path); });
    });
}

// The command is moved into the connection; every trigger runs it through runGuarded.
void ProgramWindows::connectGuarded(QAction* item, std::function<void()> command)
{
    connect(item, &QAction::triggered, this,
            [this, command = std::move(command)] { runGuarded(m_prompter, command); });
}

void ProgramWindows::connectFileMenu()
{
    connectGuarded(m_main->newAction, [this] { m_commands.newExamination(); });
    connectGuarded(m_main->openAction, [this] { m_commands.openExamination(); });
    connectGuarded(m_main->archiveAction, [this] {
        // Show, raise and activate bring an already open archive window to the front as well.
        m_archive->show();
        m_archive->raise();
        m_archive->activateWindow();
    });
    connectGuarded(m_main->saveAction, [this] {
        // A hidden archive window catches up when it is shown.
        if (m_saver.saveExamination() == SaveOutcome::Saved && m_archive->isVisible())
            m_archive->refresh();
    });
    connectGuarded(m_main->currentProtocolAction,
                   [this] { showCurrentProtocol(m_prompter, m_subject); });
    connectGuarded(m_main->allProtocolsAction, [this] { showAllProtocols(m_prompter); });
    // The returned path is not needed here; BackupCommand reports the result itself.
    connectGuarded(m_main->backupAction, [this] { (void)m_backup.run(m_main.get()); });
    // Both report the tables as they stand, evaluated as the save does: a new
    // examination has no evaluation until its first mark.
    connectGuarded(m_main->protocolPdfAction, [this] {
        EvaluateRecord(m_record);
        ShowProtocolPdf(m_prompter, m_subject, m_record);
    });
    connectGuarded(m_main->printProtocolAction, [this] {
        EvaluateRecord(m_record);
        printProtocol(m_main.get(), m_subject, m_record);
    });
}

void ProgramWindows::connectOtherMenus()
{
    // These entries are connected without runGuarded.
    connect(m_main->notesAction, &QAction::triggered, this, &ProgramWindows::showNotes);
    connect(m_main->passwordAction, &QAction::triggered, this, &ProgramWindows::showPasswordDialog);
    connectGuarded(m_main->subjectDataAction, [this] { m_subjectDialog->showModal(); });
    connectGuarded(m_main->pictureMarkingAction, [this] { m_entry->startPictureMarking(); });
    connectGuarded(m_main->simplifiedEntryAction, [this] { m_entry->startSimplifiedEntry(); });
    connect(m_main->bringBackAction, &QAction::triggered, this, [this] { m_entry->bringBack(); });
    connect(m_main->aboutAction, &QAction::triggered, this, &ProgramWindows::showAboutBox);
    connect(m_main->literatureAction, &QAction::triggered, this,
            &ProgramWindows::showLiteratureInfo);
}

void ProgramWindows::start(const QStringList& arguments)
{
    // The password is given to the main window before the command line may fill the field. setText
    // raises textChanged, so checkPassword compares against the loaded password, and gateOpened
    // then runs runGateAction inside start, before the window is shown.
    m_password.load();
    m_main->setProgramPassword(m_password.text());
    m_commandLine = CommandLine(arguments);
    if (m_commandLine.fillsPassword())
        m_main->passwordEdit->setText(m_password.text());
    applyLayout();
    m_main->showMaximized();
}

void ProgramWindows::runGateAction()
{
    // Action::None does nothing and leaves the plain unlocked window.
    switch (m_commandLine.gateAction()) {
    case CommandLine::Action::NewExamination:
        runGuarded(m_prompter, [this] { m_commands.newExamination(); });
        break;
    case CommandLine::Action::OpenExamination:
        runGuarded(m_prompter,
                   [this] { m_commands.openFromCommandLine(m_commandLine.examinationPath()); });
        break;
    case CommandLine::Action::OpenFile:
        runGuarded(m_prompter,
                   [this] { m_commands.openGivenFile(m_commandLine.examinationPath()); });
        break;
    case CommandLine::Action::None:
        break;
    }
}

void ProgramWindows::showNotes()
{
    m_notes->show();
    m_notes->raise();
    m_notes->activateWindow();
}

void ProgramWindows::showPasswordDialog()
{
    // exec runs the dialog modally; its showEvent resets it on each call.
    m_passwordDialog->exec();
}

void ProgramWindows::showAboutBox()
{
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

void ProgramWindows::showLiteratureInfo()
{
    // The "&" before Vuziri is drawn as an underlined V by accessLetterHtml.
    m_info->setLines(QStringLiteral("A Vuziri szakirodalmat"),
                     QStringLiteral("a \"Fájl/Nyomtat-olvas\" menüpontban"),
                     QStringLiteral("az összes &Vuziri jegyzőkönyvet almenüben"),
                     QStringLiteral("a \"Tanulj Velem\" Vsz-nél élvezheti"));
    m_info->exec();
}

// Without profil.txt the window manager would stack the entry windows at the
// top left, over the maximized main window's menu bar: the menus could then
// not be reached with the mouse. They open side by side below it instead.
void ProgramWindows::applyDesignedPlaces()
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr)
        return;
    constexpr int belowMenuBar = 80;
    constexpr int gap = 24;
    // With the available area at (0,0) and a 500×400 marking frame, the marking window goes to
    // (24,80), the current picture to (548,80) and the tables to (24,504).
    const QPoint origin = primary->availableGeometry().topLeft() + QPoint(gap, belowMenuBar);
    QWidget& marking = m_entry->marking();
    marking.move(origin);
    m_entry->currentPicture().move(origin + QPoint(marking.frameGeometry().width() + gap, 0));
    m_entry->tables().move(origin + QPoint(0, marking.frameGeometry().height() + gap));
}

void ProgramWindows::applyLayout()
{
    // Without a stored layout, the designed places are used instead. With one, only the current
    // picture takes a stored size, held to at least CurrentPictureMinimum. The main window, tables
    // and marking window keep their sizes and take only stored positions.
    const std::optional<WindowLayout> stored = readWindowLayout();
    if (!stored) {
        applyDesignedPlaces();
        return;
    }
    const WindowLayout& layout = *stored;
    QWidget& tables = m_entry->tables();
    QWidget& marking = m_entry->marking();
    placeWindow(m_main.get(), layout.mainWindow(), m_main->size());
    placeWindow(&m_entry->currentPicture(), layout.currentPicturePosition(),
                layout.currentPictureSize(), CurrentPictureMinimum);
    placeWindow(&tables, layout.tables(), tables.size());
    placeWindow(&marking, layout.marking(), marking.size());
}

WindowLayout ProgramWindows::currentLayout() const
{
    WindowLayout layout;
    // normalGeometry records where the main window sits when not maximized. Only the current
    // picture keeps its size, matching what applyLayout restores.
    layout.setMainWindow(m_main->normalGeometry().topLeft());
    layout.setCurrentPicture(m_entry->currentPicture().geometry());
    layout.setTables(m_entry->tables().geometry().topLeft());
    layout.setMarking(m_entry->marking().geometry().topLeft());
    return layout;
}

bool ProgramWindows::mayClose()
{
    // confirmExit gets the lock state and a callback that saves the examination; its answer
    // decides whether the window closes.
    return confirmExit(m_prompter, m_main->isLocked(),
                       [this] { return m_saver.saveExamination(); });
}

void ProgramWindows::saveWindowLayout()
{
    // Runs from closing, after the close is accepted, with the write wrapped in runGuarded.
    runGuarded(m_prompter, [this] { writeWindowLayout(currentLayout()); });
}

} // namespace vuziri
