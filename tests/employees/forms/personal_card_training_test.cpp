/*
 * Checks the card's training sections: the lists of upgrades, retraining and awards, and the page
 * marker that stands before the awards. The fixture stores one employee with seven records for
 * each list and one with none; made runs appendTrainingSections and picks the tables out of the
 * blocks, and Made finds a list or the marker among them by the layout. The tests go from blank
 * forms and records to captions, widths and lines, and the last one saves a document and reads it
 * back for both suites.
 */
#include "data/hr.h"
#include "data/hr_career.h"
#include "data/hr_lists.h"
#include "employees/forms/rules/personal_card_body.h"
#include "office/document.h"
#include "office/shown_tables.h"
#include "support/table_rows.h"
#include "support/workstation_test.h"

namespace tarvel::employees {
namespace {

using office::Suite;
using tabular::Table;
using testing::ElementsAre;
using testing::SizeIs;

/// What the part appended: its tables, and "T" or "P" for each block in order.
struct Made {
    std::vector<office::Block> blocks;
    std::vector<Table> tables;
    QString parts;

    /// The three lists, the upgrades, the retraining and the awards.
    const Table& list(int which) const
    {
        // The layouts are told apart by their number of tables: four for the word processor, whose
        // lists carry their headings inside, and seven for the open suite, where the headings
        // count as tables too. Another table in the word layout would make these indices point
        // elsewhere.
        const bool word = tables.size() == 4;
        static const int open[] = {1, 3, 6};
        static const int ragged[] = {0, 1, 3};
        return tables[size_t(word ? ragged[which] : open[which])];
    }
    const Table& marker() const { return tables[tables.size() == 4 ? 2 : 4]; }
};

/// One employee with more rows in every list than any card prints blank, among another's and a deleted one, and
/// one with none.
class CardTraining : public DataFolderTest {
protected:
    CardTraining()
    {
        full = employee(7);
        empty = employee(8);
        // Seven is one more than the largest minimum in cards, so a full list has no blank rows.
        // The first upgrade has no datt, which puts a missing date into the first line.
        for (int i = 1; i <= 7; ++i) {
            const QString n = QString::number(i);
            db.insert(povkv::table, {{povkv::detail.nn, 7},
                                     {povkv::sdat, Date(2010 + i, 2, 1)},
                                     {povkv::datpov, Date(2010 + i, 3, 1)},
                                     {povkv::vidpov, " курсы " + n},
                                     {povkv::namuch, "Институт " + n},
                                     {povkv::viddoc, "удостоверение"},
                                     {povkv::nom, "У-" + n},
                                     {povkv::datt, i == 1 ? Date() : Date(2010 + i, 3, 2)},
                                     {povkv::osnov, "приказ " + n}});
            // namuch is filled here but has no column in this list, so its text must not turn up
            // among the cells.
            db.insert(perepod::table, {{perepod::detail.nn, 7},
                                       {perepod::datt, Date(2000 + i, 9, 1)},
                                       {perepod::datpere, Date(2001 + i, 6, 30)},
                                       {perepod::vidpere, "Менеджмент " + n + "  "},
                                       {perepod::namuch, "не печатается"},
                                       {perepod::viddoc, "диплом"},
                                       {perepod::nomer, "Д-" + n},
                                       {perepod::datta, Date(2001 + i, 7, 1)},
                                       {perepod::osnov, "договор " + n}});
        }
        // Another employee's row and a deleted one must stay out; either would make eight records.
        db.insert(povkv::table, {{povkv::detail.nn, 10}, {povkv::vidpov, "чужие курсы"}});
        db.remove(povkv::table, db.insert(povkv::table, {{povkv::detail.nn, 7}, {povkv::vidpov, "удаленные курсы"}}));
        // Awards entered before the achievements still stand below them.
        for (int i = 1; i <= 4; ++i)
            db.insert(poosh::table, {{poosh::detail.nn, 7},
                                     {poosh::vidpoosh, "Благодарность " + QString::number(i)},
                                     {poosh::ndoc, " " + QString::number(i) + "-к "},
                                     {poosh::datpoo, Date(2020, i, 5)}});
        // With the four awards above, these three achievements make the seven rows of the third
        // list.
        for (int i = 1; i <= 3; ++i)
            db.insert(step::table, {{step::detail.nn, 7},
                                    {step::nam, "Почетная грамота " + QString::number(i)},
                                    {step::dat, Date(2019, i, 1)}});
        db.insert(step::table, {{step::detail.nn, 10}, {step::nam, "чужая грамота"}});
    }

