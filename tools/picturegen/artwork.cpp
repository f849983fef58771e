/*
 * Renders the fixed small pictures of the set into QImages with QPainter: an LED in two states,
 * five sign glyphs, a paper tile, the logo, the window background, the about picture, two message
 * icons and the program icon. Most of them go through drawSupersampled, which paints in target
 * pixel coordinates on a canvas enlarged by an integer factor and then scales it down smoothly.
 * The paper tile and the window background are painted directly at their final size. buildWord
 * turns text into stroke and dot paths, which paintWord draws; this gives a wordmark without any
 * font. paintCard draws a rounded card with a head-and-shoulders silhouette, used by the
 * background, the about picture and the program icon.
 */
#include "artwork.h"
#include "rng.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Takes the colour by value and returns the changed copy, so the caller's colour stays as it was.
// The paper blotches use this to make a gradient's outer stop the same hue as the inner one, but
// fully transparent.
QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// --- the wordmark, drawn from strokes so that no font is needed --------------

struct Word {
    // Open outlines that paintWord strokes with round caps. Each letter starts with moveTo, so
    // neighbouring letters never join.
    QPainterPath strokes;
    // Holds only the dot of i. paintWord fills it instead of stroking it, so the dot keeps radius
    // dotR.
    QPainterPath dots;
    // Distance from the first letter's left edge to the end of the last letter's advance. It
    // leaves out the trailing tracking and the pen's half width.
    double width = 0;
};

// capH: height of the capitals; letters sit on y = 0 and rise to y = -capH.
Word buildWord(const QString& text, double capH, double tracking = 0.30)
{
    Word w;
    const double H = capH;
    const double X = 0.64 * H; // height of the small letters
    // Radius of the dot on i: 2.55 px at capH 30.
    const double dotR = 0.085 * H;
    // Pen position: each case adds its strokes starting at x and sets adv to the letter's own
    // width.
    double x = 0;
    for (const QChar ch : text) {
        QPainterPath& s = w.strokes;
        double adv = 0;
        switch (ch.unicode()) {
        case 'V':
            // V: two diagonals that meet on the baseline halfway across.
            s.moveTo(x, -H);
            s.lineTo(x + 0.42 * H, 0);
            s.lineTo(x + 0.84 * H, -H);
            adv = 0.84 * H;
            break;
        case 'U':
            s.moveTo(x, -H);
            s.lineTo(x, -0.32 * H);
            // arcTo starts at the left middle of the rect, which is exactly where the stem ended.
            // It sweeps 180 degrees through the bottom, so the bowl touches the baseline at y = 0
            // and ends where the right stem rises.
            s.arcTo(QRectF(x, -0.64 * H, 0.68 * H, 0.64 * H), 180, 180);
            s.lineTo(x + 0.68 * H, -H);
            adv = 0.68 * H;
            break;
        case 'Z':
            s.moveTo(x, -H);
            s.lineTo(x + 0.66 * H, -H);
            s.lineTo(x, 0);
            s.lineTo(x + 0.66 * H, 0);
            adv = 0.66 * H;
            break;
        case 'I':
            s.moveTo(x, -H);
            s.lineTo(x, 0);
            // Zero advance: a stem has no width of its own, so only the tracking separates it from
            // its neighbours.
            adv = 0;
            break;
        case 'R':
            s.moveTo(x, 0);
            s.lineTo(x, -H);
            s.lineTo(x + 0.38 * H, -H);
            // The arc starts at the rect's top middle, which is the end of the top bar. The -180
            // sweep runs clockwise round the right side to the bottom middle at y = -0.48 H. The
            // line back to the stem closes the bowl, and the leg starts a little right of the stem
            // at the same height.
            s.arcTo(QRectF(x + 0.38 * H - 0.26 * H, -H, 0.52 * H, 0.52 * H), 90, -180);
            s.lineTo(x, -0.48 * H);
            s.moveTo(x + 0.30 * H, -0.48 * H);
            s.lineTo(x + 0.66 * H, 0);
            adv = 0.66 * H;
            break;
        case 'u':
            s.moveTo(x, -X);
            s.lineTo(x, -0.25 * H);
            // Same bowl as U, but scaled to the small-letter height. The right stem is a separate
            // stroke from the x-height down to the baseline.
            s.arcTo(QRectF(x, -0.5 * H, 0.48 * H, 0.5 * H), 180, 180);
            s.moveTo(x + 0.48 * H, -X);
            s.lineTo(x + 0.48 * H, 0);
            adv = 0.48 * H;
            break;
        case 'z':
            s.moveTo(x, -X);
            s.lineTo(x + 0.46 * H, -X);
            s.lineTo(x, 0);
            s.lineTo(x + 0.46 * H, 0);
            adv = 0.46 * H;
            break;
        case 'i':
            s.moveTo(x, -X);
            s.lineTo(x, 0);
            // The dot sits 0.24 H above the x-height. It goes into dots, so it is filled rather
            // than stroked.
            w.dots.addEllipse(QPointF(x, -X - 0.24 * H), dotR, dotR);
            adv = 0;
            break;
        case 'r':
            s.moveTo(x, -X);
            s.lineTo(x, 0);
            // The arm leaves the stem at 45 percent of the x-height and curves over to end just
            // below the x-height on the right.
            s.moveTo(x, -X * 0.45);
            s.cubicTo(x + 0.04 * H, -X - 0.02 * H, x + 0.22 * H, -X - 0.03 * H, x + 0.38 * H,
                      -X + 0.04 * H);
            adv = 0.38 * H;
            break;
        default:
            // Any other character, a space included, draws nothing and only advances by 0.4 H plus
            // tracking.
            adv = 0.4 * H;
            break;
        }
        // Tracking is a fraction of capH. For VUZIRI at capH 30 and tracking 0.34, the advances
        // add up to 85.2 and six gaps of 10.2 add 61.2, so x ends at 146.4.
        x += adv + tracking * H;
    }
    w.width = x - tracking * H;
    return w;
}

