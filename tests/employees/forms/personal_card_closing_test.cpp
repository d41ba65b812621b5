/*
 * Checks the end of the personal card: vacations, benefits, further information, dismissal and
 * signatures, for two forms, two programs and two releases. `closing` reads the employee afresh,
 * has `appendClosingSections` build the blocks and sorts them into a `Closing`, whose accessors
 * find the same list in either program's layout. Tests store records first and call `closing`
 * afterwards. The hardest rules concern vacations: a leave of two parts prints as two lines, and
 * the end of its main part is reckoned from the holidays. The last test reads saved documents
 * back.
 */
#include "data/hr.h"
#include "data/hr_lists.h"
#include "data/hr_personal.h"
#include "data/hr_reminders.h"
#include "data/hr_vacations.h"
#include "employees/forms/rules/personal_card_body.h"
#include "office/document.h"
#include "office/shown_tables.h"
#include "support/table_rows.h"
#include "support/workstation_test.h"

namespace tarvel::employees {
namespace {

using office::Suite;
using tabular::Lines;
using tabular::Table;
using testing::ElementsAre;
using testing::SizeIs;

// One way to print the card.
struct Card {
    CardForm form;
    Suite suite;
};
// The tests pick cards by position, 0 and 1 for the open suite, 2 and 3 for the word processor, T2
// before T2GS in each pair. Changing the order changes what they check.
constexpr Card cards[] = {{CardForm::T2, Suite::Open},
                          {CardForm::T2GS, Suite::Open},
                          {CardForm::T2, Suite::Microsoft},
                          {CardForm::T2GS, Suite::Microsoft}};

/// The closing tables of one card. The open suite's come as heading and grid of each list, then the dismissal's
/// and the signatures' form tables; the word processor's as one table a part, apart in empty paragraphs.
struct Closing {
    // In the open suite 0 to 5 are the headings and grids of the three lists in turn, 7 to 9
    // belong to the dismissal, 11 and 12 to the signatures. In the word processor 0 to 2 are the
    // lists, 3 the dismissal and 4 the signatures.
    std::vector<Table> tables;
    int paragraphs = 0;

    // Tells the layouts apart by their size alone, 5 tables against 13. The accessors below rely
    // on it, so a table added to the word processor's card would send them to the wrong places.
    bool wordProcessor() const { return tables.size() == 5; }
    const Table& vacations() const { return tables[wordProcessor() ? 0 : 1]; }
    const Table& benefits() const { return tables[wordProcessor() ? 1 : 3]; }
    const Table& further() const { return tables[wordProcessor() ? 2 : 5]; }
    /// The rows above the records: the word processor's heading rows and captions, the grid's captions.
    int above(int captionRows, bool numbered = true) const
    {
        // For two caption rows this gives 3 + 2 + 1 = 6 in the word processor and 0 + 2 + 1 = 3 in
        // the open suite, which is also the index of the first record.
        return (wordProcessor() ? 3 : 0) + captionRows + (numbered ? 1 : 0);
    }
};

class CardClosing : public DataFolderTest {
protected:
    CardClosing()
    {
        // Employee 7 is the one whose card is printed. Employee 8 exists so that records under
        // another number belong to somebody real.
        id = db.insert(sotr::table, {{sotr::nfam, 7}});
        employee = db.row(sotr::table, id);
        db.insert(sotr::table, {{sotr::nfam, 8}});
    }

    // Builds the closing part for one card from the present state of the database. Calls are
    // independent of each other, so a test can change records between them.
    Closing closing(Card card, Release release = Release::V29, const QString& officer = "Петрова А. А.")
    {
        // Read again on every call, because the dismissal test updates the stored employee between
        // cards.
        employee = db.row(sotr::table, id);
        const CardSource source{.db = db,
                                .employee = employee,
                                .run = {.form = card.form, .suite = card.suite, .release = release},
                                .officer = officer,
                                .officerPosition = "Инспектор"};
        office::FormBody body(card.suite);
        appendClosingSections(body, source);
        Closing made;
        for (const office::Block& block : body.blocks()) {
            const auto* paragraph = std::get_if<office::Paragraph>(&block);
            // The order of the branches matters: tables first, then headings, known by
            // `keptWithNext`, and whatever is left counts as a gap. Headings take a place among
            // the tables, which gives the open suite its 13; the fixed positions in `Closing`
            // depend on that.
            if (const auto* table = std::get_if<Table>(&block))
                made.tables.push_back(*table);
            else if (paragraph && paragraph->keptWithNext) // a list's heading, here as the table it reads as
                made.tables.push_back(tabular::ragged({tabular::row({paragraph->runs.at(0).text})}));
            else
                ++made.paragraphs;
        }
        return made;
    }

