#pragma once

#include "choices/choicerecord.h"
#include "commands/commandline.h"
#include "commands/examinationcommands.h"
#include "commands/programpassword.h"
#include "commands/save.h"
#include "commands/windowlayout.h"
#include "examination/examinationsubject.h"
#include "shell/backupcommand.h"

#include <QObject>

#include <memory>

class QAction;
class QWidget;

namespace vuziri {

class ArchiveWindow;
class EntryWindows;
class Prompter;
class AboutBox;
class DatePicker;
class PasswordDialog;
class MainWindow;
class SubjectDataDialog;
class PickListEditor;
class ForbiddenFileNameBox;
class NotesWindow;
class InfoBox;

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

    [[nodiscard]] MainWindow& mainWindow() { return *m_main; }
    [[nodiscard]] NotesWindow& notesWindow() { return *m_notes; }
    [[nodiscard]] InfoBox& infoBox() { return *m_info; }
    [[nodiscard]] AboutBox& aboutBox() { return *m_about; }
    [[nodiscard]] PasswordDialog& passwordDialog() { return *m_passwordDialog; }
    [[nodiscard]] ArchiveWindow& archiveWindow() { return *m_archive; }
    [[nodiscard]] ForbiddenFileNameBox& forbiddenNameBox() { return *m_forbiddenName; }
    [[nodiscard]] SubjectDataDialog& subjectDialog() { return *m_subjectDialog; }
    [[nodiscard]] PickListEditor& listEditor() { return *m_listEditor; }
    [[nodiscard]] DatePicker& datePicker() { return *m_datePicker; }
    [[nodiscard]] EntryWindows& entryWindows() { return *m_entry; }
    [[nodiscard]] ChoiceRecord& record() { return m_record; }
    [[nodiscard]] ExaminationSubject& subject() { return m_subject; }
    [[nodiscard]] ExaminationSaver& saver() { return m_saver; }
    [[nodiscard]] ExaminationCommands& commands() { return m_commands; }
    [[nodiscard]] BackupCommand& backup() { return m_backup; }
    [[nodiscard]] ProgramPassword& password() { return m_password; }

    // The ten values that saveWindowLayout writes.
    [[nodiscard]] WindowLayout currentLayout() const;

    void showNotes();
    void showPasswordDialog();
    void showAboutBox();
    void showLiteratureInfo();

private:
    void createWindows();
    void connectWindows();
    void connectFileMenu();
    void connectOtherMenus();
    void connectGuarded(QAction* item, std::function<void()> command);
    void runGateAction();
    void applyLayout();
    void applyDesignedPlaces();
    bool mayClose();
    void saveWindowLayout();

    Prompter& m_prompter;
    ChoiceRecord m_record;
    ExaminationSubject m_subject;
    ProgramPassword m_password;
    std::unique_ptr<MainWindow> m_main;
    // Declared after the main window so that its windows go first.
    std::unique_ptr<EntryWindows> m_entry;
    PickListEditor* m_listEditor = nullptr;
    DatePicker* m_datePicker = nullptr;
    SubjectDataDialog* m_subjectDialog = nullptr;
    InfoBox* m_info = nullptr;
    NotesWindow* m_notes = nullptr;
    ForbiddenFileNameBox* m_forbiddenName = nullptr;
    AboutBox* m_about = nullptr;
    PasswordDialog* m_passwordDialog = nullptr;
    ArchiveWindow* m_archive = nullptr;
    ExaminationSaver m_saver;
    ExaminationCommands m_commands;
    BackupCommand m_backup;
    CommandLine m_commandLine{{}};
};

} // namespace vuziri
