/*
 * Renders the description of one list in two ways and collects the results as the blocks of a
 * form. For the open suite the title becomes paragraphs and the rest a grid with merged caption
 * cells; for the word processor everything goes into one table whose cells carry widths in points
 * and never merge. Both ways draw on the same helpers for spans, caption texts, column numbers and
 * padded rows, so a change there shows in both programs. FormBody picks the way by its suite and
 * keeps the blocks in the order of the calls.
 */
#include "office/section_grid.h"

#include <algorithm>
#include <numeric>

namespace tarvel::office {

using tabular::Cell;
using tabular::Lines;
using tabular::Row;
using tabular::Table;

int SectionGrid::columnCount() const
{
    // The first source that is filled decides: the widths, then the first caption row, then the
    // first record. The later ones are not compared with it, so a list with three widths has three
    // columns even if its rows have four texts.
    if (!points.empty())
        return int(points.size());
    if (!captions.empty())
        return int(captions.front().size());
    return rows.empty() ? 1 : int(rows.front().size());
}

tabular::Row headingRow(const QString& text, const tabular::Look& look)
{
    return tabular::row({text}, look);
}

namespace {

/// The span that begins at the cell, or one cell wide.
SectionGrid::Span spanAt(const SectionGrid& section, int row, int column)
{
    for (const SectionGrid::Span& span : section.spans)
        if (span.row == row && span.column == column)
            return span;
    return {row, column};
}

/// The span that covers the cell from above or from its left, if any.
const SectionGrid::Span* coveringSpan(const SectionGrid& section, int row, int column)
{
    // The cell where a span begins does not count as covered: a span at row 0, column 1 that is 2
    // across covers column 2 of that row, but not column 1. The pointer leads into the section's
    // own spans and lives no longer than they do.
    for (const SectionGrid::Span& span : section.spans)
        if (row >= span.row && row < span.row + span.down && column >= span.column && column < span.column + span.across
            && !(row == span.row && column == span.column))
            return &span;
    return nullptr;
}

tabular::Look captionLookAt(const SectionGrid& section, int row, int column)
{
    // The first match wins. An empty look leaves the row's caption look in force.
    for (const SectionGrid::CaptionLook& own : section.captionLooks)
        if (own.row == row && own.column == column)
            return own.look;
    return {};
}

QString captionText(const SectionGrid& section, int row, int column)
{
    // A caption row may be shorter than the list, but the row itself must exist: a span may not
    // reach down past the last caption row.
    const QStringList& texts = section.captions[size_t(row)];
    return column < texts.size() ? texts[column] : QString();
}

/// The non-blank texts of the cells, one under the other, or a blank.
QString joinedCaptions(const SectionGrid& section, const SectionGrid::Span& span)
{
    QStringList texts;
    for (int row = span.row; row < span.row + span.down; ++row)
        for (int column = span.column; column < span.column + span.across; ++column)
            if (const QString text = captionText(section, row, column); !text.trimmed().isEmpty())
                texts << text;
    // Each \r begins a new paragraph when the cell is written.
    return texts.isEmpty() ? QString(" ") : texts.join('\r');
}

Row numberRow(const SectionGrid& section)
{
    QStringList numbers;
    for (int column = 1; column <= section.columnCount(); ++column)
        numbers << QString::number(column);
    return tabular::row(numbers, section.numberLook);
}

/// The records' rows, then the blank ones.
std::vector<QStringList> listedRows(const SectionGrid& section)
{
    std::vector<QStringList> rows = section.rows;
    // Four records with a least of 6 get two blank rows; eight records stay eight. The least must
    // not be negative, since the cast would turn it into a huge count.
    while (rows.size() < size_t(section.least))
        rows.emplace_back(QStringList(section.columnCount(), " "));
    return rows;
}

Row dataRow(const SectionGrid& section, const QStringList& texts)
{
    Row row = tabular::row(texts, section.rowLook);
    // Stops at the shorter of the two lists, so columns without a look of their own keep what the
    // row gives them.
    for (size_t column = 0; column < row.cells.size() && column < section.columnLooks.size(); ++column)
        row.cells[column].look = section.columnLooks[column];
    return row;
}

Row gridCaptionRow(const SectionGrid& section, int row)
{
    Row made{.look = section.captionLook, .heading = true};
    for (int column = 0; column < section.columnCount(); ++column) {
        // A covered cell is left out altogether, and the one where the span begins carries its
        // extent. With three columns and a span of 2 across at column 1, the row has two cells.
        if (coveringSpan(section, row, column))
            continue;
        const SectionGrid::Span span = spanAt(section, row, column);
        made.cells.push_back({.text = joinedCaptions(section, span),
                              .across = span.across,
                              .down = span.down,
                              .look = captionLookAt(section, row, column)});
    }
    return made;
}

Table grid(const SectionGrid& section)
{
    Table table{.columns = tabular::shiftedColumns(section.columnCount(), section.shifts)};
    for (int row = 0; row < int(section.captions.size()); ++row)
        table.rows.push_back(gridCaptionRow(section, row));
    if (section.numbered) {
        Row& numbers = table.rows.emplace_back(numberRow(section));
        // The numbers repeat on every page together with the captions, but not on their own.
        numbers.heading = !section.captions.empty();
    }
    for (const QStringList& texts : listedRows(section))
        table.rows.push_back(dataRow(section, texts));
    // Comes last, because both calls work on the whole table and need all its rows in place.
    if (section.ruled) {
        tabular::clearLines(table);
        tabular::underlineRows(table);
    }
    return table;
}

double widthOf(const SectionGrid& section, int column, int across)
{
    // Columns past the given widths add nothing: with 120, 300 and 60 points, two columns from
    // column 1 make 360, and two from column 2 make 60.
    const auto from = section.points.begin() + std::min(column, int(section.points.size()));
    const auto to = section.points.begin() + std::min(column + across, int(section.points.size()));
    return std::reduce(from, to, 0.0);
}

/// The non-blank texts of a caption row's cells, side by side, or a blank.
QString rowCaptions(const SectionGrid& section, int row, int column, int across)
{
    return joinedCaptions(section, {.row = row, .column = column, .across = across, .down = 1});
}

/// The word processor's rows never merge: a caption that stands over two rows is two cells, one on the other, with
/// no line between them.
Row raggedCaptionRow(const SectionGrid& section, int row)
{
    Row made{.look = section.captionLook};
    for (int column = 0; column < section.columnCount(); ++column) {
        const SectionGrid::Span* above = coveringSpan(section, row, column);
        // What passes is a cell directly under the left edge of a span from a row above. It needs
        // a cell of its own here, as wide as the span.
        if (above && (above->column != column || above->row == row))
            continue; // covered by the cell to its left
        const SectionGrid::Span span = above ? *above : spanAt(section, row, column);
        // For a caption two rows down, the upper cell has the top line and the lower one the
        // bottom line, so nothing is drawn between them.
        const Lines lines{.top = span.row == row, .bottom = row == span.row + span.down - 1};
        made.cells.push_back({.text = rowCaptions(section, row, column, span.across),
                              .look = captionLookAt(section, row, column),
                              .lines = lines,
                              .points = widthOf(section, column, span.across)});
    }
    return made;
}

Row inPoints(Row row, const SectionGrid& section)
{
    // The cell's index serves as its column, so this suits only rows with one cell to a column.
    // Cells past the given widths get 0.
    for (size_t cell = 0; cell < row.cells.size(); ++cell)
        row.cells[cell].points = cell < section.points.size() ? section.points[cell] : 0;
    row.lines = Lines{};
    return row;
}

/// A title row's cells keep their widths; those without one share the rest of the list's width.
Row titleInPoints(Row row, double width)
{
    double given = 0;
    int unsized = 0;
    for (const Cell& cell : row.cells) {
        given += cell.points;
        unsized += cell.points > 0 ? 0 : 1;
    }
    // With a width of 480 and cells of 100, 0 and 0 points, the last two get 190 each. The
    // division is reached only for a cell without a width, so the count is at least 1 there.
    for (Cell& cell : row.cells)
        if (cell.points <= 0)
            cell.points = std::max(0.0, width - given) / unsized;
    return row;
}

} // namespace

std::vector<Block> gridBlocks(const SectionGrid& section)
{
    // The heading is paragraphs kept with the grid: the suite keeps a paragraph with the table after it, but not a
    // table with the next one, and would leave a heading table alone at the foot of a page.
    std::vector<Block> blocks;
    for (const Row& row : section.title) {
        // Only the first cell of a title row is used, and the row must have one.
        const Cell& cell = row.cells.front();
        const tabular::Look look = tabular::within(cell.look, row.look);
        Paragraph heading = paragraph(cell.text, {look.family, look.size, look.bold.value_or(false)},
                                      look.align.value_or(tabular::Align::Left));
        heading.keptWithNext = true;
        blocks.emplace_back(std::move(heading));
    }
    blocks.emplace_back(grid(section));
    return blocks;
}

tabular::Table raggedTable(const SectionGrid& section)
{
    const double width = widthOf(section, 0, section.columnCount());
    Table table = tabular::ragged();
    for (const Row& row : section.title)
        table.rows.push_back(titleInPoints(row, width));
    for (int row = 0; row < int(section.captions.size()); ++row)
        table.rows.push_back(raggedCaptionRow(section, row));
    if (section.numbered)
        table.rows.push_back(inPoints(numberRow(section), section));
    for (const QStringList& texts : listedRows(section)) {
        Row& row = table.rows.emplace_back(inPoints(dataRow(section, texts), section));
        // Has to follow inPoints, which sets the row's lines itself.
        if (section.ruled)
            row.lines = Lines::under();
    }
    // Set once all rows are in: the first is a title row if there is one, otherwise a caption, the
    // numbers or a record.
    if (!table.rows.empty())
        table.rows.front().heading = true;
    return table;
}

void FormBody::add(const SectionGrid& section)
{
    if (inWordProcessor()) {
        m_blocks.emplace_back(raggedTable(section));
        return;
    }
    for (Block& block : gridBlocks(section))
        m_blocks.push_back(std::move(block));
}

void FormBody::add(tabular::Table table)
{
    m_blocks.emplace_back(std::move(table));
}

void FormBody::add(Paragraph paragraph)
{
    m_blocks.emplace_back(std::move(paragraph));
}

void FormBody::addGap(int paragraphs)
{
    // The open suite's tables take no gap, so callers may ask for one without checking the suite.
    if (!inWordProcessor())
        return;
    for (int i = 0; i < paragraphs; ++i)
        m_blocks.emplace_back(Paragraph{});
}

} // namespace tarvel::office
