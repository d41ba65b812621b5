#include "core/text.h"
#include "paper/strip.h"

#include <cmath>
#include <numeric>

namespace tarvel::paper {
namespace {

using Widths = std::vector<double>;

constexpr QMarginsF cellPadding(3, 2, 3, 2);
constexpr double sidePadding = cellPadding.left() + cellPadding.right();
constexpr double smallestComfortableSize = 7.5;
constexpr double smallestSize = 5.5;
constexpr size_t sampledRows = 200;
// In ems. Anything longer is better broken than allowed to squeeze the other columns.
constexpr double longestWholeWord = 9;
constexpr double longestShortLine = 10;
constexpr double longestWholeLine = 40;

double sum(const Widths& widths)
{
    return std::reduce(widths.begin(), widths.end());
}

/// What a column's contents ask for, in ems.
struct Need {
    double least = 1; // to break no word
    double tidy = 1; // to break no short line either, such as a name with its initials
    double usual = 1; // to hold an average cell on one line
};

Need needOf(const Table& table, qsizetype index, const Faces& faces)
{
    const Column& column = table.columns[index];
    const double header = faces.bold.widestWord(column.header, 1);
    if (column.align == Align::Right) {
        QString longest = index > 0 ? table.totals.value(index) : QString(); // the first total is a label
        for (const QStringList& row : table.rows) {
            if (index < row.size() && row[index].size() > longest.size())
                longest = row[index];
        }
        const double whole = std::max({1.0, header, std::min(faces.bold.width(longest, 1), longestWholeLine)});
        return {whole, whole, whole};
    }

    double word = 1;
    double line = 1;
    double total = 0;
    int sampled = 0;
    for (size_t row = 0; row < table.rows.size(); row += table.rows.size() / sampledRows + 1, ++sampled) {
        const QString cell = table.rows[row].value(index).left(500);
        word = std::max(word, faces.regular.widestWord(cell, 1));
        for (const QStringView part : cell.tokenize(u'\n'))
            line = std::max(line, faces.regular.width(part, 1));
        total += std::min(faces.regular.width(cell, 1), longestWholeLine);
    }
    const double least = std::max(header, std::min(word, longestWholeWord));
    const double tidy = line <= longestShortLine ? std::max(least, line) : least;
    return {least, tidy, std::max(least, sampled > 0 ? total / sampled : faces.bold.width(column.header, 1))};
}

class TableLayout {
public:
    TableLayout(const Table& table, const Faces& faces, double width)
        : m_table(table), m_faces(faces), m_size(table.size)
    {
        const bool given = std::ranges::all_of(table.columns, [](const Column& column) { return column.share > 0; });
        const Widths shares = given ? givenShares() : fitContents(width);
        const double scale = width / sum(shares);
        for (const double share : shares)
            m_edges.push_back(m_edges.back() + share * scale);
    }

    Strip header() const
    {
        Strip strip = groupCells();
        const double groupHeight = strip.height;
        Strip headers;
        for (qsizetype index = 0; index < columnCount(); ++index) {
            const Column& column = m_table.columns[index];
            headers.add(cell(column.header, headerLook(), index, index + 1, column.group.isEmpty() ? 0 : groupHeight));
        }
        for (Box& box : headers.boxes)
            box.centreIn(headers.height - box.rect.top());
        strip.add(std::move(headers), {});

        if (m_table.numbered) {
            const double top = strip.height;
            for (qsizetype index = 0; index < columnCount(); ++index)
                strip.add(cell(digits(index + 1), look(m_faces.regular, Align::Centre), index, index + 1, top));
        }
        return strip;
    }

    Strip row(size_t index) const
    {
        if (index == m_table.rows.size())
            return totals();
        Strip strip = cells(m_table.rows[index], m_faces.regular, 0);
        strip.height = std::max(strip.height, m_table.leastRowHeight);
        strip.level();
        return strip;
    }

private:
    qsizetype columnCount() const { return std::ssize(m_table.columns); }

    Widths givenShares() const
    {
        Widths shares;
        for (const Column& column : m_table.columns)
            shares.push_back(column.share);
        return shares;
    }

    /// Every column gets room for its words, in smaller type if need be. The wordy ones share what is left.
    Widths fitContents(double width)
    {
        std::vector<Need> needs;
        double tidy = 0;
        for (qsizetype index = 0; index < columnCount(); ++index)
            tidy += needs.emplace_back(needOf(m_table, index, m_faces)).tidy;
        const double room = width - double(columnCount()) * sidePadding;
        const bool affordsTidy = tidy * smallestComfortableSize < room * 0.8;

        Widths least;
        Widths wanted;
        for (const Need& need : needs) {
            least.push_back(affordsTidy ? need.tidy : need.least);
            wanted.push_back(std::max(need.usual - least.back(), least.back() / 100));
        }
        const double comfortable = std::max(smallestComfortableSize, room / (sum(least) + sum(wanted) / 2));
        const double possible = std::max(smallestSize, room / (sum(least) * 1.1));
        m_size = std::min({m_size, comfortable, possible});

        const double spare = std::max(0.0, room - sum(least) * m_size);
        const double needed = std::min(spare, sum(wanted) * m_size);
        Widths widths;
        for (size_t index = 0; index < least.size(); ++index) {
            const double own = sidePadding + least[index] * m_size;
            widths.push_back(own + needed * wanted[index] / sum(wanted));
        }
        return widths;
    }

    Box::Look look(const Face& face, Align align) const
    {
        return {&face, m_size, align, Box::Frame::Border, cellPadding};
    }

    Box::Look headerLook() const
    {
        return {&m_faces.bold, m_size, Align::Centre, Box::Frame::ShadedBorder, cellPadding};
    }

    Box cell(const QString& text, const Box::Look& look, qsizetype first, qsizetype end, double top = 0) const
    {
        return {text, look, {m_edges[first], top}, m_edges[end] - m_edges[first]};
    }

    Strip cells(const QStringList& texts, const Face& face, qsizetype first) const
    {
        Strip strip;
        strip.boxes.reserve(columnCount());
        for (qsizetype index = first; index < columnCount(); ++index)
            strip.add(cell(texts.value(index), look(face, m_table.columns[index].align), index, index + 1));
        return strip;
    }

    Strip groupCells() const
    {
        Strip strip;
        for (qsizetype first = 0, end = 0; first < columnCount(); first = end) {
            const QString& group = m_table.columns[first].group;
            while (end < columnCount() && m_table.columns[end].group == group)
                ++end;
            if (!group.isEmpty())
                strip.add(cell(group, headerLook(), first, end));
        }
        strip.level();
        return strip;
    }

    Strip totals() const
    {
        qsizetype end = 1;
        while (end < columnCount() && m_table.totals.value(end).isEmpty())
            ++end;
        Strip strip = cells(m_table.totals, m_faces.bold, end);
        strip.add(cell(m_table.totals.first(), look(m_faces.bold, Align::Left), 0, end));
        strip.level();
        return strip;
    }

    const Table& m_table;
    const Faces& m_faces;
    double m_size;
    Widths m_edges{0};
};

} // namespace

Flow layOutTable(const Table& table, const Faces& faces, double width)
{
    if (table.columns.empty())
        return {};
    const TableLayout layout(table, faces, width);
    return {.size = table.rows.size() + (table.totals.isEmpty() ? 0 : 1),
            .strip = [layout](size_t index) { return layout.row(index); },
            .header = layout.header()};
}

} // namespace tarvel::paper
