#pragma once

#include "choices/choicerecord.h"
#include "commands/commandline.h"
#include "commands/examinationcommands.h"
#include "commands/programpassword.h"
#include "commands/save.h"
#include "commands/windowlayout.h"
#include "examination/examinationsubject.h"

#include <QObject>

#include <memory>

class QAction;
class QWidget;

namespace vuziri {

class ArchiveWindow;
class EntryWindows;
class Prompter;
class TAboutBox;
class TKalendForm;
class TPwForm;
class TSDIAppForm;
class TSzemAd;
class TVV_lista;
class TTiltott;
class TVelemeny;
class Tiii;

// The one owner of the program's windows and of the examination: creates
// every window once, in the order of start-up, runs start-up and exit, and
// connects the menus to their commands.
class ProgramWindows : public QObject {
    Q_OBJECT
public:
    explicit ProgramWindows(Prompter& prompter);
    ~ProgramWindows() override;

    // Loads the password (a missing or damaged standard.dat throws FileError:
    // the program must not start), answers the command line, restores the
    // window places and shows the main window maximized.
    void start(const QStringList& arguments);

    [[nodiscard]] TSDIAppForm& mainWindow() { return *m_main; }
    [[nodiscard]] TVelemeny& notesWindow() { return *m_notes; }
    [[nodiscard]] Tiii& infoBox() { return *m_info; }
    [[nodiscard]] TAboutBox& aboutBox() { return *m_about; }
    [[nodiscard]] TPwForm& passwordDialog() { return *m_passwordDialog; }
    [[nodiscard]] ArchiveWindow& archiveWindow() { return *m_archive; }
    [[nodiscard]] TTiltott& forbiddenNameBox() { return *m_forbiddenName; }
    [[nodiscard]] TSzemAd& subjectDialog() { return *m_subjectDialog; }
    [[nodiscard]] TVV_lista& listEditor() { return *m_listEditor; }
    [[nodiscard]] TKalendForm& datePicker() { return *m_datePicker; }
    [[nodiscard]] EntryWindows& entryWindows() { return *m_entry; }
    [[nodiscard]] ChoiceRecord& record() { return m_record; }
    [[nodiscard]] ExaminationSubject& subject() { return m_subject; }
    [[nodiscard]] ExaminationSaver& saver() { return m_saver; }
    [[nodiscard]] ExaminationCommands& commands() { return m_commands; }
    [[nodiscard]] ProgramPassword& password() { return m_password; }

    // The ten values that FormClose writes.
    [[nodiscard]] WindowLayout currentLayout() const;

    void avizsglatvezetvlemnye1Click();
    void jelsz1Click();
    void About1Click();
    void gyw1Click();

private:
    void createWindows();
    void connectWindows();
    void connectFileMenu();
    void connectOtherMenus();
    void connectGuarded(QAction* item, std::function<void()> command);
    void runGateAction();
    void applyLayout();
    void applyDesignedPlaces();
    bool FormCloseQuery();
    void FormClose();

    Prompter& m_prompter;
    ChoiceRecord m_record;
    ExaminationSubject m_subject;
    ProgramPassword m_password;
    std::unique_ptr<TSDIAppForm> m_main;
    // Declared after the main window so that its windows go first.
    std::unique_ptr<EntryWindows> m_entry;
    TVV_lista* m_listEditor = nullptr;
    TKalendForm* m_datePicker = nullptr;
    TSzemAd* m_subjectDialog = nullptr;
    Tiii* m_info = nullptr;
    TVelemeny* m_notes = nullptr;
    TTiltott* m_forbiddenName = nullptr;
    TAboutBox* m_about = nullptr;
    TPwForm* m_passwordDialog = nullptr;
    ArchiveWindow* m_archive = nullptr;
    ExaminationSaver m_saver;
    ExaminationCommands m_commands;
    CommandLine m_commandLine{{}};
};

} // namespace vuziri