    Row employee(int number) { return db.row(sotr::table, db.insert(sotr::table, {{sotr::nfam, number}})); }

    Made made(const Row& who, CardForm form, Suite suite, Release release = Release::V29) const
    {
        const CardSource source{.db = db, .employee = who, .run = {.form = form, .suite = suite, .release = release}};
        office::FormBody body(suite);
        appendTrainingSections(body, source);
        Made made{.blocks = body.take()};
        for (const office::Block& block : made.blocks) {
            const auto* paragraph = std::get_if<office::Paragraph>(&block);
            if (const auto* table = std::get_if<Table>(&block)) {
                made.tables.push_back(*table);
                made.parts += 'T';
            } else if (paragraph && paragraph->keptWithNext) { // a list's heading, here as the table it reads as
                // The heading becomes a table of one cell, so that the open suite's parts can be
                // counted and indexed as seven tables.
                made.tables.push_back(tabular::ragged({tabular::row({paragraph->runs.at(0).text})}));
                made.parts += 'T';
            } else {
                made.parts += 'P';
            }
        }
        return made;
    }

    Row full, empty;
};

struct Card {
    CardForm form;
    Suite suite;
    /// Of the upgrades, the retraining and the awards.
    std::array<int, 3> least;
    QString parts;
};

// least is the number of rows that a list has without records; form and suite decide it together.
// The seven T of the open suite are heading, list, heading, list, marker, heading, list. With the
// word processor the four T are two lists, the marker and the third list.
const Card cards[] = {
    {CardForm::T2, Suite::Open, {5, 5, 5}, "TTTTTTT"},
    {CardForm::T2GS, Suite::Open, {3, 3, 5}, "TTTTTTT"},
    {CardForm::T2, Suite::Microsoft, {6, 6, 6}, "TPTPPPPPPTPTP"},
    {CardForm::T2GS, Suite::Microsoft, {4, 3, 6}, "TPTPTPTP"},
};

/// Rows above a list's records: the open suite's grid has its captions and numbers, the word processor's table
/// its heading rows besides.
int recordsFrom(Suite suite)
{
    // Two caption rows and the number row make 3. The word processor's table has three rows above
    // those, the second with the heading, so the captions are rows 3 and 4, the numbers row 5 and
    // the first record row 6.
    return suite == Suite::Open ? 3 : 6;
}

TEST_F(CardTraining, WithoutRecordsEveryListHasItsBlankRowsUnderItsHeadingAndTheMarkerStandsBetween)
{
    for (const Card& card : cards) {
        const bool unified = card.form == CardForm::T2;
        const bool open = card.suite == Suite::Open;
        const Made body = made(empty, card.form, card.suite);
        ASSERT_EQ(body.parts, card.parts) << int(card.form) << int(card.suite);
        for (int which = 0; which < 3; ++which) {
            const Table& list = body.list(which);
            const int first = recordsFrom(card.suite);
            // An empty list is filled to its minimum and no further: T2 with the word processor
            // gives 6 + 6 = 12 rows, T2GS in the open suite 3 + 3 = 6 for the upgrades.
            ASSERT_THAT(list.rows, SizeIs(first + card.least[size_t(which)])) << which;
            for (size_t row = size_t(first); row < list.rows.size(); ++row)
                for (const tabular::Cell& cell : list.rows[row].cells)
                    EXPECT_TRUE(cell.text.trimmed().isEmpty()) << which;
        }

        const QStringList headings =
            unified ? QStringList{"V. ПОВЫШЕНИЕ КВАЛИФИКАЦИИ", "VI. ПРОФЕССИОНАЛЬНАЯ ПЕРЕПОДГОТОВКА",
                                  "VII. НАГРАДЫ (ПООЩРЕНИЯ), ПОЧЕТНЫЕ ЗВАНИЯ"}
                    : QStringList{"VI. ПОВЫШЕНИЕ КВАЛИФИКАЦИИ", "VII. ПРОФЕССИОНАЛЬНАЯ ПЕРЕПОДГОТОВКА",
                                  open ? "VIII. ГОСУДАРСТВЕННЫЕ И ВЕДОМСТВЕННЫЕ НАГРАДЫ, ПОЧЕТНЫЕ ЗВАНИЯ"
                                       : "VIII. ГОСУДАРСТВЕННЫЕ И ВЕДОМСТВЕННЫЕ\rНАГРАДЫ, ПОЧЕТНЫЕ ЗВАНИЯ"};
        for (int which = 0; which < 3; ++which) {
            // The open suite's heading stands just before its list, at 0, 2 and 5; the word
            // processor's is in the middle cell of the list's second row.
            const tabular::Row& heading =
                open ? body.tables[size_t(std::array{0, 2, 5}[size_t(which)])].rows[0] : body.list(which).rows[1];
            EXPECT_EQ(heading.cells[open ? 0 : 1].text, headings[which]);
        }

        const QString page = unified ? "4-я страница формы № Т-2" : "4-я страница формы № Т-2ГС(МС)";
        const Table& marker = body.marker();
        // In both layouts the page text is the last cell of the last row, whatever rows stand
        // above it.
        EXPECT_EQ(textsOf(marker.rows.back()).last(), page);
        if (open) {
            EXPECT_FALSE(marker.lined);
            EXPECT_THAT(marker.rows, SizeIs(unified ? 4 : 3));
            EXPECT_THAT(marker.columns, SizeIs(unified ? 2 : 1));
            EXPECT_EQ(marker.rows.back().cells.back().look.align, tabular::Align::Right);
        } else {
            EXPECT_THAT(widthsOf(marker.rows[0]), unified ? ElementsAre(380, 100) : ElementsAre(350, 130));
        }
    }
}

TEST_F(CardTraining, EveryRecordIsListedInOrderOfEntryAchievementsFirstTrimmedWithDatesInDigits)
{
    for (const Card& card : cards) {
        const Made body = made(full, card.form, card.suite);
        const bool open = card.suite == Suite::Open;
        const size_t first = size_t(recordsFrom(card.suite));
        // An empty field is a single blank in the open suite's cells and an empty text in the word
        // processor's.
        const QString blank = open ? " " : "";
        for (int which = 0; which < 3; ++which)
            ASSERT_THAT(body.list(which).rows, SizeIs(first + 7)) << which << " no blank rows beyond the records";

        const auto& upgrades = body.list(0).rows;
        EXPECT_EQ(textsOf(upgrades[first]), QStringList({"01.02.2011", "01.03.2011", "курсы 1", "Институт 1",
                                                         "удостоверение", "У-1", "  .  .    ", "приказ 1"}));
        EXPECT_EQ(textsOf(upgrades.back()).mid(2, 1), QStringList({"курсы 7"}));
        const auto& retraining = body.list(1).rows;
        // The second record: its years come out as 2002 and 2003, the blanks after vidpere are
        // gone, and the document follows directly with no namuch between.
        EXPECT_EQ(textsOf(retraining[first + 1]), QStringList({"01.09.2002", "30.06.2003", "Менеджмент 2", "диплом",
                                                               "Д-2", "01.07.2003", "договор 2"}));
        const auto& awards = body.list(2).rows;
        // The step rows come first and have no document; the poosh rows start at the fourth line
        // although they were entered earlier, and their ndoc is trimmed.
        EXPECT_EQ(textsOf(awards[first]), QStringList({"Почетная грамота 1", blank, blank, "01.01.2019"}));
        EXPECT_EQ(textsOf(awards[first + 2]).first(), "Почетная грамота 3");
        EXPECT_EQ(textsOf(awards[first + 3]), QStringList({"Благодарность 1", blank, "1-к", "05.01.2020"}));
        EXPECT_EQ(textsOf(awards.back()).first(), "Благодарность 4");
    }
}

TEST_F(CardTraining, TheOpenSuiteMergesTheCaptionsAsDrawnOverItsShiftedColumns)
{
    const Made body = made(empty, CardForm::T2GS, Suite::Open);
    // Cells covered by a merge are left out of a row. The top row's five cells stand over eight
    // columns as 2 + 1 + 1 + 3 + 1, and the second row holds captions for the five columns that
    // are not merged downwards.
    const Table& upgrades = body.list(0);
    EXPECT_EQ(textsOf(upgrades.rows[0]), QStringList({"Дата", "Вид повышения квалификации",
                                                      "Наименование образовательного учреждения, место его нахождения",
                                                      "Документ (удостоверение, свидетельство)", "Основание"}));
    EXPECT_EQ(textsOf(upgrades.rows[1]),
              QStringList({"начала обучения", "оконч. обучения", "наименование", "серия, номер", "дата"}));
    EXPECT_EQ(upgrades.rows[0].cells[3].across, 3);
    EXPECT_EQ(upgrades.rows[0].cells[4].down, 2);
    EXPECT_EQ(textsOf(upgrades.rows[2]), QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));

