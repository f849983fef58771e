/*
 * Declares the modal password-change dialog. Its pages, fields and buttons are public fields,
 * private helpers build and switch the pages, and the ProgramPassword and Prompter it refers to
 * must outlive it.
 */
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace vuziri {

class ProgramPassword;
class Prompter;

// "program-jelszó változtatás": the entry panel, then the success or the
// failure panel, once per showing.
class PasswordDialog : public QDialog {
    Q_OBJECT
public:
    PasswordDialog(ProgramPassword& password, Prompter& prompter, QWidget* parent = nullptr);

    // Also run by showEvent, so each showing starts on the empty entry page.
    void resetFields();
    void updateDoneButton(const QString& text);
    void changePassword();
    void acknowledgeChange();
    void acknowledgeRefusal();

    QWidget* entryPanel;
    QWidget* changedPanel;
    QWidget* refusedPanel;
    QLineEdit* oldPasswordEdit;
    QLineEdit* newPasswordEdit;
    QLineEdit* confirmationEdit;
    QPushButton* doneButton;
    QPushButton* changedOkButton;
    QPushButton* refusedOkButton;
    // Hidden list of the password file's lines, refilled on every showing.
    QListWidget* passwordFileList;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildEntryPanel();
    QWidget* buildResultPanel(const QString& text, QPushButton*& button);
    QLineEdit* addPasswordField(QWidget* panel, const QString& label);
    void showPanel(QWidget* panel);

    ProgramPassword& m_password;
    Prompter& m_prompter;
};

} // namespace vuziri
