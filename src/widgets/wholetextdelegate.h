#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

namespace vuziri {

// Draws the text of narrow cells whole, never elided: the reaction rows hold
// "+/-!" in cells 19 pixels wide. One font for every cell, the largest (up
// to the view's own) in which the widest of the texts the cells can hold
// fits the cell's content rectangle; the style's item padding is not
// subtracted, which cut such texts to "…" with the default fonts.
class WholeTextDelegate : public QStyledItemDelegate {
public:
    WholeTextDelegate(QStringList widestTexts, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The font of cells of the given size: base, made smaller by whole pixels
    // until every text fits, but not below minimumPixels.
    [[nodiscard]] static QFont fittedFont(const QFont& base, const QStringList& texts,
                                          const QSizeF& room);
    // The horizontal squeeze that makes text fit width where even the
    // smallest font is too wide; 1 where it fits.
    [[nodiscard]] static qreal squeeze(const QFont& font, const QString& text, qreal width);
    // The rectangle the text of a cell is drawn into.
    [[nodiscard]] static QRectF textRoom(const QRect& cell);

    static constexpr int minimumPixels = 6;

private:
    QStringList m_widestTexts;
};

} // namespace vuziri
