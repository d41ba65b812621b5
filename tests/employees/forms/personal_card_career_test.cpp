/*
 * Checks the personal card's lists of hiring and transfers, ranks and attestations, for two card
 * forms and two office programs. The fixture stores records by employee number, builds the blocks
 * of the body with `appendCareerSections`, and `sectionsOf` turns them into pairs of heading and
 * list whichever program they were made for. `listedRows` then cuts off the captions, so the tests
 * compare records and blank rows alone. Records must be stored before `body` is called, because it
 * reads the database at that moment. The last test saves documents and reads them back.
 */
#include "data/hr.h"
#include "data/hr_details.h"
#include "data/hr_lists.h"
#include "data/hr_reminders.h"
#include "employees/forms/rules/personal_card_body.h"
#include "office/document.h"
#include "support/documents.h"
#include "support/table_rows.h"
#include "support/workstation_test.h"

namespace tarvel::employees {
namespace {

using office::Suite;
using testing::ElementsAre;
using testing::SizeIs;

/// A list's rows below its column numbers.
std::vector<QStringList> listedRows(const tabular::Table& table)
{
    // Looks for the row of column numbers, whose first cell is "1" and whose last is the number of
    // its cells, such as "1" to "6" in a list of six columns. Rows after it are returned; a table
    // without such a row gives an empty list.
    std::vector<QStringList> rows;
    bool below = false;
    for (const tabular::Row& row : table.rows) {
        const QStringList texts = textsOf(row);
        // Tested before `below` is updated, so the row of numbers itself is left out. Once set,
        // `below` stays set, and a record that happens to look like column numbers is still
        // returned.
        if (below)
            rows.push_back(texts);
        below = below || (texts.size() > 1 && texts.front() == "1" && texts.back() == QString::number(texts.size()));
    }
    return rows;
}

// Blank rows may hold single spaces, hence the trimming. A missing date prints its dots and so
// does not count as blank.
bool isBlank(const QStringList& texts)
{
    return std::all_of(texts.begin(), texts.end(), [](const QString& text) { return text.trimmed().isEmpty(); });
}

/// The tables of the body; the open suite's headings stand apart from their lists.
std::vector<tabular::Table> tablesOf(const std::vector<office::Block>& blocks)
{
    std::vector<tabular::Table> tables;
    for (const office::Block& block : blocks)
        if (const auto* table = std::get_if<tabular::Table>(&block))
            tables.push_back(*table);
    return tables;
}

// One list with the heading it stands under, in the same shape for both programs.
struct Section {
    QString heading;
    tabular::Table list;
};

// The two programs place the heading differently. In the open suite it is a paragraph before the
// table, in the word processor the middle cell of the table's second row.
std::vector<Section> sectionsOf(const std::vector<office::Block>& blocks, Suite suite)
{
    const std::vector<tabular::Table> tables = tablesOf(blocks);
    std::vector<Section> sections;
    if (suite == Suite::Open) {
        // Each list under its heading, a paragraph kept with it.
        QString heading;
        for (const office::Block& block : blocks) {
            if (const auto* paragraph = std::get_if<office::Paragraph>(&block)) {
                // Without this mark a page break could part the heading from its list.
                EXPECT_TRUE(paragraph->keptWithNext);
                heading = paragraph->runs.at(0).text;
            } else if (const auto* table = std::get_if<tabular::Table>(&block)) {
                sections.push_back({heading, *table});
            }
        }
    } else {
        // `at` throws if a table has no second row or no second cell, so a changed heading layout
        // fails here instead of giving a wrong heading.
        for (const tabular::Table& table : tables)
            sections.push_back({table.rows.at(1).cells.at(1).text, table});
    }
    return sections;
}

class CareerSections : public DataFolderTest {
protected:
    // Stores the employee and reads the row back, so the tests work with what the database
    // returns. The number is added last and needs no place in `values`.
    Row employee(int number, Values values = {})
    {
        values.push_back({sotr::nfam, number});
        return db.row(sotr::table, db.insert(sotr::table, values));
    }

