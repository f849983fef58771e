/*
 * Drives QtPrompter with real message boxes. Each test queues a zero-delay timer that runs inside
 * the box's own event loop. There it finds the box as the active modal widget, records what it
 * shows and clicks a button so the blocking call returns. The data-driven test checks the box's
 * parent and its on-top hint while a dialog or its child window is active.
 */
#include "platform/commandguard.h"
#include "platform/fileerror.h"
#include "widgets/qtprompter.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace vuziri;

// The general error handler shows its text in a one-button box captioned
// "VUZIRI"; questions are Yes/No boxes with the same caption.
class TestQtPrompter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void errorBoxHasOneButtonAndTheCaption();
    void questionAnswersYes();
    void filterIsTranslated();
    void boxOpensOverTheWindowInUse_data();
    void boxOpensOverTheWindowInUse();

private:
    static QMessageBox* activeBox()
    {
        // Null when nothing modal is open or the modal widget is not a message box, so callers
        // first wait with QTRY_VERIFY.
        return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    }
};

void TestQtPrompter::errorBoxHasOneButtonAndTheCaption()
{
    QtPrompter prompter;
    QString caption, text;
    int buttons = 0;
    // Runs inside the box's loop, after runGuarded has caught the error and opened the box.
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(activeBox() != nullptr);
        caption = activeBox()->windowTitle();
        text = activeBox()->text();
        buttons = activeBox()->buttons().size();
        activeBox()->button(QMessageBox::Ok)->click();
    });
    // runGuarded is expected to report the thrown FileError as failed and show its text.
    QVERIFY(!runGuarded(prompter, [] { throw FileError(QStringLiteral("File access denied")); }));
    QCOMPARE(caption, QStringLiteral("VUZIRI"));
    QCOMPARE(text, QStringLiteral("File access denied"));
    QCOMPARE(buttons, 1);
}

void TestQtPrompter::questionAnswersYes()
{
    QtPrompter prompter;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(activeBox() != nullptr);
        activeBox()->button(QMessageBox::Yes)->click();
    });
    QVERIFY(prompter.question(QStringLiteral("Vuziri: ki akar lépni a programból?")));
}

// A box of the main window opened under a dialog kept on top, took the focus
// there, and the dialog ignored every click: the program looked frozen.
void TestQtPrompter::boxOpensOverTheWindowInUse_data()
{
    QTest::addColumn<QString>("inUse"); // "modal", "modeless" or "none"
    QTest::addColumn<bool>("onTop");
    QTest::newRow("a modal dialog kept on top") << "modal" << true;
    QTest::newRow("a window kept on top over a modal dialog") << "modeless" << true;
    QTest::newRow("a plain modal dialog") << "modal" << false;
    QTest::newRow("only the main window") << "none" << false;
}

void TestQtPrompter::boxOpensOverTheWindowInUse()
{
    QFETCH(QString, inUse);
    QFETCH(bool, onTop);
    QWidget main;
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QtPrompter prompter(&main);
    const Qt::WindowFlags extra = onTop ? Qt::WindowStaysOnTopHint : Qt::WindowFlags();
    // The dialog and its child window take the same on-top flag, which the box must copy in the
    // on-top rows.
    QDialog dialog(&main, Qt::Dialog | extra);
    // As the list editor while the subject data dialog runs: its child window.
    QWidget editor(&dialog, Qt::Window | extra);
    QWidget* expected = &main;
    QWidget* owner = nullptr;
    bool boxOnTop = false;
    // Activation happens here and the message is opened at the end, so both run inside
    // dialog.exec(), or inside qWait when there is no dialog.
    QTimer::singleShot(0, this, [&] {
        if (inUse != QLatin1String("none")) {
            dialog.activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), &dialog);
            expected = &dialog;
        }
        if (inUse == QLatin1String("modeless")) {
            editor.show();
            editor.activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), &editor);
            expected = &editor;
        }
        // Nested so it fires once the box's loop is running; closing the dialog then ends exec().
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(activeBox() != nullptr);
            owner = activeBox()->parentWidget();
            boxOnTop = activeBox()->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            activeBox()->button(QMessageBox::Ok)->click();
            dialog.close();
        });
        prompter.message(QStringLiteral("Adjon kódot a VSZ-nek!"));
    });
    if (inUse == QLatin1String("none"))
        QTest::qWait(1);
    else
        dialog.exec();
    QTRY_VERIFY(owner != nullptr);
    QCOMPARE(owner, expected);
    QCOMPARE(boxOnTop, onTop);
}

void TestQtPrompter::filterIsTranslated()
{
    // The first description already holds its pattern, so only the part before the bar is kept; in
    // the second, the pattern is added in parentheses after a space.
    QCOMPARE(qtFilter(QStringLiteral("Vuziri vizsgálatok(*.szo)|*.szo")),
             QStringLiteral("Vuziri vizsgálatok(*.szo)"));
    QCOMPARE(qtFilter(QStringLiteral("Minden|*")), QStringLiteral("Minden (*)"));
}

QTEST_MAIN(TestQtPrompter)
#include "tst_qtprompter.moc"