    struct Expected {
        int list;
        QStringList top;
        std::vector<std::pair<int, int>> spans; // across and down of each cell of the top row
        std::vector<double> shares; // of the first columns
    };
    // The spans across add up to the list's columns: 2 + 1 + 3 + 1 = 7 for the retraining and 1 +
    // 3 = 4 for the awards.
    const Expected lists[] = {
        {1,
         {"Дата", "Специальность (направление, профессия)", "Документ(диплом, свидетельство)", " Основание"},
         {{2, 1}, {1, 2}, {3, 1}, {1, 2}},
         {1228.6, 1228.6, 1528.6}},
        {2, {"Наименование награды (поощрения)", "Документ"}, {{1, 2}, {3, 1}}, {4500, 2300}},
    };
    for (const Expected& e : lists) {
        const Table& list = body.list(e.list);
        EXPECT_EQ(textsOf(list.rows[0]), e.top);
        for (size_t cell = 0; cell < e.spans.size(); ++cell) {
            EXPECT_EQ(list.rows[0].cells[cell].across, e.spans[cell].first) << e.list << cell;
            EXPECT_EQ(list.rows[0].cells[cell].down, e.spans[cell].second) << e.list << cell;
        }
        for (size_t column = 0; column < e.shares.size(); ++column)
            EXPECT_NEAR(list.columns[column].share, e.shares[column], 0.1) << e.list << column;
        EXPECT_TRUE(list.lined);
    }
    EXPECT_EQ(textsOf(body.list(2).rows[1]), QStringList({"Наименование", "номер", "дата"}));
}

TEST_F(CardTraining, TheWordProcessorStacksTheCaptionsInRowsAsWideAsTheRecords)
{
    for (const Release release : {Release::V29, Release::V28})
        for (const CardForm form : {CardForm::T2, CardForm::T2GS}) {
            const Made body = made(full, form, Suite::Microsoft, release);
            for (int which = 0; which < 3; ++which)
                for (const tabular::Row& row : body.list(which).rows) {
                    const std::vector<double> widths = widthsOf(row);
                    // Rows are divided differently but must end at the same right edge, so their
                    // cells add up to 480 points, as 50 + 50 + 80 + 110 + 60 + 40 + 40 + 50 do in
                    // a record of the upgrades.
                    EXPECT_NEAR(std::reduce(widths.begin(), widths.end()), 480, 0.01) << which;
                }
            EXPECT_THAT(widthsOf(body.list(0).rows[6]), ElementsAre(50, 50, 80, 110, 60, 40, 40, 50));
            EXPECT_THAT(widthsOf(body.list(1).rows[1]), ElementsAre(30, 420, 30)) << "as the other headings stand";

            const Table& awards = body.list(2);
            EXPECT_THAT(widthsOf(awards.rows[1]),
                        form == CardForm::T2 ? ElementsAre(140, 300, 40) : ElementsAre(120, 320, 40));
            EXPECT_EQ(awards.rows[1].cells[1].look.align.has_value(), form == CardForm::T2GS)
                << "the unified card's heading alone is not centred";
            EXPECT_EQ(textsOf(awards.rows[3]), QStringList({"Наименование награды (поощрения)", "Документ"}));
            EXPECT_EQ(textsOf(awards.rows[4]), QStringList({" ", "наименование", "номер", "дата"}));
            // The caption is not merged downwards here. It seems to span two rows because the line
            // between rows 3 and 4 is left off on both sides, and the cell below it holds just a
            // blank.
            EXPECT_FALSE(awards.rows[3].cells[0].lines->bottom) << "the name stands over both caption rows";
            EXPECT_TRUE(awards.rows[3].cells[1].lines->bottom);
            EXPECT_FALSE(awards.rows[4].cells[0].lines->top);
            EXPECT_TRUE(awards.rows.front().heading);
            // The older release with T2GS is the one combination without a line above the number
            // row.
            const bool numbersUnderLine = release == Release::V29 || form == CardForm::T2;
            EXPECT_EQ(awards.rows[5].lines->top, numbersUnderLine) << int(release) << int(form);
            EXPECT_TRUE(awards.rows[6].lines->top);
        }
}

TEST_F(CardTraining, BothProgramsReadTheSectionsWithTheirMergesAndLines)
{
    QTemporaryDir folder;
    for (const Suite suite : {Suite::Open, Suite::Microsoft}) {
        office::Document document(office::PageSetup{.right = 15, .left = 30});
        // The loop binds to a member of the returned Made, which keeps that temporary alive until
        // the loop ends.
        for (const office::Block& block : made(full, CardForm::T2, suite).blocks)
            document.append(block);
        // The open layout ends with a table, and a Word document's body needs a paragraph after
        // its last table.
        document.append(office::Paragraph{});
        const QString path = folder.filePath(suite == Suite::Open ? "open.docx" : "word.docx");
        document.save(path);

        const ShownBody shown = tablesInSuite(path);
        if (suite == Suite::Open) {
            // Four tables are read back and not seven, since the headings are paragraphs in the
            // file: upgrades, retraining, marker and awards.
            ASSERT_THAT(shown.tables, SizeIs(4)) << "the tables stay apart, under the lists' headings";
            const ShownTable& upgrades = shown.tables[0];
            ASSERT_THAT(upgrades.rows, SizeIs(10));
            EXPECT_THAT(upgrades.rows[0], SizeIs(5));
            EXPECT_EQ(office::spanOf(upgrades.rows[0][3]), 3);
            EXPECT_EQ(upgrades.rows[1][0].text, "начала обучения");
            // After three rows of captions and numbers, row 9 is the seventh record. Its last cell
            // has lines on four sides, while the marker's cell has none.
            EXPECT_EQ(office::linesOf(upgrades.rows[9][7]), "trbl");
            EXPECT_EQ(office::linesOf(shown.tables[2].rows[3][1]), "----");
            EXPECT_EQ(shown.tables[2].rows[3][1].text, "4-я страница формы № Т-2");
        } else {
            ASSERT_THAT(shown.tables, SizeIs(4));
            const ShownTable& awards = shown.tables[3];
            ASSERT_THAT(awards.rows, SizeIs(13));
            EXPECT_EQ(awards.rows[1][1].text, "VII. НАГРАДЫ (ПООЩРЕНИЯ), ПОЧЕТНЫЕ ЗВАНИЯ");
            EXPECT_EQ(awards.rows[3][0].text, "Наименование награды (поощрения)");
            // The missing bottom line is the side towards the second caption row.
            EXPECT_EQ(office::linesOf(awards.rows[3][0]), "tr-l");
            // Six rows of headings and captions and three achievements come before the first
            // award.
            EXPECT_EQ(awards.rows[9][0].text, "Благодарность 1");
            // 480 points at 72 to the inch are about 169.3 mm.
            EXPECT_NEAR(office::widthOf(awards), 480 * 25.4 / 72, 0.5);
        }
    }
}

} // namespace
} // namespace tarvel::employees
