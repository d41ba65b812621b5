/*
 * Lays out a table by choosing column widths and one type size, then builds a strip for the
 * headings and one for each further row on request. The constructor of TableLayout works in a
 * fixed order: count the heading rows, place their cells, then settle the size and the column
 * edges, on which header and row both depend. Widths come from the columns' shares if all have
 * one, and otherwise from measuring the contents in ems. The flow keeps a copy of the finished
 * layout, which still refers to the table and the faces.
 */
#include "core/text.h"
#include "paper/strip.h"

#include <cmath>
#include <numeric>

namespace tarvel::paper {
namespace {

using tabular::Cell;
using tabular::Look;
using tabular::Row;
using tabular::Table;
using Widths = std::vector<double>;

constexpr QMarginsF cellPadding(3, 2, 3, 2);
constexpr double sidePadding = cellPadding.left() + cellPadding.right();
constexpr double usualSize = 8.5;
constexpr double smallestComfortableSize = 7.5;
constexpr double smallestSize = 5.5;
constexpr size_t sampledRows = 200;
// In ems. Anything longer is better broken than allowed to squeeze the other columns.
constexpr double longestWholeWord = 9;
// A column whose measured lines are all this short is kept from breaking them, if the table has
// the room.
constexpr double longestShortLine = 10;
constexpr double longestWholeLine = 40;

double sum(const Widths& widths)
{
    return std::reduce(widths.begin(), widths.end());
}

/// A cell of a heading row, with the columns and rows that it covers.
struct Placed {
    // Points into the table's rows, not into the layout, so a copied layout stays valid as long as
    // the table does.
    const Cell* cell;
    const Row* row;
    size_t top;
    qsizetype first;
    // One past the last column covered.
    qsizetype end;
};

/// The cells of the heading rows, each after the columns that cells of the rows above still cover.
std::vector<Placed> placeHeadings(const Table& table, size_t headings)
{
    const qsizetype columns = std::ssize(table.columns);
    std::vector<int> covered(columns); // rows that a cell from above still covers, by column
    std::vector<Placed> placed;
    for (size_t top = 0; top < headings; ++top) {
        qsizetype first = 0;
        for (const Cell& cell : table.rows[top].cells) {
            // With three columns, let the first row hold a cell two rows deep and one two columns
            // wide. In the second row the first column is still covered, so its two cells go to
            // the second and third columns.
            while (first < columns && covered[first] > 0)
                ++first;
            if (first == columns)
                break;
            // A span below 1 counts as 1, and one that is too wide stops at the last column.
            const qsizetype end = std::min(first + std::max(cell.across, 1), columns);
            std::fill(covered.begin() + first, covered.begin() + end, std::max(cell.down, 1));
            placed.push_back({&cell, &table.rows[top], top, first, end});
            first = end;
        }
        // Moves on to the next row: each cell from above covers one row fewer.
        for (int& rows : covered)
            rows = std::max(rows - 1, 0);
    }
    return placed;
}

/// The cell of a row that covers this one column alone.
const Cell* cellAt(const Row& row, qsizetype column)
{
    qsizetype first = 0;
    for (const Cell& cell : row.cells) {
        // A cell over several columns gives null, so its text does not widen any one of them.
        if (first == column)
            return cell.across == 1 ? &cell : nullptr;
        if ((first += cell.across) > column)
            return nullptr;
    }
    return nullptr;
}

/// What a column's contents ask for, in ems.
struct Need {
    double least = 1; // to break no word
    double tidy = 1; // to break no short line either, such as a name with its initials
    double usual = 1; // to hold an average cell on one line
};

class TableLayout {
public:
    // Only the heading rows at the top are counted; one that comes after an ordinary row is laid
    // out among the body rows.
    TableLayout(const Table& table, const Faces& faces, double width)
        : m_table(table), m_faces(faces), m_size(table.look.size > 0 ? table.look.size : usualSize),
          m_headings(std::ranges::find_if(table.rows, [](const Row& row) { return !row.heading; })
                     - table.rows.begin()),
          m_placedHeadings(placeHeadings(table, m_headings))
    {
        // A single column without a share sends the whole table to be measured by contents.
        const bool given = std::ranges::all_of(table.columns, [](const auto& column) { return column.share > 0; });
        const Widths shares = given ? givenShares() : fitContents(width);
        // Stretches or shrinks the columns to fill the width exactly: shares of 1, 1 and 2 in 400
        // points put the edges at 0, 100, 200 and 400.
        const double scale = width / sum(shares);
        for (const double share : shares)
            m_edges.push_back(m_edges.back() + share * scale);
    }

    size_t size() const { return m_table.rows.size() - m_headings; }

