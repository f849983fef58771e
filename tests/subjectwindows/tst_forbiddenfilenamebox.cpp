/*
 * Checks that ForbiddenFileNameBox has a fixed title and a yellow window background, holds three
 * labels in a set order and an OK button, and is modal. It also checks that focus starts on OK and
 * that clicking OK makes exec return Accepted.
 */
#include "subjectwindows/forbiddenfilenamebox.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace vuziri;

class TestForbiddenFileNameBox : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showsTheThreeLinesAndClosesWithOk();
};

void TestForbiddenFileNameBox::showsTheThreeLinesAndClosesWithOk()
{
    ForbiddenFileNameBox box;
    QCOMPARE(box.windowTitle(), QStringLiteral("Tiltott fájlnév!"));
    QCOMPARE(box.palette().color(QPalette::Window), QColor(Qt::yellow));
    QStringList texts;
    // findChildren returns the labels in the order the box created them, so the list comparison
    // also fixes that order.
    for (const QLabel* label : box.findChildren<QLabel*>())
        texts << label->text();
    QCOMPARE(texts,
             (QStringList{"Ezt e fájlnevet nem", "használhatja!!!", "Kérem válasszon másikat!"}));
    QCOMPARE(box.okButton()->text(), QStringLiteral("OK"));

    bool wasFocused = false;
    // The checks must run inside exec's event loop. This zero-delay timer fires only after exec
    // has started, reads the focus widget at that moment, and then clicks OK so that exec can
    // return.
    QTimer::singleShot(0, &box, [&] {
        wasFocused = box.focusWidget() == box.okButton();
        QTest::mouseClick(box.okButton(), Qt::LeftButton);
    });
    QCOMPARE(box.exec(), int(QDialog::Accepted));
    QVERIFY(wasFocused);
    QVERIFY(box.isModal());
}

QTEST_MAIN(TestForbiddenFileNameBox)
#include "tst_forbiddenfilenamebox.moc"
