/*
 * Holds wrapped text in boxes, gathers boxes into strips, and paints any band of a strip between
 * two heights. A box wraps its text once, when it is made; afterwards its rectangle is only moved
 * or made higher, because a new width would not wrap it again. Pages uses cutAbove to choose where
 * a band ends and then paint to show it. Bands that share an edge count lines in the same way
 * there, so a line is not painted in both.
 */
#include "paper/strip.h"

#include <QPainter>

#include <cmath>

namespace tarvel::paper {
namespace {

constexpr double ruleWidth = 0.5;
constexpr QColor headerShade(0xee, 0xee, 0xee);
constexpr QColor gridInk(0x55, 0x55, 0x55);
constexpr QColor faintInk(0xcc, 0xcc, 0xcc);

void paintFrame(QPainter& painter, const Box& box, double from, double to)
{
    using enum Box::Frame;
    const Box::Frame frame = box.look.frame;
    if (frame == Border || frame == ShadedBorder) {
        painter.setPen(QPen(gridInk, ruleWidth));
        painter.setBrush(frame == ShadedBorder ? QBrush(headerShade) : QBrush());
        // The border is clipped to the band, so a cell that runs over a page is closed with a line
        // at the cut on both pages.
        painter.drawRect(box.rect & QRectF(box.rect.left(), from, box.rect.width(), to - from));
    } else if (frame != None && box.rect.bottom() <= to + ruleWidth) {
        // Only the band that reaches the foot of the box draws its underline.
        painter.setPen(QPen(frame == FaintUnderline ? faintInk : gridInk, ruleWidth));
        if (frame == DashedUnderline) {
            QPen dashed = painter.pen();
            // Dashes are counted in pen widths: 4 points of line and 3 of space.
            dashed.setDashPattern({8, 6});
            painter.setPen(dashed);
        }
        painter.drawLine(box.rect.bottomLeft(), box.rect.bottomRight());
    }
}

/// A line of text belongs to the part of the strip that holds its middle.
size_t linesAbove(const Box& box, double y)
{
    // With the text top at 2 and lines of 12, the third line has its middle at 32: a cut at 31
    // gives 2 lines above, and one at 33 gives 3. The clamp covers cuts above or below the text,
    // and keeps a negative number from being turned into size_t.
    return size_t(std::clamp(std::round((y - box.textTop()) / box.lineHeight()), 0.0, double(box.lines.size())));
}

void paintText(QPainter& painter, const Box& box, double from, double to)
{
    const Box::Look& look = box.look;
    const QRectF area = box.rect - look.padding;
    painter.setPen(Qt::black);
    for (size_t index = linesAbove(box, from), end = linesAbove(box, to); index < end; ++index) {
        const QStringView line = QStringView(box.text).sliced(box.lines[index].start, box.lines[index].length);
        const double spare = area.width() - look.face->width(line, look.size);
        // Justified text is set flush left.
        const double indent = look.align == Align::Left || look.align == Align::Justify ? 0
                              : look.align == Align::Right                              ? spare
                                                                                        : spare / 2;
        look.face->draw(painter, area.topLeft() + QPointF(indent, double(index) * box.lineHeight()), line, look.size);
    }
}

} // namespace

// Wraps the member, since the parameter has been moved from; this needs `text` and `look` to be
// declared before `lines`.
Box::Box(QString text, const Look& look, QPointF topLeft, double width)
    : text(std::move(text)), look(look),
      lines(look.face->wrap(this->text, look.size, width - look.padding.left() - look.padding.right()))
{
    // An empty text still takes one line, so an empty cell or value keeps its height.
    const double textHeight = double(std::max<size_t>(lines.size(), 1)) * lineHeight();
    rect = QRectF(topLeft, QSizeF(width, look.padding.top() + textHeight + look.padding.bottom()));
}

// Splits the spare height between the top and bottom padding, which moves textTop along with it: a
// box of 16 points in 40 gets 12 more on each side. The height should be no less than the box
// already has.
void Box::centreIn(double height)
{
    const double spare = (height - rect.height()) / 2;
    look.padding += QMarginsF(0, spare, 0, spare);
    rect.setHeight(height);
}

void Strip::add(Box box)
{
    height = std::max(height, box.rect.bottom());
    boxes.push_back(std::move(box));
}

void Strip::add(Strip other, QPointF offset)
{
    for (Box& box : other.boxes) {
        box.rect.translate(offset);
        boxes.push_back(std::move(box));
    }
    // The other strip's own height counts, not just its boxes, so blank space at its foot is kept.
    height = std::max(height, offset.y() + other.height);
}

// Stretches the boxes downwards and leaves the text at the top. Call it when the strip has its
// final height, as boxes added later are not stretched.
void Strip::level()
{
    for (Box& box : boxes)
        box.rect.setBottom(height);
}

double Strip::cutAbove(double limit) const
{
    double cut = limit;
    for (const Box& box : boxes) {
        // A box whose text begins below the limit or ends above it does not move the cut. With the
        // text top at 2, lines of 12 and a limit of 45, three whole lines fit and the box asks for
        // a cut at 38; the highest such place is taken.
        const double wholeLines = std::floor((limit - box.textTop()) / box.lineHeight());
        if (wholeLines >= 0 && wholeLines < double(box.lines.size()))
            cut = std::min(cut, box.textTop() + wholeLines * box.lineHeight());
    }
    return cut;
}

// Heights are the strip's own, so the caller must have shifted the painter to suit.
void Strip::paint(QPainter& painter, double from, double to) const
{
    for (const Box& box : boxes) {
        if (box.rect.bottom() <= from || box.rect.top() >= to)
            continue;
        paintFrame(painter, box, from, to);
        paintText(painter, box, from, to);
    }
}

} // namespace tarvel::paper
