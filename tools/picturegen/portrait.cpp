/*
 * Builds synthetic head-and-shoulders portraits from an index and paints them. makeFace fixes the
 * discrete choices from the index alone: sex, age, hair style and skin tone come from the position
 * in a group of eight and the group number. An Rng seeded from the index then draws the colours
 * and proportions. drawPortrait paints back to front in a fixed 240 by 320 design space. Every
 * helper reads the Geo computed once from the face, and several seed their own Rng from f.index,
 * so textures repeat for the same face. renderPortrait maps that space onto an enlarged canvas and
 * scales it down; faceSignature sums up the discrete choices as text.
 */
#include "portrait.h"
#include "rng.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Size of the design space that every drawing helper uses; renderPortrait scales it to the output.
constexpr double kW = 240.0;
constexpr double kH = 320.0;
constexpr double kCx = 120.0;
// Centre of the head ellipse; most positions are offsets from it.
constexpr double kCy = 138.0;
constexpr double kPi = 3.14159265358979323846;

// Interpolates each RGB channel linearly: t 0 gives a and t 1 gives b. The result is opaque
// whatever the inputs' alpha.
QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// Adds rng.pick(2 * amount + 1) - amount to each channel and clamps the result to 0 to 255. Alpha
// is not carried over.
QColor jitter(const QColor& c, Rng& rng, int amount)
{
    auto j = [&](int v) { return std::clamp(v + rng.pick(2 * amount + 1) - amount, 0, 255); };
    return QColor(j(c.red()), j(c.green()), j(c.blue()));
}

// --- palettes ---------------------------------------------------------------

const std::array<QColor, 8> kSkinTones = {QColor(0xF3, 0xDA, 0xC6), QColor(0xEB, 0xC9, 0xA8),
                                          QColor(0xDE, 0xB1, 0x8C), QColor(0xC9, 0x97, 0x71),
                                          QColor(0xA9, 0x78, 0x52), QColor(0x8B, 0x5C, 0x3E),
                                          QColor(0x6F, 0x48, 0x33), QColor(0xF0, 0xCB, 0xB0)};

// makeFace avoids indices 4 to 6 of this list for dark skin.
const std::array<QColor, 9> kHairNatural = {
    QColor(0x2B, 0x23, 0x20), QColor(0x45, 0x31, 0x25), QColor(0x68, 0x48, 0x30),
    QColor(0x8A, 0x4E, 0x2C), QColor(0xC2, 0x9F, 0x66), QColor(0xD9, 0xC2, 0x8E),
    QColor(0x9E, 0x55, 0x30), QColor(0x3A, 0x2E, 0x2A), QColor(0x7C, 0x62, 0x45)};

// Used for every age-2 face and for some age-1 faces.
const std::array<QColor, 4> kHairGrey = {QColor(0x9C, 0x9A, 0x96), QColor(0xD6, 0xD4, 0xCE),
                                         QColor(0x6F, 0x6A, 0x66), QColor(0xBC, 0xB6, 0xAC)};

// Dark skin draws only from the first two entries.
const std::array<QColor, 6> kIris = {QColor(0x5A, 0x3C, 0x28), QColor(0x3E, 0x2A, 0x1E),
                                     QColor(0x4F, 0x6F, 0x8F), QColor(0x5E, 0x74, 0x52),
                                     QColor(0x7A, 0x65, 0x3A), QColor(0x6A, 0x76, 0x80)};

// Main garment colour; kShirt supplies cloth2, used for the shirt under a jacket and for blouse
// collars.
const std::array<QColor, 16> kCloth = {
    QColor(0x3C, 0x4A, 0x6B), QColor(0x7A, 0x3E, 0x48), QColor(0x3F, 0x5E, 0x4A),
    QColor(0xB0, 0x8D, 0x48), QColor(0x6B, 0x6E, 0x74), QColor(0x3D, 0x6E, 0x73),
    QColor(0x6A, 0x4C, 0x6E), QColor(0xA6, 0x84, 0x64), QColor(0x8E, 0x5A, 0x44),
    QColor(0x55, 0x62, 0x3E), QColor(0x4A, 0x5D, 0x85), QColor(0x9B, 0x6B, 0x77),
    QColor(0x2F, 0x35, 0x3D), QColor(0xC4, 0xB8, 0xA2), QColor(0x5B, 0x7F, 0x8F),
    QColor(0x84, 0x73, 0x5C)};

const std::array<QColor, 6> kShirt = {QColor(0xF2, 0xF0, 0xEA), QColor(0xDC, 0xE6, 0xF0),
                                      QColor(0xEE, 0xE4, 0xD2), QColor(0xE2, 0xEA, 0xDE),
                                      QColor(0xF0, 0xDE, 0xDE), QColor(0xD8, 0xD8, 0xDC)};

// Frame colours, used only when the face wears glasses.
const std::array<QColor, 4> kFrames = {QColor(0x22, 0x22, 0x26), QColor(0x6B, 0x45, 0x2B),
                                       QColor(0xA8, 0x8A, 0x4C), QColor(0x8C, 0x90, 0x96)};

// --- shapes -----------------------------------------------------------------

QPainterPath headPath(double cx, double cy, double a, double b, double square, double chin)
{
    // Closed outline sampled at 201 points; the last point repeats the first. The upper half,
    // where sin is negative, is a plain ellipse stretched 2 percent in height. The lower half is a
    // superellipse with exponent e = 2 / (2 + 1.6 square): square 0 gives e 1 and an ellipse,
    // while square 0.5 gives e about 0.71 and a boxier jaw. The factor 1 - chin sy^2 then pulls
    // the sides in, more strongly the nearer they are to the chin.
    QPainterPath path;
    const int n = 200;
    for (int k = 0; k <= n; ++k) {
        const double t = 2.0 * kPi * k / n;
        const double c = std::cos(t);
        const double s = std::sin(t);
        double x;
        double y;
        if (s < 0) {
            x = a * c;
            y = b * 1.02 * s;
        } else {
            const double e = 2.0 / (2.0 + square * 1.6);
            x = a * std::copysign(std::pow(std::abs(c), e), c);
            const double sy = std::pow(s, e);
            y = b * sy;
            x *= 1.0 - chin * sy * sy;
        }
        if (k == 0)
            path.moveTo(cx + x, cy + y);
        else
            path.lineTo(cx + x, cy + y);
    }
    path.closeSubpath();
    return path;
}

// Shape of one hair style. ext and extTop are added to the head's half width and half height to
// get the hair outline. The flags switch on extra shapes in backHairPath, hairCapPath,
// drawHairTexture and drawPortrait.
struct HairShape {
    double ext = 6, extTop = 8;
    double hairY = -0.55; // hairline height relative to headB
    double side = 0.05;   // how far down the side hair reaches
    double frame = 0.93;  // side hair inner edge, relative to headA
    double part = 0.0;    // -1..1, horizontal shift of the hairline peak
    double back = 0.0;    // long hair behind the head (0 = none)
    bool fringe = false;
    bool curls = false;
    bool bun = false;
    bool bald = false;
    bool quiff = false;
    bool buzz = false;
    bool widow = false;
    bool wavy = false;
    bool ponytail = false;
};

