#pragma once

#include <QStringList>

#include <optional>
#include <vector>

/// A table as printed reports and text documents both show it: the description, which paper and office each
/// render in their own way. Type sizes and lengths are in points.
namespace tarvel::tabular {

enum class Align { Left, Centre, Right, Justify };
/// Where the text of a cell taller than it stands. Documents only.
enum class Upright { Top, Centre, Bottom };

/// How text is set. What a cell leaves unsaid comes from its row, then its column, then the table.
struct Look {
    /// 0 says nothing.
    double size = 0;
    /// Empty says nothing. Paper sets everything in its own faces.
    QString family;
    std::optional<bool> bold;
    std::optional<Align> align;
    std::optional<Upright> upright;
};

/// `own`, with what it leaves unsaid taken from `around`.
Look within(const Look& own, const Look& around);

/// The sides of a cell that have a thin line. Documents draw them; paper draws a table's lines or none.
struct Lines {
    bool top = true;
    bool right = true;
    bool bottom = true;
    bool left = true;

    static constexpr Lines under() { return {false, false, true, false}; }
    static constexpr Lines none() { return {false, false, false, false}; }
    bool operator==(const Lines&) const = default;
};

struct Column {
    /// The column's part of the width. Where some column has none, paper lets the contents decide.
    double share = 0;
    /// A width of its own. Where every column has one, a document's table is as wide as they are together, and
    /// their shares do not count. Paper reads only shares.
    double points = 0;
    /// Right is for figures, which paper gives the room to stay on one line.
    Look look;
};

/// A piece of a cell's text that is set apart. Documents only: paper shows the cell's `text`.
struct Run {
    QString text;
    /// Bold whatever the cell's look.
    bool bold = false;
    /// With a name the run is a text form field, and `text` is what it shows until it is filled.
    QString field;
};

struct Cell {
    /// Each line is a paragraph; an empty last one counts.
    QString text;
    /// The same text in pieces, where some of it is bold or a field: one paragraph, in documents.
    std::vector<Run> runs;
    /// How many columns it covers.
    int across = 1;
    /// How many rows it covers. The rows below have no cell in its place. Paper merges only heading rows,
    /// documents any; a merged cell's text is all that it shows.
    int down = 1;
    Look look;
    /// Over its row's and the table's lines.
    std::optional<Lines> lines;
    /// A width of its own, in a table that has no columns: see `onCommonGrid`.
    double points = 0;
};

struct Row {
    /// As many as the row needs, each covering its columns.
    std::vector<Cell> cells;
    Look look;
    /// Of each of its cells that has none of its own, over the table's lines. Documents only.
    std::optional<Lines> lines;
    /// Stands at the top of the table, and paper and documents repeat it on each page.
    bool heading = false;
};

struct Table {
    std::vector<Column> columns;
    /// The heading rows first.
    std::vector<Row> rows;
    /// Paper sets a whole table in the size of this look, 8.5 without one, and smaller where the columns need it.
    Look look;
    /// Lines round every cell.
    bool lined = true;
    /// Paper puts 1, 2, 3 … under the headings, as standard forms do.
    bool numbered = false;
    /// Of each row that is not a heading, on paper: room to sign in, for instance.
    double leastRowHeight = 0;
    /// Documents keep it on one page with what follows it, as a title with its list.
    bool keptWithNext = false;
};

/// A table whose rows lay out their cells each in their own way, by the cells' `points`, as the word processor's
/// forms are built row by row. It has no columns and no lines; documents derive the columns with `onCommonGrid`.
Table ragged(std::vector<Row> rows = {});
/// A row of cells of these widths in points.
Row rowInPoints(const QStringList& texts, const std::vector<double>& points, const Look& look = {});
/// The columns of a table without any: one for each stretch between the cells' edges in all the rows, every cell
/// spanning those that it covers. In a row, the cells without a width share what the others leave of `width`; a row
/// wider than the others leaves the rest of them empty. Edges closer than half a point are one.
Table onCommonGrid(const Table& table, double width);

/// Adds a copy of the last row, its cells with their widths, lines and looks, to be changed where the new one differs.
Row& copyLastRow(Table& table);
/// Those that a cell is drawn with.
Lines linesOf(const Table& table, const Row& row, const Cell& cell);
/// Takes every line away, the cells' own too.
void clearLines(Table& table);
/// Draws a line under every cell, besides the lines that it has.
void underlineRows(Table& table);

/// A cell for each text.
Row row(const QStringList& texts, const Look& look = {});

/// Columns of equal shares but for shifts of the separators between them, in ten-thousandths of the table's width:
/// separator i (from 0) stands at (i + 1) × 10000 / count + shift i. Shifts that are not given are 0. A separator
/// is never moved past its left neighbour or the table's edges, so a column may come out with no width, never less.
std::vector<Column> shiftedColumns(int count, const std::vector<double>& shifts = {});
/// Columns of these widths in points.
std::vector<Column> columnsInPoints(const std::vector<double>& points);
/// A last row in bold. Its first text runs on over the empty cells that follow it.
Row totals(const QStringList& texts);

/// A column's heading, and the heading above it that it shares with its neighbours of the same group.
struct Heading {
    QString caption;
    Align align = Align::Left;
    double share = 0;
    QString group;
};

/// The columns and their heading rows, in bold and centred: the captions under a row of groups, where some
/// column has one, and a caption without a group standing as high as both.
Table titled(const std::vector<Heading>& headings, const Look& look = {});

} // namespace tarvel::tabular
