/*
 * Builds a single examination's protocol as an A4 PDF. gather() first reads every text, the logo
 * and the literature pages into a Content value, turning unreadable files into bracketed
 * placeholder lines. ProtocolLayout then queues page items section by section from Content and the
 * ChoiceRecord in build(), and PrintLayout::paint() paginates and draws them. PaintProtocol ties
 * these steps together, ProtocolPdf wraps it in an A4 portrait PDF, and ShowProtocolPdf writes
 * that PDF under a name derived from the subject's code and opens it.
 */
#include "printing/protocolprint.h"

#include "choices/catalogue.h"
#include "choices/choicerecord.h"
#include "examination/examinationsubject.h"
#include "examination/savenames.h"
#include "platform/fileerror.h"
#include "platform/filereader.h"
#include "platform/filewriter.h"
#include "platform/logicalpath.h"
#include "platform/prompter.h"
#include "platform/readoncecache.h"
#include "report/protocolpage.h"
#include "scoring/keys.h"
#include "scoring/repeated.h"
#include "scoring/verified.h"
#include "subject/subjectdata.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocumentFragment>
#include <QTextLayout>

#include <functional>
#include <vector>

namespace vuziri {
namespace {

// Pen for the "(+)" and "(-)" signs in the choices table; the disliked one also colours the
// warning heading.
const QColor likedSign(0x14, 0xa3, 0x22);
const QColor dislikedSign(0xff, 0x00, 0x00);
// Fills for marked cells in the recording sheet, for its "+" and "-" sign columns and for the
// squares of the profile picture.
const QColor likedCell(0x00, 0xff, 0x00);
const QColor dislikedCell(0xff, 0x11, 0x11);
// Fill and text pen for the profile captions at the top of the recording sheet.
const QColor profileCell(0x00, 0x00, 0xff);
const QColor profileText(0xff, 0xff, 0x80);
// Fill for the vector and factor caption cells in the recording sheet and in the profile picture.
const QColor captionCell(0xff, 0xff, 0x00);
const QColor headingBlue(0x00, 0x00, 0xa0);
// Pen for placeholder text: a missing logo, an unreadable page and an empty list of blocks.
const QColor missingGrey(0x60, 0x60, 0x60);

QString plainFromHtml(const QString& html)
{
    // simplified() folds line breaks and runs of spaces into single spaces and trims the ends, so
    // each HTML text becomes one paragraph that the layout wraps itself.
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

// What the protocol shows, gathered before anything is painted: a file that
// stops the protocol stops it before the first page.
struct TextBlock {
    QString heading;
    QStringList lines;
    // Set only when reading failed; lines then stays empty, because the assignment never ran.
    QString missing; // why the text is not there
};

// Holds copies of everything the protocol shows, so that building and painting read nothing from
// disk.
struct Content {
    QString code;
    QString title;
    QString credits;
    // Null when the file is missing or cannot be decoded; logoMissing then holds the line shown in
    // its place.
    QImage logo;
    QString logoMissing;
    QList<SubjectRow> subjectRows;
    QString warningHeading;
    QString warningText;
    QList<TextBlock> repeatedPositions;
    QList<TextBlock> repeatedConstellations;
    QList<TextBlock> verified;
    QStringList notes;
};

QString missingText(const FileError& error)
{
    // The bracketed placeholder carries the error's message.
    return QStringLiteral("[Nem olvasható: %1]").arg(error.message());
}

TextBlock interpretationBlock(const QString& heading, const QString& page,
                              const ReadOnceCache& installed)
{
    TextBlock block{heading, {}, {}};
    // Only FileError is caught here. Any other exception leaves gather() before a page is painted.
    try {
        block.lines = InterpretationLines(page, installed);
    } catch (const FileError& error) {
        block.missing = missingText(error);
    }
    return block;
}

// The plain sign as the page's sign pictures stand for it: "(+;0)" for two.
QString signText(const QString& text)
{
    return PlainSign(text);
}

// Reads in a fixed order: the fixed texts, the logo, the subject rows, then the repeated
// positions, the repeated constellations and the verified constellations.
Content gather(const ExaminationSubject& subject, const ChoiceRecord& record)
{
    // Each literature page is read once for the whole document.
    const ReadOnceCache installed;
    const Evaluation& evaluation = record.evaluation();
    Content c;
    c.code = subject.code();
    const ProtocolFixedTexts fixed = ProtocolFixedTextsHtml();
    c.title = plainFromHtml(fixed.title);
    c.credits = plainFromHtml(fixed.literatureCredit + fixed.makersCredit);
    c.warningHeading = plainFromHtml(fixed.warningHeading);
    c.warningText = plainFromHtml(fixed.warningText);
    const QString logoPath = HtmlFolder() + QStringLiteral("logo.png");
    try {
        // There are two failure cases: readBytes throws FileError when the file cannot be read,
        // and loadFromData returns false when the bytes are not an image. Each gets its own
        // placeholder text.
        if (!c.logo.loadFromData(readBytes(logoPath)))
            c.logoMissing = QStringLiteral("[Nem olvasható kép: %1]").arg(logoPath);
    } catch (const FileError& error) {
        c.logoMissing = QStringLiteral("[Hiányzó kép: %1 (%2)]").arg(logoPath, error.message());
    }
    c.subjectRows = ProtocolSubjectRows(subject);
    for (const RepeatedEntry& e : RepeatedPositionEntries(evaluation)) {
        // The heading shows the name, the plain sign of the first entry and both entries in
        // parentheses.
        c.repeatedPositions << interpretationBlock(
            e.name + QStringLiteral(" = ") + signText(e.first) + QStringLiteral(" (") + e.first +
                QLatin1Char(',') + e.second + QLatin1Char(')'),
            e.page, installed);
    }
    for (const RepeatedEntry& e : RepeatedConstellationEntries(evaluation)) {
        c.repeatedConstellations << interpretationBlock(
            e.name + QStringLiteral(" = ") + signText(e.first), e.page, installed);
    }
    for (const VerifiedEntry& e :
         VerifiedConstellations(evaluation, subject.data().sex, installed)) {
        // The page is prefixed with a folder name before it is looked up.
        c.verified << interpretationBlock(e.vectorCaption + QStringLiteral(" = ") +
                                              e.constellation + QStringLiteral(" – ") + e.text,
                                          QStringLiteral("irodalom\\") + e.page, installed);
    }
    c.notes = subject.notes();
    return c;
}

// Keeps references to Content and ChoiceRecord; both have to outlive the layout until paint()
// returns, since the reactions table reads the record while painting.
class ProtocolLayout : private PrintLayout {
public:
    ProtocolLayout(QPagedPaintDevice& device, const Content& content, const ChoiceRecord& record)
        : PrintLayout(device), m_content(content), m_record(record)
    {
        m_body = font(9);
        m_bold = font(9, true);
        m_small = font(7.5);
        m_heading = font(11, true);
        m_title = font(14, true);
    }

    void build();
    // The subject's code stands at the foot of every page.
    void paint(QPainter& painter) { PrintLayout::paint(painter, m_content.code); }

private:
    // Row height shared by the choices table, the recording sheet and the reactions table.
    static constexpr qreal cellHeight = 5.2; // mm

    void heading(const QString& s, const QColor& colour = Qt::black);
    void paragraph(const QString& s, const QFont& f, qreal indent = 0,
                   const QColor& colour = Qt::black, bool keepWithNext = false);
    void textBlocks(const QString& title, const QList<TextBlock>& blocks);

    void titleSection();
    void subjectSection();
    void choicesSection();
    void recordingSheet();
    void reactionsTable();
    void profilePicture();
    void profile(QPainter& p, qreal left, qreal top, int number) const;

    const Content& m_content;
    const ChoiceRecord& m_record;
    QFont m_body, m_bold, m_small, m_heading, m_title;
};

void ProtocolLayout::heading(const QString& s, const QColor& colour)
{
    const QFont f = m_heading;
    // The 2 mm space is its own item and does not keep with the heading, so a page break may fall
    // before the heading but not after it.
    space(2);
    for (const QString& line : wrap(s, f, m_contentWidth)) {
        add(
            lineHeight(f) + 1,
            [this, f, line, colour](QPainter& p, qreal top) {
                // Every wrapped heading line keeps with the next, so the heading stays on the page
                // of the first item that follows it.
                p.setPen(colour);
                text(p, f, margin, top, line);
            },
            true);
    }
}

void ProtocolLayout::paragraph(const QString& s, const QFont& f, qreal indent, const QColor& colour,
                               bool keepWithNext)
{
    // The indent both narrows the wrap width and moves the text right. Unlike comparison
    // paragraphs, no extra leading is added.
    for (const QString& line : wrap(s, f, m_contentWidth - indent)) {
        add(
            lineHeight(f),
            [this, f, line, indent, colour](QPainter& p, qreal top) {
                p.setPen(colour);
                text(p, f, margin + indent, top, line);
            },
            keepWithNext);
    }
}

void ProtocolLayout::titleSection()
{
    if (!m_content.logo.isNull()) {
        const QImage logo = m_content.logo;
        const qreal height = 14;
        // The logo is scaled to 14 mm tall while keeping its proportions: a 200 × 100 pixel image
        // becomes 28 mm wide.
        const qreal width = height * logo.width() / std::max(1, logo.height());
        add(height + 2, [this, logo, width, height](QPainter& p, qreal top) {
            p.drawImage(QRectF(mm(margin), mm(top), mm(width), mm(height)), logo);
        });
    } else {
        paragraph(m_content.logoMissing, m_small, 0, missingGrey);
    }
    for (const QString& line : wrap(m_content.title, m_title, m_contentWidth)) {
        add(lineHeight(m_title) + 1, [this, line](QPainter& p, qreal top) {
            p.setPen(Qt::black);
            text(p, m_title, margin, top, line);
        });
    }
    paragraph(m_content.credits, m_body);
    // A 4 mm item holding a rule across the content width, 2 mm down.
    add(4, [this](QPainter& p, qreal top) {
        p.setPen(QPen(Qt::black, mm(0.3)));
        p.drawLine(QPointF(mm(margin), mm(top + 2)),
                   QPointF(mm(margin + m_contentWidth), mm(top + 2)));
    });
}

void ProtocolLayout::subjectSection()
{
    const qreal labelWidth = 50;
    for (const SubjectRow& row : m_content.subjectRows) {
        // The label is the text before the first colon, trimmed, with one colon added back. With
        // no colon, left(-1) returns the whole label, so "Birth date :" and "Birth date" both give
        // "Birth date:".
        const QString label =
            row.label.left(row.label.indexOf(QLatin1Char(':'))).trimmed() + QLatin1Char(':');
        // Values wrap in bold in the width left beside the 50 mm label column. Each wrapped line
        // is its own item, and only the first one also draws the label.
        const QStringList lines = wrap(row.value, m_bold, m_contentWidth - labelWidth);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString line = lines.at(i);
            const bool first = i == 0;
            add(lineHeight(m_body) + 0.6,
                [this, label, line, first, labelWidth](QPainter& p, qreal top) {
                    p.setPen(Qt::black);
                    if (first)
                        text(p, m_body, margin, top, label);
                    text(p, m_bold, margin + labelWidth, top, line);
                });
        }
    }
    add(4, [this](QPainter& p, qreal top) {
        p.setPen(QPen(Qt::black, mm(0.3)));
        p.drawLine(QPointF(mm(margin), mm(top + 2)),
                   QPointF(mm(margin + m_contentWidth), mm(top + 2)));
    });
}

void ProtocolLayout::choicesSection()
{
    heading(QStringLiteral("A VSZ. választásai:"));
    // The series columns split the content width evenly.
    const qreal columnWidth = m_contentWidth / SeriesCount;
    for (int profile = 1; profile <= ProfileCount; ++profile) {
        const QString caption = QStringLiteral("%1. profil").arg(profile);
        // The profile caption and the series header row both keep with the next, so they stay with
        // the first slot row. The slot rows do not, so a long table can break between them.
        add(
            lineHeight(m_bold) + 1,
            [this, caption](QPainter& p, qreal top) {
                p.setPen(Qt::black);
                text(p, m_bold, margin, top, caption);
            },
            true);
        add(
            cellHeight,
            [this, columnWidth](QPainter& p, qreal top) {
                for (int series = 1; series <= SeriesCount; ++series) {
                    const QRectF box(margin + (series - 1) * columnWidth, top, columnWidth,
                                     cellHeight);
                    cell(p, box, QColor(0xee, 0xee, 0xee));
                    p.setPen(Qt::black);
                    textIn(p, m_bold, box, QStringLiteral("%1. sorozat").arg(series));
                }
            },
            true);
        for (int slot = 1; slot <= SlotCount; ++slot) {
            add(cellHeight, [this, profile, slot, columnWidth](QPainter& p, qreal top) {
                // Slots 1 and 2 are shown as liked, every later slot as disliked.
                const bool liked = slot <= 2;
                for (int series = 1; series <= SeriesCount; ++series) {
                    const QRectF box(margin + (series - 1) * columnWidth, top, columnWidth,
                                     cellHeight);
                    cell(p, box, {});
                    p.setPen(Qt::black);
                    // The code is drawn left with a 1.5 mm inset and the sign right with a 1.5 mm
                    // inset, both in the same box.
                    textIn(p, m_body, box.adjusted(1.5, 0, 0, 0),
                           m_record.code(profile, series, slot), Qt::AlignLeft | Qt::AlignVCenter);
                    p.setPen(liked ? likedSign : dislikedSign);
                    textIn(p, m_bold, box.adjusted(0, 0, -1.5, 0),
                           liked ? QStringLiteral("(+)") : QStringLiteral("(-)"),
                           Qt::AlignRight | Qt::AlignVCenter);
                }
            });
        }
        space(2);
    }
}

// The recording sheet as the page colours it: a sign column, eight factor
// columns and a black column between the profiles, mirrored.
void ProtocolLayout::recordingSheet()
{
    heading(QStringLiteral("A választások rögzítése:"));
    const qreal signWidth = 7;
    const qreal factorWidth = 9.5;
    const qreal gap = 4;
    const qreal h = cellHeight;
    // Row count: a profile caption row and two caption rows, the liked rows, the dividing band,
    // the disliked rows, then the reaction and constellation rows. The band is only h / 2 tall, so
    // height counts rows - 1 full rows plus h / 2, then adds 2 mm.
    const int rows = 3 + MarkRows + 1 + MarkRows + 2;
    const qreal height = (rows - 1) * h + h / 2 + 2;
    // The whole sheet is one item, so it is never split across pages.
    add(height, [=, this](QPainter& p, qreal top) {
        const Evaluation& evaluation = m_record.evaluation();
        const qreal left = margin;
        // Profile 1's factor columns start after the left sign column. Any other profile's start
        // after profile 1's factors and the gap.
        auto factorX = [&](int profile, int column) {
            return profile == 1
                       ? left + signWidth + column * factorWidth
                       : left + signWidth + FactorCount * factorWidth + gap + column * factorWidth;
        };
        const qreal totalWidth = 2 * signWidth + 2 * FactorCount * factorWidth + gap;
        const qreal gapX = left + signWidth + FactorCount * factorWidth;
        qreal y = top;
        // Profile captions.
        for (int profile = 1; profile <= ProfileCount; ++profile) {
            // Profile 1's caption spans the left sign column and its factors. Profile 2's starts
            // past the gap and runs over its factors and the right sign column.
            const QRectF box(profile == 1 ? left : gapX + gap, y,
                             signWidth + FactorCount * factorWidth, h);
            cell(p, box, profileCell);
            p.setPen(profileText);
            textIn(p, m_bold, box, QStringLiteral("%1. profil").arg(profile));
        }
        cell(p, QRectF(gapX, y, gap, h), Qt::black);
        y += h;
        // The sign columns begin under the profile captions, level with the vector captions.
        const qreal likedTop = y;
        // Vector and factor captions.
        for (int profile = 1; profile <= ProfileCount; ++profile) {
            for (int v = 0; v < VectorCount; ++v) {
                // Vector v spans factor columns 2v and 2v + 1.
                const QRectF box(factorX(profile, 2 * v), y, 2 * factorWidth, h);
                cell(p, box, captionCell);
                p.setPen(Qt::black);
                textIn(p, m_bold, box, vectors()[v].caption);
            }
            for (int f = 0; f < FactorCount; ++f) {
                const QRectF box(factorX(profile, f), y + h, factorWidth, h);
                cell(p, box, captionCell);
                p.setPen(Qt::black);
                textIn(p, m_body, box, factorText(f));
            }
        }
        y += 2 * h;
        auto markRows = [&](Sign sign, qreal rowsTop) {
            const QColor colour = sign == Sign::Liked ? likedCell : dislikedCell;
            for (int row = 0; row < MarkRows; ++row) {
                for (int profile = 1; profile <= ProfileCount; ++profile) {
                    const MarkTable& table = m_record.table(profile, sign);
                    for (int f = 0; f < FactorCount; ++f) {
                        const QRectF box(factorX(profile, f), rowsTop + row * h, factorWidth, h);
                        const QString mark = table.cellText(row, f);
                        // Only cells with a mark are filled; empty ones are left outlined.
                        cell(p, box, mark.isEmpty() ? QColor() : colour);
                        p.setPen(Qt::black);
                        textIn(p, m_body, box, mark);
                    }
                }
            }
        };
        // The sign columns at both ends and the black gap between the
        // profiles, from top down to bottom.
        auto signColumns = [&](qreal columnTop, qreal bottom, const QColor& colour,
                               const QString& sign) {
            // One sign column at the left edge and one at the right edge of totalWidth.
            for (const qreal x : {left, left + totalWidth - signWidth}) {
                const QRectF box(x, columnTop, signWidth, bottom - columnTop);
                cell(p, box, colour);
                p.setPen(Qt::black);
                textIn(p, m_heading, box, sign);
            }
            cell(p, QRectF(gapX, columnTop, gap, bottom - columnTop), Qt::black);
        };
        markRows(Sign::Liked, y);
        y += MarkRows * h;
        // "+" beside the captions and the liked rows.
        signColumns(likedTop, y, likedCell, QStringLiteral("+"));
        // A black band half a row tall across the full width separates the liked rows from the
        // disliked rows.
        p.fillRect(QRectF(mm(left), mm(y), mm(totalWidth), mm(h / 2)), Qt::black);
        y += h / 2;
        const qreal dislikedTop = y;
        markRows(Sign::Disliked, y);
        y += MarkRows * h;
        // Reactions and constellations under the tables.
        for (int profile = 1; profile <= ProfileCount; ++profile) {
            const ProfileEvaluation& result = evaluation.profile(profile);
            for (int f = 0; f < FactorCount; ++f) {
                const QRectF box(factorX(profile, f), y, factorWidth, h);
                cell(p, box, {});
                p.setPen(Qt::black);
                // Each profile's reactions sit one per factor column, and its constellations sit
                // one per pair of columns, in the row below.
                textIn(p, m_bold, box, result.reactions[f]);
            }
            for (int v = 0; v < VectorCount; ++v) {
                const QRectF box(factorX(profile, 2 * v), y + h, 2 * factorWidth, h);
                cell(p, box, {});
                p.setPen(Qt::black);
                textIn(p, m_body, box, result.constellations[v]);
            }
        }
        y += 2 * h;
        // "-" beside the disliked rows, the reactions and the constellations.
        signColumns(dislikedTop, y, dislikedCell, QStringLiteral("-"));
    });
}

void ProtocolLayout::reactionsTable()
{
    heading(QStringLiteral("A táblázat kiszámolt pozíciói"));
    const qreal first = 25;
    const qreal width = 13;
    // The bold flag marks the header row. It gives grey cells, body-font values and
    // keep-with-next, while profile rows get bold values on unfilled cells.
    auto row = [=, this](const QString& caption, std::function<QString(int)> value, bool bold) {
        add(
            cellHeight,
            [=, this](QPainter& p, qreal top) {
                const QRectF box(margin, top, first, cellHeight);
                cell(p, box, bold ? QColor(0xee, 0xee, 0xee) : QColor());
                p.setPen(Qt::black);
                textIn(p, m_body, box.adjusted(1.5, 0, 0, 0), caption,
                       Qt::AlignLeft | Qt::AlignVCenter);
                for (int f = 0; f < FactorCount; ++f) {
                    // Factor columns are 13 mm wide and follow a 25 mm caption column.
                    const QRectF c(margin + first + f * width, top, width, cellHeight);
                    cell(p, c, bold ? QColor(0xee, 0xee, 0xee) : QColor());
                    p.setPen(Qt::black);
                    textIn(p, bold ? m_body : m_bold, c, value(f));
                }
            },
            bold);
    };
    row(
        QStringLiteral("pozíció"), [](int f) { return factorText(f); }, true);
    for (int profile = 1; profile <= ProfileCount; ++profile) {
        row(
            QStringLiteral("%1. profil").arg(profile),
            [this, profile](int f) { return m_record.evaluation().profile(profile).reactions[f]; },
            false);
    }
}

// Profile number (1..2) as on the paper sheet: per factor a column of squares, liked
// ones above the middle line and disliked ones below, the reaction under it.
void ProtocolLayout::profile(QPainter& p, qreal left, qreal top, int number) const
{
    const ProfileEvaluation& evaluation = m_record.evaluation().profile(number);
    const qreal column = 9;
    const qreal vectorGap = 3;
    const qreal square = 4.2;
    const qreal step = 5;
    const qreal width = FactorCount * column + (VectorCount - 1) * vectorGap;
    // A vector gap is added after every pair of factors: factor 2 starts at 2 × 9 + 3 = 21 mm and
    // factor 3 at 30 mm.
    auto columnX = [&](int f) { return left + f * column + (f / 2) * vectorGap; };
    p.setPen(Qt::black);
    textIn(p, m_bold, QRectF(left, top, width, 5), QStringLiteral("%1. profil").arg(number));
    qreal y = top + 6;
    for (int v = 0; v < VectorCount; ++v) {
        const QRectF box(columnX(2 * v), y, 2 * column, 5);
        cell(p, box, captionCell);
        p.setPen(Qt::black);
        textIn(p, m_bold, box, vectors()[v].caption);
    }
    y += 5;
    for (int f = 0; f < FactorCount; ++f) {
        p.setPen(Qt::black);
        textIn(p, m_body, QRectF(columnX(f), y, column, 5), factorText(f));
    }
    y += 5.5;
    // The dividing line lies below the captions and room for MarkRows liked squares, plus 0.5 mm.
    const qreal middle = y + MarkRows * step + 0.5;
    for (int f = 0; f < FactorCount; ++f) {
        const qreal x = columnX(f) + (column - square) / 2;
        // A light guide line runs down the centre of each column, from the top of the liked
        // squares to the bottom of the disliked ones.
        p.setPen(QPen(QColor(0xcc, 0xcc, 0xcc), mm(0.15)));
        p.drawLine(QPointF(mm(columnX(f) + column / 2), mm(y)),
                   QPointF(mm(columnX(f) + column / 2), mm(middle + MarkRows * step + 0.5)));
        // Squares are capped at MarkRows per side. For n = 0 a liked square runs from middle - 5.1
        // to middle - 0.9, and disliked squares mirror this below.
        for (int n = 0; n < evaluation.plusCount[f] && n < MarkRows; ++n) {
            const QRectF box(x, middle - 0.5 - (n + 1) * step + (step - square) / 2, square,
                             square);
            cell(p, box, likedCell);
        }
        for (int n = 0; n < evaluation.minusCount[f] && n < MarkRows; ++n) {
            const QRectF box(x, middle + 0.5 + n * step + (step - square) / 2, square, square);
            cell(p, box, dislikedCell);
        }
    }
    p.setPen(QPen(Qt::black, mm(0.5)));
    p.drawLine(QPointF(mm(left - 1), mm(middle)), QPointF(mm(left + width + 1), mm(middle)));
    p.setPen(Qt::black);
    // The "+" and "-" labels stand 6 mm left of the profile, one step away from the line.
    textIn(p, m_small, QRectF(left - 6, middle - 4 - step, 5, 4), QStringLiteral("+"));
    textIn(p, m_small, QRectF(left - 6, middle + step, 5, 4), QStringLiteral("-"));
    // Reactions go under the disliked squares, with the constellations 5 mm lower.
    y = middle + MarkRows * step + 1.5;
    for (int f = 0; f < FactorCount; ++f) {
        p.setPen(Qt::black);
        textIn(p, m_bold, QRectF(columnX(f), y, column, 5), evaluation.reactions[f]);
    }
    y += 5;
    for (int v = 0; v < VectorCount; ++v) {
        textIn(p, m_small, QRectF(columnX(2 * v), y, 2 * column, 5), evaluation.constellations[v]);
    }
}

void ProtocolLayout::profilePicture()
{
    heading(QStringLiteral("Profilkép"));
    // Adds up the vertical steps of profile(): the caption, two caption rows, the squares on both
    // sides, the spacing, and the reaction and constellation rows. It has to change whenever they
    // change.
    const qreal height = 6 + 5 + 5.5 + 2 * MarkRows * 5 + 1 + 1.5 + 10 + 2;
    add(height, [this](QPainter& p, qreal top) {
        // Repeats profile()'s width with its 9 mm column and 3 mm gap. The space left is split
        // into three equal gaps: left, between the profiles and right.
        const qreal width = FactorCount * 9 + (VectorCount - 1) * 3;
        const qreal gap = (m_contentWidth - 2 * width) / 3;
        profile(p, margin + gap, top, 1);
        profile(p, margin + 2 * gap + width, top, 2);
    });
}

void ProtocolLayout::textBlocks(const QString& title, const QList<TextBlock>& blocks)
{
    heading(title);
    // An empty list still gets its heading, followed by an indented placeholder line.
    if (blocks.isEmpty())
        paragraph(QStringLiteral("nincs"), m_body, 4, missingGrey);
    for (const TextBlock& block : blocks) {
        // Block headings wrap 4 mm narrower, are indented 2 mm and keep with the next item, so
        // each stays with its first text line or its missing-text line.
        for (const QString& line : wrap(block.heading, m_bold, m_contentWidth - 4)) {
            add(
                lineHeight(m_bold) + 0.8,
                [this, line](QPainter& p, qreal top) {
                    p.setPen(headingBlue);
                    text(p, m_bold, margin + 2, top, line);
                },
                true);
        }
        if (!block.missing.isEmpty())
            paragraph(block.missing, m_body, 6, missingGrey);
        for (const QString& line : block.lines)
            paragraph(line, m_body, 6);
        // A 1.5 mm space follows each block, after its missing text or its lines.
        space(1.5);
    }
}

void ProtocolLayout::build()
{
    titleSection();
    subjectSection();
    choicesSection();
    recordingSheet();
    reactionsTable();
    profilePicture();
    heading(QStringLiteral("!!!"));
    // The warning heading keeps with the next item, so it stays with the warning text.
    paragraph(m_content.warningHeading, m_bold, 0, dislikedSign, true);
    paragraph(m_content.warningText, m_body);
    textBlocks(QStringLiteral("ismétlődő pozíciók:"), m_content.repeatedPositions);
    textBlocks(QStringLiteral("ismétlődő konstellációk:"), m_content.repeatedConstellations);
    textBlocks(QStringLiteral("Klinikailag igazolt konstellációk:"), m_content.verified);
    // The notes section is left out entirely when there are no notes.
    if (!m_content.notes.isEmpty()) {
        heading(QStringLiteral("Megjegyzések:"));
        for (const QString& line : m_content.notes)
            paragraph(line, m_body);
    }
}

} // namespace

void ShowProtocolPdf(Prompter& prompter, const ExaminationSubject& subject,
                     const ChoiceRecord& record)
{
    // The path is built before writing, so a code that ProtocolPdfPath rejects stops the call
    // before anything is written or opened.
    const QString path = ProtocolPdfPath(subject.code());
    WriteProtocolPdf(path, subject, record);
    prompter.openDocument(path);
}

void PaintProtocol(QPagedPaintDevice& device, const ExaminationSubject& subject,
                   const ChoiceRecord& record)
{
    // The font is prepared before gather() and the layout. std::call_once means repeated calls,
    // including the one in PrintLayout's constructor, do the work only once.
    PrepareReportFont();
    // All reading happens here, before the painter begins on the device.
    const Content content = gather(subject, record);
    ProtocolLayout layout(device, content, record);
    layout.build();
    QPainter painter(&device);
    layout.paint(painter);
}

QByteArray ProtocolPdf(const ExaminationSubject& subject, const ChoiceRecord& record)
{
    // The PDF title is the code followed by at most the first 200 characters of the name.
    return A4Pdf(QPageLayout::Portrait,
                 QStringLiteral("%1, %2").arg(subject.code(), subject.data().name.left(200)),
                 [&](QPagedPaintDevice& device) { PaintProtocol(device, subject, record); });
}

void WriteProtocolPdf(const QString& path, const ExaminationSubject& subject,
                      const ChoiceRecord& record)
{
    writeBytes(path, ProtocolPdf(subject, record));
}

QString ProtocolPdfPath(const QString& code)
{
    // The code is checked before it becomes part of a file name, then lowered for that name.
    checkCodeIsFileName(code);
    return HtmlFolder() + asciiLower(code) + QStringLiteral(".pdf");
}

} // namespace vuziri