// Only the fields a style changes are set; the rest keep the struct's defaults.
HairShape hairShape(HairStyle s)
{
    HairShape h;
    switch (s) {
    case HairStyle::ShortCrop:
        h.ext = 5;
        h.extTop = 7;
        h.hairY = -0.55;
        h.side = 0.05;
        break;
    case HairStyle::SidePart:
        h.ext = 7;
        h.extTop = 12;
        h.hairY = -0.60;
        h.side = 0.08;
        h.part = 0.55;
        break;
    case HairStyle::Balding:
        h.ext = 5;
        h.extTop = 4;
        h.hairY = -0.30;
        h.side = 0.10;
        h.bald = true;
        break;
    case HairStyle::Receding:
        h.ext = 5;
        h.extTop = 8;
        h.hairY = -0.74;
        h.side = 0.04;
        h.widow = true;
        break;
    case HairStyle::CurlyShort:
        h.ext = 9;
        h.extTop = 13;
        h.hairY = -0.58;
        h.side = 0.00;
        h.curls = true;
        break;
    case HairStyle::Buzz:
        h.ext = 2;
        h.extTop = 3;
        h.hairY = -0.64;
        h.side = 0.00;
        h.buzz = true;
        break;
    case HairStyle::Quiff:
        h.ext = 5;
        h.extTop = 9;
        h.hairY = -0.60;
        h.side = 0.05;
        h.quiff = true;
        h.part = -0.3;
        break;
    case HairStyle::FringeShort:
        h.ext = 5;
        h.extTop = 10;
        h.hairY = -0.44;
        h.side = 0.06;
        h.fringe = true;
        break;
    case HairStyle::LongStraight:
        h.ext = 9;
        h.extTop = 10;
        h.hairY = -0.58;
        h.side = 0.50;
        h.frame = 0.84;
        h.back = 1.0;
        break;
    case HairStyle::Bob:
        h.ext = 12;
        h.extTop = 12;
        h.hairY = -0.36;
        h.side = 0.62;
        h.frame = 0.86;
        h.back = 0.42;
        h.fringe = true;
        break;
    case HairStyle::Bun:
        h.ext = 4;
        h.extTop = 6;
        h.hairY = -0.60;
        h.side = 0.12;
        h.bun = true;
        break;
    case HairStyle::CurlyLong:
        h.ext = 15;
        h.extTop = 15;
        h.hairY = -0.55;
        h.side = 0.50;
        h.frame = 0.86;
        h.back = 0.85;
        h.curls = true;
        break;
    case HairStyle::FringeLong:
        h.ext = 9;
        h.extTop = 10;
        h.hairY = -0.34;
        h.side = 0.50;
        h.frame = 0.84;
        h.back = 0.9;
        h.fringe = true;
        break;
    case HairStyle::Pixie:
        h.ext = 6;
        h.extTop = 10;
        h.hairY = -0.46;
        h.side = 0.12;
        h.part = -0.6;
        break;
    case HairStyle::LongWavy:
        h.ext = 12;
        h.extTop = 11;
        h.hairY = -0.58;
        h.side = 0.48;
        h.frame = 0.84;
        h.back = 0.95;
        h.part = 0.4;
        h.wavy = true;
        break;
    case HairStyle::Ponytail:
        h.ext = 4;
        h.extTop = 6;
        h.hairY = -0.62;
        h.side = 0.12;
        h.ponytail = true;
        h.part = 0.2;
        break;
    }
    return h;
}

// True for styles whose side hair hides the ears; drawPortrait then draws neither ears nor
// earrings, and makeFace gives no earrings.
bool coversEars(HairStyle s)
{
    switch (s) {
    case HairStyle::LongStraight:
    case HairStyle::Bob:
    case HairStyle::CurlyLong:
    case HairStyle::FringeLong:
    case HairStyle::LongWavy:
        return true;
    default:
        return false;
    }
}

bool isFemaleStyle(HairStyle s)
{
    return int(s) >= int(HairStyle::LongStraight);
}

// Painting context shared by the helpers below.
struct Geo {
    double a, b;  // head half axes
    double eyeY;  // absolute
    double eyeDx; // distance of each eye from the centre line
    double noseBottom;
    double mouthY;
    double chinY;
};

// Converts the face's fractions to design-space positions. Example: b 72 and noseLen 0.35 give
// noseBottom 163.2, mouthY 179.76 (0.23 b lower) and chinY 210.
Geo geometry(const FaceParams& f)
{
    Geo g;
    g.a = f.headA;
    g.b = f.headB;
    g.eyeY = kCy + f.eyeY * g.b;
    g.eyeDx = f.eyeSpacing * g.a;
    g.noseBottom = kCy + f.noseLen * g.b;
    g.mouthY = g.noseBottom + g.b * 0.23;
    g.chinY = kCy + g.b;
    return g;
}

// Diagonal gradient between the face's two tints, then a white halo centred 10 px above the head
// centre.
void drawBackground(QPainter& p, const FaceParams& f)
{
    QLinearGradient grad(0, 0, kW * 0.4, kH);
    grad.setColorAt(0.0, f.bgTop);
    grad.setColorAt(1.0, f.bgBottom);
    p.fillRect(QRectF(0, 0, kW, kH), grad);

    QRadialGradient halo(QPointF(kCx, kCy - 10), 150);
    halo.setColorAt(0.0, QColor(255, 255, 255, 70));
    halo.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(0, 0, kW, kH), halo);
}

QPainterPath backHairPath(const FaceParams& f, const Geo& g, const HairShape& h)
{
    // An empty path means no back hair; drawPortrait checks isEmpty to skip it.
    QPainterPath path;
    if (h.back <= 0.0)
        return path;
    const double ra = g.a + h.ext;
    const double rb = g.b + h.extTop;
    const double top = kCy - rb;
    const double startY = kCy - g.b * 0.1;
    // Example: b 72 and back 1.0 put the bottom at 138 + 72 * 1.9 = 274.8.
    const double bottom = kCy + g.b * (0.6 + 1.3 * h.back);
    const double wTop = ra;
    // Long hair (back above 0.6) widens by 16 at the bottom, shorter hair such as the bob by 6.
    const double wBottom = ra + (h.back > 0.6 ? 16 : 6);

    // Starts at the left side near head height. arcTo first adds a short line to the left end of
    // the arc, then goes over the top to the right end.
    path.moveTo(kCx - wTop, startY);
    path.arcTo(QRectF(kCx - ra, top, 2 * ra, 2 * rb), 180, -180);
    if (h.wavy) {
        // Three cubic segments, each a third of the height. Controls pushed 9 out and 7 in make an
        // S-shaped wave; the left side repeats this mirrored on the way back up.
        const double step = (bottom - startY) / 3.0;
        double y = startY;
        for (int k = 0; k < 3; ++k) {
            const double x0 = kCx + wTop + (wBottom - wTop) * (k / 3.0);
            const double x1 = kCx + wTop + (wBottom - wTop) * ((k + 1) / 3.0);
            path.cubicTo(x0 + 9, y + step * 0.35, x1 - 7, y + step * 0.65, x1, y + step);
            y += step;
        }
    } else {
        path.cubicTo(kCx + wTop + 2, startY + (bottom - startY) * 0.4, kCx + wBottom,
                     bottom - (bottom - startY) * 0.3, kCx + wBottom, bottom - 8);
    }
    // lower edge, slightly uneven
    const int tips = 6;
    // Six points run from right to left along the bottom, alternating 8 and 2 px below bottom - 8,
    // plus a sine bulge of up to 6 in the middle, which gives a ragged edge.
    for (int k = 1; k <= tips; ++k) {
        const double x = kCx + wBottom - 2 * wBottom * k / tips;
        const double y = bottom - 8 + ((k % 2) ? 8.0 : 2.0) + 6.0 * std::sin(kPi * k / tips);
        path.lineTo(x, y);
    }
    if (h.wavy) {
        const double step = (bottom - startY) / 3.0;
        double y = bottom;
        for (int k = 3; k > 0; --k) {
            const double x0 = kCx - wTop - (wBottom - wTop) * (k / 3.0);
            const double x1 = kCx - wTop - (wBottom - wTop) * ((k - 1) / 3.0);
            path.cubicTo(x0 - 9, y - step * 0.35, x1 + 7, y - step * 0.65, x1, y - step);
            y -= step;
        }
    } else {
        path.cubicTo(kCx - wBottom, bottom - (bottom - startY) * 0.3, kCx - wTop - 2,
                     startY + (bottom - startY) * 0.4, kCx - wTop, startY);
    }
    path.closeSubpath();

    // 26 circles down each side, widening along with the outline. They are seeded from the face
    // index, so the same face always gets the same curls.
    if (h.curls) {
        Rng rng(0xC0FFEEull + f.index);
        QPainterPath curls;
        for (int k = 0; k < 26; ++k) {
            const double t = k / 25.0;
            const double y = startY + (bottom - startY) * t;
            const double w = wTop + (wBottom - wTop) * t;
            const double r = rng.range(7, 11);
            curls.addEllipse(QPointF(kCx - w, y), r, r);
            curls.addEllipse(QPointF(kCx + w, y), r, r);
        }
        path = path.united(curls);
    }
    return path;
}

