#include "shell/mainwindow.h"

#include <QTest>

using namespace vuziri;

// Proves that real windows run on the offscreen platform, in CI too.
class TestMainWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showsTheCaptionMaximized();
};

void TestMainWindow::showsTheCaptionMaximized()
{
    MainWindow window;
    window.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Zivevuveziz Aravur"));
    QVERIFY(window.isMaximized());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
