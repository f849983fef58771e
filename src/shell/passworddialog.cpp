/*
 * Runs the program-password change as a modal dialog with three pages: an entry page with old, new
 * and confirmation fields, plus a success page and a refusal page, each with its own button. Every
 * showing resets the fields and returns to the entry page. "kész" passes the three texts to
 * ProgramPassword::change under runGuarded; a false result or a thrown error leads to the refusal
 * page. The success button accepts the dialog and the refusal button rejects it, so exec's result
 * tells which ending was reached.
 */
#include "shell/passworddialog.h"

#include "commands/programpassword.h"
#include "platform/commandguard.h"
#include "platform/fileerror.h"
#include "platform/filereader.h"
#include "platform/prompter.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace vuziri {

PasswordDialog::PasswordDialog(ProgramPassword& password, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_password(password), m_prompter(prompter)
{
    setWindowTitle(QStringLiteral("program-jelszó változtatás"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    // The dialog's own layout is this stack; showPanel casts layout() back to it.
    auto* stack = new QStackedLayout(this);
    entryPanel = buildEntryPanel();
    changedPanel =
        buildResultPanel(QStringLiteral("A jelszóváltozás érvénybe lépett"), changedOkButton);
    refusedPanel =
        buildResultPanel(QStringLiteral("A jelszóváltozás érvénytelen!!!"), refusedOkButton);
    for (QWidget* panel : {entryPanel, changedPanel, refusedPanel})
        stack->addWidget(panel);
    // The dialog is fixed at the size of the largest page, since a stacked layout's hint covers
    // all its pages.
    stack->setSizeConstraint(QLayout::SetFixedSize);
    // Only the old-password field is watched: the button is on exactly while that field holds
    // text.
    connect(oldPasswordEdit, &QLineEdit::textChanged, this, &PasswordDialog::updateDoneButton);
    connect(doneButton, &QPushButton::clicked, this, &PasswordDialog::changePassword);
    connect(changedOkButton, &QPushButton::clicked, this, &PasswordDialog::acknowledgeChange);
    connect(refusedOkButton, &QPushButton::clicked, this, &PasswordDialog::acknowledgeRefusal);
}

QWidget* PasswordDialog::buildEntryPanel()
{
    auto* panel = new QWidget(this);
    auto* column = new QVBoxLayout(panel);
    column->addWidget(new QLabel(
        QStringLiteral("Csak számokat használhat jelszóként (legalább 6, max. 9 szám)"), panel));
    oldPasswordEdit = addPasswordField(panel, QStringLiteral("írja be a régi jelszót . . ."));
    newPasswordEdit = addPasswordField(panel, QStringLiteral(". . . az újat . . ."));
    confirmationEdit = addPasswordField(panel, QStringLiteral(". . . majd erősítse meg azt:"));
    doneButton = new QPushButton(QStringLiteral("kész"), panel);
    doneButton->setDefault(true);
    column->addWidget(doneButton, 0, Qt::AlignCenter);
    // Made hidden and never added to the column, so it takes no space; resetFields fills it.
    passwordFileList = new QListWidget(panel);
    passwordFileList->hide();
    return panel;
}

QLineEdit* PasswordDialog::addPasswordField(QWidget* panel, const QString& label)
{
    auto* field = new QLineEdit(panel);
    field->setEchoMode(QLineEdit::Password);
    field->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    // The panel must already have a QVBoxLayout; buildEntryPanel creates it before the first call,
    // and the fields follow in call order.
    auto* column = static_cast<QVBoxLayout*>(panel->layout());
    column->addWidget(new QLabel(label, panel));
    column->addWidget(field);
    return field;
}

// The button is handed back through the reference, so changedOkButton and refusedOkButton exist
// before the constructor connects them.
QWidget* PasswordDialog::buildResultPanel(const QString& text, QPushButton*& button)
{
    auto* panel = new QWidget(this);
    auto* column = new QVBoxLayout(panel);
    auto* label = new QLabel(text, panel);
    label->setAlignment(Qt::AlignCenter);
    column->addStretch();
    column->addWidget(label);
    button = new QPushButton(QStringLiteral("rendben"), panel);
    column->addWidget(button, 0, Qt::AlignCenter);
    column->addStretch();
    return panel;
}

void PasswordDialog::showEvent(QShowEvent* event)
{
    // The base class is shown first; the reset then runs on every showing, not just the first.
    QDialog::showEvent(event);
    resetFields();
}

// The lines are shown for reference only; the change reads the file again,
// so that it never writes back lines older than the file.
void PasswordDialog::resetFields()
{
    passwordFileList->clear();
    try {
        passwordFileList->addItems(readLines(StandardDatPath()));
    } catch (const FileError&) {
        // Reported by "kész", which refuses the change with the reason.
    }
    for (QLineEdit* field : {oldPasswordEdit, newPasswordEdit, confirmationEdit})
        field->clear();
    // Clearing a filled old-password field disables the button through updateDoneButton; this line
    // turns it back on after the clear.
    doneButton->setEnabled(true);
    showPanel(entryPanel);
    oldPasswordEdit->setFocus();
}

void PasswordDialog::updateDoneButton(const QString& text)
{
    doneButton->setEnabled(!text.isEmpty());
}

// changed starts false, so if change throws inside runGuarded the refusal page is shown.
void PasswordDialog::changePassword()
{
    bool changed = false;
    runGuarded(m_prompter, [&] {
        changed = m_password.change(oldPasswordEdit->text(), newPasswordEdit->text(),
                                    confirmationEdit->text());
    });
    showPanel(changed ? changedPanel : refusedPanel);
}

void PasswordDialog::acknowledgeChange()
{
    accept();
}

void PasswordDialog::acknowledgeRefusal()
{
    reject();
}

void PasswordDialog::showPanel(QWidget* panel)
{
    static_cast<QStackedLayout*>(layout())->setCurrentWidget(panel);
    // A result page's only button is its OK button, so findChild finds it. The entry page's focus
    // is set by resetFields instead.
    if (panel != entryPanel)
        panel->findChild<QPushButton*>()->setFocus();
}

} // namespace vuziri
