/*
 * Draws the evaluations of a list of compared examinations side by side, each in a column of the
 * same fixed width. setExaminations stores the list and fixes the widget to sizeHint. paintEvent
 * walks the list in order, and paintExamination writes each title and places the two profiles.
 * paintProfile then draws each factor's liked count as squares above a middle line and its
 * disliked count below it. The constants below set both the painting and sizeHint, so the widget's
 * size always matches what is drawn.
 */
#include "archivewindows/profilestrips.h"

#include <QPainter>

namespace vuziri {
namespace {

constexpr int Square = 8;
constexpr int Step = Square + 4;
// Each side of the middle line has room for this many squares; paintProfile clips larger counts to
// it.
constexpr int MaxMarks = SeriesCount; // a factor has one picture per series
constexpr int ProfileWidth = FactorCount * Step;
constexpr int ProfileGap = 14;
// With Square 8 and Step 12, ProfileWidth is 8 * 12 = 96, so each examination takes 2 * 96 + 14 +
// 24 = 230 pixels.
constexpr int ExaminationWidth = 2 * ProfileWidth + ProfileGap + 24;
constexpr int TitleHeight = 30;
// 30 + 2 * 6 * 12 + 28 = 202 pixels: the title, the full height of squares above and below, and
// the label margins.
constexpr int Height = TitleHeight + 2 * MaxMarks * Step + 2 * 14;

const QColor likedColour(0x14, 0xa3, 0x22);
const QColor dislikedColour(0xc8, 0x20, 0x20);

} // namespace

ProfileStrips::ProfileStrips(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ProfileStrips::setExaminations(const QList<ComparedExamination>& examinations)
{
    m_examinations = examinations;
    // Together with the fixed size policy set in the constructor, this keeps the widget exactly as
    // wide as the list of strips, so a scroll area around it can size itself.
    setFixedSize(sizeHint());
    update();
}

QSize ProfileStrips::sizeHint() const
{
    // An empty list still reserves one column, so the widget never collapses to zero width.
    return {std::max(1, int(m_examinations.size())) * ExaminationWidth, Height};
}

void ProfileStrips::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    for (qsizetype i = 0; i < m_examinations.size(); ++i)
        paintExamination(painter, m_examinations.at(i), int(i) * ExaminationWidth);
}

void ProfileStrips::paintExamination(QPainter& painter, const ComparedExamination& exam, int left)
{
    painter.setPen(Qt::black);
    const QRect title(left + 4, 2, ExaminationWidth - 8, TitleHeight - 4);
    painter.drawText(title, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     exam.code + QStringLiteral("  ") + exam.examinationDate);
    // 30 + 14 + 6 * 12 = 116: the middle line sits low enough to leave room for MaxMarks liked
    // squares above it.
    const int middle = TitleHeight + 14 + MaxMarks * Step;
    for (int profile = 1; profile <= ProfileCount; ++profile) {
        // Profile II starts 96 + 14 = 110 pixels to the right of profile I.
        const int profileLeft = left + 8 + (profile - 1) * (ProfileWidth + ProfileGap);
        painter.setPen(Qt::darkGray);
        painter.drawText(QRect(profileLeft, TitleHeight - 14, ProfileWidth, 14), Qt::AlignCenter,
                         profileText(profile));
        paintProfile(painter, exam.evaluation.profile(profile), profileLeft, middle);
    }
    // The grey separator goes only between examinations, never before the first one.
    if (left > 0) {
        painter.setPen(QColor(0xcc, 0xcc, 0xcc));
        painter.drawLine(left, 0, left, Height);
    }
}

void ProfileStrips::paintProfile(QPainter& painter, const ProfileEvaluation& evaluation, int left,
                                 int middle)
{
    painter.setPen(Qt::black);
    painter.drawLine(left, middle, left + ProfileWidth - 2, middle);
    QFont small = painter.font();
    small.setPointSizeF(small.pointSizeF() * 0.75);
    painter.setFont(small);
    for (int f = 0; f < FactorCount; ++f) {
        const int x = left + f * Step;
        const int liked = std::min<int>(evaluation.plusCount[f], MaxMarks);
        const int disliked = std::min<int>(evaluation.minusCount[f], MaxMarks);
        for (int i = 0; i < liked; ++i)
            painter.fillRect(x, middle - 2 - (i + 1) * Step + 2, Square, Square, likedColour);
        for (int i = 0; i < disliked; ++i)
            painter.fillRect(x, middle + 2 + i * Step, Square, Square, dislikedColour);
        painter.setPen(Qt::darkGray);
        // The factor labels sit below the lowest place a disliked square can reach, so they never
        // overlap one.
        painter.drawText(QRect(x - 2, middle + MaxMarks * Step + 2, Step + 2, 12),
                         Qt::AlignHCenter | Qt::AlignTop, factorText(f));
    }
    // This restores a default QFont, not the font the painter held before it was shrunk.
    painter.setFont(QFont());
}

} // namespace vuziri
