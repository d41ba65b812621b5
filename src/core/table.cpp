/*
 * Builds and reshapes table descriptions without drawing them. A table either has its columns from
 * the start, by shares or points, or has rows whose cells carry widths of their own; onCommonGrid
 * gives the second kind columns, made from the cell edges of all its rows. Lines are settled from
 * the inside out, the cell's own first. No state is kept between calls.
 */
#include "core/table.h"

#include <algorithm>

namespace tarvel::tabular {

Look within(const Look& own, const Look& around)
{
    // The optional members are tested for presence, not value, so an own bold of false still
    // overrides bold surroundings.
    return {.size = own.size > 0 ? own.size : around.size,
            .family = own.family.isEmpty() ? around.family : own.family,
            .bold = own.bold ? own.bold : around.bold,
            .align = own.align ? own.align : around.align,
            .upright = own.upright ? own.upright : around.upright};
}

Row row(const QStringList& texts, const Look& look)
{
    Row row{.look = look};
    row.cells.reserve(texts.size());
    for (const QString& text : texts)
        row.cells.push_back({.text = text});
    return row;
}

std::vector<Column> shiftedColumns(int count, const std::vector<double>& shifts)
{
    constexpr double whole = 10'000;
    std::vector<Column> columns;
    double left = 0;
    for (int separator = 0; separator < count - 1; ++separator) {
        const double shift = size_t(separator) < shifts.size() ? shifts[separator] : 0;
        // With count 4 and shifts {500} the separators stand at 3000, 5000 and 7500, so the shares
        // are 3000, 2000, 2500 and 2500. The lower bound is the previous separator, which keeps
        // shares from going below zero.
        const double at = std::clamp((separator + 1) * whole / count + shift, left, whole);
        columns.push_back({.share = at - left});
        left = at;
    }
    if (count > 0)
        columns.push_back({.share = whole - left});
    return columns;
}

std::vector<Column> columnsInPoints(const std::vector<double>& points)
{
    std::vector<Column> columns;
    for (const double width : points)
        columns.push_back({.share = width, .points = width});
    return columns;
}

Row totals(const QStringList& texts)
{
    Row row{.cells = {{.text = texts.value(0), .look = {.align = Align::Left}}}, .look = {.bold = true}};
    qsizetype next = 1;
    // For {"Итого", "", "", "5"} the first cell covers three columns. Empty texts further on get
    // cells of their own.
    while (next < texts.size() && texts[next].isEmpty()) {
        ++row.cells.front().across;
        ++next;
    }
    for (; next < texts.size(); ++next)
        row.cells.push_back({.text = texts[next]});
    return row;
}

Table ragged(std::vector<Row> rows)
{
    return {.rows = std::move(rows), .lined = false};
}

Row rowInPoints(const QStringList& texts, const std::vector<double>& points, const Look& look)
{
    Row made = row(texts, look);
    // Texts beyond the given widths keep 0 points, which rightEdges takes as a claim to the
    // leftover width.
    for (size_t cell = 0; cell < made.cells.size() && cell < points.size(); ++cell)
        made.cells[cell].points = points[cell];
    return made;
}

namespace {

/// Where each cell of the row ends. A cell keeps a point of width, so that it still covers a column of its own.
std::vector<double> rightEdges(const Row& row, double width)
{
    constexpr double least = 1;
    double given = 0;
    int without = 0;
    for (const Cell& cell : row.cells) {
        if (cell.points > 0)
            given += cell.points;
        else
            ++without;
    }
    // In a width of 100, cells of 30, 0 and 0 points end at 30, 65 and 100. When the given widths
    // use up everything, the others get 0 and only the least step parts their edges.
    const double each = without > 0 ? std::max((width - given) / without, 0.0) : 0;
    std::vector<double> edges;
    double at = 0;
    for (const Cell& cell : row.cells) {
        at += cell.points > 0 ? cell.points : each;
        edges.push_back(std::max(at, edges.empty() ? least : edges.back() + least));
    }
    return edges;
}

} // namespace

Table onCommonGrid(const Table& table, double width)
{
    constexpr double near = 0.5;
    std::vector<std::vector<double>> edges;
    std::vector<double> all;
    for (const Row& row : table.rows) {
        edges.push_back(rightEdges(row, width));
        all.insert(all.end(), edges.back().begin(), edges.back().end());
    }
    std::ranges::sort(all);
    std::vector<double> grid{0};
    for (const double edge : all) {
        // Compared with the last edge kept, not the last one seen, so close edges do not chain
        // together: 30, 30.3 and 30.6 leave 30 and 30.6.
        if (edge - grid.back() >= near)
            grid.push_back(edge);
    }
    const auto indexOf = [&](double edge) {
        const auto after = std::ranges::lower_bound(grid, edge);
        // A grid line lies less than half a point from each edge, and edges in one row are at
        // least a point apart. So no two of them meet on one line, and each cell covers at least
        // one column.
        const auto nearest =
            after == grid.end() || (after != grid.begin() && edge - *(after - 1) < *after - edge) ? after - 1 : after;
        return int(nearest - grid.begin());
    };

    Table result = table;
    std::vector<double> widths;
    for (size_t column = 1; column < grid.size(); ++column)
        widths.push_back(grid[column] - grid[column - 1]);
    result.columns = columnsInPoints(widths);
    for (size_t row = 0; row < result.rows.size(); ++row) {
        int left = 0;
        for (size_t cell = 0; cell < result.rows[row].cells.size(); ++cell) {
            const int right = indexOf(edges[row][cell]);
            result.rows[row].cells[cell].across = right - left;
            left = right;
        }
    }
    return result;
}

Row& copyLastRow(Table& table)
{
    Row copy = table.rows.empty() ? Row() : table.rows.back();
    // The reference holds only until the rows next grow.
    return table.rows.emplace_back(std::move(copy));
}

Lines linesOf(const Table& table, const Row& row, const Cell& cell)
{
    return cell.lines ? *cell.lines : row.lines ? *row.lines : table.lined ? Lines() : Lines::none();
}

void clearLines(Table& table)
{
    // The flag alone would not do, as linesOf asks the cell and the row before the table.
    table.lined = false;
    for (Row& row : table.rows) {
        row.lines.reset();
        for (Cell& cell : row.cells)
            cell.lines.reset();
    }
}

void underlineRows(Table& table)
{
    for (Row& row : table.rows) {
        for (Cell& cell : row.cells) {
            // Resolved before it is stored, because a cell's own set replaces the inherited one
            // whole; starting from a bare bottom line would lose the other sides.
            Lines lines = linesOf(table, row, cell);
            lines.bottom = true;
            cell.lines = lines;
        }
    }
}

Table titled(const std::vector<Heading>& headings, const Look& look)
{
    Table table{.look = look};
    const Look heading{.bold = true, .align = Align::Centre};
    const bool grouped = std::ranges::any_of(headings, [](const Heading& each) { return !each.group.isEmpty(); });
    Row top{.look = heading, .heading = true};
    Row under{.look = heading, .heading = true};
    for (size_t index = 0; index < headings.size(); ++index) {
        const Heading& column = headings[index];
        table.columns.push_back({.share = column.share, .look = {.align = column.align}});
        if (column.group.isEmpty()) {
            top.cells.push_back({.text = column.caption, .down = grouped ? 2 : 1});
        } else if (index > 0 && headings[index - 1].group == column.group) {
            ++top.cells.back().across;
            under.cells.push_back({.text = column.caption});
        } else {
            top.cells.push_back({.text = column.group});
            under.cells.push_back({.text = column.caption});
        }
    }
    table.rows.push_back(std::move(top));
    if (grouped)
        table.rows.push_back(std::move(under));
    return table;
}

} // namespace tarvel::tabular