// Draws the word with its baseline at origin. Round caps and joins give stroke ends the same
// rounded look as the dots. The dots are filled with no pen, so their size does not grow with
// penWidth.
void paintWord(QPainter& p, const Word& w, QPointF origin, double penWidth, const QColor& c)
{
    // save and restore keep the translation, pen and brush local, so the caller keeps drawing in
    // its own coordinates afterwards.
    p.save();
    p.translate(origin);
    p.setPen(QPen(c, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(w.strokes);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(w.dots);
    p.restore();
}

// A small card with a face silhouette, used by several pictures.
void paintCard(QPainter& p, QRectF r, const QColor& card, const QColor& figure, const QColor& edge,
               double penW)
{
    QPainterPath cardPath;
    // The corner radius is 12 percent of the width in both directions, so the corners scale with
    // the card.
    cardPath.addRoundedRect(r, r.width() * 0.12, r.width() * 0.12);
    // A pen width of zero or less draws no outline.
    p.setPen(penW > 0 ? QPen(edge, penW) : Qt::NoPen);
    p.setBrush(card);
    p.drawPath(cardPath);

    p.save();
    // Clipping to the card cuts the shoulder ellipse, which is centred below the card, at the
    // card's rounded edge.
    p.setClipPath(cardPath);
    const double cx = r.center().x();
    const double headR = r.width() * 0.2;
    const double headY = r.top() + r.height() * 0.4;
    QPainterPath fig;
    // The head ellipse is 1.2 times as tall as it is wide, and its centre sits at 40 percent of
    // the card height.
    fig.addEllipse(QPointF(cx, headY), headR, headR * 1.2);
    QPainterPath shoulders;
    shoulders.addEllipse(QPointF(cx, r.bottom() + r.height() * 0.05), r.width() * 0.42,
                         r.height() * 0.3);
    // Joining head and shoulders into one path makes a translucent figure colour, as the window
    // background uses, cover their overlap once rather than twice.
    fig = fig.united(shoulders);
    p.setPen(Qt::NoPen);
    p.setBrush(figure);
    p.drawPath(fig);
    p.restore();
}

// Draws on a canvas scale times larger and shrinks it smoothly, so that small
// pictures keep soft edges; the painter works in target pixels. A transparent
// background gives an image with alpha.
template <typename Draw>
QImage drawSupersampled(int w, int h, int scale, const QColor& background, Draw draw)
{
    // An opaque background gives a 32-bit image without alpha. Any other alpha value keeps a
    // premultiplied alpha channel.
    const QImage::Format format =
        background.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    QImage big(w * scale, h * scale, format);
    big.fill(background);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing, true);
        // With the painter scaled, draw works in target pixels. The 16 by 16 LED at scale 8 is
        // painted on a 128 by 128 canvas.
        p.scale(scale, scale);
        draw(p);
    }
    // scaledToWidth keeps the aspect ratio. Since the canvas is exactly scale times larger on both
    // sides, the height comes back to h.
    return big.scaledToWidth(w, Qt::SmoothTransformation);
}

} // namespace