// Adds strokes on top of a filled region. The region is intersected with any existing clip, so the
// front-hair pass stays inside the clip drawPortrait sets. The back and front passes use different
// seeds.
void drawHairTexture(QPainter& p, const QPainterPath& region, const FaceParams& f, const Geo& g,
                     const HairShape& h, bool back)
{
    p.save();
    p.setClipPath(region, Qt::IntersectClip);
    Rng rng(0xBADC0DEull * 3 + f.index * 17 + (back ? 5 : 0));
    const QRectF r = region.boundingRect();
    if (h.curls) {
        // Curly hair: 70 circles, each shown as a dark 220 degree arc and a lighter 120 degree arc
        // just inside it, at random start angles; arc angles are in sixteenths of a degree.
        for (int k = 0; k < 70; ++k) {
            const QPointF c(rng.range(r.left(), r.right()), rng.range(r.top(), r.bottom()));
            const double rad = rng.range(3.5, 6.5);
            p.setPen(QPen(withAlpha(f.hair.darker(150), 120), 1.1));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(c.x() - rad, c.y() - rad, 2 * rad, 2 * rad), rng.pick(360) * 16,
                      220 * 16);
            p.setPen(QPen(withAlpha(f.hair.lighter(130), 55), 0.9));
            p.drawArc(QRectF(c.x() - rad + 1, c.y() - rad + 1, 2 * rad - 2, 2 * rad - 2),
                      rng.pick(360) * 16, 120 * 16);
        }
    } else if (h.buzz) {
        p.setPen(Qt::NoPen);
        for (int k = 0; k < 260; ++k) {
            const QPointF c(rng.range(r.left(), r.right()), rng.range(r.top(), r.bottom()));
            p.setBrush(withAlpha(f.hair.darker(140), 90));
            p.drawEllipse(c, 0.9, 0.9);
        }
    } else {
        // Straight hair: strands are quadratic curves from the bottom of the region (back) or from
        // side level (front) up to a crown point, which moves sideways with the parting. Every
        // third strand is lighter and thinner.
        const double crownX = kCx + h.part * g.a * 0.5;
        const double crownY = kCy - g.b - h.extTop + 2;
        const int strands = back ? 22 : 18;
        for (int k = 0; k < strands; ++k) {
            const double u = rng.range(-1.0, 1.0);
            const double x0 = kCx + u * (r.width() / 2.0);
            const double y0 = back ? r.bottom() - rng.range(0, 10) : kCy + h.side * g.b;
            QPainterPath s;
            s.moveTo(x0, y0);
            s.quadTo(x0 + u * 12, (y0 + crownY) / 2, crownX + u * g.a * 0.25,
                     crownY + rng.range(0, 6));
            const bool light = (k % 3 == 0);
            p.setPen(QPen(light ? withAlpha(f.hair.lighter(140), 80)
                                : withAlpha(f.hair.darker(145), 110),
                          light ? 1.0 : 1.3));
            p.setBrush(Qt::NoBrush);
            p.drawPath(s);
        }
    }
    p.restore();
}

// The fill runs from lighter at the top of the region's bounding box to darker at its bottom, with
// a dark outline.
void fillHair(QPainter& p, const QPainterPath& region, const QColor& c)
{
    QLinearGradient grad(0, region.boundingRect().top(), 0, region.boundingRect().bottom());
    grad.setColorAt(0.0, c.lighter(112));
    grad.setColorAt(1.0, c.darker(112));
    p.setPen(QPen(c.darker(150), 1.0));
    p.setBrush(grad);
    p.drawPath(region);
}

// Builds the hair that covers the top of the head: an enlarged ellipse, cut off below side level,
// minus a face window. Example: b 72, hairY -0.55 and side 0.05 put the hairline at 98.4 and the
// side cut at 141.6.
QPainterPath hairCapPath(const FaceParams& f, const Geo& g, const HairShape& h)
{
    const double ra = g.a + h.ext;
    const double rb = g.b + h.extTop;
    QPainterPath outer;
    outer.addEllipse(QPointF(kCx, kCy + 2), ra, rb);
    if (h.quiff) {
        QPainterPath q;
        // The quiff adds an ellipse on the crown, shifted left of centre.
        q.addEllipse(QPointF(kCx - g.a * 0.2, kCy - g.b - h.extTop + 8), g.a * 0.62, 15);
        outer = outer.united(q);
    }

    const double hy = kCy + h.hairY * g.b;
    const double sy = kCy + h.side * g.b;
    const double xl = kCx - g.a * h.frame;
    const double xr = kCx + g.a * h.frame;
    const double px = kCx + h.part * g.a * 0.45;

    QPainterPath win;
    // The window starts far below the head, rises at both frame edges to side level and crosses at
    // the hairline. Subtracting it leaves only hair around the face.
    win.moveTo(xl, kCy + 3 * g.b);
    win.lineTo(xl, sy);
    if (h.fringe) {
        win.cubicTo(xl, hy + (sy - hy) * 0.3, xl + 4, hy + 4, xl + 8, hy + 2);
        // Nine teeth of the fringe alternate 6 px down and arch up by 5 sin in the middle.
        const int teeth = 9;
        const double x0 = xl + 8;
        const double x1 = xr - 8;
        for (int k = 1; k <= teeth; ++k) {
            const double x = x0 + (x1 - x0) * k / teeth;
            const double arch = 5.0 * std::sin(kPi * k / teeth);
            const double y = hy + ((k % 2) ? 6.0 : 0.0) - arch;
            win.lineTo(x, y);
        }
        win.cubicTo(xr - 4, hy + 4, xr, hy + (sy - hy) * 0.3, xr, sy);
    } else if (h.widow) {
        // A widow's peak: the hairline dips to 9 px below hy at the centre.
        win.cubicTo(xl, hy + (sy - hy) * 0.2, kCx - g.a * 0.55, hy - 8, kCx - g.a * 0.22, hy - 4);
        win.lineTo(kCx, hy + 9);
        win.lineTo(kCx + g.a * 0.22, hy - 4);
        win.cubicTo(kCx + g.a * 0.55, hy - 8, xr, hy + (sy - hy) * 0.2, xr, sy);
    } else {
        // The two curves meet at the parting, 3 px lower when there is a parting.
        win.cubicTo(xl, hy + (sy - hy) * 0.25, px - g.a * 0.55, hy, px,
                    hy + (h.part != 0.0 ? 3 : 0));
        win.cubicTo(px + g.a * 0.55, hy, xr, hy + (sy - hy) * 0.25, xr, sy);
    }
    win.lineTo(xr, kCy + 3 * g.b);
    win.closeSubpath();

    QPainterPath limit;
    // Everything below side level is removed, so side hair ends at sy.
    limit.addRect(QRectF(0, 0, kW, sy));
    QPainterPath cap = outer.intersected(limit).subtracted(win);
    // Balding removes a large crown ellipse, leaving hair only round the sides and back.
    if (h.bald) {
        QPainterPath crown;
        crown.addEllipse(QPointF(kCx, kCy - g.b * 0.32), g.a * 0.82, g.b * 0.78);
        cap = cap.subtracted(crown);
    }
    if (h.curls) {
        Rng rng(0xC0A1ull + f.index);
        QPainterPath curls;
        const int n = 20;
        // t from pi to 2 pi walks the upper half of the outer ellipse. Circles below side level
        // are skipped; with side 0, sy equals kCy, so the two end circles at kCy + 2 are dropped.
        for (int k = 0; k <= n; ++k) {
            const double t = kPi + kPi * k / n;
            const QPointF c(kCx + ra * std::cos(t), kCy + 2 + rb * std::sin(t));
            if (c.y() > sy)
                continue;
            const double r = rng.range(6.5, 9.5);
            curls.addEllipse(c, r, r);
        }
        // a few curls along the hairline
        for (int k = 0; k <= 6; ++k) {
            // Seven curls along the hairline, set lower the further they are from the centre.
            const double x = xl + 6 + (xr - xl - 12) * k / 6.0;
            const double dy = std::abs(x - kCx) / (g.a) * (sy - hy) * 0.5;
            curls.addEllipse(QPointF(x, hy + dy - 2), 5.5, 5.5);
        }
        cap = cap.united(curls.intersected(limit));
    }
    return cap.simplified();
}

