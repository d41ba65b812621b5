/*
 * Wraps items into lines no wider than the layout. place() works out the rectangles without moving
 * anything, and heightForWidth(), sizeHint() and setGeometry() read its result, so the height
 * reported for a width fits the lines then laid out. Nothing is cached between calls.
 */
#include "ui/flow_layout.h"

#include <QWidget>

namespace tarvel {

namespace {

constexpr int lineGap = 6;

} // namespace

FlowLayout::FlowLayout(int gap) : m_gap(gap)
{
    setContentsMargins({});
}

FlowLayout::~FlowLayout()
{
    qDeleteAll(m_items);
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    return index >= 0 && index < count() ? m_items.takeAt(index) : nullptr;
}

int FlowLayout::heightForWidth(int width) const
{
    return place(width).size.height();
}

QSize FlowLayout::minimumSize() const
{
    QSize size(0, 0);
    for (const QLayoutItem* item : m_items)
        size = size.expandedTo(item->minimumSize());
    return size;
}

QSize FlowLayout::sizeHint() const
{
    return place(QWIDGETSIZE_MAX).size;
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    for (const auto& [item, place] : place(rect.width()).items)
        item->setGeometry(place.translated(rect.topLeft()));
}

FlowLayout::Placement FlowLayout::place(int width) const
{
    Placement placement;
    QPoint next(0, 0);
    qsizetype lineStart = 0;
    for (QLayoutItem* item : m_items) {
        QSize size = item->sizeHint();
        if (item->isEmpty() || size.isEmpty())
            continue;
        // Narrowed before its height is asked for, since wrapped text grows taller as it narrows.
        size.setWidth(std::min(size.width(), width));
        if (item->hasHeightForWidth())
            size.setHeight(item->heightForWidth(size.width()));
        // Items 60 and 40 wide with a gap of 8 do not share a width of 100: 68 + 40 is 108.
        if (next.x() > 0 && next.x() + size.width() > width) {
            next = {0, placement.size.height() + lineGap};
            lineStart = placement.items.size();
        }
        placement.items.append({item, QRect(next, size)});
        placement.size = placement.size.expandedTo({next.x() + size.width(), next.y() + size.height()});
        next.rx() += size.width() + m_gap;
        // A taller item lowers those already on its line: heights 20 and then 30 move the first
        // from y 0 to 10.
        for (qsizetype index = lineStart; index < placement.items.size(); ++index)
            placement.items[index].second.moveBottom(placement.size.height() - 1);
    }
    return placement;
}

} // namespace tarvel
