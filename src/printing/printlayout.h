#pragma once

#include <QByteArray>
#include <QFont>
#include <QPageLayout>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace vuziri {

// What the documents of the program share: the report font, mm coordinates
// from the paper's corner, pieces placed whole on pages that carry the code
// and "n/m" at their foot.
class PrintLayout {
public:
    // The font database knows the report font, and text is measured on the
    // device.
    explicit PrintLayout(QPagedPaintDevice& device);
    virtual ~PrintLayout() = default;
    PrintLayout(const PrintLayout&) = delete;
    PrintLayout& operator=(const PrintLayout&) = delete;

    // Pagination first, so that every foot knows the page count. footerCode
    // empty stands as "(kód nélkül)".
    void paint(QPainter& painter, const QString& footerCode);

protected:
    static constexpr qreal margin = 15;      // mm, left, right and top
    static constexpr qreal footerSpace = 14; // mm kept at the foot

    QFont font(qreal points, bool bold = false) const;
    qreal mm(qreal value) const { return value * m_unit; }
    qreal lineHeight(const QFont& f) const;
    // Text drawn in mm coordinates: the baseline of a line whose top is top.
    void text(QPainter& p, const QFont& f, qreal x, qreal top, const QString& s) const;
    void textIn(QPainter& p, const QFont& f, const QRectF& box, const QString& s,
                int flags = Qt::AlignCenter) const;
    void cell(QPainter& p, const QRectF& box, const QColor& fill) const;
    QStringList wrap(const QString& s, const QFont& f, qreal width) const;

    // A piece of a page that is placed whole: a line of text, a table row, a
    // picture. keepWithNext holds a heading on the page of what follows it.
    void add(qreal height, std::function<void(QPainter&, qreal)> paint, bool keep = false)
    {
        m_items.push_back({height, std::move(paint), keep});
    }
    void space(qreal height)
    {
        add(height, [](QPainter&, qreal) {});
    }

    QPagedPaintDevice& m_device;
    qreal m_unit; // device pixels per mm
    qreal m_pageWidth = 210;
    qreal m_pageHeight = 297;
    qreal m_contentWidth = 180;
    QPointF m_origin;

private:
    struct Item {
        qreal height = 0;
        std::function<void(QPainter&, qreal top)> paint;
        bool keepWithNext = false;
    };
    void footer(QPainter& p, const QString& code, int page, int pages) const;

    std::vector<Item> m_items;
};

// Makes the report font (DejaVu Sans) known to the font database; call once
// on the main thread before painting on others. True when it is available.
bool PrepareReportFont();

// An A4 PDF document, fonts embedded, painted by paint.
[[nodiscard]] QByteArray A4Pdf(QPageLayout::Orientation orientation, const QString& title,
                               const std::function<void(QPagedPaintDevice&)>& paint);

} // namespace vuziri