// side -1 is the left ear and 1 the right. The ear is centred 2 px outside the head edge; the head
// is drawn later and covers its inner part. The arc's angles are mirrored per side.
void drawEar(QPainter& p, const FaceParams& f, const Geo& g, int side)
{
    const double x = kCx + side * (g.a - 2);
    const double y = kCy + g.b * 0.08;
    QPainterPath ear;
    ear.addEllipse(QPointF(x + side * 4, y), 9, 17);
    p.setPen(QPen(f.skin.darker(135), 1.0));
    p.setBrush(f.skin.darker(106));
    p.drawPath(ear);
    p.setPen(QPen(withAlpha(f.skin.darker(150), 160), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(x + side * 4 - 5, y - 11, 10, 20), side > 0 ? -70 * 16 : 110 * 16, 160 * 16);
}

void drawNeckAndBody(QPainter& p, const FaceParams& f, const Geo& g)
{
    // neck
    const double nw = f.neckW;
    // The neck runs from 0.45 b below the head centre down to y 300. The head and the clothes
    // painted later cover its ends.
    QPainterPath neck;
    neck.moveTo(kCx - nw, kCy + g.b * 0.45);
    neck.lineTo(kCx - nw - 2, 300);
    neck.lineTo(kCx + nw + 2, 300);
    neck.lineTo(kCx + nw, kCy + g.b * 0.45);
    neck.closeSubpath();
    QLinearGradient ng(0, g.chinY - 10, 0, g.chinY + 40);
    ng.setColorAt(0.0, f.skin.darker(135));
    ng.setColorAt(1.0, f.skin.darker(104));
    p.setPen(QPen(f.skin.darker(140), 1.0));
    p.setBrush(ng);
    p.drawPath(neck);

    // shoulders
    const double sw = f.shoulderW;
    // Collar line of the shoulders. The outline starts and ends below the image, so the body has
    // no visible bottom edge.
    const double top = 246;
    QPainterPath body;
    body.moveTo(kCx - sw - 30, kH + 10);
    body.cubicTo(kCx - sw - 20, 290, kCx - sw + 4, top + 12, kCx - sw * 0.55, top + 4);
    body.cubicTo(kCx - sw * 0.3, top - 2, kCx - nw, top - 6, kCx, top - 6);
    body.cubicTo(kCx + nw, top - 6, kCx + sw * 0.3, top - 2, kCx + sw * 0.55, top + 4);
    body.cubicTo(kCx + sw - 4, top + 12, kCx + sw + 20, 290, kCx + sw + 30, kH + 10);
    body.closeSubpath();

    // Each neckline cuts a different hole: an ellipse for round and scoop, a triangle 66 deep for
    // jacket, 44 for VNeck and 36 for the others. The neck drawn earlier shows through the hole. A
    // turtleneck cuts nothing.
    QPainterPath opening;
    switch (f.neckline) {
    case Neckline::Round:
        opening.addEllipse(QPointF(kCx, top - 4), nw + 9, 20);
        break;
    case Neckline::Scoop:
        opening.addEllipse(QPointF(kCx, top - 2), nw + 20, 30);
        break;
    case Neckline::VNeck:
    case Neckline::Jacket:
    case Neckline::OpenCollar:
    case Neckline::ShirtTie:
    case Neckline::Blouse: {
        const double depth =
            f.neckline == Neckline::Jacket ? 66 : (f.neckline == Neckline::VNeck ? 44 : 36);
        const double half = f.neckline == Neckline::Jacket ? nw + 16 : nw + 8;
        opening.moveTo(kCx - half, top - 14);
        opening.lineTo(kCx + half, top - 14);
        opening.lineTo(kCx, top + depth);
        opening.closeSubpath();
        break;
    }
    case Neckline::Turtleneck:
        break;
    }
    const QPainterPath clothes = opening.isEmpty() ? body : body.subtracted(opening);

    QLinearGradient cg(0, top, 0, kH);
    cg.setColorAt(0.0, f.cloth.lighter(112));
    cg.setColorAt(1.0, f.cloth.darker(115));
    p.setPen(QPen(f.cloth.darker(150), 1.2));
    p.setBrush(cg);
    p.drawPath(clothes);

    // fold lines
    p.setPen(QPen(withAlpha(f.cloth.darker(140), 110), 1.2));
    // Two fold lines near the outer edges of the body.
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(kCx - sw * 0.62, 282), QPointF(kCx - sw * 0.66, kH));
    p.drawLine(QPointF(kCx + sw * 0.62, 282), QPointF(kCx + sw * 0.66, kH));

    switch (f.neckline) {
    // The roll runs from 10 px below the chin to 6 px below the collar line, with three ribs.
    case Neckline::Turtleneck: {
        QPainterPath roll;
        roll.addRoundedRect(QRectF(kCx - nw - 6, g.chinY + 10, 2 * nw + 12, top - g.chinY - 4), 8,
                            8);
        p.setPen(QPen(f.cloth.darker(150), 1.1));
        p.setBrush(f.cloth.lighter(106));
        p.drawPath(roll);
        p.setPen(QPen(withAlpha(f.cloth.darker(135), 130), 1.0));
        for (int k = 1; k < 4; ++k) {
            const double y = g.chinY + 10 + (top - g.chinY - 4) * k / 4.0;
            p.drawLine(QPointF(kCx - nw - 4, y), QPointF(kCx + nw + 4, y));
        }
        break;
    }
    case Neckline::ShirtTie:
    case Neckline::OpenCollar:
    case Neckline::Blouse:
    case Neckline::Jacket: {
        // depth and half repeat the triangle cut for the same neckline above, so the shirt fills
        // exactly the jacket's opening.
        const bool jacket = f.neckline == Neckline::Jacket;
        const double depth = jacket ? 66 : 36;
        const double half = jacket ? nw + 16 : nw + 8;
        if (jacket) {
            // shirt inside the jacket
            QPainterPath shirt;
            // The shirt fills the jacket opening, with a narrower throat triangle subtracted so
            // the skin shows at the top.
            shirt.moveTo(kCx - half, top - 14);
            shirt.lineTo(kCx + half, top - 14);
            shirt.lineTo(kCx, top + depth);
            shirt.closeSubpath();
            QPainterPath throat;
            throat.moveTo(kCx - nw + 2, top - 14);
            throat.lineTo(kCx + nw - 2, top - 14);
            throat.lineTo(kCx, top + 12);
            throat.closeSubpath();
            p.setPen(QPen(f.cloth2.darker(130), 1.0));
            p.setBrush(f.cloth2);
            p.drawPath(shirt.subtracted(throat));
            // lapels
            p.setPen(QPen(f.cloth.darker(170), 1.3));
            // The lapels fold out 10 px at y top + 22 and meet near the bottom of the opening.
            p.setBrush(Qt::NoBrush);
            p.drawLine(QPointF(kCx - half, top - 12), QPointF(kCx - half - 10, top + 22));
            p.drawLine(QPointF(kCx - half - 10, top + 22), QPointF(kCx - 6, top + depth - 4));
            p.drawLine(QPointF(kCx + half, top - 12), QPointF(kCx + half + 10, top + 22));
            p.drawLine(QPointF(kCx + half + 10, top + 22), QPointF(kCx + 6, top + depth - 4));
        }
        // Jackets and blouses take their collar from cloth2; other collars are a lighter cloth.
        const QColor collarColour =
            jacket ? f.cloth2 : (f.neckline == Neckline::Blouse ? f.cloth2 : f.cloth.lighter(115));
        // collar points
        for (int side = -1; side <= 1; side += 2) {
            // Collar points on both sides; blouse points are shorter.
            QPainterPath c;
            c.moveTo(kCx + side * (nw + 3), top - 16);
            c.lineTo(kCx + side * (nw + 14), top - 6);
            c.lineTo(kCx + side * 4, top + (f.neckline == Neckline::Blouse ? 10 : 16));
            c.lineTo(kCx + side * 2, top + 4);
            c.closeSubpath();
            p.setPen(QPen(collarColour.darker(140), 1.0));
            p.setBrush(collarColour);
            p.drawPath(c);
        }
        // A tie is drawn for ShirtTie and for a man's jacket.
        if (f.neckline == Neckline::ShirtTie || (jacket && !f.female)) {
            QPainterPath tie;
            tie.moveTo(kCx - 5, top + 2);
            tie.lineTo(kCx + 5, top + 2);
            tie.lineTo(kCx + 3, top + 9);
            tie.lineTo(kCx + 8, top + 58);
            tie.lineTo(kCx, top + 68);
            tie.lineTo(kCx - 8, top + 58);
            tie.lineTo(kCx - 3, top + 9);
            tie.closeSubpath();
            const QColor tieColour = mix(f.cloth, QColor(0x80, 0x30, 0x30), 0.55);
            p.setPen(QPen(tieColour.darker(150), 1.0));
            p.setBrush(tieColour);
            QPainterPath visible = tie;
            // Inside a jacket the tie is clipped to the shirt triangle, so it never runs over the
            // jacket.
            if (jacket) {
                QPainterPath shirtArea;
                shirtArea.moveTo(kCx - half, top - 14);
                shirtArea.lineTo(kCx + half, top - 14);
                shirtArea.lineTo(kCx, top + depth);
                shirtArea.closeSubpath();
                visible = tie.intersected(shirtArea);
            }
            p.drawPath(visible);
        }
        break;
    }
    default:
        break;
    }

    // Lower arc of a chain, from 200 to 340 degrees, with a pendant at top + 20.
    if (f.necklace) {
        p.setPen(QPen(QColor(0xD8, 0xC0, 0x7A), 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(kCx - nw - 4, top - 40, 2 * nw + 8, 60), 200 * 16, 140 * 16);
        p.setBrush(QColor(0xE6, 0xD2, 0x90));
        p.drawEllipse(QPointF(kCx, top + 20), 2.6, 2.6);
    }
}

// side -1 is the left eye and 1 the right. Its layers: socket shadow, white, iris and pupil
// clipped to the eye shape, then lids, crease and age lines.
void drawEye(QPainter& p, const FaceParams& f, const Geo& g, int side)
{
    const double x = kCx + side * g.eyeDx;
    const double y = g.eyeY;
    const double w = f.eyeW;
    const double h = f.eyeH;

    // The almond is two quadratic curves, one with its control 2 h above and one 1.6 h below.
    QPainterPath almond;
    almond.moveTo(x - w, y + (side < 0 ? 0.5 : -0.5) * 0);
    almond.quadTo(x - w * 0.1, y - h * 2.0, x + w, y);
    almond.quadTo(x + w * 0.1, y + h * 1.6, x - w, y);
    almond.closeSubpath();

    // socket shadow
    QRadialGradient sh(QPointF(x, y - 1), w * 1.7);
    // A soft shadow round the eye, fading outwards.
    sh.setColorAt(0.0, withAlpha(f.skin.darker(130), 70));
    sh.setColorAt(1.0, withAlpha(f.skin.darker(130), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sh);
    p.drawEllipse(QPointF(x, y - 1), w * 1.6, h * 2.6);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF6, 0xF3, 0xEE));
    p.drawPath(almond);

    p.save();
    // Clipping to the almond lets the lids cut off part of the round iris.
    p.setClipPath(almond, Qt::IntersectClip);
    const double ir = h * 1.05 + 0.6;
    // lookX moves the iris sideways: lookX 0.6 with w 10 gives 1.5 px.
    const QPointF ic(x + f.lookX * w * 0.25, y - h * 0.05);
    QRadialGradient ig(ic, ir);
    ig.setColorAt(0.0, f.iris.lighter(125));
    ig.setColorAt(1.0, f.iris.darker(120));
    p.setBrush(ig);
    p.drawEllipse(ic, ir, ir);
    p.setBrush(QColor(0x18, 0x14, 0x12));
    p.drawEllipse(ic, ir * 0.45, ir * 0.45);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(QPointF(ic.x() + ir * 0.35, ic.y() - ir * 0.35), ir * 0.22, ir * 0.22);
    p.restore();

    // upper lid
    QPainterPath lid;
    lid.moveTo(x - w - 0.5, y + 0.3);
    lid.quadTo(x - w * 0.1, y - h * 2.05, x + w + 0.5, y);
    p.setBrush(Qt::NoBrush);
    // Women get a thicker upper lid plus a short flick at the outer corner, which is at x + side w
    // for each eye.
    p.setPen(QPen(QColor(0x3A, 0x2A, 0x22), f.female ? 2.1 : 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(lid);
    if (f.female) {
        const double ox = x + side * w;
        p.drawLine(QPointF(ox, y - 0.2), QPointF(ox + side * 3.0, y - 2.6));
    }
    // crease
    QPainterPath crease;
    crease.moveTo(x - w * 0.8, y - h * 1.2);
    crease.quadTo(x, y - h * 2.6, x + w * 0.85, y - h * 1.1);
    p.setPen(QPen(withAlpha(f.skin.darker(150), 110), 1.0));
    p.drawPath(crease);
    // lower lid
    QPainterPath lower;
    lower.moveTo(x - w * 0.75, y + h * 0.55);
    lower.quadTo(x, y + h * 1.35, x + w * 0.8, y + h * 0.5);
    p.setPen(QPen(withAlpha(f.skin.darker(150), 90), 0.9));
    p.drawPath(lower);

    // Age 1 gets a faint line under the eye; age 2 a darker and deeper one.
    if (f.age >= 1) {
        // lines under the eye
        QPainterPath bag;
        bag.moveTo(x - w * 0.6, y + h * 1.6);
        bag.quadTo(x, y + h * 2.6 + (f.age == 2 ? 1.5 : 0), x + w * 0.7, y + h * 1.5);
        p.setPen(QPen(withAlpha(f.skin.darker(150), f.age == 2 ? 120 : 60), 0.9));
        p.drawPath(bag);
    }
    if (f.age == 2) {
        // crow's feet
        const double ox = x + side * (w + 2);
        // Three short lines fan outwards from just outside the eye's outer corner.
        p.setPen(QPen(withAlpha(f.skin.darker(150), 110), 0.9));
        for (int k = -1; k <= 1; ++k)
            p.drawLine(QPointF(ox, y + k * 2.5), QPointF(ox + side * 6, y + k * 4.5));
    }
}

// The brow is a closed shape: the top edge arches by browArch, and the lower edge returns to the
// inner end t lower.
void drawBrow(QPainter& p, const FaceParams& f, const Geo& g, int side)
{
    const double x = kCx + side * g.eyeDx;
    // Sits 2 eyeH plus browGap above the eye line.
    const double y = g.eyeY - f.eyeH * 2.0 - f.browGap;
    const double inner = x - side * f.eyeW * 1.05;
    const double outer = x + side * f.eyeW * 1.2;
    // Positive browTilt lowers the inner end and raises the outer end. The extra 2 px leaves the
    // outer end lower when the tilt is zero.
    const double yi = y + f.browTilt;
    const double yo = y - f.browTilt + 2.0;
    const double t = f.browThick;

    QPainterPath brow;
    brow.moveTo(inner, yi);
    brow.quadTo(x + side * f.eyeW * 0.2, y - f.browArch - t * 0.6, outer, yo);
    brow.quadTo(x + side * f.eyeW * 0.2, y - f.browArch + t * 0.7, inner, yi + t);
    brow.closeSubpath();
    p.setPen(QPen(f.brow.darker(110), 0.8));
    p.setBrush(f.brow);
    p.drawPath(brow);
}

void drawNose(QPainter& p, const FaceParams& f, const Geo& g)
{
    const double nb = g.noseBottom;
    const double nw = f.noseW;
    const QColor line = withAlpha(f.skin.darker(150), 190);

    // soft shadow under the tip
    p.setPen(Qt::NoPen);
    // A soft shadow just below the tip.
    p.setBrush(withAlpha(f.skin.darker(140), 55));
    p.drawEllipse(QPointF(kCx, nb + 2.5), nw * 0.9, 3.2);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(line, 1.3, Qt::SolidLine, Qt::RoundCap));
    // Style 0 draws a bridge line on the left, style 1 on both sides, and other values draw none.
    if (f.noseStyle == 0 || f.noseStyle == 1) {
        QPainterPath bridge;
        bridge.moveTo(kCx - 5, g.eyeY + 3);
        bridge.cubicTo(kCx - 6, nb - 18, kCx - nw - 1, nb - 12, kCx - nw + 1, nb - 4);
        p.setPen(QPen(withAlpha(f.skin.darker(145), 120), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(bridge);
        if (f.noseStyle == 1) {
            QPainterPath other;
            other.moveTo(kCx + 5, g.eyeY + 3);
            other.cubicTo(kCx + 6, nb - 18, kCx + nw + 1, nb - 12, kCx + nw - 1, nb - 4);
            p.drawPath(other);
        }
        p.setPen(QPen(line, 1.3, Qt::SolidLine, Qt::RoundCap));
    }
    // Wings and nostrils on both sides. Filling a nostril sets NoPen, so the line pen is restored
    // for the next wing.
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath wing;
        wing.moveTo(kCx + side * nw, nb - 6);
        wing.quadTo(kCx + side * (nw + 3), nb + 1, kCx + side * nw * 0.45, nb + 1);
        p.drawPath(wing);
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(f.skin.darker(170), 150));
        p.drawEllipse(QPointF(kCx + side * nw * 0.5, nb - 0.3), 2.2, 1.2);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(line, 1.3, Qt::SolidLine, Qt::RoundCap));
    }
    QPainterPath tip;
    tip.moveTo(kCx - nw * 0.45, nb + 1);
    tip.quadTo(kCx, nb + 3.5, kCx + nw * 0.45, nb + 1);
    p.setPen(QPen(withAlpha(f.skin.darker(140), 130), 1.0));
    p.drawPath(tip);

    // light on the tip
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawEllipse(QPointF(kCx + 1, nb - 6), 2.5, 3.5);
}