QImage drawLed(bool lit)
{
    const int size = 16;
    const int scale = 8;
    // The grey background is opaque, so the LED comes out without alpha.
    return drawSupersampled(size, size, scale, QColor(0xF0, 0xF0, 0xF0), [&](QPainter& p) {
        const QPointF c(8, 8);
        if (lit) {
            // Only when lit: the glow is solid out to 55 percent of the radius and fades to
            // nothing at the image edge. The bezel later covers everything within 6.3, leaving a
            // halo ring 1.7 px wide.
            QRadialGradient glow(c, 8);
            glow.setColorAt(0.55, QColor(0x60, 0xE0, 0x50, 160));
            glow.setColorAt(1.0, QColor(0x60, 0xE0, 0x50, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(glow);
            p.drawEllipse(c, 8, 8);
        }
        // bezel
        QLinearGradient bezel(0, 2, 0, 14);
        // Dark at the top and light at the bottom.
        bezel.setColorAt(0.0, QColor(0x70, 0x70, 0x70));
        bezel.setColorAt(1.0, QColor(0xD8, 0xD8, 0xD8));
        p.setPen(Qt::NoPen);
        p.setBrush(bezel);
        p.drawEllipse(c, 6.3, 6.3);

        // The gradient centre is one pixel up and left of the lamp centre, so the brightest part
        // sits off centre on the same side as the highlight.
        QRadialGradient lamp(QPointF(7, 7), 6);
        if (lit) {
            lamp.setColorAt(0.0, QColor(0xD8, 0xFF, 0xC0));
            lamp.setColorAt(0.35, QColor(0x4C, 0xE0, 0x3A));
            lamp.setColorAt(1.0, QColor(0x14, 0x7A, 0x16));
        } else {
            lamp.setColorAt(0.0, QColor(0x9A, 0xA0, 0x9A));
            lamp.setColorAt(0.4, QColor(0x5C, 0x62, 0x5C));
            lamp.setColorAt(1.0, QColor(0x2E, 0x32, 0x2E));
        }
        p.setBrush(lamp);
        p.drawEllipse(c, 5.2, 5.2);

        // The highlight is more opaque when the LED is lit.
        p.setBrush(QColor(255, 255, 255, lit ? 200 : 110));
        p.drawEllipse(QPointF(6.4, 6.0), 1.6, 1.1);
    });
}

QImage drawSign(SignIcon sign)
{
    const int size = 18;
    const int scale = 8;
    // The background is transparent, so the glyphs keep alpha. All coordinates are in the 18 by 18
    // target grid.
    return drawSupersampled(size, size, scale, Qt::transparent, [&](QPainter& p) {
        const QColor ink(0x1E, 0x2E, 0x4E);
        QPen pen(ink, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        switch (sign) {
        case SignIcon::Minus:
            // Minus and plus span 3.5 to 14.5, centred on 9.
            p.drawLine(QPointF(3.5, 9), QPointF(14.5, 9));
            break;
        case SignIcon::Plus:
            p.drawLine(QPointF(3.5, 9), QPointF(14.5, 9));
            p.drawLine(QPointF(9, 3.5), QPointF(9, 14.5));
            break;
        case SignIcon::PlusMinus:
            // setPen stores a copy of the pen, so each change to pen has to be set again before it
            // takes effect.
            pen.setWidthF(1.9);
            p.setPen(pen);
            // The plus moves up to centre 7, with its vertical bar from 2.5 to 11.5. This leaves
            // room for the minus bar at 15.
            p.drawLine(QPointF(4, 7), QPointF(14, 7));
            p.drawLine(QPointF(9, 2.5), QPointF(9, 11.5));
            p.drawLine(QPointF(4, 15), QPointF(14, 15));
            break;
        case SignIcon::Null:
            p.drawEllipse(QPointF(9, 9), 4.3, 5.6);
            break;
        case SignIcon::Sigma: {
            pen.setWidthF(1.9);
            // Flat caps and mitre joins keep the sigma's corners sharp. The path starts and ends
            // with short vertical serifs on the right.
            pen.setCapStyle(Qt::FlatCap);
            pen.setJoinStyle(Qt::MiterJoin);
            p.setPen(pen);
            QPainterPath s;
            s.moveTo(14, 5.2);
            s.lineTo(14, 3.2);
            s.lineTo(4.2, 3.2);
            s.lineTo(9.4, 9);
            s.lineTo(4.2, 14.8);
            s.lineTo(14, 14.8);
            s.lineTo(14, 12.8);
            p.drawPath(s);
            break;
        }
        }
    });
}

QImage drawPaperTile()
{
    const int size = 256;
    // The tile is painted at final size without supersampling and has no alpha.
    QImage img(size, size, QImage::Format_RGB32);
    img.fill(QColor(0xF6, 0xF1, 0xE4));
    // Constant seed: the tile depends only on the sequence Rng produces for it.
    Rng rng(0x9A9E71ull);

    // fine grain
    for (int y = 0; y < size; ++y) {
        // Format_RGB32 stores one 32-bit QRgb per pixel, so the scan line can be walked as a QRgb
        // array.
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < size; ++x) {
            // The same offset d goes to all three channels, lightening or darkening the pixel with
            // little change of hue. Blue sometimes gets one less. Clamping keeps each channel
            // within 0 to 255.
            const int d = rng.pick(7) - 3;
            const QRgb c = line[x];
            line[x] = qRgb(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255),
                           std::clamp(qBlue(c) + d - (rng.pick(3) == 0 ? 1 : 0), 0, 255));
        }
    }

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // soft blotches
    for (int k = 0; k < 18; ++k) {
        // Each blotch is either a light or a dark tint, with a very low alpha.
        const QPointF c(rng.range(0, size), rng.range(0, size));
        const double r = rng.range(20, 60);
        const bool light = rng.chance(0.5);
        // Each blotch is drawn nine times, shifted by a whole tile in x and y. Any part that
        // leaves one edge comes back in at the opposite edge, so the tile repeats without seams.
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const QPointF cc = c + QPointF(dx * size, dy * size);
                QRadialGradient g(cc, r);
                const QColor col = light ? QColor(255, 255, 250, 26) : QColor(0xC8, 0xBC, 0xA0, 18);
                g.setColorAt(0.0, col);
                g.setColorAt(1.0, withAlpha(col, 0));
                p.setPen(Qt::NoPen);
                p.setBrush(g);
                p.drawEllipse(cc, r, r);
            }
        }
    }
    // fibres
    for (int k = 0; k < 150; ++k) {
        // Fibres are short quadratic curves whose control point lies near their midpoint, so they
        // bend only slightly. They wrap across the edges in the same way as the blotches.
        const QPointF a(rng.range(0, size), rng.range(0, size));
        const double len = rng.range(8, 34);
        const double ang = rng.range(0, 2 * kPi);
        const QPointF b = a + QPointF(std::cos(ang) * len, std::sin(ang) * len);
        const QPointF ctl = (a + b) / 2 + QPointF(rng.range(-6, 6), rng.range(-6, 6));
        const bool dark = rng.chance(0.6);
        const QColor col =
            dark ? QColor(0xB4, 0xA6, 0x88, 40 + rng.pick(30)) : QColor(255, 255, 255, 90);
        const double w = rng.range(0.4, 1.1);
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const QPointF off(dx * size, dy * size);
                QPainterPath f;
                f.moveTo(a + off);
                f.quadTo(ctl + off, b + off);
                p.setPen(QPen(col, w, Qt::SolidLine, Qt::RoundCap));
                p.setBrush(Qt::NoBrush);
                p.drawPath(f);
            }
        }
    }
    return img;
}

