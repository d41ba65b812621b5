/*
 * Fits the blocks of a report to a given width, turning each into a Flow of strips. layOut visits
 * the block with a BlockLayout, whose overloads mostly build a single strip at once; a card makes
 * one strip for each line on request, and a table is handed to layOutTable. Side-by-side blocks
 * recurse, with a narrower BlockLayout stacking each side into one strip. The boxes point to the
 * faces, and a card's flow also refers to the card, so both must outlive the flow.
 */
#include "paper/strip.h"

namespace tarvel::paper {
namespace {

constexpr double captionSize = 7;

Flow single(Strip strip)
{
    // The closure owns the strip and gives out a copy, so the flow can be asked for it again when
    // a page is repainted.
    return {.size = 1, .strip = [strip = std::move(strip)](size_t) { return strip; }};
}

Flow single(Box box)
{
    Strip strip;
    strip.add(std::move(box));
    return single(std::move(strip));
}

struct BlockLayout {
    const Faces& faces;
    double width;

    Flow operator()(const Text& text) const
    {
        const Box::Look look{text.bold ? &faces.bold : &faces.regular, text.size, text.align};
        return single(Box(text.text, look, {}, width));
    }

    Flow operator()(const Heading& heading) const
    {
        Strip strip;
        strip.add(Box(heading.title, {&faces.bold, 14, Align::Centre}, {}, width));
        if (!heading.subtitle.isEmpty())
            strip.add(Box(heading.subtitle, {&faces.regular, 10, Align::Centre}, {0, strip.height + 2}, width));
        // Blank space below the heading is held by the height alone, with no box for it, so the
        // next strip starts 10 points lower.
        strip.height += 10;
        return single(std::move(strip));
    }

    // A strip with a height and no boxes is what Pages::paginate takes for a gap.
    Flow operator()(const Gap& gap) const { return single(Strip{.height = gap.height}); }

    Flow operator()(const tabular::Table& table) const { return layOutTable(table, faces, width); }

    Flow operator()(const Card& card) const
    {
        Strip title;
        if (!card.title.isEmpty())
            title.add(Box(card.title, {&faces.bold, 11, Align::Left, Box::Frame::Underline, {0, 10, 0, 3}}, {}, width));

        // Close enough for an employee's main sheet, some sixty lines, to stand on one page.
        const Box::Look label{&faces.bold, 9, Align::Left, Box::Frame::FaintUnderline, {0, 2, 8, 2}};
        const Box::Look value{&faces.regular, 9, Align::Left, Box::Frame::FaintUnderline, {0, 2, 0, 2}};
        // Runs after this call has returned, so the looks and widths are captured by value and
        // only the card by reference. Of a width of 500, labels get 175 and values 325.
        const auto line = [&card, label, value, whole = width, split = width * 0.35](size_t index) {
            Strip strip;
            strip.add(Box(card.lines[index].first, label, {}, split));
            strip.add(Box(card.lines[index].second, value, {split, 0}, whole - split));
            // A label and its value may wrap to different numbers of lines; levelling brings their
            // two underlines to the same height.
            strip.level();
            return strip;
        };
        return {.size = card.lines.size(), .strip = line, .header = std::move(title)};
    }

    Flow operator()(const FormLine& line) const
    {
        constexpr double spacing = 5;
        const Box::Look label{&faces.regular, line.size};
        const Box::Look value{&faces.regular, line.size, Align::Centre, Box::Frame::Underline};
        // A label takes its own width and a space after it, but at most 70 per cent of the line,
        // beyond which it wraps.
        const auto labelWidth = [&](const Blank& blank) {
            return blank.label.isEmpty() ? 0
                                         : std::min(faces.regular.width(blank.label, line.size) + spacing, width * 0.7);
        };
        double shares = 0;
        // The loop takes off a spacing for every blank, though the last has none after it, hence
        // the extra one here. With a width of 400 and labels of 60 and 80, 405 - 65 - 85 leaves
        // 255, which shares of 1 and 2 split into 85 and 170.
        double free = width + spacing;
        for (const Blank& blank : line.blanks) {
            shares += blank.share;
            free -= labelWidth(blank) + spacing;
        }

        // Labels and values stand on the rule, at height 0, and captions hang from it.
        Strip onRule;
        double left = 0;
        double rise = 0;
        // Puts a box with its foot at height 0, so that labels and values of different heights
        // share the rule. Their tops are negative until the whole line is moved down, and `rise`
        // keeps the height of the tallest.
        const auto stand = [&](Box box) {
            left = box.rect.right();
            rise = std::max(rise, box.rect.height());
            box.rect.moveBottom(0);
            onRule.add(std::move(box));
        };
        for (const Blank& blank : line.blanks) {
            if (!blank.label.isEmpty())
                stand(Box(blank.label, label, {left, 0}, labelWidth(blank)));
            // A blank with no share gets no ruled line, and the test also avoids a division by
            // zero when no blank has one.
            const double length = blank.share > 0 ? free * blank.share / shares : 0;
            if (!blank.caption.isEmpty())
                onRule.add(Box(blank.caption, {&faces.regular, captionSize, Align::Centre}, {left, 1}, length));
            if (length > 0)
                stand(Box(blank.value, value, {left, 0}, length));
            left += spacing;
        }
        Strip strip;
        // Brings the negative tops inside the strip: with a tallest box of 12 points, the rule
        // comes to lie at 17.
        strip.add(std::move(onRule), {0, spacing + rise});
        return single(std::move(strip));
    }

    Flow operator()(const CutLine& cut) const
    {
        Strip strip;
        // The dashed line is the foot of the caption's own box, so the caption stands just above
        // it.
        const Box::Look look{&faces.regular, captionSize, Align::Centre, Box::Frame::DashedUnderline};
        strip.add(Box(cut.caption, look, {0, 6}, width));
        strip.height += 10;
        return single(std::move(strip));
    }

    Flow operator()(const SideBySide& row) const
    {
        constexpr double gutter = 12;
        double shares = 0;
        for (const Side& side : row.sides)
            shares += side.share;

        Strip strip;
        double left = 0;
        for (const Side& side : row.sides) {
            // The sides share the width less the gutters between them. Two equal sides in 500
            // points get 512 / 2 - 12 = 244 each, and 244 + 12 + 244 fills the row.
            const double sideWidth = (width + gutter) * side.share / shares - gutter;
            strip.add(BlockLayout{faces, sideWidth}.stacked(side.blocks), {left, 0});
            left += sideWidth + gutter;
        }
        // As one strip, the row is cut at the same height across all its sides when it runs over a
        // page.
        return single(std::move(strip));
    }

    // Asks for every strip of every block at once. A table's header is added just once here, so it
    // is not repeated if the stack runs on to another page.
    Strip stacked(const std::vector<Block>& blocks) const
    {
        Strip stack;
        for (const Block& block : blocks) {
            const Flow flow = std::visit(*this, block);
            stack.add(flow.header, {0, stack.height});
            for (size_t index = 0; index < flow.size; ++index)
                stack.add(flow.strip(index), {0, stack.height});
        }
        return stack;
    }
};

} // namespace

Flow layOut(const Block& block, const Faces& faces, double width)
{
    return std::visit(BlockLayout{faces, width}, block);
}

} // namespace tarvel::paper