    // Builds the three parts of a card's input anew on every call: the employee's row, the run
    // with its fixed dates, and the hiring. `cardHiring` looks into the database too, so a
    // transfer stored later would be missing from the hiring row.
    std::vector<office::Block> body(const Row& employee, CardForm form, Suite suite)
    {
        const CardSource source{.db = db,
                                .employee = employee,
                                .run = {.form = form, .suite = suite, .cardDate = {2025, 3, 1}, .today = {2025, 3, 14}},
                                .hiring = cardHiring(db, employee)};
        office::FormBody made(suite);
        appendCareerSections(made, source);
        return made.take();
    }

    // Like `ranks` and `attestations`, ties its records to the employee by number alone, so they
    // can be stored before the employee is.
    void transfers(int number, int count)
    {
        for (int i = 0; i < count; ++i)
            db.insert(perev::table, {{perev::detail.nn, number}, {perev::newotd, QString("Отдел %1").arg(i)}});
    }
    void ranks(int number, int count)
    {
        for (int i = 0; i < count; ++i)
            db.insert(klass::table, {{klass::detail.nn, number}, {klass::nam, QString("Чин %1").arg(i)}});
    }
    void attestations(int number, int count)
    {
        for (int i = 0; i < count; ++i)
            db.insert(attest::table, {{attest::detail.nn, number}, {attest::reshkom, QString("Решение %1").arg(i)}});
    }
};

TEST_F(CareerSections, EveryListHasItsRowsAndBlankOnesUpToTheFormsLeast)
{
    const QStringList t2{"III. ПРИЕМ НА РАБОТУ И ПЕРЕВОДЫ НА ДРУГУЮ РАБОТУ", "IV. АТТЕСТАЦИЯ"};
    const QStringList t2gs{
        "III. ПРИЕМ НА РАБОТУ И ПЕРЕВОДЫ НА ДРУГУЮ РАБОТУ",
        "IV. ПРИСВОЕНИЕ КВАЛИФИКАЦИОННОГО РАЗРЯДА, КЛАССНОГО ЧИНА, ДИПЛОМАТИЧЕСКОГО РАНГА, ВОИНСКОГО ЗВАНИЯ",
        "V. АТТЕСТАЦИЯ"};
    // A list has as many rows as records, but not fewer than the form's least. For T2 in the open
    // suite the least is 8 and 4: seven transfers and the hiring just fill 8 rows, eight transfers
    // make 9. T2 has no list of ranks, so the two ranks of its third case must not show up
    // anywhere.
    const struct {
        CardForm form;
        Suite suite;
        int transfers, ranks, attestations;
        std::vector<int> listed; // rows of each list, the hiring among the transfers'
    } cases[] = {
        {CardForm::T2, Suite::Open, 0, 0, 0, {8, 4}},           {CardForm::T2, Suite::Open, 7, 0, 5, {8, 5}},
        {CardForm::T2, Suite::Open, 8, 2, 4, {9, 4}},           {CardForm::T2GS, Suite::Open, 0, 0, 0, {6, 4, 4}},
        {CardForm::T2GS, Suite::Open, 5, 5, 3, {6, 5, 4}},      {CardForm::T2, Suite::Microsoft, 0, 0, 0, {12, 6}},
        {CardForm::T2, Suite::Microsoft, 11, 0, 7, {12, 7}},    {CardForm::T2GS, Suite::Microsoft, 0, 0, 0, {6, 4, 4}},
        {CardForm::T2GS, Suite::Microsoft, 6, 3, 5, {7, 4, 5}},
    };
    // Each case gets an employee of its own, 101 to 109, so records left by earlier cases do not
    // count in later ones.
    int number = 100;
    for (const auto& c : cases) {
        ++number;
        transfers(number, c.transfers);
        ranks(number, c.ranks);
        attestations(number, c.attestations);
        transfers(number + 1000, 1); // another employee's
        const std::vector<office::Block> blocks = body(employee(number), c.form, c.suite);
        const std::vector<Section> sections = sectionsOf(blocks, c.suite);
        const std::string label = "case " + std::to_string(number);
        ASSERT_EQ(sections.size(), c.listed.size()) << label;

        // Records expected in each list, by its position on the card. The hiring adds one to the
        // transfers. The second list is the attestations on T2 and the ranks on T2GS; the third
        // entry is used by T2GS alone.
        const int records[] = {c.transfers + 1, c.form == CardForm::T2 ? c.attestations : c.ranks, c.attestations};
        for (size_t i = 0; i < sections.size(); ++i) {
            // A heading may be broken into paragraphs, which "\r" marks. The break is turned into
            // a space so that one expected text serves both programs.
            EXPECT_EQ(QString(sections[i].heading).replace('\r', ' '), (c.form == CardForm::T2 ? t2 : t2gs)[int(i)]);
            const std::vector<QStringList> rows = listedRows(sections[i].list);
            ASSERT_THAT(rows, SizeIs(c.listed[i])) << label << " list " << i;
            // Records come first and blank rows after them. The hiring row is not blank even for
            // these employees without any data, because its unknown date still prints dots.
            for (int row = 0; row < int(rows.size()); ++row)
                EXPECT_EQ(isBlank(rows[size_t(row)]), row >= records[i]) << label << " list " << i << " row " << row;
        }
        EXPECT_EQ(blocks.size(), 2 * sections.size())
            << label << ": the open suite's heading table before each list, the word processor's gap after it";
    }
}

TEST_F(CareerSections, TheHiringTransfersRanksAndAttestationsReadTheirRecords)
{
    // `perokl` and `pernad` are set apart from `okl` to show which pay the hiring takes: 950,50
    // and 120,05 are printed, not the current 2000,00.
    const Row ivanov = employee(7, {{sotr::dattru, Date(2020, 1, 10)},
                                    {sotr::spod, " Бухгалтерия "},
                                    {sotr::doltru, "Экономист"},
                                    {sotr::okl, Money::fromKopecks(200000)},
                                    {sotr::perokl, Money::fromKopecks(95050)},
                                    {sotr::pernad, Money::fromKopecks(12005)},
                                    {sotr::osnov, " Приказ 1-к "}});
    // Gives the hiring its old department, "Склад", but no old position. The hiring therefore
    // takes the department from here and the position from the employee's `doltru`.
    db.insert(perev::table, {{perev::detail.nn, 7},
                             {perev::fir, true},
                             {perev::oldotd, "Склад"},
                             {perev::dperev, Date(2021, 2, 1)},
                             {perev::newotd, " Бухгалтерия "},
                             {perev::newdol, "Экономист"},
                             {perev::newokl, Money::fromKopecks(150050)},
                             {perev::osnov, "Приказ 7-к"}});
    // Has no date, department or reason, only pay and an allowance, which print together as
    // "1600,00, 250,50". The transfer above has no allowance and prints its pay alone.
    db.insert(perev::table, {{perev::detail.nn, 7},
                             {perev::newokl, Money::fromKopecks(160000)},
                             {perev::nnadrub, Money::fromKopecks(25050)}});
    // Stored and removed at once: a deleted transfer must not print.
    db.remove(perev::table, db.insert(perev::table, {{perev::detail.nn, 7}, {perev::newotd, "Удалённый"}}));
    // The allowance of 1500,50 prints rounded to whole roubles and padded to ten characters, "
    // 1501", unlike the pay of a transfer, which keeps its kopecks.
    db.insert(klass::table, {{klass::detail.nn, 7},
                             {klass::datt, Date(2022, 5, 4)},
                             {klass::nam, " Советник 3 класса "},
                             {klass::nadb, Money::fromKopecks(150050)},
                             {klass::osnov, "Указ"}});
    // The document has a number but no date, so its fourth cell shows the dots of a missing date.
    db.insert(attest::table, {{attest::detail.nn, 7},
                              {attest::datat, Date(2023, 3, 2)},
                              {attest::reshkom, "Соответствует"},
                              {attest::ndoc, "5"},
                              {attest::osnov, "План"}});
    const std::vector<std::vector<QStringList>> expected{
        {// the hiring: where the first transfer moved them from, their own position where it says nothing
         {"10.01.2020", "Склад", "Экономист", "950,50, 120,05", "Приказ 1-к", " "},
         {"01.02.2021", "Бухгалтерия", "Экономист", "1500,50", "Приказ 7-к", " "},
         {"  .  .    ", "", "", "1600,00, 250,50", "", " "}},
        {{"04.05.2022", "Советник 3 класса", "      1501", "Указ", ""}},
        {{"02.03.2023", "Соответствует", "5", "  .  .    ", "План"}},
    };
    for (const Suite suite : {Suite::Open, Suite::Microsoft}) {
        const std::vector<Section> sections = sectionsOf(body(ivanov, CardForm::T2GS, suite), suite);
        ASSERT_THAT(sections, SizeIs(3));
        for (size_t i = 0; i < sections.size(); ++i) {
            const std::vector<QStringList> rows = listedRows(sections[i].list);
            for (size_t row = 0; row < expected[i].size(); ++row)
                EXPECT_EQ(rows.at(row), expected[i][row]) << "list " << i << " row " << row;
            // The row after the last expected record must be blank, which also proves that the
            // deleted transfer is not printed there. The row exists because each T2GS list here
            // has fewer records than its least.
            EXPECT_TRUE(isBlank(rows.at(expected[i].size()))) << "list " << i;
        }
    }

    // An employee without transfers has no old department to look up, so the hiring shows `spod`
    // and `okl`. The missing hire date prints shorter in the word processor, ".  ." instead of the
    // ten characters of the open suite.
    const Row newcomer = employee(8, {{sotr::spod, "Склад"}, {sotr::okl, Money::fromRoubles(1200)}});
    for (const auto& [suite, date] : {std::pair{Suite::Open, "  .  .    "}, std::pair{Suite::Microsoft, ".  ."}}) {
        const std::vector<Section> sections = sectionsOf(body(newcomer, CardForm::T2, suite), suite);
        EXPECT_EQ(listedRows(sections.at(0).list).at(0), QStringList({date, "Склад", "", "1200,00", "", " "}))
            << "without transfers the current department and pay; an unknown hire date keeps its dots";
    }
}

TEST_F(CareerSections, CaptionsStandAsTheFormDrawsThemAndTheWordProcessorsRowsFillTheWidth)
{
    const Row someone = employee(9);
    const std::vector<Section> grids = sectionsOf(body(someone, CardForm::T2GS, Suite::Open), Suite::Open);
    ASSERT_THAT(grids, SizeIs(3));
    EXPECT_THAT(grids[0].list.columns, SizeIs(6));
    EXPECT_THAT(grids[0].list.rows[0].cells, SizeIs(6)) << "one caption row";
    EXPECT_EQ(grids[1].list.rows[0].cells[2].text, "Размер надбавки, руб");
    const tabular::Table& attestation = grids[2].list;
    EXPECT_EQ(textsOf(attestation.rows[0]),
              QStringList({"Дата\rаттестации", "Решение комиссии", "Документ (протокол)", "Основание"}));
    EXPECT_EQ(textsOf(attestation.rows[1]), QStringList({"номер", "дата"}));
    // Columns and rows that each caption covers. The document's caption spans two columns, 1 + 1 +
    // 2 + 1 = 5 in all, and the others reach down two rows. That is why the second caption row has
    // only two cells, "номер" and "дата".
    std::vector<std::pair<int, int>> spans;
    for (const tabular::Cell& cell : attestation.rows[0].cells)
        spans.emplace_back(cell.across, cell.down);
    EXPECT_THAT(spans, ElementsAre(std::pair{1, 2}, std::pair{1, 2}, std::pair{2, 1}, std::pair{1, 2}));
    EXPECT_NEAR(attestation.columns[0].share, 1200, 0.5);
    EXPECT_NEAR(attestation.columns[1].share, 4000, 0.5);

    for (const CardForm form : {CardForm::T2, CardForm::T2GS}) {
        for (const Section& section : sectionsOf(body(someone, form, Suite::Microsoft), Suite::Microsoft)) {
            EXPECT_EQ(textsOf(section.list.rows[1]).size(), 3) << "the heading in the middle of its row";
            // Every row is measured, captions and blank rows included, since rows are cut into
            // different numbers of cells and one that is too narrow would leave a ragged edge. The
            // sum has to be exactly 480 points.
            for (const tabular::Row& row : section.list.rows) {
                double width = 0;
                for (const tabular::Cell& cell : row.cells)
                    width += cell.points;
                EXPECT_EQ(width, 480) << section.heading.toStdString() << " " << textsOf(row).join('|').toStdString();
            }
        }
    }
}

TEST_F(CareerSections, BothProgramsReadTheSections)
{
    const Row someone = employee(10, {{sotr::dattru, Date(2020, 1, 10)}, {sotr::spod, "Склад"}});
    attestations(10, 1);
    // One card for each program is saved and read back, which shows whether the lists survive as
    // separate tables in a real document.
    for (const auto& [form, suite] :
         {std::pair{CardForm::T2GS, Suite::Open}, std::pair{CardForm::T2, Suite::Microsoft}}) {
        office::Document document(office::PageSetup{.right = 15, .left = 30});
        for (const office::Block& block : body(someone, form, suite))
            document.append(block);
        const QString path = folder.filePath(suite == Suite::Open ? "suite.docx" : "word.docx");
        document.save(path);

        const ShownBody shown = tablesInSuite(path);
        if (suite == Suite::Open) {
            ASSERT_THAT(shown.tables, SizeIs(3)) << "each list apart";
            // The body gives six blocks, a heading and a table three times; the seventh part is
            // the paragraph that stands after the last table.
            EXPECT_EQ(shown.parts,
                      QStringList({"paragraph", "table", "paragraph", "table", "paragraph", "table", "paragraph"}))
                << "each under its heading";
            // Row 2 is the first record here, after one caption row and the column numbers.
            EXPECT_EQ(shown.tables[0].rows[2][0].text, "10.01.2020");
            EXPECT_EQ(shown.tables[0].rows[2][1].text, "Склад");
            EXPECT_EQ(shown.tables[2].rows[0][0].text, "Дата\nаттестации");
            // Two caption rows and the column numbers, then the least of four rows, the single
            // attestation among them.
            EXPECT_THAT(shown.tables[2].rows, SizeIs(3 + 4));
        } else {
            ASSERT_THAT(shown.tables, SizeIs(2));
            EXPECT_EQ(shown.tables[0].rows[1][1].text, "III. ПРИЕМ НА РАБОТУ\nИ ПЕРЕВОДЫ НА ДРУГУЮ РАБОТУ");
            // Five rows stand above the records and twelve is the least. The attestations have one
            // row more above theirs, so their first record is row 6.
            EXPECT_THAT(shown.tables[0].rows, SizeIs(5 + 12));
            EXPECT_EQ(shown.tables[0].rows[5][0].text, "10.01.2020");
            EXPECT_EQ(shown.tables[1].rows[6][1].text, "Решение 0");
        }
    }
}

} // namespace
} // namespace tarvel::employees