// Layers: lower lip, darker upper lip over it, a highlight, then the line between the lips and a
// chin shadow.
void drawMouth(QPainter& p, const FaceParams& f, const Geo& g)
{
    const double mw = f.mouthW;
    const double my = g.mouthY;
    // A smile raises both corners by sm and lowers the middle of the lip line. Example: smile 0.5
    // puts the corners 2 px up and the curve's control 4.6 px below my.
    const double sm = f.mouthSmile * 4.0;
    const double up = 3.0 + f.lipFull * 3.0;
    const double down = 3.5 + f.lipFull * 4.5;

    const QPointF l(kCx - mw, my - sm);
    const QPointF r(kCx + mw, my - sm);
    const QPointF mid(kCx, my + sm * 0.9 + 1);

    QPainterPath line;
    line.moveTo(l);
    line.quadTo(QPointF(kCx, my + sm * 1.8 + 1), r);

    QPainterPath upper;
    upper.moveTo(l);
    // The upper lip dips at kCx - 3 and kCx + 3, with a small peak between them.
    upper.cubicTo(kCx - mw * 0.6, my - sm * 0.6 - up * 0.8, kCx - 6, my - up - 1, kCx - 3, my - up);
    upper.quadTo(kCx, my - up + 1.6, kCx + 3, my - up);
    upper.cubicTo(kCx + 6, my - up - 1, kCx + mw * 0.6, my - sm * 0.6 - up * 0.8, r.x(), r.y());
    upper.quadTo(QPointF(kCx, my + sm * 1.8 + 1), l);
    upper.closeSubpath();

    QPainterPath lower;
    lower.moveTo(l);
    lower.quadTo(QPointF(kCx, my + sm * 1.8 + 1), r);
    lower.cubicTo(kCx + mw * 0.6, my + down + sm * 0.2, kCx - mw * 0.6, my + down + sm * 0.2, l.x(),
                  l.y());
    lower.closeSubpath();

    p.setPen(Qt::NoPen);
    p.setBrush(f.lip);
    p.drawPath(lower);
    p.setBrush(f.lip.darker(110));
    p.drawPath(upper);
    p.setBrush(QColor(255, 255, 255, 45));
    p.drawEllipse(QPointF(kCx, my + down * 0.5 + 0.5), mw * 0.35, down * 0.22);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(f.lip.darker(175), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(line);
    Q_UNUSED(mid);

    // chin shadow
    p.setPen(QPen(withAlpha(f.skin.darker(135), 70), 1.0));
    p.drawArc(QRectF(kCx - 7, my + down + 4, 14, 6), 200 * 16, 140 * 16);
}

void drawAgeLines(QPainter& p, const FaceParams& f, const Geo& g)
{
    if (f.age == 0)
        return;
    // Age 1 gets one faint forehead line; age 2 gets three darker ones, 6 px apart.
    const int alpha = f.age == 2 ? 120 : 55;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(f.skin.darker(150), alpha), 1.0));
    // forehead
    const int lines = f.age == 2 ? 3 : 1;
    for (int k = 0; k < lines; ++k) {
        const double y = g.eyeY - f.eyeH * 2.0 - f.browGap - 12 - k * 6;
        QPainterPath fl;
        fl.moveTo(kCx - g.a * 0.45, y + 1);
        fl.quadTo(kCx, y - 3, kCx + g.a * 0.45, y + 1);
        p.drawPath(fl);
    }
    // from the nose towards the corners of the mouth
    for (int side = -1; side <= 1; side += 2) {
        // Lines from beside the nostrils down past the corners of the mouth.
        QPainterPath nl;
        nl.moveTo(kCx + side * (f.noseW + 4), g.noseBottom - 5);
        nl.quadTo(kCx + side * (f.mouthW + 9), g.mouthY - 6, kCx + side * (f.mouthW + 5),
                  g.mouthY + 6);
        p.drawPath(nl);
    }
}

