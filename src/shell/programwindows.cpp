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
#include "report/viewing.h"
#include "shell/aboutbox.h"
#include "shell/infobox.h"
#include "shell/mainwindow.h"
#include "shell/noteswindow.h"
#include "shell/passworddialog.h"
#include "subjectwindows/datepicker.h"
#include "subjectwindows/picklisteditor.h"
#include "subjectwindows/subjectdatadialog.h"
#include "subjectwindows/tilt.h"

#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

namespace vuziri {
namespace {

QList<QRect> screenRects()
{
    QList<QRect> rects;
    for (const QScreen* screen : QGuiApplication::screens())
        rects.append(screen->geometry());
    return rects;
}

void placeWindow(QWidget* window, const QRect& stored)
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (window == nullptr || primary == nullptr)
        return;
    window->setGeometry(placeOnScreens(stored, screenRects(), primary->availableGeometry()));
}

} // namespace

ProgramWindows::ProgramWindows(Prompter& prompter)
    : m_prompter(prompter),
      m_saver(m_subject, m_record, prompter, [this] { m_forbiddenName->exec(); }),
      m_commands(m_subject, m_record, prompter,
                 [this](const QString& caption) { m_main->setWindowTitle(caption); })
{
    createWindows();
    // At program start the notes hold one empty line; a new examination
    // leaves none.
    m_subject.setNotes({QString()});
    connectWindows();
    connectFileMenu();
    connectOtherMenus();
    m_main->setCloseQuery([this] { return FormCloseQuery(); });
    connect(m_main.get(), &TSDIAppForm::gateOpened, this, &ProgramWindows::runGateAction);
    connect(m_main.get(), &TSDIAppForm::closing, this, &ProgramWindows::FormClose);
}

ProgramWindows::~ProgramWindows() = default;

// Every window exists from start to exit, created before any file is read.
// The entry windows come as one group (the choice tables first, which clears
// the record), and the date picker before the subject data dialog that uses it.
void ProgramWindows::createWindows()
{
    m_main = std::make_unique<TSDIAppForm>();
    m_record.setCurrentProfile(1);
    m_record.setCurrentSeries(1);
    m_listEditor = new TVV_lista(m_prompter, m_main.get());
    m_entry = std::make_unique<EntryWindows>(m_record, m_prompter, m_main.get());
    m_datePicker = new TKalendForm(m_main.get());
    m_subjectDialog =
        new TSzemAd(m_subject, m_prompter, *m_listEditor, *m_datePicker, m_main.get());
    m_info = new Tiii(m_main.get());
    m_notes = new TVelemeny(m_subject, m_main.get());
    m_forbiddenName = new TTiltott(m_main.get());
    m_about = new TAboutBox(m_main.get());
    m_passwordDialog = new TPwForm(m_password, m_prompter, m_main.get());
    m_archive = new ArchiveWindow(m_prompter, ArchiveFolder(), ArchiveCachePath(), m_main.get());
}

void ProgramWindows::connectWindows()
{
    m_commands.setSubjectDialog({[this] { m_subjectDialog->prepareNewExamination(); },
                                 [this] { m_subjectDialog->showModal(); }});
    m_commands.setMarking({[this] {
        TNyerspontbevitel& marking = m_entry->marking();
        marking.LoadSeries(marking.selectedTab() + 1);
        marking.RefreshMarkers();
    }});
    connect(m_subjectDialog, &TSzemAd::captionChanged, m_main.get(), &QWidget::setWindowTitle);
    m_archive->setOpenExamination([this](const QString& path) {
        return runGuarded(m_prompter, [this, &path] { m_commands.openExamination(path); });
    });
}

void ProgramWindows::connectGuarded(QAction* item, std::function<void()> command)
{
    connect(item, &QAction::triggered, this,
            [this, command = std::move(command)] { runGuarded(m_prompter, command); });
}

