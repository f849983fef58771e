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
class TPwForm : public QDialog {
    Q_OBJECT
public:
    TPwForm(ProgramPassword& password, Prompter& prompter, QWidget* parent = nullptr);

    void FormActivate();
    void Edit1Change(const QString& text);
    void Button1Click();
    void Button2Click();
    void Button3Click();

    QWidget* Panel1;
    QWidget* Panel2;
    QWidget* Panel3;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QListWidget* ListBox1;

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
