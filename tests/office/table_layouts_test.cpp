/*
 * Builds tables through the `tabular` model, saves them into a document and checks what comes out.
 * The first test stays in memory and compares the common grid with columns worked out by hand. The
 * `TableLayouts` tests append tables to one `Document`, save it, and read the file back in two
 * ways: through the office suite for texts, type, widths and lines, and as raw XML for marks the
 * suite does not report. The tables must be complete before they are appended and saved, and each
 * save replaces the file of the one before.
 */
#include "office/document.h"
#include "office/package.h"
#include "shown_tables.h"

#include <pugixml.hpp>

#include <QTemporaryDir>

namespace tarvel::office {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// An inch is 25.4 mm and 72 points, so 150 points are about 52.9 mm. Row widths are given in
// points and read back in millimetres.
constexpr double millimetresPerPoint = 25.4 / 72;

std::vector<int> spansOf(const tabular::Row& row)
{
    std::vector<int> spans;
    for (const tabular::Cell& cell : row.cells)
        spans.push_back(cell.across);
    return spans;
}

TEST(CommonGrid, HasAColumnForEachStretchBetweenTheEdgesOfAllRows)
{
    // Columns are worked out from the running edges of the rows. In the first case the edges 100,
    // 300 and 150, 300 join into 100, 150, 300, which gives columns of 100, 50 and 150. The cell
    // of 200 then spans the last two columns, and the first cell of 150 the first two.
    const struct {
        const char* what;
        std::vector<std::vector<double>> rows; // 0 for a cell without a width
        // Expected in points. A cell of almost no width still gets a column of 1: at the start of
        // the row this leaves 299 for its neighbour, at the end the columns add up to 301 and the
        // cell of 300 spans only the first two.
        std::vector<double> columns;
        std::vector<std::vector<int>> spans;
    } cases[] = {
        {"edges of both rows", {{100, 200}, {150, 150}}, {100, 50, 150}, {{1, 2}, {2, 1}}},
        {"equal cells over the width", {{0, 0, 0}, {300}}, {100, 100, 100}, {{1, 1, 1}, {3}}},
        {"the rest shared", {{100, 0, 0}, {300}}, {100, 100, 100}, {{1, 1, 1}, {3}}},
        {"near edges are one", {{100, 200}, {100.3, 199.7}}, {100, 200}, {{1, 1}, {1, 1}}},
        {"a shorter row", {{100}, {100, 100}}, {100, 100}, {{1}, {1, 1}}},
        {"a cell of no width keeps a column", {{0.0001, 299.9999}, {300}}, {1, 299}, {{1, 1}, {2}}},
        {"and takes it from the next", {{100, 200, 0.0001}, {300}}, {100, 200, 1}, {{1, 1, 1}, {2}}},
        {"nine cells", {std::vector<double>(9, 50), {450}}, std::vector<double>(9, 50), {std::vector<int>(9, 1), {9}}},
    };
    for (const auto& [what, rows, columns, spans] : cases) {
        tabular::Table table = tabular::ragged();
        for (const std::vector<double>& widths : rows)
            table.rows.push_back(tabular::rowInPoints(QStringList(qsizetype(widths.size()), "x"), widths));
        // The 300 is the width that cells without one share: beside a cell of 100, two such cells
        // get (300 - 100) / 2 = 100 each.
        const tabular::Table grid = tabular::onCommonGrid(table, 300);
        std::vector<double> widths;
        for (const tabular::Column& column : grid.columns)
            widths.push_back(column.points);
        // Pointwise also fails when the number of columns differs. The tolerance is far below the
        // 0.3 between the near edges, so that case also pins which edge stays: 100 of the first
        // row, not 100.3.
        EXPECT_THAT(widths, testing::Pointwise(testing::DoubleNear(0.01), columns)) << what;
        std::vector<std::vector<int>> found;
        for (const tabular::Row& row : grid.rows)
            found.push_back(spansOf(row));
        EXPECT_EQ(found, spans) << what;
    }
}

class TableLayouts : public testing::Test {
protected:
    // Every call writes the same path again, so a test that needs both views of a document saves
    // it twice, and a path returned earlier then leads to the newer file.
    QString saved(const Document& document) const
    {
        const QString path = folder.filePath("layouts.docx");
        document.save(path);
        return path;
    }

