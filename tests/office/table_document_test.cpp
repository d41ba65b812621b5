/*
 * Titled lists and plain tables are written to a document, and the tests check widths, lines, type
 * and spacing. Most go through the fixture's `saved` and then `tablesInSuite`, which gives the
 * tables, the order of the body's parts and the margins as the office suite sees them; the last
 * one reads the saved package's XML directly, since it is about marks for page breaks. A titled
 * list comes out as two tables, its title and its data, and the tests' indices count on that.
 */
#include "office/package.h"
#include "office/table_document.h"
#include "office/templates.h"
#include "shown_tables.h"

#include <pugixml.hpp>

#include <QTemporaryDir>

namespace tarvel::office {
namespace {

using testing::ElementsAre;
using testing::Each;
using testing::SizeIs;

// A point is 1/72 of an inch, and an inch is 25.4 mm.
constexpr double millimetresPerPoint = 25.4 / 72;

class TableDocuments : public testing::Test {
protected:
    // Every call writes the same file, so a document must be read before another is saved.
    QString saved(const Document& document) const
    {
        const QString path = folder.filePath("tables.docx");
        document.save(path);
        return path;
    }

    QTemporaryDir folder;
};

TEST(SeparatorShifts, GiveTheColumnsTheirShares)
{
    const auto shares = [](int count, const std::vector<double>& shifts) {
        std::vector<double> shares;
        for (const tabular::Column& column : tabular::shiftedColumns(count, shifts))
            shares.push_back(column.share);
        return shares;
    };
    // A shift moves a separator and not a width. With four columns and two shifts of -200 the
    // separators go from 2500 and 5000 to 2300 and 4800, so the second column keeps 2500 and the
    // third grows to 2700. In the case of 4000 and -4000 the second separator would land at
    // 2666.7, is held at the first one's 7333.3, and its column is left with nothing.
    const struct {
        int count;
        std::vector<double> shifts;
        std::vector<double> shares;
    } cases[] = {
        {4, {}, {2500, 2500, 2500, 2500}},
        {4, {-200, -200}, {2300, 2500, 2700, 2500}},
        {3, {0, 100, 50}, {3333.3, 3433.3, 3233.3}}, // a shift beyond the last separator counts for nothing
        {2, {-6000}, {0, 10000}}, // never left of the edge
        {3, {4000, -4000}, {7333.3, 0, 2666.7}}, // nor of its neighbour
        {2, {9000}, {10000, 0}},
        {1, {100}, {10000}},
        {0, {}, {}},
    };
    // The expected thirds are rounded to one decimal, hence the tolerance.
    for (const auto& [count, shifts, expected] : cases)
        EXPECT_THAT(shares(count, shifts), testing::Pointwise(testing::DoubleNear(0.1), expected)) << count;
}

TEST_F(TableDocuments, AJournalIsATitleWithoutLinesAboveItsListWithShiftedColumns)
{
    Document document;
    // The texts are chosen to be awkward: double and outer spaces, markup characters, line breaks
    // at the end, and a control character that XML cannot hold.
    const TitledList list{
        .title = {"Журнал регистрации  ООО «Рога & Копыта»\r"},
        .titleLook = {.size = 12, .family = "Times New Roman"},
        .columns = tabular::shiftedColumns(9, {-200, -200, -200, -200}),
        .headers = {"№", "Дата", "Отправи-\rтель", "4", "5", "6", "7", "8", "9"},
        .rows = {{"  1/в  ", "01.02.2025", "а\rб\r", "<x>", "двойные  пробелы", "\x01", "", "  .  .    ", "9"}},
        .look = {.size = 10},
    };
    append(document, list);

    const ShownBody body = tablesInSuite(saved(document));
    ASSERT_THAT(body.tables, SizeIs(2));
    const ShownTable& title = body.tables[0];
    ASSERT_THAT(title.rows, ElementsAre(SizeIs(1)));
    // The break at the end of the title is kept and reads back as a newline.
    EXPECT_EQ(title.rows[0][0].text, "Журнал регистрации  ООО «Рога & Копыта»\n");
    EXPECT_EQ(title.rows[0][0].type, "Times New Roman 12pt");
    EXPECT_EQ(linesOf(title.rows[0][0]), "----");

    const ShownTable& data = body.tables[1];
    ASSERT_THAT(data.widths, SizeIs(9));
    // Widths come back in millimetres, so they are measured in ten-thousandths of the table to
    // compare with the shifts.
    const double tenThousandth = widthOf(data) / 10'000;
    const double equal = 10'000.0 / 9;
    for (size_t column = 0; column < 9; ++column) {
        // Four separators in a row move left by 200, so the columns between them keep their width.
        // Only the first loses, 1111.1 - 200 = 911.1, and the fifth gains, 1311.1.
        const double expected = column == 0 ? equal - 200 : column == 4 ? equal + 200 : equal;
        EXPECT_NEAR(data.widths[column] / tenThousandth, expected, 5) << column;
    }
    EXPECT_NEAR(widthOf(data), 170, 1) << "the whole text width";
    ASSERT_THAT(data.rows, ElementsAre(SizeIs(9), SizeIs(9)));
    EXPECT_EQ(data.rows[0][2].text, "Отправи-\nтель");
    QStringList texts;
    for (const Shown& cell : data.rows[1])
        texts += cell.text;
    // The control character is dropped and its cell stays, empty, so the texts after it do not
    // move to other columns.
    EXPECT_THAT(texts,
                ElementsAre("  1/в  ", "01.02.2025", "а\nб\n", "<x>", "двойные  пробелы", "", "", "  .  .    ", "9"));
    for (const auto& row : data.rows) {
        for (const Shown& cell : row) {
            EXPECT_EQ(linesOf(cell), "trbl");
            // The list sets neither a typeface nor a look for its header, so both rows show the
            // default face at the list's size.
            EXPECT_EQ(cell.type, "Times New Roman 10pt") << cell.text.toStdString();
        }
    }
    EXPECT_EQ(body.parts.back(), "paragraph") << "the text ends with a paragraph";
}

TEST_F(TableDocuments, CellsTakeWidthsInPointsLinesOfTheirOwnSmallTypeAndUprightPlaces)
{
    Document document;
    // The second line of the title is empty and still gets a row of its own.
    append(document, {.title = {"Журнал", ""},
                      .titleLook = {.bold = true},
                      .columns = tabular::columnsInPoints({30, 50, 110}),
                      .headers = {"№", "Дата", "Содержание"},
                      .rows = {{"1", "02.03.2025", "а"}, {"2", "", "б"}},
                      .look = {.size = 8, .upright = tabular::Upright::Centre},
                      .headerLook = {.size = 6, .bold = true},
                      .cellLines = tabular::Lines{}});
    // The table itself has no lines; each row asks for one underneath, and one cell overrides its
    // row. The order of precedence is cell, row, table.
    tabular::Table underlined{.columns = tabular::shiftedColumns(2), .lined = false};
    for (int row = 0; row < 3; ++row)
        underlined.rows.push_back({.cells = {{.text = "подпись"}, {.text = "дата"}}, .lines = tabular::Lines::under()});
    underlined.rows[1].cells[1].lines = tabular::Lines{.top = false, .right = true, .bottom = false, .left = false};
    underlined.rows[2].cells[0].look.upright = tabular::Upright::Bottom;
    document.append(underlined);

    const ShownBody body = tablesInSuite(saved(document));
    ASSERT_THAT(body.tables, SizeIs(3));
    EXPECT_THAT(body.tables[0].rows, ElementsAre(SizeIs(1), SizeIs(1)));
    EXPECT_EQ(body.tables[0].rows[0][0].type, "Times New Roman 12pt bold");

    const ShownTable& data = body.tables[1];
    ASSERT_THAT(data.widths, SizeIs(3));
    // The same widths as in `columnsInPoints` above; unlike shares, they do not stretch to the
    // width of the text.
    const double points[] = {30, 50, 110};
    for (size_t column = 0; column < 3; ++column)
        EXPECT_NEAR(data.widths[column], points[column] * millimetresPerPoint, 0.2) << column;
    ASSERT_THAT(data.rows, SizeIs(3));
    EXPECT_EQ(data.rows[0][2].type, "Times New Roman 6pt bold");
    // An empty text still makes a cell, so the row keeps its three columns.
    EXPECT_EQ(data.rows[2][1].text, "");
    for (const auto& row : data.rows) {
        for (const Shown& cell : row) {
            EXPECT_EQ(linesOf(cell), "trbl");
            EXPECT_EQ(cell.style.value("style:vertical-align"), "middle");
        }
    }
    EXPECT_EQ(data.rows[1][0].type, "Times New Roman 8pt");

    const ShownTable& signatures = body.tables[2];
    ASSERT_THAT(signatures.rows, SizeIs(3));
    EXPECT_EQ(linesOf(signatures.rows[0][0]), "--b-");
    EXPECT_EQ(linesOf(signatures.rows[2][1]), "--b-");
    EXPECT_EQ(linesOf(signatures.rows[1][1]), "-r--") << "a cell's own lines stand over its row's";
    EXPECT_EQ(signatures.rows[2][0].style.value("style:vertical-align"), "bottom");
}

TEST_F(TableDocuments, DozensOfTablesBackToBackStayApartWithoutAGapAndPairsFollowOneAnother)
{
    QTemporaryDir data;
    const TemplateFolder templates{QDir(data.path())};
    Document document = templates.open(blankTemplate);
    // On a page 210 mm wide this leaves 210 - 30 - 15 = 165 mm for the text, the width that the
    // checks below start from.
    document.setMargins({.top = 20, .right = 15, .bottom = 20, .left = 30});
    // Each round adds a title table of three rows, the name in the middle one, and a list, so the
    // loop makes tables 0 to 3.
    for (int person = 1; person <= 2; ++person)
        append(document, {.title = {"", "Сотрудник " + QString::number(person), ""},
                          .titleLook = {.size = 14},
                          .columns = tabular::shiftedColumns(2),
                          .headers = {"Период", "Дней"},
                          .rows = {{"2025", QString::number(person)}}});
    for (int count = 1; count <= 50; ++count) {
        // Runs through one to nine columns. A single column has no separator, so at counts such as
        // 9 and 18 the shift does nothing.
        const int columns = count % 9 + 1;
        // Every tenth has a first column that comes out without width.
        tabular::Table table{.columns = tabular::shiftedColumns(columns, {count % 10 ? -500 : -10'000.0 / columns})};
        table.rows.push_back(tabular::row(QStringList(columns, QString::number(count))));
        document.append(table);
    }

    const ShownBody body = tablesInSuite(saved(document));
    // Two people with two tables each, and the fifty.
    ASSERT_THAT(body.tables, SizeIs(54));
    EXPECT_EQ(body.tables[1].rows[1][1].text, "1");
    EXPECT_EQ(body.tables[2].rows[1][0].text, "Сотрудник 2");
    EXPECT_EQ(body.tables[3].rows[1][1].text, "2");
    for (int count = 1; count <= 50; ++count) {
        // The count starts at 1 and the four tables of the people come first, so the first one is
        // at index 4.
        const ShownTable& table = body.tables[3 + count];
        ASSERT_THAT(table.widths, SizeIs(count % 9 + 1)) << count;
        // A shift of 500 ten-thousandths is 8.25 mm of 165. With five columns the first is 33 -
        // 8.25 = 24.75 mm wide.
        const double first = table.widths.size() == 1 ? 165 : count % 10 ? 165.0 / table.widths.size() - 8.25 : 0;
        EXPECT_NEAR(table.widths[0], first, 0.6) << count;
        ASSERT_THAT(table.rows, ElementsAre(Each(testing::Field(&Shown::text, QString::number(count)))));
        EXPECT_NEAR(widthOf(table), 165, 1) << "the width that the margins leave";
    }
    // 54 tables have 53 places between them, and the last paragraph makes it 54.
    EXPECT_EQ(body.parts.count("paragraph"), 54) << "one low paragraph between tables, and one at the end";
    EXPECT_EQ(body.parts.back(), "paragraph");
    // The left margin is first, 30, and the right one third, 15.
    EXPECT_THAT(body.margins, ElementsAre(testing::DoubleNear(30, 0.1), testing::DoubleNear(20, 0.1),
                                          testing::DoubleNear(15, 0.1), testing::DoubleNear(20, 0.1)));
}

TEST_F(TableDocuments, ATitleStaysOnThePageOfItsListAndNoRowIsCutByAPage)
{
    Document document;
    append(document, {.title = {{}, "Сведения", {}},
                      .columns = tabular::shiftedColumns(2),
                      .headers = {"№", "Текст"},
                      .rows = {{"1", "один"}, {"2", "два"}}});
    pugi::xml_document xml;
    const QByteArray text = readPackage(saved(document)).value("word/document.xml");
    ASSERT_TRUE(xml.load_buffer(text.constData(), size_t(text.size())));
    const pugi::xml_node body = xml.child("w:document").child("w:body");
    std::vector<pugi::xml_node> parts;
    // The order counts: the title's table, the paragraph that separates it, then the list's table.
    for (const pugi::xml_node part : body.children())
        parts.push_back(part);
    ASSERT_GE(parts.size(), 3u);
    // A missing `w:pPr` gives a null node, whose child is null as well, so a paragraph without
    // properties simply counts as not kept.
    const auto kept = [](pugi::xml_node paragraph) { return bool(paragraph.child("w:pPr").child("w:keepNext")); };
    const auto rows = [](pugi::xml_node table) {
        std::vector<pugi::xml_node> found;
        for (const pugi::xml_node row : table.children("w:tr"))
            found.push_back(row);
        return found;
    };
    // Every row of the title must be kept, the empty ones too, since a page could break after any
    // row that is not.
    for (const pugi::xml_node row : rows(parts[0])) {
        for (const pugi::xml_node paragraph : row.child("w:tc").children("w:p"))
            EXPECT_TRUE(kept(paragraph)) << "the title with what follows";
    }
    EXPECT_TRUE(kept(parts[1])) << "and the paragraph between the tables too";
    const std::vector<pugi::xml_node> list = rows(parts[2]);
    ASSERT_THAT(list, SizeIs(3));
    EXPECT_TRUE(list[0].child("w:trPr").child("w:tblHeader")) << "the header begins every page of the list";
    EXPECT_TRUE(kept(list[0].child("w:tc").child("w:p"))) << "with a row under it";
    // Rows of data are not tied to the next one; otherwise a long list would be one block that
    // asks to stay on a single page.
    EXPECT_FALSE(kept(list[1].child("w:tc").child("w:p")));
    // This holds for the header as well as for the two rows of data.
    for (const auto& row : list)
        EXPECT_TRUE(row.child("w:trPr").child("w:cantSplit"));
}

} // namespace
} // namespace tarvel::office
