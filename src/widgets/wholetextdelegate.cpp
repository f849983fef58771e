/*
 * Paints item-view cells with the style's background, selection and icon but draws the text
 * itself, centred, in the largest pixel size from the base font's down to minimumPixels at which
 * this text and all the widest texts fit the cell, so cells holding those texts share one size.
 * Text still too wide is squeezed horizontally.
 */
#include "widgets/wholetextdelegate.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace vuziri {

WholeTextDelegate::WholeTextDelegate(QStringList widestTexts, QObject* parent)
    : QStyledItemDelegate(parent), m_widestTexts(std::move(widestTexts))
{
}

QRectF WholeTextDelegate::textRoom(const QRect& cell)
{
    return QRectF(cell);
}

QFont WholeTextDelegate::fittedFont(const QFont& base, const QStringList& texts, const QSizeF& room)
{
    QFont font = base;
    const int largest = QFontInfo(base).pixelSize();
    // When no size fits, the font ends at minimumPixels; a base already below minimumPixels is
    // returned unchanged.
    for (int pixels = largest; pixels >= minimumPixels; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetricsF metrics(font);
        // One pixel of slack is allowed on the height.
        const bool fits = metrics.height() <= room.height() + 1 &&
                          std::all_of(texts.begin(), texts.end(), [&](const QString& text) {
                              return metrics.horizontalAdvance(text) <= room.width();
                          });
        if (fits)
            break;
    }
    return font;
}

qreal WholeTextDelegate::squeeze(const QFont& font, const QString& text, qreal width)
{
    const qreal advance = QFontMetricsF(font).horizontalAdvance(text);
    // An advance of 120 in a width of 100 gives 0.833; a zero advance gives 1 rather than a
    // division by zero.
    return advance <= width || advance <= 0 ? 1.0 : width / advance;
}

void WholeTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    const QString text = item.text;
    // The style draws the cell without its text, which is drawn below in the fitted font.
    item.text.clear();
    const QStyle* style = item.widget != nullptr ? item.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
    if (text.isEmpty())
        return;
    const QRectF room = textRoom(option.rect);
    // The cell's own text joins the widest texts so that it fits as well.
    const QFont font = fittedFont(option.font, m_widestTexts + QStringList{text}, room.size());
    const qreal factor = squeeze(font, text, room.width());
    painter->save();
    painter->setFont(font);
    painter->setPen(item.palette.color(QPalette::Text));
    painter->translate(room.center().x(), 0);
    painter->scale(factor, 1);
    // Widened by the factor so that after scaling it spans the room: width 100 and factor 0.8 give
    // a 125-wide rectangle centred on the room's centre, which scales back to 100.
    const qreal width = room.width() / factor;
    painter->drawText(QRectF(-width / 2, room.top(), width, room.height()), Qt::AlignCenter, text);
    // Font, pen and transform would otherwise carry over to the next cells.
    painter->restore();
}

} // namespace vuziri
