#include "platform/commandguard.h"
#include "platform/fileerror.h"
#include "widgets/qtprompter.h"

#include <QApplication>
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

private:
    static QMessageBox* activeBox()
    {
        return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    }
};

void TestQtPrompter::errorBoxHasOneButtonAndTheCaption()
{
    QtPrompter prompter;
    QString caption, text;
    int buttons = 0;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(activeBox() != nullptr);
        caption = activeBox()->windowTitle();
        text = activeBox()->text();
        buttons = activeBox()->buttons().size();
        activeBox()->button(QMessageBox::Ok)->click();
    });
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

void TestQtPrompter::filterIsTranslated()
{
    QCOMPARE(qtFilter(QStringLiteral("Vuziri vizsgálatok(*.szo)|*.szo")),
             QStringLiteral("Vuziri vizsgálatok(*.szo)"));
    QCOMPARE(qtFilter(QStringLiteral("Minden|*")), QStringLiteral("Minden (*)"));
}

QTEST_MAIN(TestQtPrompter)
#include "tst_qtprompter.moc"
