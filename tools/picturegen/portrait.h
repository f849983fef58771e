// Drawn head-and-shoulders portraits for the 48 test pictures.
#pragma once

#include <QColor>
#include <QImage>

class QPainter;

enum class HairStyle {
    // mostly worn by the men in the set
    ShortCrop,
    SidePart,
    Balding,
    Receding,
    CurlyShort,
    Buzz,
    Quiff,
    FringeShort,
    // mostly worn by the women in the set
    LongStraight,
    Bob,
    Bun,
    CurlyLong,
    FringeLong,
    Pixie,
    LongWavy,
    Ponytail
};

enum class Neckline { Round, VNeck, Turtleneck, ShirtTie, Jacket, OpenCollar, Scoop, Blouse };

enum class FacialHair { None, Moustache, Beard, Goatee, Stubble, MoustacheGoatee };

struct FaceParams {
    int index = 0; // 0..47, series * 8 + position
    bool female = false;
    int age = 0; // 0 young, 1 middle-aged, 2 elderly

    QColor bgTop, bgBottom;
    QColor skin;
    QColor hair;
    QColor brow;
    QColor iris;
    QColor lip;
    QColor cloth, cloth2;

    double headA = 56, headB = 72; // half width / half height of the head
    double jawSquare = 0.3;        // 0 oval .. 1 square
    double chinNarrow = 0.15;
    double shoulderW = 105;
    double neckW = 20;

    HairStyle hairStyle = HairStyle::ShortCrop;
    Neckline neckline = Neckline::Round;
    FacialHair facialHair = FacialHair::None;

    double eyeSpacing = 0.4;   // relative to headA
    double eyeW = 9, eyeH = 4; // half sizes
    double eyeY = 0.0;         // relative to headB
    double lookX = 0.0;
    double browThick = 3.0, browArch = 3.0, browTilt = 0.0, browGap = 9.0;
    double noseLen = 0.33, noseW = 8;
    int noseStyle = 0;
    double mouthW = 14, mouthSmile = 0.3, lipFull = 0.5;

    int glasses = 0; // 0 none, 1 round, 2 rectangular, 3 oval
    QColor glassesColor;
    bool earrings = false;
    bool blush = false;
    bool freckles = false;
    bool necklace = false;
};

FaceParams makeFace(int index);

// Draws the portrait into the logical 240 x 320 area of the painter.
void drawPortrait(QPainter& p, const FaceParams& f);

// Renders at w x h; small sizes are drawn larger and scaled down.
QImage renderPortrait(const FaceParams& f, int w, int h);

// A short text describing the drawn features, for checking distinctness.
QString faceSignature(const FaceParams& f);
