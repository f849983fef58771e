/*
 * Tests the current picture window at its default 144x212 size. It shows an installed bitmap that
 * is stretched as the window grows, and a placeholder naming the file when the file is missing. It
 * also checks that a window placed far off screen is brought back onto the primary screen when
 * shown.
 */
#include "choices/catalogue.h"
#include "entrywindows/currentpicturewindow.h"
#include "platform/installation.h"
#include "support/tempdrive.h"
#include "widgets/pictureview.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

using namespace vuziri;

class TestCurrentPictureWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showsThePictureStretched();
    void windowLeftOffScreenComesBack_data();
    void windowLeftOffScreenComesBack();
};

void TestCurrentPictureWindow::showsThePictureStretched()
{
    TempDrive drive;
    drive.install();
    CurrentPictureWindow window;
    QCOMPARE(window.size(), QSize(144, 212));
    window.show();
    window.showPicture(BitmapPath(4, 2));
    QVERIFY(!window.image().isPlaceholder());
    window.resize(300, 400);
    // The image is resized through later events, so QTRY_VERIFY keeps processing events until the
    // size catches up.
    QTRY_VERIFY(window.image().width() > 250 && window.image().height() > 350);
    window.showPicture(PicturesFolder() + QStringLiteral("4_9.bmp"));
    // No 4_9 bitmap is installed, so the view shows placeholder text built from the missing file's
    // name.
    QCOMPARE(window.image().placeholderText(), QStringLiteral("4_9.bmp hiányzik"));
}

void TestCurrentPictureWindow::windowLeftOffScreenComesBack_data()
{
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<bool>("moves");
    QTest::newRow("far left and up") << QPoint(-5000, -5000) << true;
    QTest::newRow("far right") << QPoint(20000, 10) << true;
    // A window only partly off screen keeps the place it was given.
    QTest::newRow("partly beyond the left edge") << QPoint(-40, 30) << false;
}

void TestCurrentPictureWindow::windowLeftOffScreenComesBack()
{
    QFETCH(QPoint, place);
    QFETCH(bool, moves);
    TempDrive drive;
    CurrentPictureWindow window;
    window.move(place);
    window.show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Whatever the start, the frame ends up at least partly within the primary screen's available
    // area.
    QCOMPARE(screen.intersects(window.frameGeometry()), true);
    QCOMPARE(window.pos() != place, moves);
}

QTEST_MAIN(TestCurrentPictureWindow)
#include "tst_currentpicturewindow.moc"