QImage drawLogo()
{
    const int w = 320;
    const int h = 60;
    const int scale = 4;
    // The logo keeps alpha and is painted at four times its size.
    return drawSupersampled(w, h, scale, Qt::transparent, [&](QPainter& p) {
        // motif: two overlapping portrait ovals
        QPainterPath left;
        // The ovals span x 11 to 41 and 28 to 58, so they overlap between 28 and 41.
        left.addEllipse(QPointF(26, 30), 15, 19);
        QPainterPath right;
        right.addEllipse(QPointF(43, 30), 15, 19);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x5E, 0x86, 0x9E, 210));
        p.drawPath(left);
        p.setBrush(QColor(0xC8, 0x8E, 0x5C, 200));
        p.drawPath(right);
        p.setBrush(QColor(0x3C, 0x4E, 0x62));
        // Both ovals are translucent. Painting their intersection in an opaque colour gives the
        // overlap its own flat colour instead of a blend.
        p.drawPath(left.intersected(right));
        // small heads inside the ovals
        p.setBrush(QColor(255, 255, 255, 150));
        p.drawEllipse(QPointF(22, 26), 4, 5);
        p.drawEllipse(QPointF(47, 26), 4, 5);
        // drawChord takes angles in sixteenths of a degree. 0 to 180 degrees is the upper half of
        // the ellipse, drawn as shoulders below each head.
        p.drawChord(QRectF(14, 34, 16, 14), 0, 180 * 16);
        p.drawChord(QRectF(39, 34, 16, 14), 0, 180 * 16);

        // With cap height 30 and the baseline at y 45, the tops of the capitals are at y 15.
        const Word word = buildWord(QStringLiteral("VUZIRI"), 30, 0.34);
        paintWord(p, word, QPointF(78, 45), 4.2, QColor(0x2F, 0x3E, 0x52));
        // underline accent
        p.setPen(QPen(QColor(0xC8, 0x8E, 0x5C), 2.0, Qt::SolidLine, Qt::RoundCap));
        // The underline ends at 78 + word.width. With the example in buildWord that is 214.2,
        // under the last I.
        p.drawLine(QPointF(78, 53), QPointF(78 + word.width, 53));
    });
}