    Strip header() const
    {
        std::vector<double> heights(m_headings);
        std::vector<Box> boxes;
        // All boxes are made at height 0 first, just to learn how high they are. Cells of one row
        // set the height of that row.
        for (const Placed& placed : m_placedHeadings) {
            boxes.push_back(cell(*placed.cell, *placed.row, placed.first, placed.end));
            if (placed.cell->down <= 1)
                heights[placed.top] = std::max(heights[placed.top], boxes.back().rect.height());
        }
        // A cell that covers several rows makes the last of them higher, if it needs.
        for (size_t index = 0; index < boxes.size(); ++index) {
            const Placed& placed = m_placedHeadings[index];
            const size_t end = std::min(placed.top + std::max(placed.cell->down, 1), m_headings);
            const double covered = std::reduce(heights.begin() + placed.top, heights.begin() + end);
            // A cell over two rows of 14 points that needs 40 raises the second row to 26.
            heights[end - 1] += std::max(0.0, boxes[index].rect.height() - covered);
        }

        Strip strip;
        for (size_t index = 0; index < boxes.size(); ++index) {
            const Placed& placed = m_placedHeadings[index];
            const size_t end = std::min(placed.top + std::max(placed.cell->down, 1), m_headings);
            Box& box = boxes[index];
            // Done in a separate pass because a deep cell may have raised a row after other boxes
            // of that row were made.
            box.rect.moveTop(std::reduce(heights.begin(), heights.begin() + placed.top));
            box.centreIn(std::reduce(heights.begin() + placed.top, heights.begin() + end));
            strip.add(std::move(box));
        }

        // The row of column numbers belongs to the header, so it comes back on every further page.
        // It has borders even in a table without lines.
        if (m_table.numbered) {
            const double top = strip.height;
            const Box::Look numbers{&m_faces.regular, m_size, Align::Centre, Box::Frame::Border, cellPadding};
            for (qsizetype index = 0; index < columnCount(); ++index)
                strip.add(box(digits(index + 1), numbers, index, index + 1, top));
        }
        return strip;
    }

    Strip row(size_t index) const
    {
        const Row& row = m_table.rows[m_headings + index];
        Strip strip;
        strip.boxes.reserve(columnCount());
        qsizetype first = 0;
        for (const Cell& each : row.cells) {
            // Cells beyond the last column are dropped, and the loop below fills a short row with
            // empty cells, so the borders reach the right edge.
            if (first == columnCount())
                break;
            const qsizetype end = std::min(first + std::max(each.across, 1), columnCount());
            strip.add(cell(each, row, first, end));
            first = end;
        }
        for (; first < columnCount(); ++first)
            strip.add(cell({}, row, first, first + 1));
        // Must come before level, which stretches the cells to this height.
        strip.height = std::max(strip.height, m_table.leastRowHeight);
        strip.level();
        return strip;
    }

private:
    qsizetype columnCount() const { return std::ssize(m_table.columns); }

    Look lookOf(const Cell& cell, const Row& row, qsizetype column) const
    {
        // A cell over several columns takes the look of the first of them, which is the column
        // that the caller passes.
        return within(cell.look, within(row.look, within(m_table.columns[column].look, m_table.look)));
    }

    Widths givenShares() const
    {
        Widths shares;
        for (const tabular::Column& column : m_table.columns)
            shares.push_back(column.share);
        return shares;
    }

    // Everything is measured at size 1, which gives ems, so the needs hold for whatever type size
    // is chosen later.
    Need needOf(qsizetype index) const
    {
        double header = 0;
        double headerLine = 0;
        for (const Placed& placed : m_placedHeadings) {
            // A heading over several columns asks nothing of any single one.
            if (placed.first == index && placed.end == index + 1) {
                header = std::max(header, m_faces.bold.widestWord(placed.cell->text, 1));
                headerLine = std::max(headerLine, m_faces.bold.width(placed.cell->text, 1));
            }
        }
        const auto textAt = [&](size_t row) {
            const Cell* cell = cellAt(m_table.rows[m_headings + row], index);
            return cell ? cell->text : QString();
        };
        // A right-aligned column is meant to stay on one line, so all three needs are the same.
        // Every row is looked at, but only the text with the most letters is measured, in bold and
        // up to the cap.
        if (within(m_table.columns[index].look, m_table.look).align == Align::Right) {
            QString longest;
            for (size_t row = 0; row < size(); ++row) {
                if (const QString text = textAt(row); text.size() > longest.size())
                    longest = text;
            }
            const double whole = std::max({1.0, header, std::min(m_faces.bold.width(longest, 1), longestWholeLine)});
            return {whole, whole, whole};
        }

        double word = 1;
        double line = 1;
        double total = 0;
        int sampled = 0;
        // Reads at most 200 rows, spread evenly: up to 199 rows are all read, while of 1000 every
        // sixth is, 167 in all.
        for (size_t row = 0; row < size(); row += size() / sampledRows + 1, ++sampled) {
            const QString cell = textAt(row).left(500);
            word = std::max(word, m_faces.regular.widestWord(cell, 1));
            for (const QStringView part : cell.tokenize(u'\n'))
                line = std::max(line, m_faces.regular.width(part, 1));
            total += std::min(m_faces.regular.width(cell, 1), longestWholeLine);
        }
        // Heading words are never capped, but a longer word in the body counts for only 9 ems and
        // may be broken.
        const double least = std::max(header, std::min(word, longestWholeWord));
        // Names with a longest line of 8 ems and a longest word of 5 give 5 for `least` and 8 for
        // `tidy`. One line of 14 ems would bring `tidy` back to 5.
        const double tidy = line <= longestShortLine ? std::max(least, line) : least;
        // With no rows to average, the heading set on one line stands in for the usual cell.
        return {least, tidy, std::max(least, sampled > 0 ? total / sampled : headerLine)};
    }

