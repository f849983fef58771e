/*
 * Drives the password-change dialog over a temporary drive. It checks which panel the dialog ends
 * on, what messages it gives, and what reaches standard.dat and the in-memory ProgramPassword. The
 * Dialog helper loads the installed password and then builds the form. change queues typing and
 * clicks that run inside the modal exec, then closes the dialog so exec returns. Outcomes cover a
 * valid change, a wrong or five-digit password, and a read-only or damaged file.
 */
#include "commands/programpassword.h"
#include "platform/filereader.h"
#include "platform/filewriter.h"
#include "shell/passworddialog.h"
#include "support/scriptedprompter.h"
#include "support/tempdrive.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace vuziri;

namespace {

const QString standardDat = QStringLiteral("tarkon/vuziri/standard.dat");

// The dialog over an installed drive, as the "jelszó" menu item shows it.
struct Dialog {
    TempDrive drive;
    ScriptedPrompter prompter;
    ProgramPassword password;
    // Optional so that the form is built in the constructor body, after the drive is installed and
    // the password loaded.
    std::optional<PasswordDialog> form;

    Dialog()
    {
        drive.install();
        password.load();
        form.emplace(password, prompter);
    }

    // Shows the dialog modally, types the three fields and presses "kész";
    // returns the panel shown then.
    QWidget* change(const QString& oldPassword, const QString& newPassword,
                    const QString& confirmation)
    {
        QWidget* shown = nullptr;
        // The zero-delay timer makes the lambda run once exec below has started the dialog's event
        // loop, because exec does not return until the dialog closes.
        QTimer::singleShot(0, &*form, [&] {
            QTest::keyClicks(form->oldPasswordEdit, oldPassword);
            QTest::keyClicks(form->newPasswordEdit, newPassword);
            QTest::keyClicks(form->confirmationEdit, confirmation);
            QTest::mouseClick(form->doneButton, Qt::LeftButton);
            for (QWidget* panel : {form->entryPanel, form->changedPanel, form->refusedPanel})
                if (panel->isVisible())
                    shown = panel;
            // An outcome panel is left with its own OK button; if the entry panel is still up,
            // reject closes the dialog so exec returns.
            QPushButton* ok =
                shown == form->changedPanel ? form->changedOkButton : form->refusedOkButton;
            if (shown != form->entryPanel)
                QTest::mouseClick(ok, Qt::LeftButton);
            else
                form->reject();
        });
        form->exec();
        return shown;
    }
};

} // namespace

class TestPasswordDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensEmptyOnTheEntryPanel();
    void showsTheOutcome_data();
    void showsTheOutcome();
    void kesztFollowsTheOldPasswordField();
};

void TestPasswordDialog::opensEmptyOnTheEntryPanel()
{
    Dialog dialog;
    // The new password and the confirmation differ, so the change is refused; the second exec then
    // checks that the reopened dialog starts empty on the entry panel.
    QCOMPARE(dialog.change("123456", "111111", "222222"), dialog.form->refusedPanel);
    QTimer::singleShot(0, &*dialog.form, [&] {
        QVERIFY(dialog.form->entryPanel->isVisible());
        for (QLineEdit* field : {dialog.form->oldPasswordEdit, dialog.form->newPasswordEdit,
                                 dialog.form->confirmationEdit}) {
            QVERIFY(field->text().isEmpty());
            QCOMPARE(field->echoMode(), QLineEdit::Password);
        }
        QVERIFY(dialog.form->doneButton->isEnabled());
        // The file list shows one row per line of standard.dat.
        QCOMPARE(dialog.form->passwordFileList->count(), readLines(StandardDatPath()).size());
        dialog.form->reject();
    });
    dialog.form->exec();
}

void TestPasswordDialog::showsTheOutcome_data()
{
    QTest::addColumn<QString>("oldPassword");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("damage"); // "", "read-only" or "damaged"
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("message");
    QTest::newRow("valid") << "123456"
                           << "24681357"
                           << "" << true << "";
    QTest::newRow("wrong old password") << "654321"
                                        << "24681357"
                                        << "" << false << "";
    QTest::newRow("five digits") << "123456"
                                 << "24681"
                                 << "" << false << "";
    QTest::newRow("read-only file") << "123456"
                                    << "24681357"
                                    << "read-only" << false << "nem írható";
    QTest::newRow("damaged file") << "123456"
                                  << "24681357"
                                  << "damaged" << false << "sérült";
}

void TestPasswordDialog::showsTheOutcome()
{
    QFETCH(QString, oldPassword);
    QFETCH(QString, newPassword);
    QFETCH(QString, damage);
    QFETCH(bool, success);
    QFETCH(QString, message);
    // Built before the file is damaged, so the password in memory is the one loaded from the
    // intact file.
    Dialog dialog;
    if (damage == QStringLiteral("read-only"))
        setReadOnly(dialog.drive.host(standardDat), true);
    if (damage == QStringLiteral("damaged"))
        dialog.drive.writeFile(standardDat, "csak egy sor\r\n");
    // Snapshot to prove that a refused change leaves the file unchanged byte for byte.
    const QByteArray before = dialog.drive.readFile(standardDat);

    // The confirmation always equals the new password, so only the other columns decide the
    // outcome.
    QWidget* panel = dialog.change(oldPassword, newPassword, newPassword);

    QCOMPARE(panel, success ? dialog.form->changedPanel : dialog.form->refusedPanel);
    QCOMPARE(dialog.prompter.messages.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QVERIFY2(dialog.prompter.messages.constFirst().contains(message),
                 qPrintable(dialog.prompter.messages.constFirst()));
    // A refused change keeps the installed 123456.
    const QString expected = success ? newPassword : QStringLiteral("123456");
    QCOMPARE(dialog.password.text(), expected);
    if (!success)
        QCOMPARE(dialog.drive.readFile(standardDat), before);
    // A fresh ProgramPassword reads the file as the next start would, which shows whether the
    // change reached the disk; damaged and read-only files are skipped.
    if (damage.isEmpty()) {
        ProgramPassword nextStart;
        nextStart.load();
        QCOMPARE(nextStart.text(), expected);
    }
}

void TestPasswordDialog::kesztFollowsTheOldPasswordField()
{
    Dialog dialog;
    QTimer::singleShot(0, &*dialog.form, [&] {
        // The done button is enabled exactly while the old password field holds text: one digit
        // enables it, and Backspace disables it again.
        QTest::keyClicks(dialog.form->oldPasswordEdit, "1");
        QVERIFY(dialog.form->doneButton->isEnabled());
        QTest::keyClick(dialog.form->oldPasswordEdit, Qt::Key_Backspace);
        QVERIFY(!dialog.form->doneButton->isEnabled());
        dialog.form->reject();
    });
    dialog.form->exec();
}

QTEST_MAIN(TestPasswordDialog)
#include "tst_passworddialog.moc"
