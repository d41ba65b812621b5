#include "core/table.h"

#include <algorithm>

namespace tarvel::tabular {

Look within(const Look& own, const Look& around)
{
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
    while (next < texts.size() && texts[next].isEmpty()) {
        ++row.cells.front().across;
        ++next;
    }
    for (; next < texts.size(); ++next)
        row.cells.push_back({.text = texts[next]});
    return row;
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
