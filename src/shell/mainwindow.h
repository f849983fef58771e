#pragma once

#include <QMainWindow>

#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QWidget;

namespace vuziri {

// The main window: the background, the password panel and the menu bar. Its
// commands are connected by the owner of the program's windows; the window
// itself only locks and unlocks them.
class TSDIAppForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TSDIAppForm(QWidget* parent = nullptr);

    // The password that opens the gate; compared on every change of Edit1.
    void setProgramPassword(const QString& password) { m_password = password; }
    [[nodiscard]] bool isLocked() const { return m_locked; }
    // Asked by the close box, "&Kilép" and Alt+X; true lets the window close.
    void setCloseQuery(std::function<bool()> query) { m_closeQuery = std::move(query); }

    void Edit1Change(const QString& text);
    void ExitItemClick();

    QLineEdit* Edit1;
    QWidget* Panel1;
    QWidget* Panel2;
    QLabel* Label5;
    QLabel* Image1;
    QMenu* fileMenu;
    QMenu* examinationMenu;
    QMenu* settingsMenu;
    QMenu* helpMenu;
    QMenu* printMenu;
    QAction* NewItem;
    QAction* OpenItem;
    QAction* ArchiveItem;
    QAction* SaveItem;
    QAction* bngszvel1;
    QAction* azsszesVuzirijegyzknyvet1;
    QAction* ExitItem;
    QAction* Szemadatok1;
    QAction* N4;
    QAction* avizsglatvezetvlemnye1;
    QAction* Egyszerstettbevitel1;
    QAction* jelsz1;
    QAction* About1;
    QAction* gyw1;

Q_SIGNALS:
    // The password was typed (or filled in by the command line).
    void gateOpened();
    // FormClose: the window closes and the program ends.
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildPanels();
    void buildFileMenu();
    void buildExaminationMenu();
    void buildSettingsAndHelpMenus();
    void unlock();

    QString m_password;
    bool m_locked = true;
    std::function<bool()> m_closeQuery = [] { return true; };
};

} // namespace vuziri