    /// The main part of the saved file, for what the suite does not show.
    pugi::xml_document xmlOf(const Document& document) const
    {
        // The nodes and node sets that callers take from the result are only handles into it, so
        // they must keep the returned document in a variable for as long as they use them.
        pugi::xml_document xml;
        const QByteArray text = readPackage(saved(document)).value("word/document.xml");
        // load_buffer parses a copy, so the bytes may go when the function returns. The check is
        // an EXPECT because an ASSERT cannot stand in a function that returns a value; after a
        // failure the nodes looked up later are simply empty.
        EXPECT_TRUE(xml.load_buffer(text.constData(), size_t(text.size())));
        return xml;
    }

    /// Of each cell of the row, in millimetres.
    static std::vector<double> cellWidths(const ShownTable& table, size_t row)
    {
        std::vector<double> widths;
        // Index of the grid column where the next cell starts. With columns of 10, 20 and 30 and
        // spans of 1 and 2, the cells come to 10 and 50.
        size_t column = 0;
        for (const Shown& cell : table.rows[row]) {
            // Both ends are held to the number of columns, because the spans of a row may reach
            // past the widths the suite lists; a cell wholly beyond them counts as 0 wide instead
            // of being read out of bounds.
            const auto from = table.widths.begin() + qMin(column, table.widths.size());
            column += spanOf(cell);
            widths.push_back(std::reduce(from, table.widths.begin() + qMin(column, table.widths.size())));
        }
        return widths;
    }

    static std::vector<double> inMillimetres(const std::vector<double>& points)
    {
        std::vector<double> millimetres;
        for (const double each : points)
            millimetres.push_back(each * millimetresPerPoint);
        return millimetres;
    }

