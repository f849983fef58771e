/*
 * Lays out a comparison of several examinations for paper and turns it into a PDF beside the
 * comparison's saved page. ComparisonLayout, built on PrintLayout, first queues page items in
 * build(): the title, each distinct person, one or more tables with a column per examination and a
 * row per ComparisonRow, a legend, then a grid of small profile drawings. Only then does paint()
 * split them into pages and draw them, so every footer knows the page count. ComparisonPdf chooses
 * the orientation from the number of examinations, and ShowComparisonPdf saves the page and CSV,
 * writes the PDF and opens it.
 */
#include "printing/comparisonprint.h"

#include "platform/fileerror.h"
#include "platform/filewriter.h"
#include "platform/logicalpath.h"
#include "platform/prompter.h"
#include "printing/printlayout.h"

#include <QDir>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace vuziri {
namespace {

// Fill for value cells whose changed flag is set; other value cells get an invalid QColor, which
// cell() leaves unfilled.
const QColor changedCell(0xff, 0xe0, 0x8a); // as the window and the page mark it
// Fill for the whole header row and for the title cell of every row.
const QColor headerCell(0xee, 0xee, 0xee);
// The liked and disliked fills for the squares in the profile drawings, drawn above and below the
// middle line.
const QColor likedCell(0x00, 0xff, 0x00);
const QColor dislikedCell(0xff, 0x11, 0x11);
// Put before every changed value and before the legend paragraph, so the legend shows the same
// mark that the table uses.
const QString changedMark = QStringLiteral("» ");

constexpr qreal titleWidth = 46;  // mm, the column of the row titles
constexpr qreal valueWidth = 22;  // mm, the least a value column gets
constexpr qreal widestValue = 45; // mm, the most
// Content width of an upright A4 page, the paper's 210 mm less the 15 mm margin on each side: 180
// mm.
constexpr qreal portraitContent = 210 - 2 * 15;

// The profile drawings: a column of squares per factor, liked above the line.
constexpr qreal square = 2.4;
// Pitch between squares; with the 2.4 mm square this leaves (3 - 2.4) / 2 = 0.3 mm on each side of
// a square.
constexpr qreal step = 3;
constexpr qreal profileWidth = FactorCount * step;
constexpr qreal profileGap = 4;
// Two profiles side by side with the gap between them, plus 2 mm on each side, since drawing()
// starts the first profile at left + 2.
constexpr qreal drawingWidth = 2 * profileWidth + profileGap + 4;
// Stacked from the top: a 5 mm code and date line, a 4 mm profile caption, SeriesCount squares
// above and SeriesCount below the line, 1 mm, a 4 mm factor label, then 3 mm of slack.
constexpr qreal drawingHeight = 5 + 4 + 2 * SeriesCount * step + 1 + 4 + 3;

// Counts how many value columns of the least width fit beside the title column. For 180 mm this is
// int((180 - 46) / 22) = 6, and for a landscape 267 mm it is 10.
int columnsFitting(qreal contentWidth)
{
    return int((contentWidth - titleWidth) / valueWidth);
}

// Lists the examination codes for the footer and the PDF title. Past four codes it keeps the first
// two, an ellipsis and the last, so six codes A to F give "A, B, …, F".
QString footerCode(const Comparison& comparison)
{
    QStringList codes;
    for (const ComparedExamination& exam : comparison.examinations)
        codes << exam.code;
    if (codes.size() > 4)
        codes = codes.mid(0, 2) + QStringList{QStringLiteral("…"), codes.last()};
    return QStringLiteral("Összehasonlítás: ") + codes.join(QStringLiteral(", "));
}

// Inherits privately, so callers only get build() followed by paint(), and the PrintLayout helpers
// stay internal.
class ComparisonLayout : private PrintLayout {
public:
    ComparisonLayout(QPagedPaintDevice& device, const Comparison& comparison)
        : PrintLayout(device), m_comparison(comparison)
    {
        m_body = font(8);
        m_bold = font(8, true);
        m_small = font(6.5);
        m_heading = font(11, true);
        m_title = font(13, true);
    }

