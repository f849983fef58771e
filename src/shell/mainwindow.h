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
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    // The password that opens the gate; compared on every change of passwordEdit.
    void setProgramPassword(const QString& password) { m_password = password; }
    [[nodiscard]] bool isLocked() const { return m_locked; }
    // Asked by the close box, "&Kilép" and Alt+X; true lets the window close.
    void setCloseQuery(std::function<bool()> query) { m_closeQuery = std::move(query); }

    void checkPassword(const QString& text);
    void exitProgram();

    QLineEdit* passwordEdit;
    QWidget* backgroundPanel;
    QWidget* passwordPanel;
    QLabel* passwordLabel;
    QLabel* backgroundImage;
    QMenu* fileMenu;
    QMenu* examinationMenu;
    QMenu* settingsMenu;
    QMenu* helpMenu;
    QMenu* printMenu;
    QAction* newAction;
    QAction* openAction;
    QAction* archiveAction;
    QAction* saveAction;
    QAction* currentProtocolAction;
    QAction* allProtocolsAction;
    QAction* backupAction;
    QAction* protocolPdfAction;
    QAction* printProtocolAction;
    QAction* exitAction;
    QAction* subjectDataAction;
    QAction* pictureMarkingAction;
    QAction* notesAction;
    QAction* simplifiedEntryAction;
    QAction* bringBackAction;
    QAction* passwordAction;
    QAction* aboutAction;
    QAction* literatureAction;

Q_SIGNALS:
    // The password was typed (or filled in by the command line).
    void gateOpened();
    // The window closes and the program ends.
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