    // Removes itself and the saved file when the test ends, so paths from `saved` must not outlive
    // the fixture.
    QTemporaryDir folder;
    /// The word processor's forms are up to 490 points wide.
    Document document{PageSetup{.right = 10, .left = 15}};
};

// The five rows have different numbers and widths of cells and no columns of their own, so they
// can only share a table through a common grid.
TEST_F(TableLayouts, ARaggedTableIsBuiltRowByRowAndCopiedRowsKeepWhatTheyDoNotChange)
{
    tabular::Table table = tabular::ragged();
    table.rows.push_back(tabular::rowInPoints({"Фамилия", "Имя", "Отчество"}, {150, 170, 170}, {.bold = true}));
    table.rows.back().heading = true;
    QStringList nine;
    for (int cell = 1; cell <= 9; ++cell)
        nine += QString::number(cell);
    table.rows.push_back(tabular::rowInPoints(nine, std::vector<double>(9, 490.0 / 9)));
    table.rows.push_back(tabular::row({"Весь ряд"})); // no widths: the whole text width
    table.rows.push_back(tabular::rowInPoints({"дата", "подпись"}, {80, 150}, {.size = 8}));
    table.rows.back().lines = tabular::Lines::under();
    // The changes go through the returned reference into the table's own last row, so they are
    // made at once, before anything else is added to the rows.
    tabular::Row& copy = tabular::copyLastRow(table);
    copy.cells[0].text = "01.02.2025";
    // Only this cell leaves the row's type of 8 points. The first cell has a new text but no size
    // of its own and must still come out at 8.
    copy.cells[1].look.size = 11;
    copy.cells[1].points = 200;
    document.append(table);

    const ShownBody body = tablesInSuite(saved(document));
    ASSERT_THAT(body.tables, SizeIs(1));
    const ShownTable& shown = body.tables[0];
    // The cells each row was given, top to bottom. The suite may show more, but never fewer.
    const size_t counts[] = {3, 9, 1, 2, 2};
    ASSERT_THAT(shown.rows, SizeIs(std::size(counts)));
    for (size_t row = 0; row < shown.rows.size(); ++row) {
        ASSERT_GE(shown.rows[row].size(), counts[row]) << row;
        // The suite reads the rest of the grid after a shorter row as empty cells.
        for (size_t cell = counts[row]; cell < shown.rows[row].size(); ++cell) {
            EXPECT_EQ(shown.rows[row][cell].text, "") << row;
            EXPECT_EQ(linesOf(shown.rows[row][cell]), "----") << row;
        }
    }
    // Takes points and compares in millimetres. The resize drops the cells the suite adds after a
    // shorter row, which would otherwise make the lengths differ.
    const auto widthsAre = [&](size_t row, const std::vector<double>& points) {
        std::vector<double> widths = cellWidths(shown, row);
        widths.resize(points.size());
        EXPECT_THAT(widths, testing::Pointwise(testing::DoubleNear(0.3), inMillimetres(points))) << row;
    };
    widthsAre(0, {150, 170, 170});
    widthsAre(1, std::vector<double>(9, 490.0 / 9));
    // 185 mm is what margins of 15 and 10 leave of a sheet 210 mm wide. It is turned into points
    // here because the helper turns it back.
    widthsAre(2, {185 / millimetresPerPoint}); // the whole text width
    widthsAre(3, {80, 150});
    widthsAre(4, {80, 200});
    // The widest row is the one without widths: 185 mm against about 172.9 mm for the rows of 490
    // points.
    EXPECT_NEAR(widthOf(shown), 185, 0.5) << "as wide as its widest row";

    EXPECT_EQ(shown.rows[0][1].text, "Имя");
    EXPECT_EQ(shown.rows[0][1].type, "Times New Roman 12pt bold");
    EXPECT_EQ(shown.rows[1][8].text, "9");
    // These rows were given no lines. A ragged table starts without them, unlike the tables with
    // columns of their own further down, which come out with all four.
    for (size_t row = 0; row < 3; ++row) {
        for (const Shown& cell : shown.rows[row])
            EXPECT_EQ(linesOf(cell), "----") << "no lines by default";
    }
    EXPECT_EQ(shown.rows[4][0].text, "01.02.2025");
    EXPECT_EQ(shown.rows[4][1].text, "подпись");
    EXPECT_EQ(shown.rows[4][0].type, "Times New Roman 8pt");
    EXPECT_EQ(shown.rows[4][1].type, "Times New Roman 11pt");
    for (size_t row = 3; row < 5; ++row) {
        for (size_t cell = 0; cell < 2; ++cell)
            EXPECT_EQ(linesOf(shown.rows[row][cell]), "--b-") << "the copy keeps its lines";
    }

    const pugi::xml_document xml = xmlOf(document);
    const pugi::xml_node rows = xml.child("w:document").child("w:body").child("w:tbl");
    EXPECT_TRUE(rows.child("w:tr").child("w:trPr").child("w:tblHeader")) << "the first row heads every page";
}

// Two tables in one document: the first checks that sides can be set cell by cell, the second that
// underlining reaches every row and adds to what a cell already has.
TEST_F(TableLayouts, LinesAreClearedThenDrawnOneSideOfOneCellAndEveryRowOfALongTableIsUnderlined)
{
    tabular::Table cleared{.columns = tabular::shiftedColumns(3)};
    for (int row = 0; row < 3; ++row)
        cleared.rows.push_back(tabular::row({"а", "б", "в"}));
    // Set before the clearing on purpose: the middle cell of this row is expected bare below,
    // which holds only if the lines of a row are cleared along with those of the table.
    cleared.rows[2].lines = tabular::Lines::under();
    tabular::clearLines(cleared);
    // The strings give the sides in the order top, right, bottom, left, with a dash for a side
    // that is not drawn.
    const struct {
        size_t row;
        size_t cell;
        tabular::Lines lines;
        const char* shown;
    } single[] = {
        {0, 0, {.top = true, .right = false, .bottom = false, .left = false}, "t---"},
        {1, 1, {.top = false, .right = true, .bottom = false, .left = false}, "-r--"},
        {2, 2, {.top = false, .right = false, .bottom = true, .left = false}, "--b-"},
        {2, 0, {.top = false, .right = false, .bottom = false, .left = true}, "---l"},
    };
    for (const auto& [row, cell, lines, shown] : single)
        cleared.rows[row].cells[cell].lines = lines;
    document.append(cleared);

    tabular::Table underlined = tabular::ragged();
    for (int row = 0; row < 250; ++row)
        underlined.rows.push_back(tabular::rowInPoints({QString::number(row), "текст"}, {60, 300}));
    // This cell has lines of its own before the rows are underlined. It must end with both the
    // right and the bottom one, so underlining may not replace what is there.
    underlined.rows[7].cells[1].lines = tabular::Lines{.top = false, .right = true, .bottom = false, .left = false};
    tabular::underlineRows(underlined);
    document.append(underlined);

    const ShownBody body = tablesInSuite(saved(document));
    ASSERT_THAT(body.tables, SizeIs(2));
    const ShownTable& lines = body.tables[0];
    ASSERT_THAT(lines.rows, ElementsAre(SizeIs(3), SizeIs(3), SizeIs(3)));
    for (const auto& [row, cell, drawn, shown] : single)
        EXPECT_EQ(linesOf(lines.rows[row][cell]), shown) << row << ' ' << cell;
    // One cell of each row that was given no side, next to cells that were. A line that leaked to
    // a neighbour would show up here.
    for (const auto& [row, cell] : {std::pair{0, 2}, std::pair{1, 0}, std::pair{2, 1}})
        EXPECT_EQ(linesOf(lines.rows[row][cell]), "----") << row << ' ' << cell;

    const ShownTable& rows = body.tables[1];
    ASSERT_THAT(rows.rows, SizeIs(250));
    for (size_t row = 0; row < rows.rows.size(); ++row) {
        ASSERT_THAT(rows.rows[row], SizeIs(2)) << row;
        EXPECT_EQ(linesOf(rows.rows[row][0]), "--b-") << row;
        EXPECT_EQ(linesOf(rows.rows[row][1]), row == 7 ? "-rb-" : "--b-") << row;
    }
    EXPECT_EQ(rows.rows[249][0].text, "249");
}

TEST_F(TableLayouts, CaptionCellsReachDownAndAcrossAndAColumnOfNoWidthBreaksNothing)
{
    // A caption as the forms have it: merged cells hold the texts of the cells they were made of.
    tabular::Table caption{.columns = tabular::shiftedColumns(7)};
    // The spans fill the seven columns: 1 + 2 + 1 + 3. A carriage return separates paragraphs and
    // reads back as a newline, so two in a row leave an empty paragraph between the words.
    caption.rows.push_back({.cells = {{.text = "Дата\rприёма", .down = 2},
                                      {.text = "Сведения о работе", .across = 2},
                                      {.text = "Основание", .down = 2},
                                      {.text = "Подпись\r\rработника", .across = 3, .down = 2}},
                            .look = {.size = 7, .bold = true}});
    // Only the two cells under the one that does not reach down are given; the other five columns
    // of this row are covered from above.
    caption.rows.push_back(tabular::row({"должность", "разряд"}));
    caption.rows.push_back(tabular::row({"1", "2", "3", "4", "5", "6", "7"}));
    caption.rows.push_back(tabular::row({"01.02.2025", "юрист", "", "приказ 1", "", "", ""}));
    document.append(caption);

    // The second column comes out of no width, under a cell that spans it.
    tabular::Table narrow{.columns = tabular::shiftedColumns(4, {0, -2500})};
    narrow.rows.push_back({.cells = {{.text = "над узкой", .across = 3}, {.text = "г"}}});
    narrow.rows.push_back(tabular::row({"а", "в узкой", "в", "г"}));
    document.append(narrow);
    // A table after the narrow one shows that the rest of the document still reads.
    document.append(tabular::Table{.columns = tabular::shiftedColumns(1), .rows = {tabular::row({"после"})}});

    const pugi::xml_document xml = xmlOf(document);
    // In the file, a cell that reaches down goes on as an empty cell in the next row. Three cells
    // have `down` set to 2, so there are three such cells; the one that is also three columns wide
    // counts once.
    const pugi::xpath_node_set below = xml.select_nodes("//w:tc[w:tcPr/w:vMerge[@w:val='continue']]");
    ASSERT_THAT(below, SizeIs(3));
    // The size is stored in half-points, so 14 is the caption's 7 points.
    for (const pugi::xpath_node& cell : below)
        EXPECT_STREQ(cell.node().select_node(".//w:sz").node().attribute("w:val").value(), "14")
            << "the empty cells below keep the row as low as the caption's type";

    const ShownBody body = tablesInSuite(saved(document));
    ASSERT_THAT(body.tables, SizeIs(3));
    const ShownTable& merged = body.tables[0];
    ASSERT_THAT(merged.widths, SizeIs(7));
    // Covered cells are not listed, which leaves two in the second row.
    ASSERT_THAT(merged.rows, ElementsAre(SizeIs(4), SizeIs(2), SizeIs(7), SizeIs(7)));
    const std::vector<Shown>& top = merged.rows[0];
    EXPECT_EQ(top[0].text, "Дата\nприёма");
    EXPECT_EQ(top[0].style.value("table:number-rows-spanned"), "2");
    EXPECT_EQ(top[1].text, "Сведения о работе");
    EXPECT_EQ(spanOf(top[1]), 2);
    EXPECT_EQ(top[2].style.value("table:number-rows-spanned"), "2");
    EXPECT_EQ(top[3].text, "Подпись\n\nработника");
    EXPECT_EQ(spanOf(top[3]), 3);
    EXPECT_EQ(top[3].style.value("table:number-rows-spanned"), "2");
    EXPECT_EQ(merged.rows[1][0].text, "должность");
    EXPECT_EQ(merged.rows[1][1].text, "разряд");
    EXPECT_EQ(merged.rows[3][3].text, "приказ 1");
    for (const auto& row : merged.rows) {
        for (const Shown& cell : row)
            EXPECT_EQ(linesOf(cell), "trbl") << cell.text.toStdString();
    }

    // The suite leaves the column out of its list of columns, but keeps the cell.
    const ShownTable& thin = body.tables[1];
    // The first column keeps its quarter of the 185 mm, and the table its full width, though a
    // column has vanished between them.
    EXPECT_NEAR(thin.widths[0], 185.0 / 4, 0.5);
    EXPECT_NEAR(widthOf(thin), 185, 0.5);
    ASSERT_THAT(thin.rows, ElementsAre(SizeIs(2), SizeIs(4)));
    EXPECT_EQ(thin.rows[0][0].text, "над узкой");
    EXPECT_EQ(thin.rows[1][1].text, "в узкой");
    EXPECT_EQ(thin.rows[1][3].text, "г");
    EXPECT_EQ(body.tables[2].rows[0][0].text, "после");
}

TEST_F(TableLayouts, ACellHoldsOverAHundredParagraphsWithTheirBlanksAndWithoutControlCharacters)
{
    QStringList lines;
    // Every tenth line ends in four control characters, which must vanish without taking the
    // blanks beside them. The double, leading and trailing blanks must all survive.
    for (int line = 1; line <= 110; ++line)
        lines += QString("  строка  %1 ").arg(line) + (line % 10 ? "" : "\x01\x1f\x7f\u0085");
    lines += ""; // an empty last paragraph counts
    tabular::Table table{.columns = tabular::shiftedColumns(2)};
    // The empty last item leaves a carriage return at the end of the joined text, which makes 110
    // + 1 = 111 paragraphs.
    table.rows.push_back(tabular::row({"короткая", lines.join('\r')}));
    table.rows.push_back(tabular::row({"а", "б"}));
    document.append(table);
    document.append(tabular::Table{.columns = tabular::shiftedColumns(1), .rows = {tabular::row({"после"})}});

    const ShownBody body = tablesInSuite(saved(document));
    ASSERT_THAT(body.tables, SizeIs(2));
    ASSERT_THAT(body.tables[0].rows, ElementsAre(SizeIs(2), SizeIs(2)));
    const QStringList shown = body.tables[0].rows[0][1].text.split('\n');
    ASSERT_THAT(shown, SizeIs(111));
    EXPECT_EQ(shown[0], "  строка  1 ");
    EXPECT_EQ(shown[9], "  строка  10 ");
    EXPECT_EQ(shown[109], "  строка  110 ");
    EXPECT_EQ(shown[110], "");
    EXPECT_EQ(body.tables[0].rows[1][1].text, "б");
    EXPECT_EQ(body.tables[1].rows[0][0].text, "после");

    // Taller than a page, it may break across pages; the row under it may not.
    const pugi::xml_document xml = xmlOf(document);
    const pugi::xml_node rows = xml.child("w:document").child("w:body").child("w:tbl");
    // The first row holds the long cell, and its next sibling is the short row under it.
    const pugi::xml_node tall = rows.child("w:tr");
    EXPECT_FALSE(tall.child("w:trPr").child("w:cantSplit"));
    EXPECT_TRUE(tall.next_sibling("w:tr").child("w:trPr").child("w:cantSplit"));
}

} // namespace
} // namespace tarvel::office