    void build();
    void paint(QPainter& painter) { PrintLayout::paint(painter, footerCode(m_comparison)); }

private:
    void paragraph(const QString& s, const QFont& f, bool keepWithNext = false);
    void table(int first, int count);
    void row(const QString& title, const QStringList& values, const QList<bool>& changed,
             bool header, bool keepWithNext, qreal columnWidth);
    void drawings();
    void drawing(QPainter& p, const ComparedExamination& exam, qreal left, qreal top) const;

    // Held by reference, so the comparison has to outlive the layout until paint() has returned.
    const Comparison& m_comparison;
    QFont m_body, m_bold, m_small, m_heading, m_title;
};

// Adds one page item per wrapped line with 0.6 mm of extra leading, so a long paragraph can break
// between its lines. keepWithNext is set on every line.
void ComparisonLayout::paragraph(const QString& s, const QFont& f, bool keepWithNext)
{
    for (const QString& line : wrap(s, f, m_contentWidth)) {
        add(
            lineHeight(f) + 0.6,
            [this, f, line](QPainter& p, qreal top) {
                p.setPen(Qt::black);
                text(p, f, margin, top, line);
            },
            keepWithNext);
    }
}

void ComparisonLayout::row(const QString& title, const QStringList& values,
                           const QList<bool>& changed, bool header, bool keepWithNext,
                           qreal columnWidth)
{
    const qreal pad = 1.2;
    // lines[0] holds the title cell's wrapped lines, and lines[i] for i ≥ 1 holds those of
    // values[i - 1].
    QList<QStringList> lines{wrap(title, header ? m_bold : m_body, titleWidth - 2 * pad)};
    for (qsizetype i = 0; i < values.size(); ++i) {
        // QList::value gives false past the end, so the header row, which passes an empty list,
        // marks nothing.
        const bool marked = changed.value(i);
        const QString value = marked ? changedMark + values.at(i) : values.at(i);
        lines << wrap(value, header || marked ? m_bold : m_body, columnWidth - 2 * pad);
    }
    qsizetype most = 1;
    for (const QStringList& l : lines)
        most = std::max(most, l.size());
    const qreal lh = lineHeight(m_body);
    // The row is as tall as its cell with the most lines, plus 0.6 × pad = 0.72 mm above and
    // below. For example, three lines give 3 × lh + 1.44 mm.
    const qreal height = most * lh + 2 * pad * 0.6;
    add(
        height,
        [=, this](QPainter& p, qreal top) {
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const bool titleCell = i == 0;
                const bool marked = !titleCell && changed.value(i - 1);
                // The title cell sits at the margin. Value column i - 1 starts after the 46 mm
                // title column, at one columnWidth per earlier column.
                const QRectF box(titleCell ? margin : margin + titleWidth + (i - 1) * columnWidth,
                                 top, titleCell ? titleWidth : columnWidth, height);
                cell(p, box, header || titleCell ? headerCell : marked ? changedCell : QColor());
                p.setPen(Qt::black);
                const QFont& f = header || marked ? m_bold : m_body;
                qreal y = top + pad * 0.6;
                for (const QString& line : lines.at(i)) {
                    textIn(p, f, QRectF(box.x() + pad, y, box.width() - 2 * pad, lh), line,
                           titleCell ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
                    y += lh;
                }
            }
        },
        keepWithNext);
}

void ComparisonLayout::table(int first, int count)
{
    // Columns share the width left beside the titles, up to 45 mm each. On 180 mm, four columns
    // get 134 / 4 = 33.5 mm, while two would get 67 mm and are held to 45. A count of 0 is divided
    // as 1.
    const qreal columnWidth =
        std::min(widestValue, (m_contentWidth - titleWidth) / std::max(1, count));
    QStringList codes;
    for (int i = first; i < first + count; ++i)
        codes << m_comparison.examinations.at(i).code;
    // A table that fits a page is not cut, so that its columns keep their codes.
    row(QStringLiteral("A vizsgálat kódja"), codes, {}, true, true, columnWidth);
    for (qsizetype i = 0; i < m_comparison.rows.size(); ++i) {
        const ComparisonRow& r = m_comparison.rows.at(i);
        // Every row but the last keeps with the next, chaining the whole table into one block. The
        // last row breaks the chain, so what follows may start a new page.
        row(r.title, r.values.mid(first, count), r.changed.mid(first, count), false,
            i + 1 < m_comparison.rows.size(), columnWidth);
    }
}

void ComparisonLayout::drawing(QPainter& p, const ComparedExamination& exam, qreal left,
                               qreal top) const
{
    p.setPen(Qt::black);
    textIn(p, m_bold, QRectF(left, top, drawingWidth, 5),
           exam.code + QStringLiteral("  ") + exam.examinationDate,
           Qt::AlignLeft | Qt::AlignVCenter);
    // The dividing line lies under the 5 mm code line, the 4 mm caption and room for SeriesCount
    // liked squares, plus 0.5 mm.
    const qreal middle = top + 5 + 4 + SeriesCount * step + 0.5;
    for (int profile = 1; profile <= ProfileCount; ++profile) {
        // The first profile starts 2 mm in from left, and each further profile starts one
        // profileWidth and one profileGap to the right.
        const qreal x0 = left + 2 + (profile - 1) * (profileWidth + profileGap);
        p.setPen(Qt::black);
        textIn(p, m_small, QRectF(x0, top + 5, profileWidth, 4), profileText(profile));
        for (int f = 0; f < FactorCount; ++f) {
            const qreal x = x0 + f * step + (step - square) / 2;
            const ProfileEvaluation& counts = exam.evaluation.profile(profile);
            // Counts are held to SeriesCount so that the squares stay inside drawingHeight.
            const int liked = std::min<int>(counts.plusCount[f], SeriesCount);
            const int disliked = std::min<int>(counts.minusCount[f], SeriesCount);
            for (int n = 0; n < liked; ++n)
                cell(p,
                     QRectF(x, middle - 0.3 - (n + 1) * step + (step - square) / 2, square, square),
                     likedCell);
            for (int n = 0; n < disliked; ++n)
                cell(p, QRectF(x, middle + 0.3 + n * step + (step - square) / 2, square, square),
                     dislikedCell);
            p.setPen(Qt::black);
            // The label box is 1 mm wider than the column on each side and is centred on it.
            textIn(p, m_small,
                   QRectF(x0 + f * step - 1, middle + SeriesCount * step + 1, step + 2, 4),
                   factorText(f));
        }
        // Drawn directly in device units, since it is not a cell; it reaches 0.5 mm past the
        // profile on each side.
        p.setPen(QPen(Qt::black, mm(0.35)));
        p.drawLine(QPointF(mm(x0 - 0.5), mm(middle)),
                   QPointF(mm(x0 + profileWidth + 0.5), mm(middle)));
    }
}

void ComparisonLayout::drawings()
{
    // The heading keeps with the next item, so it is never left alone at the foot of a page, away
    // from the first row of drawings.
    add(
        lineHeight(m_heading) + 3,
        [this](QPainter& p, qreal top) {
            p.setPen(Qt::black);
            text(p, m_heading, margin, top + 2, QStringLiteral("Profilok"));
        },
        true);
    const auto& exams = m_comparison.examinations;
    // As many drawings per row as fit, at least one. The width left over is divided by perRow and
    // added after each drawing.
    const int perRow = std::max(1, int(m_contentWidth / drawingWidth));
    const qreal gap = (m_contentWidth - perRow * drawingWidth) / perRow;
    for (int first = 0; first < int(exams.size()); first += perRow) {
        // Each row of drawings is one item, placed whole; first is captured by value for that row.
        add(drawingHeight + 2, [=, this](QPainter& p, qreal top) {
            for (int i = first; i < std::min<int>(first + perRow, int(exams.size())); ++i)
                drawing(p, exams.at(i), margin + (i - first) * (drawingWidth + gap), top);
        });
    }
}

void ComparisonLayout::build()
{
    for (const QString& line :
         wrap(QStringLiteral("Vuziri próba két-profilos technikával: a vizsgálatok "
                             "összehasonlítása"),
              m_title, m_contentWidth)) {
        add(lineHeight(m_title) + 1, [this, line](QPainter& p, qreal top) {
            p.setPen(Qt::black);
            text(p, m_title, margin, top, line);
        });
    }
    // Each name and birth date pair is listed once, in the order of its first examination.
    QStringList people;
    for (const ComparedExamination& exam : m_comparison.examinations) {
        const QString person = exam.name + QStringLiteral(", ") + exam.birthDate;
        if (!people.contains(person))
            people << person;
    }
    for (const QString& person : people)
        paragraph(QStringLiteral("A vizsgált személy neve, születési ideje : ") + person, m_body);
    space(3);
    const int total = int(m_comparison.examinations.size());
    const int fitting = std::max(1, columnsFitting(m_contentWidth));
    // Tables of even width rather than a full one and a remnant.
    const int tables = std::max(1, (total + fitting - 1) / fitting);
    const int perTable = (total + tables - 1) / tables;
    // The step is at least 1, so a perTable of 0 cannot stall the loop.
    for (int first = 0; first < std::max(1, total); first += std::max(1, perTable)) {
        table(first, std::min(perTable, total - first));
        space(3);
    }
    paragraph(changedMark + QStringLiteral("A kiemelt érték eltér az előző vizsgálatétól. A "
                                           "profilokon a rokonszenvi választások a vonal "
                                           "fölött, az ellenszenviek alatta."),
              m_small);
    space(2);
    drawings();
}

} // namespace

