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

TPwForm::TPwForm(ProgramPassword& password, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_password(password), m_prompter(prompter)
{
    setWindowTitle(QStringLiteral("program-jelszó változtatás"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    auto* stack = new QStackedLayout(this);
    Panel1 = buildEntryPanel();
    Panel2 = buildResultPanel(QStringLiteral("A jelszóváltozás érvénybe lépett"), Button2);
    Panel3 = buildResultPanel(QStringLiteral("A jelszóváltozás érvénytelen!!!"), Button3);
    for (QWidget* panel : {Panel1, Panel2, Panel3})
        stack->addWidget(panel);
    stack->setSizeConstraint(QLayout::SetFixedSize);
    connect(Edit1, &QLineEdit::textChanged, this, &TPwForm::Edit1Change);
    connect(Button1, &QPushButton::clicked, this, &TPwForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TPwForm::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TPwForm::Button3Click);
}

QWidget* TPwForm::buildEntryPanel()
{
    auto* panel = new QWidget(this);
    auto* column = new QVBoxLayout(panel);
    column->addWidget(new QLabel(
        QStringLiteral("Csak számokat használhat jelszóként (legalább 6, max. 9 szám)"), panel));
    Edit1 = addPasswordField(panel, QStringLiteral("írja be a régi jelszót . . ."));
    Edit2 = addPasswordField(panel, QStringLiteral(". . . az újat . . ."));
    Edit3 = addPasswordField(panel, QStringLiteral(". . . majd erősítse meg azt:"));
    Button1 = new QPushButton(QStringLiteral("kész"), panel);
    Button1->setDefault(true);
    column->addWidget(Button1, 0, Qt::AlignCenter);
    ListBox1 = new QListWidget(panel);
    ListBox1->hide();
    return panel;
}

QLineEdit* TPwForm::addPasswordField(QWidget* panel, const QString& label)
{
    auto* field = new QLineEdit(panel);
    field->setEchoMode(QLineEdit::Password);
    field->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    auto* column = static_cast<QVBoxLayout*>(panel->layout());
    column->addWidget(new QLabel(label, panel));
    column->addWidget(field);
    return field;
}

QWidget* TPwForm::buildResultPanel(const QString& text, QPushButton*& button)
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

void TPwForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

// The lines are shown for reference only; the change reads the file again,
// so that it never writes back lines older than the file.
void TPwForm::FormActivate()
{
    ListBox1->clear();
    try {
        ListBox1->addItems(readLines(StandardDatPath()));
    } catch (const FileError&) {
        // Reported by "kész", which refuses the change with the reason.
    }
    for (QLineEdit* field : {Edit1, Edit2, Edit3})
        field->clear();
    Button1->setEnabled(true);
    showPanel(Panel1);
    Edit1->setFocus();
}

void TPwForm::Edit1Change(const QString& text)
{
    Button1->setEnabled(!text.isEmpty());
}

void TPwForm::Button1Click()
{
    bool changed = false;
    runGuarded(m_prompter,
               [&] { changed = m_password.change(Edit1->text(), Edit2->text(), Edit3->text()); });
    showPanel(changed ? Panel2 : Panel3);
}

void TPwForm::Button2Click()
{
    accept();
}

void TPwForm::Button3Click()
{
    reject();
}

void TPwForm::showPanel(QWidget* panel)
{
    static_cast<QStackedLayout*>(layout())->setCurrentWidget(panel);
    if (panel != Panel1)
        panel->findChild<QPushButton*>()->setFocus();
}

} // namespace vuziri