QImage drawUiBackground()
{
    const int w = 1024;
    const int h = 768;
    // Painted at final size without supersampling and without alpha. The gradient fill covers
    // every pixel, so the unfilled image never shows.
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);

    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0.0, QColor(0xC8, 0xD6, 0xE2));
    g.setColorAt(0.55, QColor(0xE6, 0xE8, 0xE6));
    g.setColorAt(1.0, QColor(0xEE, 0xE4, 0xD2));
    p.fillRect(img.rect(), g);

    Rng rng(0xBAC6ull);
    // large soft circles
    for (int k = 0; k < 9; ++k) {
        // Nine large white highlights, each fading from its centre to transparent.
        const QPointF c(rng.range(0, w), rng.range(0, h));
        const double r = rng.range(90, 240);
        QRadialGradient rg(c, r);
        rg.setColorAt(0.0, QColor(255, 255, 255, 40));
        rg.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(rg);
        p.drawEllipse(c, r, r);
    }

    // faint pattern of portrait cards
    const double cw = 54;
    const double ch = 72;
    int row = 0;
    // Rows are 112 apart starting at y -20, and columns 124 apart starting at x -30. Both run past
    // the far edges, so cards are cut at every border. Odd rows shift by 62, half a column, which
    // staggers the pattern.
    for (double y = -20; y < h + 40; y += 112, ++row) {
        const double shift = (row % 2) ? 62 : 0;
        for (double x = -30 + shift; x < w + 40; x += 124) {
            p.save();
            // Translating to the card centre before rotating turns each card about its own centre,
            // because the card rect is centred on the origin.
            p.translate(x + rng.range(-6, 6), y + rng.range(-6, 6));
            p.rotate(rng.range(-8, 8));
            // A low alpha keeps the cards faint. Fill, figure and edge use slightly different
            // alphas, all derived from the same a.
            const int a = 14 + rng.pick(10);
            paintCard(p, QRectF(-cw / 2, -ch / 2, cw, ch), QColor(255, 255, 255, a + 6),
                      QColor(0x4A, 0x5E, 0x74, a), QColor(0x4A, 0x5E, 0x74, a + 8), 1.0);
            p.restore();
        }
    }

    // a calm band across the middle keeps the window content readable
    QLinearGradient band(0, 0, 0, h);
    // Fully transparent at the top and bottom, with alpha 70 between 45 and 60 percent of the
    // height.
    band.setColorAt(0.0, QColor(255, 255, 255, 0));
    band.setColorAt(0.45, QColor(255, 255, 255, 70));
    band.setColorAt(0.6, QColor(255, 255, 255, 70));
    band.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(img.rect(), band);

    const Word word = buildWord(QStringLiteral("Vuziri"), 22, 0.26);
    // Right-aligned using the word width: the wordmark ends 24 px from the right edge, with its
    // baseline 22 px above the bottom.
    paintWord(p, word, QPointF(w - 24 - word.width, h - 22), 3.0, QColor(0x3E, 0x50, 0x66, 150));
    return img;
}