void PaintComparison(QPagedPaintDevice& device, const Comparison& comparison)
{
    // The layout measures text on the device, so it is built before the QPainter begins painting
    // on that device.
    ComparisonLayout layout(device, comparison);
    layout.build();
    QPainter painter(&device);
    layout.paint(painter);
}

QByteArray ComparisonPdf(const Comparison& comparison)
{
    // Up to columnsFitting(180) = 6 examinations stay upright. More switch to landscape, where
    // build() measures the wider content and so fits more columns per table.
    const bool upright = comparison.examinations.size() <= columnsFitting(portraitContent);
    return A4Pdf(upright ? QPageLayout::Portrait : QPageLayout::Landscape, footerCode(comparison),
                 [&](QPagedPaintDevice& device) { PaintComparison(device, comparison); });
}

QString ComparisonPdfPath(const Comparison& comparison)
{
    QString name = ComparisonPageName(comparison);
    // Drops the page name's extension from its last dot before ".pdf" is added.
    name.truncate(name.lastIndexOf(QLatin1Char('.')));
    return ComparisonFolder() + name + QStringLiteral(".pdf");
}

QString WriteComparisonPdf(const Comparison& comparison)
{
    // The PDF is fully rendered before the folder is created or anything is written.
    const QByteArray bytes = ComparisonPdf(comparison);
    const QString folder = ComparisonFolder();
    // mkpath also succeeds when the folder already exists. A failure throws FileError naming the
    // logical folder.
    if (!QDir().mkpath(hostPath(folder)))
        throw FileError(QStringLiteral("A mappa nem hozható létre")).naming(folder);
    const QString path = ComparisonPdfPath(comparison);
    writeBytes(path, bytes);
    return path;
}

void ShowComparisonPdf(Prompter& prompter, const Comparison& comparison)
{
    // Forgetting a person finds the comparisons through the page's list of
    // files; a PDF without its page would outlive the person's forgetting.
    const SavedComparison saved = SaveComparison(comparison);
    // SaveComparison runs first, so if it throws, no PDF is written.
    const QString path = WriteComparisonPdf(comparison);
    // The message names the PDF, then the saved page and then the CSV, each on its own line.
    prompter.message(QStringLiteral("Elmentve: ") + path + QLatin1Char('\n') + saved.page +
                     QLatin1Char('\n') + saved.csv);
    prompter.openDocument(path);
}

} // namespace vuziri