void drawCheeks(QPainter& p, const FaceParams& f, const Geo& g)
{
    if (f.blush) {
        for (int side = -1; side <= 1; side += 2) {
            const QPointF c(kCx + side * g.a * 0.55, g.noseBottom - 6);
            QRadialGradient rg(c, 16);
            rg.setColorAt(0.0, QColor(0xE0, 0x80, 0x80, 60));
            rg.setColorAt(1.0, QColor(0xE0, 0x80, 0x80, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(rg);
            p.drawEllipse(c, 16, 12);
        }
    }
    if (f.freckles) {
        // 26 dots alternate between the two cheeks, at random positions below the nose line,
        // seeded from the face index.
        Rng rng(0xF4ECull + f.index);
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(f.skin.darker(145), 140));
        for (int k = 0; k < 26; ++k) {
            const double side = (k % 2) ? 1.0 : -1.0;
            const QPointF c(kCx + side * rng.range(4, g.a * 0.6), g.noseBottom - rng.range(4, 18));
            p.drawEllipse(c, 0.9, 0.9);
        }
    }
}

// The beard area is an enlarged head outline minus everything above a line. That line is level at
// 0.22 b below the head centre at the sides, then curves in under the nose. The mouth is cut out
// as well.
QPainterPath beardRegion(const FaceParams& f, const Geo& g)
{
    QPainterPath big = headPath(kCx, kCy + 3, g.a + 2, g.b + 6, f.jawSquare, f.chinNarrow);
    const double sideY = kCy + g.b * 0.22;
    QPainterPath upper;
    upper.moveTo(0, 0);
    upper.lineTo(kW, 0);
    upper.lineTo(kW, sideY);
    upper.lineTo(kCx + g.a - 3, sideY);
    upper.cubicTo(kCx + g.a * 0.7, g.noseBottom + 14, kCx + f.mouthW + 8, g.noseBottom + 4, kCx,
                  g.noseBottom + 3);
    upper.cubicTo(kCx - f.mouthW - 8, g.noseBottom + 4, kCx - g.a * 0.7, g.noseBottom + 14,
                  kCx - g.a + 3, sideY);
    upper.lineTo(0, sideY);
    upper.closeSubpath();
    QPainterPath mouthHole;
    mouthHole.addEllipse(QPointF(kCx, g.mouthY + 1.0), f.mouthW + 1, 4.5 + f.lipFull * 3);
    return big.subtracted(upper).subtracted(mouthHole);
}

// Called twice. With beforeMouth set it fills area hair, beard or stubble, before eyes and mouth
// are painted. Otherwise it adds goatee and moustache on top of the mouth; a beard also gets its
// moustache in this second pass.
void drawFacialHair(QPainter& p, const FaceParams& f, const Geo& g, bool beforeMouth)
{
    const QColor c = f.hair;
    if (beforeMouth) {
        if (f.facialHair == FacialHair::Beard) {
            const QPainterPath beard = beardRegion(f, g);
            fillHair(p, beard, c);
            HairShape h;
            h.curls = false;
            p.save();
            p.setClipPath(beard);
            Rng rng(0xBEA2Dull + f.index);
            p.setPen(QPen(withAlpha(c.darker(150), 120), 1.0));
            // 90 short strokes, each leaning outwards by 5 percent of its distance from the centre
            // line.
            for (int k = 0; k < 90; ++k) {
                const QRectF r = beard.boundingRect();
                const QPointF a(rng.range(r.left(), r.right()), rng.range(r.top(), r.bottom()));
                p.drawLine(a, a + QPointF((a.x() - kCx) * 0.05, 4));
            }
            p.restore();
        } else if (f.facialHair == FacialHair::Stubble) {
            // Stubble is kept inside a slightly shrunken head outline, so it never crosses the
            // face edge.
            const QPainterPath beard = beardRegion(f, g).intersected(
                headPath(kCx, kCy, g.a - 0.5, g.b - 0.5, f.jawSquare, f.chinNarrow));
            p.setPen(Qt::NoPen);
            p.setBrush(withAlpha(c.darker(120), 55));
            p.drawPath(beard);
            p.save();
            p.setClipPath(beard);
            Rng rng(0x57B8ull + f.index);
            p.setBrush(withAlpha(c.darker(140), 110));
            const QRectF r = beard.boundingRect();
            for (int k = 0; k < 320; ++k)
                p.drawEllipse(
                    QPointF(rng.range(r.left(), r.right()), rng.range(r.top(), r.bottom())), 0.6,
                    0.6);
            p.restore();
        }
        return;
    }

    if (f.facialHair == FacialHair::Goatee || f.facialHair == FacialHair::MoustacheGoatee) {
        QPainterPath goatee;
        // The goatee runs from 7 px below the mouth line to 4 px below the chin.
        const double w = f.mouthW * 0.55;
        goatee.moveTo(kCx - w, g.mouthY + 7);
        goatee.quadTo(kCx, g.mouthY + 4, kCx + w, g.mouthY + 7);
        goatee.quadTo(kCx + w + 2, g.chinY - 2, kCx, g.chinY + 4);
        goatee.quadTo(kCx - w - 2, g.chinY - 2, kCx - w, g.mouthY + 7);
        goatee.closeSubpath();
        fillHair(p, goatee, c);
    }
    if (f.facialHair == FacialHair::Moustache || f.facialHair == FacialHair::MoustacheGoatee ||
        f.facialHair == FacialHair::Beard) {
        const double w = f.mouthW + 3;
        // The moustache's lower edge sits above the mouth line, rising with lip fullness; its top
        // reaches up under the nose.
        const double y = g.mouthY - 4 - f.lipFull * 2;
        QPainterPath m;
        m.moveTo(kCx - w, y + 5);
        m.cubicTo(kCx - w * 0.7, y - 4, kCx - 4, g.noseBottom + 2, kCx, g.noseBottom + 4);
        m.cubicTo(kCx + 4, g.noseBottom + 2, kCx + w * 0.7, y - 4, kCx + w, y + 5);
        m.cubicTo(kCx + w * 0.5, y + 1, kCx + 4, y + 2, kCx, y + 1);
        m.cubicTo(kCx - 4, y + 2, kCx - w * 0.5, y + 1, kCx - w, y + 5);
        m.closeSubpath();
        fillHair(p, m, c);
    }
}

void drawGlasses(QPainter& p, const FaceParams& f, const Geo& g)
{
    if (f.glasses == 0)
        return;
    // glasses 1 gives round lenses, 2 rounded rectangles and 3 ovals; 0 returns earlier with
    // nothing drawn.
    const double w = f.eyeW * 1.55;
    const double h = f.eyeH * 3.0;
    QPainterPath lenses;
    QPointF outerL, outerR, innerL, innerR;
    for (int side = -1; side <= 1; side += 2) {
        const QPointF c(kCx + side * g.eyeDx, g.eyeY);
        QPainterPath lens;
        if (f.glasses == 1) {
            const double r = std::max(w, h) * 0.92;
            lens.addEllipse(c, r, r);
        } else if (f.glasses == 2) {
            lens.addRoundedRect(QRectF(c.x() - w, c.y() - h, 2 * w, 2 * h * 0.95), 4, 4);
        } else {
            lens.addEllipse(c + QPointF(0, 0.5), w, h * 0.95);
        }
        lenses.addPath(lens);
        const QRectF br = lens.boundingRect();
        // For the left lens the outer end is its left edge, for the right lens its right edge.
        // Temples and bridge attach 2 px above the lens centres.
        if (side < 0) {
            outerL = QPointF(br.left(), br.center().y() - 2);
            innerL = QPointF(br.right(), br.center().y() - 2);
        } else {
            outerR = QPointF(br.right(), br.center().y() - 2);
            innerR = QPointF(br.left(), br.center().y() - 2);
        }
    }
    p.setPen(Qt::NoPen);
    // A faint white tint, with glints clipped to the lenses, goes under the frame.
    p.setBrush(QColor(255, 255, 255, 28));
    p.drawPath(lenses);
    // glint
    p.save();
    p.setClipPath(lenses);
    p.setPen(QPen(QColor(255, 255, 255, 70), 3.0));
    for (int side = -1; side <= 1; side += 2) {
        const QPointF c(kCx + side * g.eyeDx, g.eyeY);
        p.drawLine(c + QPointF(-w * 0.2, -h), c + QPointF(w * 0.7, -h * 0.1));
    }
    p.restore();

    p.setBrush(Qt::NoBrush);
    // Frames of style 2 get a thicker pen.
    p.setPen(QPen(f.glassesColor, f.glasses == 2 ? 2.6 : 2.0));
    p.drawPath(lenses);
    QPainterPath bridge;
    bridge.moveTo(innerL);
    bridge.quadTo(QPointF(kCx, innerL.y() - 5), innerR);
    p.drawPath(bridge);
    // Temples run from the lens edges to the sides of the head.
    p.drawLine(outerL, QPointF(kCx - g.a + 1, outerL.y() - 1));
    p.drawLine(outerR, QPointF(kCx + g.a - 1, outerR.y() - 1));
}

} // namespace