QImage drawAboutPicture()
{
    const int w = 120;
    const int h = 240;
    const int scale = 4;
    // The black background is opaque, so the image has no alpha. The gradient fill covers it
    // entirely.
    return drawSupersampled(w, h, scale, Qt::black, [&](QPainter& p) {
        QLinearGradient g(0, 0, 0, h);
        g.setColorAt(0.0, QColor(0x2E, 0x4A, 0x62));
        g.setColorAt(1.0, QColor(0x7E, 0x9C, 0xAE));
        p.fillRect(QRectF(0, 0, w, h), g);

        // soft light
        QRadialGradient light(QPointF(60, 90), 90);
        // Outside the radius the gradient keeps its last stop, which is transparent. So filling
        // the whole image only lightens the area around (60, 90).
        light.setColorAt(0.0, QColor(255, 255, 255, 60));
        light.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.fillRect(QRectF(0, 0, w, h), light);

        const QColor cards[3] = {QColor(0xE8, 0xD6, 0xC0), QColor(0xD6, 0xE2, 0xE6),
                                 QColor(0xF2, 0xEA, 0xDC)};
        const QColor figures[3] = {QColor(0xB0, 0x7E, 0x5A), QColor(0x5E, 0x7E, 0x94),
                                   QColor(0x8E, 0x6E, 0x8A)};
        const double angles[3] = {-14, 12, 0};
        const QPointF centres[3] = {QPointF(40, 96), QPointF(80, 100), QPointF(60, 110)};
        // The cards are drawn in order, so the third, unrotated one lies on top.
        for (int k = 0; k < 3; ++k) {
            p.save();
            p.translate(centres[k]);
            p.rotate(angles[k]);
            // shadow
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 40));
            // In the card's rotated frame, the shadow rect is the card rect moved 3 right and 4
            // down.
            p.drawRoundedRect(QRectF(-24, -30, 52, 70), 6, 6);
            paintCard(p, QRectF(-27, -34, 52, 70), cards[k], figures[k], cards[k].darker(130), 0.8);
            p.restore();
        }

        // small dots in a row, one per series
        for (int k = 0; k < 6; ++k) {
            // Six dots 10 px apart, starting at x 35; the third one is brighter.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, k == 2 ? 220 : 110));
            p.drawEllipse(QPointF(35 + k * 10, 176), 2.6, 2.6);
        }

        const Word word = buildWord(QStringLiteral("VUZIRI"), 13, 0.32);
        // Centred horizontally using the word width.
        paintWord(p, word, QPointF((w - word.width) / 2, 212), 2.0, QColor(255, 255, 255, 230));
    });
}

