// Writes every picture of the default installation and of the program windows.
//
//   picturegen <data-dir> <gif-source-dir>
//
// <data-dir> is the data/ folder of the source tree. The five small sign
// pictures are written as PNG into <gif-source-dir>; tools/make_pictures.sh
// turns them into GIF files.

#include "artwork.h"
#include "portrait.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTextStream>

#include <cstdio>

namespace {

// Six series of eight pictures give 48 portraits, with indices 0 to 47.
constexpr int kSeries = 6;
constexpr int kPerSeries = 8;
// Both sizes keep the 3:4 ratio of the portrait design space.
constexpr int kBmpW = 90, kBmpH = 120;
constexpr int kJpgW = 240, kJpgH = 320;
constexpr int kJpgQuality = 85;

// Writes img and reports any failure on stderr. BMP and JPG get a 24-bit copy without alpha; other
// formats are written as they are. A quality of -1 leaves the writer's default.
bool save(const QImage& img, const QString& path, const char* format, int quality = -1)
{
    QImage out = img;
    if (qstrcmp(format, "BMP") == 0 || qstrcmp(format, "JPG") == 0)
        out = img.convertToFormat(QImage::Format_RGB888); // 24-bit, no alpha
    if (!out.save(path, format, quality)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // A wrong argument count exits with 2, kept apart from 1, which reports failed writes.
    if (argc != 3) {
        std::fprintf(stderr, "usage: picturegen <data-dir> <gif-source-dir>\n");
        return 2;
    }
    const QDir data(QString::fromLocal8Bit(argv[1]));
    const QDir gifSrc(QString::fromLocal8Bit(argv[2]));
    const QString pictures = data.filePath(QStringLiteral("install/pictures"));
    const QString html = data.filePath(QStringLiteral("install/html"));
    const QString ui = data.filePath(QStringLiteral("ui"));
    // mkpath also creates missing parent folders and succeeds when the folder already exists.
    for (const QString& dir : {pictures, html, ui, gifSrc.absolutePath()})
        QDir().mkpath(dir);

    // ok &= calls save every time, so every file is still attempted after one write fails.
    bool ok = true;
    // Detects two indices that produce the same discrete face. A repeat only gives a warning, and
    // the picture is still written.
    QSet<QString> signatures;
    for (int s = 0; s < kSeries; ++s) {
        // One strip per series: its eight small portraits side by side, 720 by 120.
        QImage strip(kBmpW * kPerSeries, kBmpH, QImage::Format_RGB32);
        strip.fill(Qt::white);
        QPainter sp(&strip);
        for (int pos = 0; pos < kPerSeries; ++pos) {
            // Example: series 2, position 3 is index 19. It is written as 3_4.bmp and 3_4.jpg,
            // because file numbers start at 1.
            const int index = s * kPerSeries + pos;
            const FaceParams face = makeFace(index);
            const QString sig = faceSignature(face);
            if (signatures.contains(sig))
                std::fprintf(stderr, "warning: picture %d repeats %s\n", index, qPrintable(sig));
            signatures.insert(sig);

            const QString base = QStringLiteral("%1/%2_%3").arg(pictures).arg(s + 1).arg(pos + 1);
            // The small portrait is rendered once and used both for its BMP and for the strip.
            const QImage small = renderPortrait(face, kBmpW, kBmpH);
            ok &= save(small, base + QStringLiteral(".bmp"), "BMP");
            // The JPG is rendered again at its own size, not scaled up from the small one.
            ok &= save(renderPortrait(face, kJpgW, kJpgH), base + QStringLiteral(".jpg"), "JPG",
                       kJpgQuality);
            sp.drawImage(pos * kBmpW, 0, small);
        }
        // The painter must finish with the strip before the strip is saved.
        sp.end();
        ok &= save(strip, QStringLiteral("%1/%2.bmp").arg(pictures).arg(s + 1), "BMP");
    }

    ok &= save(drawLed(true), pictures + QStringLiteral("/led3on.bmp"), "BMP");
    ok &= save(drawLed(false), pictures + QStringLiteral("/led3off.bmp"), "BMP");
    ok &= save(drawPaperTile(), pictures + QStringLiteral("/paper1.jpg"), "JPG", kJpgQuality);

    // Maps each sign to the base name of its PNG in the GIF source folder.
    const struct {
        SignIcon sign;
        const char* name;
    } signs[] = {{SignIcon::Minus, "minusz"},
                 {SignIcon::Plus, "plusz"},
                 {SignIcon::PlusMinus, "plu_mi"},
                 {SignIcon::Null, "null"},
                 {SignIcon::Sigma, "szumma"}};
    for (const auto& s : signs)
        ok &= save(drawSign(s.sign),
                   gifSrc.filePath(QString::fromLatin1(s.name) + QStringLiteral(".png")), "PNG");

    ok &= save(drawLogo(), html + QStringLiteral("/logo.png"), "PNG");
    ok &= save(drawUiBackground(), ui + QStringLiteral("/background.png"), "PNG");
    ok &= save(drawAboutPicture(), ui + QStringLiteral("/about.png"), "PNG");
    ok &= save(drawInfoIcon(), ui + QStringLiteral("/info.png"), "PNG");
    ok &= save(drawWarningIcon(), ui + QStringLiteral("/warning.png"), "PNG");
    // The icon folder was not in the list created above, so it is made here.
    QDir().mkpath(ui + QStringLiteral("/icon"));
    for (int size : {48, 128, 256})
        ok &= save(drawProgramIcon(size), ui + QStringLiteral("/icon/vuziri-%1.png").arg(size),
                   "PNG");

    // Returns 0 only when every file was written.
    return ok ? 0 : 1;
}
