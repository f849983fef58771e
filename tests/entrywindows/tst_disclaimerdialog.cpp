/*
 * Tests the disclaimer dialog shown before picture entry: its exact title, size, read-only text
 * and button labels, with the decline button to the left of the accept button. The answer tests
 * start a modal run and act on the dialog from a zero-delay timer. The results show that only the
 * decline button returns Declined, while the close box and Escape both count as Accepted.
 */
#include "entrywindows/disclaimerdialog.h"
#include "support/tempdrive.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace vuziri;

class TestDisclaimerDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showsTheReminderExactly();
    void answers_data();
    void answers();
};

void TestDisclaimerDialog::showsTheReminderExactly()
{
    DisclaimerDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Fontos figyelmeztetés ! ! !"));
    QCOMPARE(dialog.size(), QSize(306, 165));
    QVERIFY(dialog.memo()->isReadOnly());
    // The text is split on line breaks and compared line by line, so the trailing spaces kept on
    // each line are part of what is checked.
    const QStringList lines = dialog.memo()->toPlainText().split(QLatin1Char('\n'));
    const QStringList expected = {QStringLiteral("A programban megjelenő képek csak a VSZ. "),
                                  QStringLiteral("eredeti papírképekről történt választásainak "),
                                  QStringLiteral("jelöléséhez a tévedés kizárása végett jelennek "),
                                  QStringLiteral("meg. Azok segítségével a képernyőről "),
                                  QStringLiteral("választani nem szabad!!! Ha nem fogadja el ezt "),
                                  QStringLiteral("a feltételt, kattintson a \"mégse\" gombra és "),
                                  QStringLiteral("folytassa az \"egyszerűsített bevitel\"-lel.")};
    QCOMPARE(lines, expected);
    QCOMPARE(dialog.acceptButton()->text(), QStringLiteral("elfogadom"));
    QCOMPARE(dialog.declineButton()->text(), QStringLiteral("mégse"));
    QVERIFY(dialog.declineButton()->x() < dialog.acceptButton()->x());
}

void TestDisclaimerDialog::answers_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("answer");
    QTest::newRow("elfogadom") << "elfogadom" << int(DisclaimerDialog::Accepted);
    QTest::newRow("mégse") << "mégse" << int(DisclaimerDialog::Declined);
    // Closing the window returns Accepted, not Declined.
    QTest::newRow("close box") << "close" << int(DisclaimerDialog::Accepted);
    QTest::newRow("Escape") << "escape" << int(DisclaimerDialog::Accepted);
}

void TestDisclaimerDialog::answers()
{
    QFETCH(QString, how);
    QFETCH(int, answer);
    DisclaimerDialog dialog;
    // The timer fires only once showModal's event loop is running, so the click, close or key
    // reaches a dialog that is already shown.
    QTimer::singleShot(0, &dialog, [&] {
        if (how == "elfogadom")
            QTest::mouseClick(dialog.acceptButton(), Qt::LeftButton);
        else if (how == "mégse")
            QTest::mouseClick(dialog.declineButton(), Qt::LeftButton);
        else if (how == "close")
            dialog.close();
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QCOMPARE(int(dialog.showModal()), answer);
    // Every way of answering leaves the dialog hidden once showModal returns.
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(TestDisclaimerDialog)
#include "tst_disclaimerdialog.moc"