    // The employee's number is added here; pass another one for a leave that must stay off the
    // card.
    void vacation(Values values, int number = 7)
    {
        values.push_back({otpusk1::detail.nn, number});
        db.insert(otpusk1::table, values);
    }
    // `marked` sets `vv`, a flag that must neither influence the count of holidays nor be changed
    // by it.
    void holiday(Date date, bool marked = false) { db.insert(rasp::table, {{rasp::prdat, date}, {rasp::vv, marked}}); }

    RowId id = 0;
    Row employee;
};

TEST_F(CardClosing, EachCardAppendsItsTablesAndTheListsKeepTheirLeastRows)
{
    // Expected numbers for an employee without records: tables, gaps between them, and the least
    // rows of each list. The word processor has four gaps between its five tables, the open suite
    // none.
    const struct {
        Card card;
        size_t tables;
        int paragraphs;
        int vacations, benefits, further;
    } cases[] = {
        {cards[0], 13, 0, 6, 4, 3},
        {cards[1], 13, 0, 6, 4, 3},
        {cards[2], 5, 4, 13, 6, 4},
        {cards[3], 5, 4, 13, 6, 4},
    };
    for (const auto& c : cases) {
        const Closing empty = closing(c.card);
        ASSERT_THAT(empty.tables, SizeIs(c.tables));
        EXPECT_EQ(empty.paragraphs, c.paragraphs);
        EXPECT_THAT(empty.vacations().rows, SizeIs(empty.above(2) + c.vacations));
        EXPECT_THAT(empty.benefits().rows, SizeIs(empty.above(2) + c.benefits));
        // Further information has neither captions nor column numbers, but in the word processor
        // one more row stands between its heading and the records.
        EXPECT_THAT(empty.further().rows, SizeIs(empty.above(0, false) + (empty.wordProcessor() ? 1 : 0) + c.further));
        // A blank vacation row still has its seven cells, each holding a space.
        EXPECT_EQ(textsOf(empty.vacations().rows.back()), QStringList(7, " "));
    }

    // Rows of another employee and deleted rows are not the employee's.
    vacation({{otpusk1::vidot, "чужой"}, {otpusk1::koldn, 5}, {otpusk1::vsego, 5}}, 8);
    // Stored and then removed, so it must not add a line to the counts below.
    db.remove(otpusk1::table, db.insert(otpusk1::table, {{otpusk1::detail.nn, 7}, {otpusk1::vidot, "удален"}}));
    // Ten records exceed the least of every list, and the ten leaves of two parts make 20 lines.
    // This has to follow the loop above, which needs the lists empty.
    for (int i = 0; i < 10; ++i) { // a leave of two parts prints two lines
        vacation({{otpusk1::vidot, "ежегодный"}, {otpusk1::koldn, 14}, {otpusk1::dopot, 3}, {otpusk1::vsego, 17}});
        db.insert(lgo::table, {{lgo::detail.nn, 7}, {lgo::lgo, "льгота"}});
        db.insert(further::table, {{further::detail.nn, 7}, {further::detail.nn1, i + 1}, {further::sved, "о нем"}});
    }
    // With more records than the least no blank rows are added, so the counts are exact. A line
    // from the deleted leave or from employee 8 would make 21.
    for (const Card card : cards) {
        const Closing full = closing(card);
        EXPECT_THAT(full.vacations().rows, SizeIs(full.above(2) + 20));
        EXPECT_THAT(full.benefits().rows, SizeIs(full.above(2) + 10));
        EXPECT_THAT(full.further().rows, SizeIs(full.above(0, false) + (full.wordProcessor() ? 1 : 0) + 10));
        EXPECT_EQ(full.further().rows.back().cells[0].text, "10. о нем");
    }
}

TEST_F(CardClosing, AMainPartGainsItsHolidaysOnceWhateverItsKindAndTheMarksStayUntouched)
{
    for (const Date day : {Date(2024, 5, 1), Date(2024, 5, 9), Date(2024, 5, 15), Date(2024, 5, 16)})
        holiday(day, day == Date(2024, 5, 9));
    // A deleted holiday inside the two-part leave of May 2024. If it were counted, the main part
    // would end on 17 May instead of 16.
    db.remove(rasp::table, db.insert(rasp::table, {{rasp::prdat, Date(2024, 5, 3)}}));
    for (int day = 1; day <= 17; ++day) // seventeen holidays in one main part
        holiday(Date(2025, 1, day));
    const Values order{{otpusk1::plus, " 12-о "}, {otpusk1::dapri, Date(2024, 4, 20)}};
    const Values period{{otpusk1::period1, Date(2023, 9, 1)}, {otpusk1::period2, Date(2024, 8, 31)}};
    // Joins a leave's own values with the order and working year that several leaves share.
    const auto with = [](Values values, const Values& more) {
        values.insert(values.end(), more.begin(), more.end());
        return values;
    };
    // One part: what the vacations screen stored, whatever holidays it holds.
    vacation(with({{otpusk1::vidot, "ежегодный"},
                   {otpusk1::nach, Date(2024, 5, 1)},
                   {otpusk1::koldn, 28},
                   {otpusk1::vsego, 28},
                   {otpusk1::okonch, Date(2024, 6, 1)},
                   {otpusk1::pmm1, Date(2030, 1, 1)}},
                  with(order, period)));
    // Two parts: holidays on 1 and 9 May are in the main part, 15 and 16 May
    // fall on the days that they add and are not looked for. An unpaid study leave gains them as well.
    vacation(with({{otpusk1::vidot, " учебный "},
                   {otpusk1::neop, true},
                   {otpusk1::dop3, "дополнительный"},
                   {otpusk1::nach, Date(2024, 5, 1)},
                   {otpusk1::koldn, 14},
                   {otpusk1::dopot, 3},
                   {otpusk1::vsego, 17},
                   {otpusk1::okonch, Date(2024, 5, 21)},
                   {otpusk1::pmm2, Date(2030, 1, 1)}},
                  with(order, period)));
    // More holidays than sixteen add sixteen; a main part of no days gives the additional part's line alone, here
    // without a working year.
    vacation({{otpusk1::vidot, "ежегодный"},
              {otpusk1::dop3, "за стаж"},
              {otpusk1::nach, Date(2025, 1, 1)},
              {otpusk1::koldn, 20},
              {otpusk1::dopot, 2},
              {otpusk1::okonch, Date(2025, 2, 8)}});
    // No main part at all: five additional days from 1 July print as a single line under the name
    // of the additional part.
    vacation({{otpusk1::dop3, "за стаж"},
              {otpusk1::nach, Date(2024, 7, 1)},
              {otpusk1::dopot, 5},
              {otpusk1::okonch, Date(2024, 7, 5)}});

    // Order number, trimmed, and its date joined by a comma. With neither stored the comma
    // remains, followed by the dots of a missing date.
    const QString basis = "12-о, 20.04.2024";
    const QString none = Date().printed();
    const QString yearEnd = "31.08.2024";
    // Only the working year of additional parts varies between these cases; main parts print
    // theirs everywhere, with dots if it is missing. For additional parts the open suite does the
    // same, the word processor leaves a missing year empty, and release 28 leaves out even a known
    // one.
    const struct {
        Card card;
        Release release;
        QString year, none; // the additional parts' working years, with one and without
    } cases[] = {
        {cards[0], Release::V29, "01.09.2023", none},
        {cards[3], Release::V29, "01.09.2023", ""},
        {cards[2], Release::V28, "", ""},
    };
    // Four leaves make six lines: 0 is the leave of one part, 1 and 2 the study leave, 3 and 4 the
    // long January leave, 5 the lone additional part. Fourteen days from 1 May end on 14 May, two
    // holidays move that to 16 May, and the additional part runs from 17 May to the stored end.
    // Twenty days from 1 January end on 20 January, and sixteen more days give 5 February.
    for (const auto& c : cases) {
        const Closing made = closing(c.card, c.release);
        // Cells of a printed vacation line, counted from the first record whatever stands above
        // it.
        const auto line = [&](int i) { return textsOf(made.vacations().rows[size_t(made.above(2) + i)]); };
        EXPECT_EQ(line(0),
                  QStringList({"ежегодный", "01.09.2023", "31.08.2024", "28", "01.05.2024", "01.06.2024", basis}));
        EXPECT_EQ(line(1), QStringList({"учебный", "01.09.2023", yearEnd, "14", "01.05.2024", "16.05.2024", basis}));
        EXPECT_EQ(line(2), QStringList({"дополнительный", c.year, c.year.isEmpty() ? "" : yearEnd, "3", "17.05.2024",
                                        "21.05.2024", basis}));
        EXPECT_EQ(line(3), QStringList({"ежегодный", none, none, "20", "01.01.2025", "05.02.2025", ", " + none}));
        EXPECT_EQ(line(4)[1], c.none);
        EXPECT_EQ(line(4)[4], "06.02.2025");
        EXPECT_EQ(line(5), QStringList({"за стаж", c.none, c.none, "5", "01.07.2024", "05.07.2024", ", " + none}));
    }

    // One holiday, 9 May, was stored with a mark. After three cards it must still be the only one,
    // with no mark added or cleared.
    std::vector<bool> marks;
    db.forEach(from(rasp::table), [&marks](const Row& row) { marks.push_back(row[rasp::vv]); });
    EXPECT_EQ(std::count(marks.begin(), marks.end(), true), 1) << "the count reads no marks and writes none";
}

TEST_F(CardClosing, AVacationsTotalThatAnotherProgramStoredPastACountsRangePrintsAsStored)
{
    // The total is written through the field's address as a raw 64-bit number, which is close to
    // the largest a `qint64` can hold and far beyond a 32-bit count. The leave has no additional
    // part and no `koldn`, and its days cell shows `vsego`.
    vacation({{otpusk1::vidot, "ежегодный"},
              {otpusk1::nach, Date(2024, 9, 2)},
              {&otpusk1::vsego, qint64(9'000'000'000'000'000'000)}});
    const Closing made = closing(cards[0]);
    EXPECT_EQ(textsOf(made.vacations().rows[size_t(made.above(2))])[3], "9000000000000000000")
        << "not the largest count, which nobody stored";
}

TEST_F(CardClosing, BenefitsFurtherInformationAndTheDismissalReadAsTheFormHasThem)
{
    db.insert(lgo::table, {{lgo::detail.nn, 7},
                           {lgo::lgo, " донор "},
                           {lgo::nom, " 15 "},
                           {lgo::dv, Date(2020, 3, 5)},
                           {lgo::osn, " закон "}});
    // A benefit with nothing but its name: the number and reason stay empty, while the missing
    // date prints its dots.
    db.insert(lgo::table, {{lgo::detail.nn, 7}, {lgo::lgo, "ветеран"}});
    // Number 2 is left out on purpose of the check below: the second row must read "3. текст", so
    // the printed number is the stored `nn1` and not the position in the list.
    for (const int number : {1, 3, 4})
        db.insert(further::table, {{further::detail.nn, 7}, {further::detail.nn1, number}, {further::sved, " текст "}});

    for (const Card card : cards) {
        const bool civil = card.form == CardForm::T2GS;
        // Both states are written for every card, so what the previous card left in the employee's
        // row does not matter. An empty date clears the stored one, and the form then shows an
        // empty place instead of dots.
        for (const bool dismissed : {false, true}) {
            db.update(id, {{sotr::duvol, dismissed ? Date(2023, 12, 29) : Date()},
                           {sotr::dapruv, dismissed ? Date(2023, 12, 28) : Date()},
                           {sotr::npruvol, " 77-к "},
                           {sotr::osuvol, " по собственному желанию "}});
            const Closing made = closing(card, Release::V29, dismissed ? "Петрова А. А." : "");
            // The first record's index, 6 in the word processor and 3 in the open suite.
            const int benefitsFrom = made.above(2);
            EXPECT_EQ(textsOf(made.benefits().rows[size_t(benefitsFrom)]),
                      QStringList({"донор", "15", "05.03.2020", "закон"}));
            EXPECT_EQ(textsOf(made.benefits().rows[size_t(benefitsFrom + 1)]),
                      QStringList({"ветеран", "", Date().printed(), ""}));
            const int furtherFrom = made.above(0, false) + (made.wordProcessor() ? 1 : 0);
            EXPECT_EQ(made.further().rows[size_t(furtherFrom + 1)].cells[0].text, "3. текст");

            // T2GS has one section more before these, so its numbers run one ahead: vacations are
            // IX instead of VIII, the dismissal XII instead of XI.
            const QString dismissal = civil ? "XII." : "XI.";
            const QString date = dismissed ? "29 декабря 2023 года" : "";
            const QString orderDate = dismissed ? "28 декабря 2023 года" : "";
            // The slashes belong to the form and stay even when no officer is named.
            const QString officer = dismissed ? "/Петрова А. А./" : "//";
            // The word processor keeps the whole dismissal in one table, so its lines are rows 1,
            // 3 and 4 of table 3. In the open suite each of them is a table of its own, 7 to 9.
            if (made.wordProcessor()) {
                const Table& form = made.tables[3];
                EXPECT_EQ(textsOf(form.rows[1]),
                          QStringList({dismissal + " Основание прекращения\rтрудового договора (увольнения)",
                                       "по собственному желанию"}));
                EXPECT_EQ(textsOf(form.rows[3]), QStringList({"Дата увольнения", date, ""}));
                EXPECT_EQ(textsOf(form.rows[4]),
                          QStringList({"Приказ (распоряжение) №", "77-к", "  от ", orderDate, ""}));
                const Table& signatures = made.tables[4];
                EXPECT_EQ(textsOf(signatures.rows[1]),
                          QStringList({"Работник кадровой службы", "Инспектор", " ", " ", " ", officer}));
                EXPECT_EQ(textsOf(signatures.rows[4]), QStringList({" ", "(личная подпись)", " "}));
                EXPECT_EQ(made.vacations().rows[1].cells[1].text, (civil ? "IX." : "VIII.") + QString(" ОТПУСК"));
                // The checks below use positions up to 12, which the word processor's five tables
                // do not have.
                continue;
            }
            // The headings are paragraphs in the open suite; `closing` has wrapped each in a table
            // of one cell, which is read here.
            EXPECT_EQ(made.tables[0].rows[0].cells[0].text, (civil ? "IX." : "VIII.") + QString(" ОТПУСК"));
            EXPECT_EQ(made.tables[2].rows[0].cells[0].text,
                      (civil ? "X." : "IX.")
                          + QString(" СОЦИАЛЬНЫЕ ЛЬГОТЫ,\rна которые работник имеет право в соответствии с "
                                    "законодательством"));
            EXPECT_EQ(made.tables[4].rows[0].cells[0].text,
                      (civil ? "XI." : "X.") + QString(" ДОПОЛНИТЕЛЬНЫЕ СВЕДЕНИЯ"));
            EXPECT_EQ(textsOf(made.tables[7].rows[0]),
                      QStringList({dismissal + " Основание прекращения трудового договора (увольнения)", ""}));
            EXPECT_EQ(textsOf(made.tables[8].rows[0]), QStringList({"Дата увольнения", date, " "}));
            EXPECT_EQ(textsOf(made.tables[9].rows[0]),
                      QStringList({"Приказ (распоряжение) №", "77-к", " от ", orderDate, " "}));
            EXPECT_EQ(textsOf(made.tables[11].rows[0]),
                      QStringList({"Работник кадровой службы", "Инспектор", " ", " ", " ", officer}));
            EXPECT_EQ(textsOf(made.tables[11].rows[1]),
                      QStringList({" ", "(должность)", " ", "(личная подпись)", " ", "(расшифровка подписи)"}));
            EXPECT_EQ(textsOf(made.tables[12].rows[0]), QStringList({"Работник", " ", " "}));
        }
    }
}

TEST_F(CardClosing, CaptionsMergeAsTheFormDrawsThemAndValuesStandOnTheirLines)
{
    const Closing suite = closing(cards[0]);
    const Table& vacations = suite.vacations();
    // Five captions over seven columns: the working period and the dates each cover two columns,
    // and the second caption row holds just the four names under them.
    EXPECT_EQ(textsOf(vacations.rows[0]),
              QStringList({"Вид отпуска (ежегодный, учебный, без сохранения заработной платы и др.)", "Период работы",
                           "Колич. календ. дней отпуска", "Дата", " Основание"}));
    EXPECT_EQ(textsOf(vacations.rows[1]), QStringList({"с", "по", "начала", "окончания"}));
    EXPECT_EQ(textsOf(suite.benefits().rows[0]), QStringList({"Наименование льготы", "Документ", "Основание"}));
    EXPECT_EQ(textsOf(suite.benefits().rows[1]), QStringList({"номер", "дата выдачи"}));
    for (const tabular::Row& row : suite.further().rows)
        EXPECT_EQ(tabular::linesOf(suite.further(), row, row.cells[0]), Lines::under());
    // Lists the cells with a line under them as row times ten plus cell, so 43 is cell 3 of row 4;
    // this needs rows of at most ten cells. Every other cell must have no lines at all, or the
    // check inside fails.
    const auto underlined = [](const Table& table) {
        std::vector<int> cells;
        for (size_t row = 0; row < table.rows.size(); ++row)
            for (size_t cell = 0; cell < table.rows[row].cells.size(); ++cell)
                if (tabular::linesOf(table, table.rows[row], table.rows[row].cells[cell]) == Lines::under())
                    cells.push_back(int(row * 10 + cell));
                else
                    EXPECT_EQ(tabular::linesOf(table, table.rows[row], table.rows[row].cells[cell]), Lines::none());
        return cells;
    };
    // The underlined cells are the places for values, here the reason, the date of dismissal, and
    // the number and date of the order. Captions stay without lines.
    EXPECT_THAT(underlined(suite.tables[7]), ElementsAre(1));
    EXPECT_THAT(underlined(suite.tables[8]), ElementsAre(1));
    EXPECT_THAT(underlined(suite.tables[9]), ElementsAre(1, 3));
    EXPECT_THAT(underlined(suite.tables[11]), ElementsAre(1, 3, 5));
    EXPECT_THAT(underlined(suite.tables[12]), ElementsAre(1));

    const Closing word = closing(cards[2]);
    // In the word processor three heading rows come first, so the captions are rows 3 and 4. Long
    // captions are not merged downwards there but split, the first half in one row and the rest in
    // the next.
    EXPECT_EQ(textsOf(word.vacations().rows[3]),
              QStringList({"Вид отпуска (ежегодный, учебный,", "Период работы", "Количество", "Дата", "Основание"}));
    EXPECT_EQ(textsOf(word.vacations().rows[4]), QStringList({"без сохранения заработной платы и др.)", "с", "по",
                                                              "календарных дней отпуска", "начала", "окончания", " "}));
    // Each card's word-processor captions stand left where it sets them so.
    const auto alignments = [](const tabular::Row& row) {
        // A cell's own look is combined with that of its row, and text with no alignment in either
        // counts as left.
        std::vector<tabular::Align> found;
        for (const tabular::Cell& cell : row.cells)
            found.push_back(tabular::within(cell.look, row.look).align.value_or(tabular::Align::Left));
        return found;
    };
    using enum tabular::Align;
    EXPECT_THAT(alignments(word.vacations().rows[3]), ElementsAre(Centre, Centre, Centre, Centre, Centre));
    EXPECT_THAT(alignments(word.vacations().rows[4]), ElementsAre(Centre, Centre, Centre, Centre, Left, Left, Left));
    const Closing civil = closing(cards[3]);
    // T2GS sets some of the same captions to the left where T2 centres them, so the two cards
    // cannot share one row of captions.
    EXPECT_THAT(alignments(civil.vacations().rows[3]), ElementsAre(Left, Centre, Left, Centre, Centre));
    EXPECT_THAT(alignments(civil.vacations().rows[4]), ElementsAre(Left, Centre, Centre, Left, Left, Left, Left));
    EXPECT_THAT(underlined(word.tables[3]), ElementsAre(11, 31, 41, 43));
    EXPECT_THAT(underlined(word.tables[4]), ElementsAre(11, 13, 15, 31));
    const Table& further = word.further();
    // Row 4 is the first record: three heading rows and one more stand above it.
    EXPECT_EQ(tabular::linesOf(further, further.rows[4], further.rows[4].cells[0]), Lines::under());
    std::vector<double> widths;
    for (const tabular::Cell& cell : word.benefits().rows[1].cells)
        widths.push_back(cell.points);
    // The three cells add up to the full 480 points, but the outer two are unequal, so the heading
    // does not stand in the exact middle.
    EXPECT_THAT(widths, ElementsAre(80, 360, 40)) << "the heading between two empty cells";
}

TEST_F(CardClosing, Release28LeavesTheLineOverTheColumnNumbersOutOfTheWordProcessorsVacationsAndBenefits)
{
    // Row 5 holds the column numbers, after three heading rows and two caption rows. `lines` is
    // read without a check, so that row must carry lines of its own.
    const auto lineOverNumbers = [](const Table& list) { return list.rows[size_t(3 + 2)].lines->top; };
    struct Case {
        Card card;
        Release release;
        bool vacations, benefits;
    } const cases[] = {
        {cards[2], Release::V29, true, true},
        {cards[3], Release::V29, true, true},
        {cards[2], Release::V28, true, false},
        {cards[3], Release::V28, false, false},
    };
    for (const Case& c : cases) {
        const Closing word = closing(c.card, c.release);
        EXPECT_EQ(lineOverNumbers(word.vacations()), c.vacations) << int(c.card.form) << int(c.release);
        EXPECT_EQ(lineOverNumbers(word.benefits()), c.benefits) << int(c.card.form) << int(c.release);
        // Row 6 is the first one below the column numbers. Its upper line must remain in both
        // releases, which shows that only the line over the numbers is left out.
        EXPECT_TRUE(word.vacations().rows[6].lines->top) << "the records keep theirs";
    }
}

TEST_F(CardClosing, TheSuiteReadsBothProgramsClosingTablesApart)
{
    vacation(
        {{otpusk1::vidot, "ежегодный"}, {otpusk1::nach, Date(2024, 5, 1)}, {otpusk1::koldn, 14}, {otpusk1::dopot, 3}});
    QTemporaryDir saved;
    // One card of each form and each program is enough here: T2 in the open suite and T2GS in the
    // word processor.
    for (const Card card : {cards[0], cards[3]}) {
        office::Document document(office::PageSetup{.right = 10, .left = 15});
        office::FormBody body(card.suite);
        appendClosingSections(body, {.db = db, .employee = employee, .run = {.form = card.form, .suite = card.suite}});
        for (const office::Block& block : body.take())
            document.append(block);
        const QString path = saved.filePath(card.suite == Suite::Open ? "suite.docx" : "word.docx");
        document.save(path);

        const ShownBody shown = tablesInSuite(path);
        if (card.suite == Suite::Open) {
            // The 13 tables that `closing` counts lose their three headings here and become 10, so
            // table 2 is the further information and table 8 the officer's signature, number 11
            // there.
            ASSERT_THAT(shown.tables, SizeIs(10)) << "the lists' headings are paragraphs kept with them";
            const ShownTable& vacations = shown.tables[0];
            // Two caption rows of five and four cells, the seven column numbers, and six rows of
            // records and blanks, the least of this list.
            ASSERT_THAT(vacations.rows, ElementsAre(SizeIs(5), SizeIs(4), SizeIs(7), SizeIs(7), SizeIs(7), SizeIs(7),
                                                    SizeIs(7), SizeIs(7), SizeIs(7)));
            // Row 3 is the main part of the leave. No holidays are stored in this test, so
            // fourteen days from 1 May end on 14 May.
            EXPECT_EQ(vacations.rows[3][5].text, "14.05.2024");
            // Only the line under the cell has come through, the same that `Lines::under()` stands
            // for before saving.
            EXPECT_EQ(office::linesOf(shown.tables[2].rows[0][0]), "--b-");
            EXPECT_EQ(office::linesOf(shown.tables[8].rows[0][5]), "--b-");
            EXPECT_EQ(shown.tables[8].rows[0][5].text, "//");
        } else {
            ASSERT_THAT(shown.tables, SizeIs(5));
            EXPECT_EQ(shown.tables[0].rows[1][1].text, "IX. ОТПУСК");
            // Three heading rows, two of captions and the column numbers, then the least of
            // thirteen.
            EXPECT_THAT(shown.tables[0].rows, SizeIs(6 + 13));
            EXPECT_EQ(shown.tables[3].rows[1][0].text, "XII. Основание прекращения\nтрудового договора (увольнения)");
            // The table is 480 points wide; at 72 points to an inch of 25.4 mm that is about 169.3
            // mm, with half a millimetre allowed for rounding in the document.
            EXPECT_NEAR(office::widthOf(shown.tables[4]), 480 * 25.4 / 72, 0.5);
        }
    }
}

} // namespace
} // namespace tarvel::employees