void ProgramWindows::connectFileMenu()
{
    connectGuarded(m_main->NewItem, [this] { m_commands.jktprofilosvizsglat1Click(); });
    connectGuarded(m_main->OpenItem, [this] { m_commands.OpenItemClick(); });
    connectGuarded(m_main->ArchiveItem, [this] {
        m_archive->show();
        m_archive->raise();
        m_archive->activateWindow();
    });
    connectGuarded(m_main->SaveItem, [this] {
        // A hidden archive window catches up when it is shown.
        if (m_saver.SaveItemClick() == SaveOutcome::Saved && m_archive->isVisible())
            m_archive->refresh();
    });
    connectGuarded(m_main->bngszvel1, [this] { bngszvel1Click(m_prompter, m_subject); });
    connectGuarded(m_main->azsszesVuzirijegyzknyvet1,
                   [this] { azsszesVuzirijegyzknyvet1Click(m_prompter); });
}

void ProgramWindows::connectOtherMenus()
{
    connect(m_main->avizsglatvezetvlemnye1, &QAction::triggered, this,
            &ProgramWindows::avizsglatvezetvlemnye1Click);
    connect(m_main->jelsz1, &QAction::triggered, this, &ProgramWindows::jelsz1Click);
    connectGuarded(m_main->Szemadatok1, [this] { m_subjectDialog->showModal(); });
    connectGuarded(m_main->N4, [this] { m_entry->N4Click(); });
    connectGuarded(m_main->Egyszerstettbevitel1, [this] { m_entry->Egyszerstettbevitel1Click(); });
    connect(m_main->About1, &QAction::triggered, this, &ProgramWindows::About1Click);
    connect(m_main->gyw1, &QAction::triggered, this, &ProgramWindows::gyw1Click);
}

void ProgramWindows::start(const QStringList& arguments)
{
    m_password.load();
    m_main->setProgramPassword(m_password.text());
    m_commandLine = CommandLine(arguments);
    if (m_commandLine.fillsPassword())
        m_main->Edit1->setText(m_password.text());
    applyLayout();
    m_main->showMaximized();
}

void ProgramWindows::runGateAction()
{
    switch (m_commandLine.gateAction()) {
    case CommandLine::Action::NewExamination:
        runGuarded(m_prompter, [this] { m_commands.jktprofilosvizsglat1Click(); });
        break;
    case CommandLine::Action::OpenExamination:
        runGuarded(m_prompter,
                   [this] { m_commands.openFromCommandLine(m_commandLine.examinationPath()); });
        break;
    case CommandLine::Action::None:
        break;
    }
}

void ProgramWindows::avizsglatvezetvlemnye1Click()
{
    m_notes->show();
    m_notes->raise();
    m_notes->activateWindow();
}

void ProgramWindows::jelsz1Click()
{
    m_passwordDialog->exec();
}

void ProgramWindows::About1Click()
{
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

void ProgramWindows::gyw1Click()
{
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
    const QPoint origin = primary->availableGeometry().topLeft() + QPoint(gap, belowMenuBar);
    QWidget& marking = m_entry->marking();
    marking.move(origin);
    m_entry->currentPicture().move(origin + QPoint(marking.frameGeometry().width() + gap, 0));
    m_entry->tables().move(origin + QPoint(0, marking.frameGeometry().height() + gap));
}

void ProgramWindows::applyLayout()
{
    const std::optional<WindowLayout> stored = readWindowLayout();
    if (!stored) {
        applyDesignedPlaces();
        return;
    }
    const WindowLayout& layout = *stored;
    QWidget& tables = m_entry->tables();
    QWidget& marking = m_entry->marking();
    placeWindow(m_main.get(), QRect(layout.mainWindow(), m_main->size()));
    placeWindow(&m_entry->currentPicture(), layout.currentPicture());
    placeWindow(&tables, QRect(layout.tables(), tables.size()));
    placeWindow(&marking, QRect(layout.marking(), marking.size()));
}

WindowLayout ProgramWindows::currentLayout() const
{
    WindowLayout layout;
    layout.setMainWindow(m_main->normalGeometry().topLeft());
    layout.setCurrentPicture(m_entry->currentPicture().geometry());
    layout.setTables(m_entry->tables().geometry().topLeft());
    layout.setMarking(m_entry->marking().geometry().topLeft());
    return layout;
}

bool ProgramWindows::FormCloseQuery()
{
    return confirmExit(m_prompter, m_main->isLocked(), [this] { return m_saver.SaveItemClick(); });
}

void ProgramWindows::FormClose()
{
    runGuarded(m_prompter, [this] { writeWindowLayout(currentLayout()); });
}

} // namespace vuziri
