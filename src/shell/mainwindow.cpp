/*
 * Builds the locked main window: a background picture with a small password panel over it, plus
 * the file, examination, settings and help menus, all disabled at first. Every keystroke in the
 * password field goes to checkPassword. While the window is locked, that method compares the text
 * with the password given to setProgramPassword. A match unlocks the window once, enabling the
 * menus, and emits gateOpened. Every way of closing passes through closeEvent, which asks the
 * installed close query and emits closing only when the window really closes.
 */
#include "shell/mainwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QStackedLayout>

namespace vuziri {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Zivevuveziz Aravur"));
    resize(800, 600);
    buildPanels();
    buildFileMenu();
    buildExaminationMenu();
    buildSettingsAndHelpMenus();
    // Disabling a menu's own action greys out its title on the menu bar, so none of its items can
    // be reached. openAction and archiveAction are also switched individually, and unlock turns
    // both back on.
    for (QMenu* menu : {fileMenu, examinationMenu, settingsMenu, helpMenu})
        menu->menuAction()->setEnabled(false);
    openAction->setEnabled(false);
    archiveAction->setEnabled(false);
    connect(passwordEdit, &QLineEdit::textChanged, this, &MainWindow::checkPassword);
    // Focus starts in the password field, so typing after start-up goes straight to the gate.
    passwordEdit->setFocus();
}

void MainWindow::buildPanels()
{
    backgroundPanel = new QWidget(this);
    auto* stack = new QStackedLayout(backgroundPanel);
    // StackAll keeps the picture shown and stretched over the whole panel. The password panel is
    // not in the stack: it is a plain child, placed by hand and raised above the picture.
    stack->setStackingMode(QStackedLayout::StackAll);
    backgroundImage = new QLabel(backgroundPanel);
    backgroundImage->setPixmap(QPixmap(QStringLiteral(":/ui/background.png")));
    backgroundImage->setScaledContents(true);
    // An explicit minimum replaces the label's size hint as the lower bound, so the scaled picture
    // can shrink with the window instead of holding it at the picture's size.
    backgroundImage->setMinimumSize(1, 1);
    stack->addWidget(backgroundImage);
    setCentralWidget(backgroundPanel);

    passwordPanel = new QWidget(backgroundPanel);
    passwordPanel->setObjectName(QStringLiteral("passwordPanel"));
    // Without a filled background the panel would be transparent and the picture would show
    // through behind the field.
    passwordPanel->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(passwordPanel);
    passwordLabel = new QLabel(QStringLiteral("jelszó:"), passwordPanel);
    passwordEdit = new QLineEdit(passwordPanel);
    passwordEdit->setEchoMode(QLineEdit::Password);
    passwordEdit->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    passwordEdit->setFixedWidth(120);
    row->addWidget(passwordLabel);
    row->addWidget(passwordEdit);
    passwordPanel->move(8, 8);
    // The panel is outside any layout, so adjustSize is what gives it its layout's preferred size.
    passwordPanel->adjustSize();
    passwordPanel->raise();
}

void MainWindow::buildFileMenu()
{
    fileMenu = menuBar()->addMenu(QStringLiteral("&Fájlművelet"));
    fileMenu->setToolTipsVisible(true);
    newAction = fileMenu->addAction(QStringLiteral("Új &2-profilos vizsgálat"));
    fileMenu->addSeparator();
    openAction = fileMenu->addAction(QStringLiteral("&Megnyitás"));
    archiveAction = fileMenu->addAction(QStringLiteral("&Archívum..."));
    fileMenu->addSeparator();
    saveAction = fileMenu->addAction(QStringLiteral("M&entés"));
    saveAction->setToolTip(QStringLiteral("fájlba írja a vizsgálatot"));
    fileMenu->addSeparator();
    printMenu = fileMenu->addMenu(QStringLiteral("&Nyomtat - olvas"));
    currentProtocolAction = printMenu->addAction(QStringLiteral("&az aktuális VSZ. jegyzőkönyvét"));
    allProtocolsAction = printMenu->addAction(QStringLiteral("az összes &Vuziri jegyzőkönyvet"));
    protocolPdfAction =
        printMenu->addAction(QStringLiteral("az aktuális VSZ. jegyzőkönyve &PDF-ben"));
    printProtocolAction =
        printMenu->addAction(QStringLiteral("az aktuális VSZ. jegyzőkönyvének &nyomtatása..."));
    fileMenu->addSeparator();
    backupAction = fileMenu->addAction(QStringLiteral("&Biztonsági mentés..."));
    backupAction->setToolTip(QStringLiteral("egy fájlba menti a vizsgálatokat, a jegyzőkönyveket "
                                            "és a beállításokat"));
    fileMenu->addSeparator();
    exitAction = fileMenu->addAction(QStringLiteral("&Kilép"));
    // Alt+X, alongside the "&Kilép" item, goes to exitProgram and through the close query like the
    // close box.
    exitAction->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
    // The shortcut works while the menu is closed, so it lives on the window.
    addAction(exitAction);
    connect(exitAction, &QAction::triggered, this, &MainWindow::exitProgram);
}

void MainWindow::buildExaminationMenu()
{
    examinationMenu = menuBar()->addMenu(QStringLiteral("Vizsgálat"));
    subjectDataAction = examinationMenu->addAction(QStringLiteral("&Szem. adatok"));
    pictureMarkingAction = examinationMenu->addAction(QStringLiteral("&Tesztfelvétel"));
    notesAction = examinationMenu->addAction(QStringLiteral("a &Vizsgálatvezető megjegyzései"));
    examinationMenu->addSeparator();
    // The examination menu's actions are created but not connected here; ProgramWindows connects
    // them.
    simplifiedEntryAction = examinationMenu->addAction(QStringLiteral("&Egyszerűsített bevitel"));
    // A window manager may draw a minimize button where the program asks for
    // none; this brings a minimized test-taking window back.
    bringBackAction =
        examinationMenu->addAction(QStringLiteral("A tesztfelvétel &ablakainak előhozása"));
}

void MainWindow::buildSettingsAndHelpMenus()
{
    settingsMenu = menuBar()->addMenu(QStringLiteral("Beállítások"));
    passwordAction = settingsMenu->addAction(QStringLiteral("jelszó"));
    helpMenu = menuBar()->addMenu(QStringLiteral("&Súgó"));
    aboutAction = helpMenu->addAction(QStringLiteral("&Névjegy"));
    helpMenu->addSeparator();
    literatureAction = helpMenu->addAction(QStringLiteral("&Vuziri-szakirodalom"));
}

// Only the whole text counts, so typing past the password never opens the gate. Once m_locked is
// false every later edit returns at once, so gateOpened is emitted at most once. If the password
// is empty, the first change that leaves the field empty opens the gate.
void MainWindow::checkPassword(const QString& text)
{
    if (!m_locked || text != m_password)
        return;
    unlock();
    emit gateOpened();
}

// Hides the password panel and re-enables everything the constructor disabled.
void MainWindow::unlock()
{
    m_locked = false;
    passwordPanel->hide();
    backgroundPanel->show();
    for (QMenu* menu : {fileMenu, examinationMenu, settingsMenu, helpMenu})
        menu->menuAction()->setEnabled(true);
    openAction->setEnabled(true);
    archiveAction->setEnabled(true);
}

void MainWindow::exitProgram()
{
    close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The query defaults to always true; ProgramWindows installs mayClose. A false answer leaves
    // the window open.
    if (!m_closeQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    // Emitted only after the event is accepted, so listeners such as the layout saver run only on
    // a real close.
    emit closing();
}

} // namespace vuziri