// Every value depends only on index. The Rng draws happen in a fixed order, so adding, removing or
// moving any draw changes every later value of every face, and can make faceSignature report
// repeats.
FaceParams makeFace(int index)
{
    FaceParams f;
    f.index = index;
    const int series = index / 8;
    const int pos = index % 8;
    Rng rng(0x56555A495249ull ^ (std::uint64_t(index + 1) * 0x100000001B3ull));

    // Within a series, women and men alternate by position, and the starting sex alternates
    // between series.
    f.female = ((pos + series) % 2) == 0;
    static const int ageTable[8] = {0, 1, 2, 0, 1, 0, 2, 1};
    f.age = ageTable[(pos * 3 + series * 5) % 8];

    // hair style: the four women and the four men of a series all differ
    static const HairStyle womenStyles[8] = {
        HairStyle::LongStraight, HairStyle::Bob,   HairStyle::Bun,      HairStyle::CurlyLong,
        HairStyle::FringeLong,   HairStyle::Pixie, HairStyle::LongWavy, HairStyle::Ponytail};
    static const HairStyle menStyles[8] = {
        HairStyle::ShortCrop,  HairStyle::SidePart, HairStyle::Balding, HairStyle::Receding,
        HairStyle::CurlyShort, HairStyle::Buzz,     HairStyle::Quiff,   HairStyle::FringeShort};
    const int k = pos / 2;
    // The positions 2k and 2k+1 hold one woman and one man sharing k. Example: index 19 is series
    // 2, position 3, so a man with k 1 and styleIdx (2 + 6 + 1) % 8 = 1, giving SidePart.
    const int styleIdx = (k * 2 + series * 3 + series / 2) % 8;
    f.hairStyle = f.female ? womenStyles[styleIdx] : menStyles[styleIdx];
    // Young men never get Balding; they get Receding instead.
    if (!f.female && f.age == 0 && f.hairStyle == HairStyle::Balding)
        f.hairStyle = HairStyle::Receding;

    const int skinIdx = (pos * 5 + series * 3 + (series / 2)) % 8;
    f.skin = jitter(kSkinTones[skinIdx], rng, 6);
    // Skin indices 4 to 6 count as dark skin for the hair, iris, freckle and nose choices below.
    const bool darkSkin = skinIdx >= 4 && skinIdx <= 6;

    if (f.age == 2) {
        f.hair = jitter(kHairGrey[(pos + series) % kHairGrey.size()], rng, 6);
    } else if (f.age == 1 && rng.chance(0.3)) {
        f.hair = jitter(kHairGrey[2], rng, 8);
    } else {
        int hi = (pos * 7 + series * 2 + rng.pick(2)) % int(kHairNatural.size());
        // Maps 4 to 3, 5 to 0 and 6 to 1.
        if (darkSkin && (hi == 4 || hi == 5 || hi == 6))
            hi = (hi + 3) % 4;
        f.hair = jitter(kHairNatural[hi], rng, 8);
    }
    // Older faces get brows blended toward a fixed grey brown; others get brows a little darker
    // than the hair.
    f.brow = f.age == 2 ? mix(f.hair, QColor(0x60, 0x58, 0x50), 0.4) : f.hair.darker(115);

    f.iris = darkSkin ? kIris[rng.pick(2)] : kIris[rng.pick(int(kIris.size()))];

    // background: a muted tint, hue spread over the whole set
    const double hue = std::fmod(index * 47.0 + rng.range(0, 20), 360.0);
    // A hue step of 47 degrees per index, plus a small random shift, spreads neighbouring pictures
    // round the colour wheel. Example: index 10 starts at 470 mod 360 = 110.
    const QColor bg = QColor::fromHslF(float(hue / 360.0), float(rng.range(0.20, 0.32)),
                                       float(rng.range(0.78, 0.85)));
    f.bgTop = bg.lighter(106);
    f.bgBottom = bg.darker(108);

    f.cloth = jitter(kCloth[(index * 5 + rng.pick(3)) % kCloth.size()], rng, 6);
    f.cloth2 = kShirt[rng.pick(int(kShirt.size()))];

    if (f.female) {
        f.lip = mix(f.skin, QColor(0xB0, 0x50, 0x5C), rng.range(0.35, 0.6));
        static const Neckline nl[6] = {Neckline::Round,      Neckline::VNeck,  Neckline::Scoop,
                                       Neckline::Turtleneck, Neckline::Blouse, Neckline::Jacket};
        f.neckline = nl[(pos + series * 2 + rng.pick(2)) % 6];
        // chance is drawn before the ear check, so it is consumed even when the hair covers the
        // ears.
        f.earrings = rng.chance(0.45) && !coversEars(f.hairStyle);
        f.blush = rng.chance(0.5);
        // The chance is drawn only for scoop and round necklines, because && stops early.
        f.necklace =
            (f.neckline == Neckline::Scoop || f.neckline == Neckline::Round) && rng.chance(0.5);
        // Women get a narrower head, shoulders and neck, and a rounder jaw than the male ranges
        // below.
        f.headA = rng.range(52, 57);
        f.headB = rng.range(68, 74);
        f.jawSquare = rng.range(0.0, 0.25);
        f.chinNarrow = rng.range(0.12, 0.24);
        f.shoulderW = rng.range(92, 102);
        f.neckW = rng.range(16, 18.5);
        f.browThick = rng.range(2.0, 3.4);
        f.eyeW = rng.range(8.5, 10.5);
        f.eyeH = rng.range(3.8, 4.8);
        f.mouthW = rng.range(11, 14.5);
        f.lipFull = rng.range(0.45, 0.9);
    } else {
        f.lip = mix(f.skin, QColor(0x9A, 0x5A, 0x55), rng.range(0.25, 0.4));
        static const Neckline nl[6] = {Neckline::ShirtTie,   Neckline::Jacket,
                                       Neckline::VNeck,      Neckline::Round,
                                       Neckline::Turtleneck, Neckline::OpenCollar};
        f.neckline = nl[(pos + series * 3 + rng.pick(2)) % 6];
        f.headA = rng.range(55, 62);
        f.headB = rng.range(70, 77);
        f.jawSquare = rng.range(0.25, 0.9);
        f.chinNarrow = rng.range(0.05, 0.16);
        f.shoulderW = rng.range(104, 116);
        f.neckW = rng.range(20, 24);
        f.browThick = rng.range(3.0, 5.2);
        f.eyeW = rng.range(8.0, 9.8);
        f.eyeH = rng.range(3.3, 4.3);
        f.mouthW = rng.range(12, 16);
        f.lipFull = rng.range(0.2, 0.5);
        const double r = rng.uni();
        // One draw picks the facial hair. Example: r 0.6 gives Stubble for a young man and Beard
        // for an older one.
        if (f.age == 0)
            f.facialHair =
                r < 0.55 ? FacialHair::None : (r < 0.8 ? FacialHair::Stubble : FacialHair::Goatee);
        else
            f.facialHair = r < 0.3    ? FacialHair::None
                           : r < 0.5  ? FacialHair::Moustache
                           : r < 0.72 ? FacialHair::Beard
                           : r < 0.85 ? FacialHair::MoustacheGoatee
                                      : FacialHair::Stubble;
    }
    // The chance is drawn only for faces that are not dark-skinned, so the draws after this one
    // depend on that.
    f.freckles = !darkSkin && rng.chance(0.15) && f.age == 0;

    f.eyeSpacing = rng.range(0.36, 0.44);
    f.eyeY = rng.range(-0.04, 0.06);
    f.lookX = rng.range(-0.6, 0.6);
    f.browArch = rng.range(1.0, 5.0);
    f.browTilt = rng.range(-2.0, 2.0);
    f.browGap = rng.range(5.0, 9.0);
    f.noseLen = rng.range(0.30, 0.40);
    f.noseW = rng.range(6.5, 10.5) + (darkSkin ? 1.5 : 0.0);
    f.noseStyle = rng.pick(3);
    f.mouthSmile = rng.range(-0.1, 1.0);

    // Older faces are more likely to wear glasses.
    const double glassesChance = f.age == 2 ? 0.6 : (f.age == 1 ? 0.35 : 0.18);
    if (rng.chance(glassesChance)) {
        f.glasses = 1 + rng.pick(3);
        f.glassesColor = kFrames[rng.pick(int(kFrames.size()))];
    }
    return f;
}

