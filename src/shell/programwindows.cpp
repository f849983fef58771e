#include "programwindows.h"

#include "aboutbox.h"
#include "commandguard.h"
#include "exitquestions.h"
#include "infobox.h"
#include "mainwindow.h"
#include "noteswindow.h"
#include "passworddialog.h"
#include "prompter.h"
#include "tilt.h"
#include "viewing.h"

#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

namespace vuziri {
namespace {

// The places of the windows that profil.txt keeps, until the file says
// otherwise.
WindowLayout designedLayout()
{
    WindowLayout layout;
    layout.values = {0, 0, 600, 40, 360, 480, 0, 40, 0, 300};
    return layout;
}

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
                 [this](const QString& caption) { m_main->setWindowTitle(caption); }),
      m_layout(designedLayout())
{
    createWindows();
    // At program start the notes hold one empty line; a new examination
    // leaves none.
    m_subject.setNotes({QString()});
    disableCommandsOfMissingWindows();
    connectFileMenu();
    connectOtherMenus();
    m_main->setCloseQuery([this] { return FormCloseQuery(); });
    connect(m_main.get(), &TSDIAppForm::gateOpened, this, &ProgramWindows::runGateAction);
    connect(m_main.get(), &TSDIAppForm::closing, this, &ProgramWindows::FormClose);
}

ProgramWindows::~ProgramWindows() = default;

// Every window exists from start to exit, created in the order of start-up;
// the windows of the entry and records subsystems take their places here.
void ProgramWindows::createWindows()
{
    m_main = std::make_unique<TSDIAppForm>();
    m_record.setCurrentProfile(1);
    m_record.setCurrentSeries(1);
    m_info = new Tiii(m_main.get());
    m_notes = new TVelemeny(m_subject, m_main.get());
    m_forbiddenName = new TTiltott(m_main.get());
    m_about = new TAboutBox(m_main.get());
    m_passwordDialog = new TPwForm(m_password, m_prompter, m_main.get());
}

void ProgramWindows::disableCommandsOfMissingWindows()
{
    for (QAction* item : {m_main->NewItem, m_main->OpenItem, m_main->Szemadatok1, m_main->N4,
                          m_main->Egyszerstettbevitel1})
        m_main->markUnavailable(item);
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
    connectGuarded(m_main->SaveItem, [this] { (void)m_saver.SaveItemClick(); });
    connectGuarded(m_main->bngszvel1, [this] { bngszvel1Click(m_prompter, m_subject); });
    connectGuarded(m_main->azsszesVuzirijegyzknyvet1,
                   [this] { azsszesVuzirijegyzknyvet1Click(m_prompter); });
}

void ProgramWindows::connectOtherMenus()
{
    connect(m_main->avizsglatvezetvlemnye1, &QAction::triggered, this,
            &ProgramWindows::avizsglatvezetvlemnye1Click);
    connect(m_main->jelsz1, &QAction::triggered, this, &ProgramWindows::jelsz1Click);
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

void ProgramWindows::applyLayout()
{
    const std::optional<WindowLayout> stored = readWindowLayout();
    if (!stored)
        return;
    m_layout = *stored;
    placeWindow(m_main.get(), QRect(m_layout.mainWindow(), m_main->size()));
    placeWindow(m_layoutWindows.currentPicture, m_layout.currentPicture());
    if (m_layoutWindows.tables != nullptr)
        placeWindow(m_layoutWindows.tables,
                    QRect(m_layout.tables(), m_layoutWindows.tables->size()));
    if (m_layoutWindows.marking != nullptr)
        placeWindow(m_layoutWindows.marking,
                    QRect(m_layout.marking(), m_layoutWindows.marking->size()));
}

WindowLayout ProgramWindows::currentLayout() const
{
    WindowLayout layout = m_layout;
    layout.setMainWindow(m_main->normalGeometry().topLeft());
    if (m_layoutWindows.currentPicture != nullptr)
        layout.setCurrentPicture(m_layoutWindows.currentPicture->geometry());
    if (m_layoutWindows.tables != nullptr)
        layout.setTables(m_layoutWindows.tables->geometry().topLeft());
    if (m_layoutWindows.marking != nullptr)
        layout.setMarking(m_layoutWindows.marking->geometry().topLeft());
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
