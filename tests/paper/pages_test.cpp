/*
 * Prints reports to pages, reads their text back and compares it with what went in. Long content
 * is made of numbered marks, so a word lost, doubled or moved at a page break shows up as a
 * difference in the sequence. `listOf` and `table` build the reports, `marksOn` picks the marks
 * out of the pages in reading order, and `firstDifference` says where they part. The other tests
 * compare the whole text of a page, count words on it, or print a part of the pages.
 */
#include "core/error.h"
#include "core/text.h"
#include "support/paper.h"
#include "support/printing.h"

#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace tarvel {
namespace {

using namespace paper;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Not;

/// "м1", "м2" …: words that show what was lost, doubled or moved.
QStringList marks(int count)
{
    QStringList marks;
    for (int number = 1; number <= count; ++number)
        marks << "м" + digits(number);
    return marks;
}

QStringList marksOn(const QStringList& pages)
{
    // The pages are joined with a blank so that the last word of one and the first of the next
    // stay apart. Only whole words count as marks: one that was cut or stuck to another text drops
    // out and so shows as lost.
    return pages.join(' ').split(' ').filter(QRegularExpression("^м\\d+$"));
}

/// Where the marks read back first differ from those printed, with the text around it.
std::string firstDifference(const QStringList& pages, const QStringList& printed)
{
    const QStringList found = marksOn(pages);
    // Stops at the first mark that differs, or at the end of the shorter list. If м1 м2 м4 was
    // read for м1 м2 м3, it stops at 2.
    qsizetype at = 0;
    while (at < found.size() && at < printed.size() && found[at] == printed[at])
        ++at;
    const QString whole = pages.join(" | ");
    // The text shown starts three marks early, or at the first mark when fewer go before. If more
    // was read than printed, there is no mark to look for and the text stays empty.
    const qsizetype near = at < printed.size() ? whole.indexOf(printed[std::max<qsizetype>(at - 3, 0)]) : -1;
    // The number is filled in first and the three texts together in one call, so a percent sign in
    // the text of the pages is not taken for another place to fill.
    return QString("mark %1: read %2 where %3 was printed, near «%4»")
        .arg(at)
        .arg(at < found.size() ? found[at] : "nothing", at < printed.size() ? printed[at] : "nothing",
             near < 0 ? QString() : whole.mid(near, 120))
        .toStdString();
}

/// Rows under headings.
tabular::Table table(const std::vector<tabular::Heading>& headings, const std::vector<QStringList>& rows)
{
    tabular::Table table = tabular::titled(headings);
    for (const QStringList& texts : rows)
        table.rows.push_back(tabular::row(texts));
    return table;
}

// A heading, the given number of marked rows and a row of totals; the marks make each row unique.
Report listOf(int rows)
{
    tabular::Table list = table({{"Метка"}, {"Сумма", Align::Right}}, {});
    for (const QString& mark : marks(rows))
        list.rows.push_back(tabular::row({mark, "5,00"}));
    list.rows.push_back(tabular::totals({"Итого", "1 000 000,00"}));
    return {.title = "Список", .blocks = {Heading{"Заголовок", "за год"}, list}};
}

TEST(Pages, RepeatTheHeaderAndCountThemselves)
{
    const QStringList pages = printedPages(Pages(listOf(130)));

    // The heading belongs to the first page and the totals to the last, so the middle page has
    // neither, while the captions of the table stand on all three.
    EXPECT_THAT(pages, ElementsAre(AllOf(Mentions("Заголовок за год"), Mentions("Страница 1 из 3")),
                                   AllOf(Not(Mentions("Заголовок")), Not(Mentions("Итого"))),
                                   AllOf(Mentions("Итого 1 000 000,00"), Mentions("Страница 3 из 3"))));
    EXPECT_THAT(pages, Each(Mentions("Метка Сумма")));
    EXPECT_EQ(marksOn(pages), marks(130));
}

TEST(Pages, ContinueATextThatIsTallerThanAPage)
{
    const QString text = marks(4000).join(' ');
    // The same long text in four places, each of which has to carry it over the page break: a
    // table cell, a card's line, a plain text, and one side of a pair whose other side is short.
    const Block blocks[] = {
        table({{"Номер"}, {"Текст"}}, {{"1", text}}),
        Card{.lines = {{"Текст", text}}},
        Text{text},
        SideBySide{{{1, {Text{.text = "Рядом", .size = 14}}}, {2, {Text{text}}}}},
    };
    for (const Block& block : blocks) {
        const QStringList pages = printedPages(Pages({.blocks = {Heading{"Заголовок"}, block}}));
        // At least three pages, so that one of them both continues the text and breaks it again.
        EXPECT_GT(pages.size(), 2);
        EXPECT_THAT(pages.first(), Mentions("м1 м2")) << block.index();
        // Compared as a plain truth, so that a failure prints the first difference and not two
        // lists of 4000 marks. The message is put together only when the check fails.
        EXPECT_TRUE(marksOn(pages) == marks(4000)) << block.index() << ": " << firstDifference(pages, marks(4000));
    }
}

TEST(Pages, BreakAMegabyteWithoutBlanks)
{
    const tabular::Table long_ = table({{"Текст"}}, {{QString(1 << 20, u'ы')}});
    // 1,048,576 letters with no blank to break at, so the word itself must be cut. Neither the
    // caption nor the page count has this letter, so every one counted comes from the cell.
    EXPECT_EQ(printedPages(Pages({.blocks = {long_}})).join("").count(u'ы'), 1 << 20);
}

TEST(Pages, PrintTextAsTyped)
{
    // Tags, quotes, an entity and a "%1" that filling in a pattern would replace; all must print
    // letter for letter.
    const QString typed = "<b>\"Ёлка\"</b> &amp; 100%1_";
    const Pages pages({.title = typed, .blocks = {Text{"один\r\nдва\tтри"}, Text{typed}}});
    // A line break and a tab read back as blanks. The title comes after the blocks, next to the
    // page count.
    EXPECT_THAT(printedPages(pages), ElementsAre("один два три " + typed + ' ' + typed + " Страница 1 из 1"));
}

TEST(Pages, KeepWordsWholeInAWideTable)
{
    const tabular::Table wide =
        table(std::vector<tabular::Heading>(15, {"Исполнитель"}), {QStringList(15, "31.12.2024")});
    const QString page = printedPages(Pages({.orientation = Orientation::Landscape, .blocks = {wide}})).first();
    // A caption broken inside the word would not be counted, so 15 means that all fit whole, and
    // on the first page.
    EXPECT_EQ(page.count("Исполнитель"), 15);
    EXPECT_EQ(page.count("31.12.2024"), 15);
}

TEST(Pages, SetAForm)
{
    tabular::Table goods =
        table({{"Товар"}, {.caption = "номер", .group = "Счет"}, {.caption = "дата", .group = "Счет"}},
              {{"Бумага", "7", "01.02.2024"}});
    // Adds the row 1 2 3 between the captions and the data.
    goods.numbered = true;
    const Pages pages(
        {.style = Style::Form,
         .blocks = {goods, CutLine{}, FormLine{{{"Руководитель", "", "подпись"}, {"", "Орлова", "фамилия"}}}}});
    // The shared group is printed once over its two columns. The third text of each part of the
    // form line reads after the first two of both parts, and this style prints no page count.
    EXPECT_THAT(printedPages(pages), ElementsAre("Счет Товар номер дата 1 2 3 Бумага 7 01.02.2024 линия отреза "
                                                 "Руководитель Орлова подпись фамилия"));
}

TEST(Pages, PrintOnlyThePagesAskedFor)
{
    const QTemporaryDir folder;
    const Pages pages(listOf(130));
    QPdfWriter writer(folder.filePath("part.pdf"));
    writer.setPageRanges(QPageRanges::fromString("2"));
    pages.print(writer);
    // The page keeps its number in the whole report: 2 of 3, not 1 of 1. The file is read while
    // the writer still exists, so `print` must have finished it before returning.
    EXPECT_THAT(pdfPages(folder.filePath("part.pdf")), ElementsAre(Mentions("Страница 2 из 3")));

    EXPECT_THROW(savePdf(pages, folder.filePath("absent/report.pdf")), Error);
}

} // namespace
} // namespace tarvel
