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

TSDIAppForm::TSDIAppForm(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Zivevuveziz Aravur"));
    resize(800, 600);
    buildPanels();
    buildFileMenu();
    buildExaminationMenu();
    buildSettingsAndHelpMenus();
    for (QMenu* menu : {fileMenu, examinationMenu, settingsMenu, helpMenu})
        menu->menuAction()->setEnabled(false);
    OpenItem->setEnabled(false);
    ArchiveItem->setEnabled(false);
    connect(Edit1, &QLineEdit::textChanged, this, &TSDIAppForm::Edit1Change);
    Edit1->setFocus();
}

void TSDIAppForm::buildPanels()
{
    Panel1 = new QWidget(this);
    auto* stack = new QStackedLayout(Panel1);
    stack->setStackingMode(QStackedLayout::StackAll);
    Image1 = new QLabel(Panel1);
    Image1->setPixmap(QPixmap(QStringLiteral(":/ui/background.png")));
    Image1->setScaledContents(true);
    Image1->setMinimumSize(1, 1);
    stack->addWidget(Image1);
    setCentralWidget(Panel1);

    Panel2 = new QWidget(Panel1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(Panel2);
    Label5 = new QLabel(QStringLiteral("jelszó:"), Panel2);
    Edit1 = new QLineEdit(Panel2);
    Edit1->setEchoMode(QLineEdit::Password);
    Edit1->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    Edit1->setFixedWidth(120);
    row->addWidget(Label5);
    row->addWidget(Edit1);
    Panel2->move(8, 8);
    Panel2->adjustSize();
    Panel2->raise();
}

void TSDIAppForm::buildFileMenu()
{
    fileMenu = menuBar()->addMenu(QStringLiteral("&Fájlművelet"));
    fileMenu->setToolTipsVisible(true);
    NewItem = fileMenu->addAction(QStringLiteral("Új &2-profilos vizsgálat"));
    fileMenu->addSeparator();
    OpenItem = fileMenu->addAction(QStringLiteral("&Megnyitás"));
    ArchiveItem = fileMenu->addAction(QStringLiteral("&Archívum..."));
    fileMenu->addSeparator();
    SaveItem = fileMenu->addAction(QStringLiteral("M&entés"));
    SaveItem->setToolTip(QStringLiteral("fájlba írja a vizsgálatot"));
    fileMenu->addSeparator();
    printMenu = fileMenu->addMenu(QStringLiteral("&Nyomtat - olvas"));
    bngszvel1 = printMenu->addAction(QStringLiteral("&az aktuális VSZ. jegyzőkönyvét"));
    azsszesVuzirijegyzknyvet1 =
        printMenu->addAction(QStringLiteral("az összes &Vuziri jegyzőkönyvet"));
    fileMenu->addSeparator();
    ExitItem = fileMenu->addAction(QStringLiteral("&Kilép"));
    ExitItem->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
    // The shortcut works while the menu is closed, so it lives on the window.
    addAction(ExitItem);
    connect(ExitItem, &QAction::triggered, this, &TSDIAppForm::ExitItemClick);
}

void TSDIAppForm::buildExaminationMenu()
{
    examinationMenu = menuBar()->addMenu(QStringLiteral("Vizsgálat"));
    Szemadatok1 = examinationMenu->addAction(QStringLiteral("&Szem. adatok"));
    N4 = examinationMenu->addAction(QStringLiteral("&Tesztfelvétel"));
    avizsglatvezetvlemnye1 =
        examinationMenu->addAction(QStringLiteral("a &Vizsgálatvezető megjegyzései"));
    examinationMenu->addSeparator();
    Egyszerstettbevitel1 = examinationMenu->addAction(QStringLiteral("&Egyszerűsített bevitel"));
}

void TSDIAppForm::buildSettingsAndHelpMenus()
{
    settingsMenu = menuBar()->addMenu(QStringLiteral("Beállítások"));
    jelsz1 = settingsMenu->addAction(QStringLiteral("jelszó"));
    helpMenu = menuBar()->addMenu(QStringLiteral("&Súgó"));
    About1 = helpMenu->addAction(QStringLiteral("&Névjegy"));
    helpMenu->addSeparator();
    gyw1 = helpMenu->addAction(QStringLiteral("&Vuziri-szakirodalom"));
}

void TSDIAppForm::Edit1Change(const QString& text)
{
    if (!m_locked || text != m_password)
        return;
    unlock();
    emit gateOpened();
}

void TSDIAppForm::unlock()
{
    m_locked = false;
    Panel2->hide();
    Panel1->show();
    for (QMenu* menu : {fileMenu, examinationMenu, settingsMenu, helpMenu})
        menu->menuAction()->setEnabled(true);
    OpenItem->setEnabled(true);
    ArchiveItem->setEnabled(true);
}

void TSDIAppForm::ExitItemClick()
{
    close();
}

void TSDIAppForm::closeEvent(QCloseEvent* event)
{
    if (!m_closeQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    emit closing();
}

} // namespace vuziri