QImage drawInfoIcon()
{
    const int size = 64;
    const int scale = 4;
    return drawSupersampled(size, size, scale, Qt::transparent, [&](QPainter& p) {
        // The gradient centre lies up and to the left of the disc centre, so the disc looks lit
        // from that side.
        QRadialGradient g(QPointF(26, 22), 38);
        g.setColorAt(0.0, QColor(0x6C, 0x9C, 0xCE));
        g.setColorAt(1.0, QColor(0x24, 0x54, 0x8A));
        p.setPen(QPen(QColor(0x1C, 0x42, 0x6E), 1.5));
        p.setBrush(g);
        p.drawEllipse(QPointF(32, 32), 29, 29);
        // gloss
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 45));
        p.drawEllipse(QPointF(32, 20), 21, 13);
        // the letter i
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(32, 17.5), 4.4, 4.4);
        QPainterPath stem;
        stem.addRoundedRect(QRectF(28, 26, 8, 22), 2, 2);
        stem.addRoundedRect(QRectF(24.5, 26, 9, 4), 1.5, 1.5);
        stem.addRoundedRect(QRectF(24.5, 45, 15, 4), 1.5, 1.5);
        // The three rounded rects overlap, and a QPainterPath fills with the odd-even rule by
        // default, so the overlaps would show as holes. simplified merges them into one outline.
        p.drawPath(stem.simplified());
    });
}

QImage drawWarningIcon()
{
    const int size = 36;
    const int scale = 8;
    return drawSupersampled(size, size, scale, Qt::transparent, [&](QPainter& p) {
        QPainterPath tri;
        // Apex at (18, 3) and base at y 31.5. Round joins soften the three corners.
        tri.moveTo(18, 3);
        tri.lineTo(33.5, 31.5);
        tri.lineTo(2.5, 31.5);
        tri.closeSubpath();
        QLinearGradient g(0, 3, 0, 32);
        g.setColorAt(0.0, QColor(0xFF, 0xD8, 0x5A));
        g.setColorAt(1.0, QColor(0xF0, 0xA8, 0x20));
        p.setPen(QPen(QColor(0xA8, 0x6E, 0x10), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(g);
        p.drawPath(tri);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2A, 0x22, 0x18));
        QPainterPath bar;
        // The bar tapers from 3.6 px wide at the top to 2 px at the bottom, with the dot below it.
        bar.moveTo(16.2, 11.5);
        bar.lineTo(19.8, 11.5);
        bar.lineTo(19.0, 23);
        bar.lineTo(17.0, 23);
        bar.closeSubpath();
        p.drawPath(bar);
        p.drawEllipse(QPointF(18, 27), 1.9, 1.9);
    });
}

QImage drawProgramIcon(int size)
{
    // The design is laid out on a 64-unit grid, and u converts units to pixels: 0.75 at size 48, 4
    // at size 256.
    const double u = size / 64.0;
    return drawSupersampled(size, size, 4, Qt::transparent, [&](QPainter& p) {
        QLinearGradient g(0, 0, 0, size);
        g.setColorAt(0.0, QColor(0x2E, 0x4A, 0x62));
        g.setColorAt(1.0, QColor(0x1C, 0x2E, 0x40));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(QRectF(2 * u, 2 * u, 60 * u, 60 * u), 12 * u, 12 * u);

        // Two tilted cards, the second drawn over the first. Each has a coloured frame drawn in
        // its mark colour.
        const struct {
            QPointF centre;
            double angle;
            QColor card, figure, mark;
        } cards[2] = {
            {QPointF(23 * u, 33 * u), -12, QColor(0xE8, 0xD6, 0xC0), QColor(0xB0, 0x7E, 0x5A),
             QColor(0x2E, 0xA0, 0x4A)},
            {QPointF(41 * u, 32 * u), 10, QColor(0xF2, 0xEA, 0xDC), QColor(0x5E, 0x7E, 0x94),
             QColor(0xD0, 0x3A, 0x30)},
        };
        for (const auto& c : cards) {
            p.save();
            p.translate(c.centre);
            p.rotate(c.angle);
            const QRectF r(-13 * u, -18 * u, 26 * u, 36 * u);
            p.setPen(QPen(c.mark, 2.6 * u));
            p.setBrush(Qt::NoBrush);
            // The frame is 2 u larger than the card on every side and is drawn first, so the card
            // covers the inner half of the frame's stroke.
            p.drawRoundedRect(r.adjusted(-2 * u, -2 * u, 2 * u, 2 * u), 4 * u, 4 * u);
            paintCard(p, r, c.card, c.figure, c.card.darker(130), 0.8 * u);
            p.restore();
        }
    });
}
