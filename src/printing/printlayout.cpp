#include "printing/printlayout.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <mutex>

namespace vuziri {
namespace {

const QString fontFamily = QStringLiteral("DejaVu Sans");
// Where Debian's fonts-dejavu-core puts it, for a font configuration that
// does not list it.
const char* const fontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};

} // namespace

bool PrepareReportFont()
{
    static std::once_flag once;
    static bool available = false;
    std::call_once(once, [] {
        if (!QFontDatabase::families().contains(fontFamily)) {
            for (const char* file : fontFiles)
                QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        }
        available = QFontDatabase::families().contains(fontFamily);
    });
    return available;
}

PrintLayout::PrintLayout(QPagedPaintDevice& device)
    : m_device(device), m_unit(device.logicalDpiY() / 25.4)
{
    PrepareReportFont();
    const QPageLayout layout = device.pageLayout();
    const QRectF page = layout.fullRectPoints();
    m_pageWidth = page.width() / 72.0 * 25.4;
    m_pageHeight = page.height() / 72.0 * 25.4;
    const QRectF paint = layout.paintRect(QPageLayout::Millimeter);
    m_origin = paint.topLeft();
    m_contentWidth = m_pageWidth - 2 * margin;
}

QFont PrintLayout::font(qreal points, bool bold) const
{
    QFont f(fontFamily);
    f.setPointSizeF(points);
    f.setBold(bold);
    // Any letter spacing turns the ligatures off: a drawn "fi" ligature
    // would come back from the PDF as one sign, and "profil" would not
    // be found in it. A 64th of a device pixel is the least that counts.
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1.0 / 32);
    // Hinting fits glyphs to a screen's pixels; on paper it only costs
    // time (most of a document's, in the font's byte code).
    f.setHintingPreference(QFont::PreferNoHinting);
    return QFont(f, &m_device);
}

qreal PrintLayout::lineHeight(const QFont& f) const
{
    return QFontMetricsF(f, &m_device).lineSpacing() / m_unit;
}

void PrintLayout::text(QPainter& p, const QFont& f, qreal x, qreal top, const QString& s) const
{
    p.setFont(f);
    p.drawText(QPointF(mm(x), mm(top) + QFontMetricsF(f, &m_device).ascent()), s);
}

void PrintLayout::textIn(QPainter& p, const QFont& f, const QRectF& box, const QString& s,
                         int flags) const
{
    p.setFont(f);
    p.drawText(QRectF(mm(box.x()), mm(box.y()), mm(box.width()), mm(box.height())),
               flags | Qt::TextDontClip, s);
}

void PrintLayout::cell(QPainter& p, const QRectF& box, const QColor& fill) const
{
    const QRectF r(mm(box.x()), mm(box.y()), mm(box.width()), mm(box.height()));
    if (fill.isValid())
        p.fillRect(r, fill);
    p.setPen(QPen(Qt::black, mm(0.2)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

QStringList PrintLayout::wrap(const QString& s, const QFont& f, qreal width) const
{
    QStringList lines;
    QString text = s;
    // Tabs and line breaks inside a field would be drawn as boxes.
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    QTextLayout layout(text, f, &m_device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(mm(width));
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    if (lines.isEmpty())
        lines << QString();
    return lines;
}

void PrintLayout::footer(QPainter& p, const QString& code, int page, int pages) const
{
    const qreal top = m_pageHeight - footerSpace + 4;
    p.setPen(QPen(Qt::black, mm(0.2)));
    p.drawLine(QPointF(mm(margin), mm(top)), QPointF(mm(margin + m_contentWidth), mm(top)));
    p.setPen(Qt::black);
    const QRectF box(margin, top + 1, m_contentWidth, 5);
    const QFont small = font(7.5);
    textIn(p, small, box, code.isEmpty() ? QStringLiteral("(kód nélkül)") : code,
           Qt::AlignLeft | Qt::AlignVCenter);
    textIn(p, small, box, QStringLiteral("%1/%2").arg(page).arg(pages),
           Qt::AlignRight | Qt::AlignVCenter);
}

void PrintLayout::paint(QPainter& painter, const QString& footerCode)
{
    const qreal bottom = m_pageHeight - footerSpace;
    std::vector<std::vector<std::pair<const Item*, qreal>>> pages(1);
    qreal y = margin;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        // A heading goes with what it heads.
        qreal needed = 0;
        std::size_t j = i;
        while (j < m_items.size() && m_items[j].keepWithNext)
            needed += m_items[j++].height;
        if (j < m_items.size())
            needed += m_items[j].height;
        if (y + std::min(needed, bottom - margin) > bottom && y > margin) {
            pages.emplace_back();
            y = margin;
        }
        pages.back().emplace_back(&m_items[i], y);
        y += m_items[i].height;
    }
    // The device's origin is its paint rect; the layout counts from the paper's corner.
    painter.translate(-mm(m_origin.x()), -mm(m_origin.y()));
    const int count = int(pages.size());
    for (int page = 0; page < count; ++page) {
        if (page > 0)
            m_device.newPage();
        for (const auto& [item, top] : pages[std::size_t(page)])
            item->paint(painter, top);
        footer(painter, footerCode, page + 1, count);
    }
}

QByteArray A4Pdf(QPageLayout::Orientation orientation, const QString& title,
                 const std::function<void(QPagedPaintDevice&)>& paint)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(0, 0, 0, 0)));
        writer.setResolution(600);
        writer.setCreator(QStringLiteral("Vuziri"));
        writer.setTitle(title);
        paint(writer);
    }
    return bytes;
}

} // namespace vuziri
