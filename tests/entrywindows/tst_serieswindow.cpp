/*
 * Writes a generated BMP onto a temporary drive and checks that SeriesWindow sizes itself to the
 * picture. A picture too large for the primary screen's available area is shrunk with its shape
 * kept, and a missing file gives placeholder text and a non-empty window.
 */
#include "choices/catalogue.h"
#include "entrywindows/serieswindow.h"
#include "platform/logicalpath.h"
#include "support/tempdrive.h"
#include "widgets/pictureview.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

using namespace vuziri;

class TestSeriesWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void takesThePictureSize_data();
    void takesThePictureSize();
    void missingImageShowsPlaceholder();
};

void TestSeriesWindow::takesThePictureSize_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<bool>("scaled");
    QTest::newRow("fits the screen") << QSize(320, 90) << false;
    QTest::newRow("wider than the screen") << QSize(4000, 500) << true;
    QTest::newRow("taller than the screen") << QSize(200, 3000) << true;
}

void TestSeriesWindow::takesThePictureSize()
{
    QFETCH(QSize, picture);
    QFETCH(bool, scaled);
    TempDrive drive;
    drive.install();
    QImage image(picture, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    // hostPath turns the logical series image path into the real file on the temporary drive,
    // where the window will look for it.
    QVERIFY(image.save(hostPath(SeriesImagePath(3)), "BMP"));
    SeriesWindow window;
    window.showSeriesImage(SeriesImagePath(3));
    window.show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    if (!scaled) {
        QCOMPARE(window.size(), picture);
        return;
    }
    QVERIFY(window.width() <= screen.width() && window.height() <= screen.height());
    const double shape = double(picture.width()) / picture.height();
    // The width-to-height ratio may differ by at most 2%. For 4000×500 the shape is 8, so the
    // window's ratio must lie within 0.16 of 8.
    QVERIFY(qAbs(double(window.width()) / window.height() - shape) < shape * 0.02);
    QCOMPARE(window.image().size(), window.size());
}

void TestSeriesWindow::missingImageShowsPlaceholder()
{
    TempDrive drive;
    SeriesWindow window;
    // No image was saved, so series 6 has no file.
    window.showSeriesImage(SeriesImagePath(6));
    QCOMPARE(window.image().placeholderText(), QStringLiteral("6.bmp hiányzik"));
    QVERIFY(!window.size().isEmpty());
}

QTEST_MAIN(TestSeriesWindow)
#include "tst_serieswindow.moc"