    /// Every column gets room for its words, in smaller type if need be. The wordy ones share what is left.
    Widths fitContents(double width)
    {
        std::vector<Need> needs;
        double tidy = 0;
        for (qsizetype index = 0; index < columnCount(); ++index)
            tidy += needs.emplace_back(needOf(index)).tidy;
        const double room = width - double(columnCount()) * sidePadding;
        // Short lines are kept whole only if that leaves a fifth of the room at 7.5 points: in 500
        // points, the columns may ask for up to about 53 ems together.
        const bool affordsTidy = tidy * smallestComfortableSize < room * 0.8;

        Widths least;
        Widths wanted;
        for (const Need& need : needs) {
            least.push_back(affordsTidy ? need.tidy : need.least);
            // What an average cell wants beyond the least. The small floor keeps the sum above
            // zero for the division below.
            wanted.push_back(std::max(need.usual - least.back(), least.back() / 100));
        }
        // The size at which every `least` and half of the wants fit, but not under 7.5 points.
        // With a room of 500, a least of 50 ems and wants of 30, it is 500 / 65, about 7.7.
        const double comfortable = std::max(smallestComfortableSize, room / (sum(least) + sum(wanted) / 2));
        // The size at which the least widths fit with a tenth to spare. It takes over when they
        // are too many for 7.5 points: with a least of 80 ems in 500 points it gives about 5.7.
        const double possible = std::max(smallestSize, room / (sum(least) * 1.1));
        // Replaces the size for the whole table, so it must be settled before any box is made. A
        // smaller size that the table asks for is kept.
        m_size = std::min({m_size, comfortable, possible});

        const double spare = std::max(0.0, room - sum(least) * m_size);
        // No column is given more than it wants here. Any room left over is spread by the
        // constructor's scale, which also narrows the columns if even the least widths do not fit.
        const double needed = std::min(spare, sum(wanted) * m_size);
        Widths widths;
        for (size_t index = 0; index < least.size(); ++index) {
            const double own = sidePadding + least[index] * m_size;
            widths.push_back(own + needed * wanted[index] / sum(wanted));
        }
        return widths;
    }

    /// Paper sets a whole table in one size. Headings in bold are shaded, as on a form.
    Box cell(const Cell& cell, const Row& row, qsizetype first, qsizetype end) const
    {
        const Look look = lookOf(cell, row, first);
        const bool bold = look.bold.value_or(false);
        const Box::Frame frame = !m_table.lined        ? Box::Frame::None
                                 : row.heading && bold ? Box::Frame::ShadedBorder
                                                       : Box::Frame::Border;
        const Box::Look boxLook{bold ? &m_faces.bold : &m_faces.regular, m_size, look.align.value_or(Align::Left),
                                frame, cellPadding};
        return box(cell.text, boxLook, first, end);
    }

    // The columns run from `first` up to but not including `end`, so the right side is the left
    // edge of column `end`.
    Box box(const QString& text, const Box::Look& look, qsizetype first, qsizetype end, double top = 0) const
    {
        return {text, look, {m_edges[first], top}, m_edges[end] - m_edges[first]};
    }

    const Table& m_table;
    const Faces& m_faces;
    double m_size;
    // Declared before m_placedHeadings, whose initialiser reads it.
    size_t m_headings;
    std::vector<Placed> m_placedHeadings;
    // The left edge of each column and then the right edge of the last. It starts with the single
    // edge 0, which the constructor adds to.
    Widths m_edges{0};
};

} // namespace

Flow layOutTable(const Table& table, const Faces& faces, double width)
{
    // Without columns the shares would add up to zero and the scale could not be worked out. The
    // empty flow takes no height on the page.
    if (table.columns.empty())
        return {};
    const TableLayout layout(table, faces, width);
    // The closure copies the layout, as the local one is gone by the time a row is asked for.
    return {.size = layout.size(),
            .strip = [layout](size_t index) { return layout.row(index); },
            .header = layout.header()};
}

} // namespace tarvel::paper
