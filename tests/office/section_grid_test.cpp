/*
 * One description of a card's section is turned into two layouts, and the tests check both in
 * memory and as the office suite reads them. `gridBlocks` gives a heading paragraph and a table
 * with merged captions; `raggedTable` gives a single table whose first row is the heading and
 * whose captions are stacked in separate cells. `FormBody` gets the same section along with a
 * suite and hands over the blocks that are appended to a document. `attestation` supplies the
 * section throughout, with varying rows and a varying least number of them.
 */
#include "office/document.h"
#include "office/section_grid.h"
#include "shown_tables.h"
#include "support/table_rows.h"

#include <QTemporaryDir>

namespace tarvel::office {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// As a card's attestation: the date and the decision stand over both caption rows, the document over two columns.
SectionGrid attestation(std::vector<QStringList> rows, int least)
{
    // The grid takes its widths from `shifts`, the ragged table from `points`. The spans refer to
    // the two caption rows, which still list five cells each, with a space wherever a span leaves
    // a cell without words.
    return {.title = {headingRow("IV. АТТЕСТАЦИЯ", {.size = 10, .bold = true, .align = tabular::Align::Centre})},
            .captions = {{"Дата", "Решение комиссии", "Документ (протокол)", " ", "Основание"},
                         {"аттестации", " ", "номер", "дата", " "}},
            .spans = {{.row = 0, .column = 0, .down = 2},
                      {.row = 0, .column = 1, .down = 2},
                      {.row = 0, .column = 4, .down = 2},
                      {.row = 0, .column = 2, .across = 2}},
            .rows = std::move(rows),
            .least = least,
            .shifts = {-800, 1200, 600, 0},
            .points = {50, 230, 50, 50, 100}};
}

TEST(SectionGrid, BlankRowsMakeUpTheLeastAndMoreRowsAreAllListed)
{
    const QStringList one{"01.02.2024", "соответствует", "5", "01.02.2024", "приказ"};
    // Each pair is the number of rows given and the number expected, which is the larger of the
    // given number and the least, 4.
    for (const auto& [rows, listed] : {std::pair{0, 4}, std::pair{3, 4}, std::pair{4, 4}, std::pair{9, 9}}) {
        const SectionGrid section = attestation(std::vector<QStringList>(size_t(rows), one), 4);
        const std::vector<Block> blocks = gridBlocks(section);
        ASSERT_THAT(blocks, SizeIs(2));
        EXPECT_TRUE(std::get<Paragraph>(blocks[0]).keptWithNext);
        const auto& grid = std::get<tabular::Table>(blocks[1]);
        // The three extra rows are the two of captions and the one that numbers the columns.
        ASSERT_THAT(grid.rows, SizeIs(3 + listed)) << rows;
        EXPECT_EQ(textsOf(grid.rows[2]), QStringList({"1", "2", "3", "4", "5"}));
        // Rows that were not given hold a single space in each of the five cells.
        for (int row = 0; row < listed; ++row)
            EXPECT_EQ(textsOf(grid.rows[size_t(3 + row)]), row < rows ? one : QStringList(5, " ")) << rows;

        const tabular::Table ragged = raggedTable(section);
        ASSERT_THAT(ragged.rows, SizeIs(1 + 3 + listed)) << "its heading is its first row";
        EXPECT_TRUE(ragged.rows.front().heading);
    }
}

TEST(SectionGrid, TheGridMergesItsCaptionsAndTheWordProcessorStacksThem)
{
    // Without any rows, so that only the captions and the widths matter here.
    const SectionGrid section = attestation({}, 1);
    const std::vector<Block> blocks = gridBlocks(section);
    const auto& grid = std::get<tabular::Table>(blocks[1]);
    // The two halves of the date's caption join with a line break. The lower half of "Решение
    // комиссии" is only a space and adds nothing.
    EXPECT_EQ(textsOf(grid.rows[0]),
              QStringList({"Дата\rаттестации", "Решение комиссии", "Документ (протокол)", "Основание"}));
    EXPECT_EQ(textsOf(grid.rows[1]), QStringList({"номер", "дата"})) << "the cells under a merge are gone";
    EXPECT_EQ(grid.rows[0].cells[0].down, 2);
    // This cell covers two columns, so "Основание", the fifth column's caption, is the fourth cell
    // of the row.
    EXPECT_EQ(grid.rows[0].cells[2].across, 2);

    const tabular::Table ragged = raggedTable(section);
    // Row 0 is the heading, so the captions begin at 1.
    const tabular::Row& top = ragged.rows[1];
    const tabular::Row& bottom = ragged.rows[2];
    EXPECT_EQ(textsOf(top), QStringList({"Дата", "Решение комиссии", "Документ (протокол)", "Основание"}));
    // All five cells remain, since only the span across is merged in this table. A span down is
    // shown by leaving out the line between the halves.
    EXPECT_EQ(textsOf(bottom), QStringList({"аттестации", " ", "номер", "дата", " "}));
    std::vector<double> widths;
    for (const tabular::Cell& cell : top.cells)
        widths.push_back(cell.points);
    // The third cell is 50 + 50 points wide, as it covers both columns of the document.
    EXPECT_THAT(widths, ElementsAre(50, 230, 100, 100));
    EXPECT_FALSE(top.cells[0].lines->bottom) << "nothing between the two halves of a caption";
    EXPECT_FALSE(bottom.cells[0].lines->top);
    EXPECT_TRUE(top.cells[2].lines->bottom) << "the document stands over its number and date";
    EXPECT_TRUE(bottom.cells[2].lines->top);
    // 50 + 230 + 50 + 50 + 100 = 480.
    EXPECT_EQ(ragged.rows[0].cells[0].points, 480) << "the heading is as wide as the rows";
}

TEST(SectionGrid, BothProgramsReadTheListWithItsLinesAndWidths)
{
    QTemporaryDir folder;
    for (const Suite suite : {Suite::Open, Suite::Microsoft}) {
        Document document(PageSetup{.right = 10, .left = 15});
        FormBody body(suite);
        // One row against a least of two, so each list has a filled row and a blank one.
        body.add(attestation({{"01.02.2024", "соответствует", "5", "01.02.2024", "приказ"}}, 2));
        for (const Block& block : body.take())
            document.append(block);
        const QString path = folder.filePath(suite == Suite::Open ? "grid.docx" : "ragged.docx");
        document.save(path);

        const ShownBody shown = tablesInSuite(path);
        const ShownTable& list = shown.tables.back();
        if (suite == Suite::Open) {
            ASSERT_THAT(shown.tables, SizeIs(1));
            const std::vector<Shown> paragraphs = paragraphsInSuite(path);
            ASSERT_FALSE(paragraphs.empty());
            EXPECT_EQ(paragraphs.front().text, "IV. АТТЕСТАЦИЯ");
            EXPECT_EQ(paragraphs.front().style.value("fo:keep-with-next"), "always")
                << "the heading stays with its list";
            // Merged captions leave four cells and then two; the column numbers, the filled row
            // and the blank row have all five.
            ASSERT_THAT(list.rows, ElementsAre(SizeIs(4), SizeIs(2), SizeIs(5), SizeIs(5), SizeIs(5)));
            EXPECT_EQ(list.rows[0][0].text, "Дата\nаттестации");
            // Five equal columns have 2000 ten-thousandths each. The first separator moves 800 to
            // the left, so the first column keeps 1200, or 0.12.
            EXPECT_NEAR(list.widths[0] / widthOf(list), 0.12, 0.005);
            EXPECT_EQ(linesOf(list.rows[4][4]), "trbl");
        } else {
            ASSERT_THAT(shown.tables, SizeIs(1));
            // One row more than the grid has, because the heading is part of the table.
            ASSERT_THAT(list.rows, SizeIs(6));
            EXPECT_EQ(list.rows[0][0].text, "IV. АТТЕСТАЦИЯ");
            EXPECT_EQ(list.rows[1][0].text, "Дата");
            EXPECT_EQ(list.rows[2][0].text, "аттестации");
            // The letters stand for top, right, bottom and left in that order; the missing one is
            // the edge where the two halves meet.
            EXPECT_EQ(linesOf(list.rows[1][0]), "tr-l");
            EXPECT_EQ(linesOf(list.rows[2][0]), "-rbl");
            // The points turned into millimetres, about 169.3.
            EXPECT_NEAR(widthOf(list), 480 * 25.4 / 72, 0.5);
            EXPECT_EQ(list.rows[4][1].text, "соответствует");
        }
    }
}

} // namespace
} // namespace tarvel::office