// The painting order sets the layering: back hair and bun, body, ponytail, long hair in front of
// the shoulders, ears, head, face details, hair cap and finally glasses.
void drawPortrait(QPainter& p, const FaceParams& f)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    const Geo g = geometry(f);
    const HairShape h = hairShape(f.hairStyle);

    drawBackground(p, f);

    // hair behind the head
    const QPainterPath back = backHairPath(f, g, h);
    if (!back.isEmpty()) {
        fillHair(p, back, f.hair.darker(115));
        drawHairTexture(p, back, f, g, h, true);
    }
    if (h.bun) {
        QPainterPath bun;
        const QPointF bc(kCx + 2, kCy - g.b - h.extTop - 8);
        bun.addEllipse(bc, 19, 15);
        fillHair(p, bun, f.hair);
        p.setPen(QPen(withAlpha(f.hair.darker(150), 140), 1.1));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(bc.x() - 13, bc.y() - 9, 26, 18), 20 * 16, 140 * 16);
        p.drawArc(QRectF(bc.x() - 9, bc.y() - 5, 18, 12), 200 * 16, 150 * 16);
    }

    drawNeckAndBody(p, f, g);

    if (h.ponytail) {
        // tied at the back, falling forward over the right shoulder
        QPainterPath tail;
        // The ponytail starts at the upper right of the head and falls to 1.75 b below its centre,
        // past the right-hand shoulder.
        tail.moveTo(kCx + g.a * 0.6, kCy - g.b * 0.45);
        tail.cubicTo(kCx + g.a + 26, kCy - g.b * 0.25, kCx + g.a + 22, kCy + g.b * 0.9,
                     kCx + g.a + 2, kCy + g.b * 1.75);
        tail.cubicTo(kCx + g.a - 4, kCy + g.b * 1.1, kCx + g.a - 2, kCy + g.b * 0.2,
                     kCx + g.a * 0.4, kCy - g.b * 0.2);
        tail.closeSubpath();
        fillHair(p, tail, f.hair.darker(106));
        drawHairTexture(p, tail, f, g, h, true);
    }

    // long hair falls in front of the shoulders
    if (!back.isEmpty() && h.back > 0.6) {
        // Long hair is painted a second time after the body, everywhere except a column around the
        // neck. It falls over the shoulders while the throat stays visible.
        p.save();
        QPainterPath outside;
        outside.addRect(QRectF(0, 0, kW, kH));
        QPainterPath column;
        column.addRect(QRectF(kCx - f.neckW - 3, 0, 2 * f.neckW + 6, kH));
        p.setClipPath(outside.subtracted(column));
        fillHair(p, back, f.hair.darker(108));
        drawHairTexture(p, back, f, g, h, true);
        p.restore();
    }

    if (!coversEars(f.hairStyle)) {
        drawEar(p, f, g, -1);
        drawEar(p, f, g, 1);
    }

    // head
    const QPainterPath head = headPath(kCx, kCy, g.a, g.b, f.jawSquare, f.chinNarrow);
    QRadialGradient skinGrad(QPointF(kCx - g.a * 0.25, kCy - g.b * 0.25), g.b * 1.35);
    skinGrad.setColorAt(0.0, f.skin.lighter(108));
    skinGrad.setColorAt(0.65, f.skin);
    skinGrad.setColorAt(1.0, f.skin.darker(114));
    p.setPen(QPen(f.skin.darker(135), 1.2));
    p.setBrush(skinGrad);
    p.drawPath(head);

    if (f.earrings) {
        p.setPen(QPen(QColor(0xA8, 0x88, 0x40), 0.8));
        p.setBrush(QColor(0xE4, 0xCC, 0x80));
        // Earrings hang at y + 17, the bottom of the ear ellipse drawn by drawEar.
        p.drawEllipse(QPointF(kCx - g.a - 2, kCy + g.b * 0.08 + 17), 2.8, 2.8);
        p.drawEllipse(QPointF(kCx + g.a + 2, kCy + g.b * 0.08 + 17), 2.8, 2.8);
    }

    drawCheeks(p, f, g);
    drawAgeLines(p, f, g);
    // Area hair goes on before eyes and mouth so they lie on top of it; goatee and moustache
    // follow after the mouth.
    drawFacialHair(p, f, g, true);
    drawEye(p, f, g, -1);
    drawEye(p, f, g, 1);
    drawBrow(p, f, g, -1);
    drawBrow(p, f, g, 1);
    drawNose(p, f, g);
    drawMouth(p, f, g);
    drawFacialHair(p, f, g, false);

    // hair on top of the head
    const QPainterPath cap = hairCapPath(f, g, h);
    // Buzz cut hair is a flat translucent fill, so the skin shows through it.
    if (h.buzz) {
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(f.hair, 200));
        p.drawPath(cap);
    } else {
        fillHair(p, cap, f.hair);
    }
    drawHairTexture(p, cap, f, g, h, false);
    // A parting line is drawn only for styles with a parting and neither fringe nor curls.
    if (h.part != 0.0 && !h.fringe && !h.curls) {
        const double px = kCx + h.part * g.a * 0.45;
        p.setPen(QPen(withAlpha(f.hair.darker(170), 160), 1.3));
        p.setBrush(Qt::NoBrush);
        QPainterPath part;
        part.moveTo(px, kCy + h.hairY * g.b + 2);
        part.quadTo(px + h.part * 6, kCy + h.hairY * g.b - 14, px + h.part * 4,
                    kCy - g.b - h.extTop + 6);
        p.drawPath(part);
    }

    drawGlasses(p, f, g);
}

QImage renderPortrait(const FaceParams& f, int w, int h)
{
    // draw at least four times the target size and scale down for soft, clean edges
    const int factor = std::max(1, int(std::ceil(960.0 / double(h))));
    // factor is ceil(960 / h): 8 for height 120 and 3 for height 320, so the canvas is 960 px tall
    // in both cases.
    QImage big(w * factor, h * factor, QImage::Format_RGB32);
    big.fill(Qt::white);
    {
        QPainter p(&big);
        // x and y are scaled separately, so any w:h other than 3:4 stretches the portrait.
        p.scale(double(big.width()) / kW, double(big.height()) / kH);
        drawPortrait(p, f);
    }
    return big.scaledToWidth(w, Qt::SmoothTransformation);
}

QString faceSignature(const FaceParams& f)
{
    // Holds the discrete choices plus the hair and skin colour names. Continuous proportions are
    // not part of it, so two faces with the same signature can still differ in shape.
    return QStringLiteral("%1 age%2 hair%3 %4 skin %5 neck%6 beard%7 glasses%8")
        .arg(f.female ? QStringLiteral("F") : QStringLiteral("M"))
        .arg(f.age)
        .arg(int(f.hairStyle))
        .arg(f.hair.name())
        .arg(f.skin.name())
        .arg(int(f.neckline))
        .arg(int(f.facialHair))
        .arg(f.glasses);
}
