/*
 * Builds the card's personal sections from rows in the test database and checks the resulting
 * blocks: family, passport, addresses, military record and signatures. Most tests work on the
 * blocks in memory, finding a cell by its exact text and stepping sideways from it; the last one
 * saves them to .docx and reads them through the suite. Relatives added during a test stay in the
 * database until it ends, so checks that need few of them come before the call that adds more.
 * Expected counts and layouts differ by form and suite, while most texts must be the same on each
 * card.
 */
#include "data/hr.h"
#include "data/hr_personal.h"
#include "employees/forms/rules/personal_card_body.h"
#include "office/document.h"
#include "office/shown_tables.h"
#include "support/workstation_test.h"

#include <QTemporaryDir>

namespace tarvel::employees {
namespace {

using office::Suite;
using tabular::Lines;
using testing::SizeIs;

// The blocks of one built body, with lookups over them. The pointers and references these return
// lead into the blocks, so the object must outlive them; familyRows() copies its texts and may be
// called on a temporary.
struct Made {
    std::vector<office::Block> blocks;

    std::vector<const tabular::Table*> tables() const
    {
        std::vector<const tabular::Table*> found;
        for (const office::Block& block : blocks)
            if (const auto* table = std::get_if<tabular::Table>(&block))
                found.push_back(table);
        return found;
    }

    /// The table, row and cell whose text is this.
    struct Place {
        const tabular::Table* table = nullptr;
        const tabular::Row* row = nullptr;
        size_t cell = 0;
    };
    // Returns the first exact match in document order, or an empty Place. Spaces count: "По
    // паспорту: " needs its trailing space and " 8." its leading one.
    Place find(const QString& text) const
    {
        for (const tabular::Table* table : tables())
            for (const tabular::Row& row : table->rows)
                for (size_t cell = 0; cell < row.cells.size(); ++cell)
                    if (row.cells[cell].text == text)
                        return {table, &row, cell};
        return {};
    }
    /// The cell so many to the right of the one whose text is this.
    const tabular::Cell& after(const QString& text, size_t offset) const
    {
        const Place place = find(text);
        // Static because a reference to it is returned. Its text matches no expected value, so a
        // failed lookup shows up as "<missing>" in the test's message instead of reading out of
        // range.
        static const tabular::Cell missing{.text = "<missing>"};
        if (!place.row || place.cell + offset >= place.row->cells.size())
            return missing;
        return place.row->cells[place.cell + offset];
    }
    /// The family's rows below its captions and numbers.
    std::vector<QStringList> familyRows() const
    {
        const tabular::Table* table = find("Фамилия, имя, отчество").table;
        std::vector<QStringList> rows;
        // Turns true at the row of column numbers, the one that starts with "1". The flag is
        // updated after the push, so that row itself is left out and the next one is the first
        // returned.
        bool below = false;
        for (const tabular::Row& row : table->rows) {
            QStringList texts;
            for (const tabular::Cell& cell : row.cells)
                texts << cell.text;
            if (below)
                rows.push_back(texts);
            below = below || texts.first() == "1";
        }
        return rows;
    }
};

class PersonalSections : public DataFolderTest {
protected:
    PersonalSections()
    {
        // The gaps are deliberate: the registered address has no building, and the actual one has
        // neither street nor flat, which shows how the address line treats empty parts. The spaces
        // around the passport series and the telephone must be trimmed.
        full = employee(7, {{sotr::serpas, " 2800 "},
                            {sotr::npas, "123456"},
                            {sotr::dpas, Date(2005, 6, 1)},
                            {sotr::vorg, "ОВД Центрального района"},
                            {sotr::mregind, "170000"},
                            {sotr::mreggor, "Тверь"},
                            {sotr::mregul, "Садовая"},
                            {sotr::mregdom, "3"},
                            {sotr::mregkv, "12"},
                            {sotr::mproind, "170001"},
                            {sotr::mprogor, "Тверь"},
                            {sotr::mprodom, "5"},
                            {sotr::mprokor, "2"},
                            {sotr::datareg, Date(2006, 3, 7)},
                            {sotr::dtel, " 33-44-55 "},
                            {sotr::voikat, "1"},
                            {sotr::voizv, "лейтенант"},
                            {sotr::voisost, "командный"},
                            {sotr::vus, "021101"},
                            {sotr::voigod, "А"},
                            {sotr::naimkomi, "Военный комиссариат г. Твери"},
                            {sotr::obuch, "команда 5"},
                            {sotr::speuch, "нет"},
                            {sotr::snat, "снят по возрасту"}});
        // Has a number and nothing else, for the checks of empty values.
        bare = employee(8, {});
    }

    // Takes the values by copy so that it can add the number, and returns the row as the database
    // holds it after the insert.
    Row employee(int number, Values values)
    {
        values.push_back({sotr::nfam, number});
        return db.row(sotr::table, db.insert(sotr::table, values));
    }

    // Adds to the relatives already stored and doesn't replace them. Number i is "Сын" followed by
    // i, born in 2000 + i, so a row's place in the list can be told from its name and year.
    void relatives(int employee, int count)
    {
        for (int i = 0; i < count; ++i)
            db.insert(semja::table, {{semja::detail.nn, employee},
                                     {semja::who, " сын "},
                                     {semja::fam, "Иванов"},
                                     {semja::nam1, QString("Сын%1").arg(i)},
                                     {semja::drosh, Date(2000 + i, 1, 1)}});
    }

    Made made(const Row& who, CardForm form, Suite suite, Release release = Release::V29,
              const QString& officer = "Петрова А. А.")
    {
        const CardSource source{.db = db,
                                .employee = who,
                                .run = {.form = form, .suite = suite, .release = release},
                                .officer = officer,
                                .officerPosition = "Инспектор"};
        // The suite goes to the body here as well as into the run above; the two must agree, since
        // both take part in the layout.
        office::FormBody body(suite);
        appendPersonalSections(body, source);
        return {body.take()};
    }

    Row full, bare;
};

struct Card {
    CardForm form;
    Suite suite;
    // The least number of rows in the family table; blank rows fill it up when there are fewer
    // relatives.
    int least;
};
const Card cards[] = {{CardForm::T2, Suite::Open, 6},
                      {CardForm::T2GS, Suite::Open, 4},
                      {CardForm::T2, Suite::Microsoft, 12},
                      {CardForm::T2GS, Suite::Microsoft, 12}};

TEST_F(PersonalSections, TheFamilyHasBlankRowsUpToTheLeastAndEveryRelativeBeyondIt)
{
    // The first name and birth date are left out: the full name must then close up to "Иванова
    // Петровна" with a single space, and the year must be empty.
    db.insert(semja::table,
              {{semja::detail.nn, 7}, {semja::who, "жена"}, {semja::fam, " Иванова "}, {semja::nam2, "Петровна"}});
    db.insert(semja::table, {{semja::detail.nn, 9}, {semja::who, "чужой"}}); // another employee's
    for (const Card& card : cards) {
        // The employee without relatives still gets the full set of blank rows.
        EXPECT_THAT(made(bare, card.form, card.suite).familyRows(), SizeIs(card.least)) << card.least;

        const std::vector<QStringList> one = made(full, card.form, card.suite).familyRows();
        ASSERT_THAT(one, SizeIs(card.least));
        EXPECT_EQ(one[0], QStringList({"жена", "Иванова Петровна", ""})) << "no year for an unknown birth date";
        // A blank row holds one space in each cell, not an empty text.
        EXPECT_EQ(one[1], QStringList({" ", " ", " "}));
    }
    // With the wife this makes 13, one more than the largest minimum of 12, so no card has room
    // for a blank row. The wife stays at index 0 and son i lands at i + 1: rows[12] is Сын11, born
    // 2011.
    relatives(7, 12);
    for (const Card& card : cards) {
        const std::vector<QStringList> rows = made(full, card.form, card.suite).familyRows();
        ASSERT_THAT(rows, SizeIs(13)) << "in the order of entry, with none of the blank ones";
        EXPECT_EQ(rows[1], QStringList({"сын", "Иванов Сын0", "2000"}));
        EXPECT_EQ(rows[12], QStringList({"сын", "Иванов Сын11", "2011"}));
    }
}

TEST_F(PersonalSections, ValuesStandBesideTheirItemsOnEveryCard)
{
    // The offset counts cells within the label's row. One label may appear twice with different
    // offsets when the row holds two items side by side.
    const struct {
        QString label;
        size_t offset;
        QString text;
    } expected[] = {
        {"11. Паспорт:", 2, "2800 123456"},
        {"Дата выдачи", 1, "1 июня 2005 года"},
        {"      Выдан:", 1, "ОВД Центрального района"},
        {"По паспорту: ", 1, " 170000"},
        {"По паспорту: ", 2, "Тверь, Садовая, 3, 12"},
        {"Фактический: ", 2, "Тверь, , 5, 2"}, // the street's separators stay without it
        {"Дата регистрации по месту жительства", 1, "7 марта 2006 года"},
        {"Номер телефона", 1, "33-44-55"},
        {"1. Категория запаса", 1, "1"},
        {"2. Воинское звание", 1, "лейтенант"},
        {"2. Воинское звание", 4, "Военный комиссариат г. Твери"},
        {"3. Состав (профиль)", 1, "командный"},
        {"4. Полное кодовое обозначение ВУС", 1, "021101"},
        {" а) общем (номер команды, партии)", 1, "команда 5"},
        {"5. Категория годности к военной службе", 1, "А"},
        {" б) специальном", 1, "нет"},
        {" 8.", 1, "снят по возрасту"},
        {"Работник кадровой службы", 1, "Инспектор"},
        {"Работник кадровой службы", 5, "/Петрова А. А./"},
    };
    for (const Card& card : cards) {
        const Made body = made(full, card.form, card.suite);
        for (const auto& e : expected)
            EXPECT_EQ(body.after(e.label, e.offset).text, e.text) << e.label.toStdString() << " " << card.least;
    }

    // V28 writes the words for house, building and flat even when the value is empty, hence "корп.
    // , кв. 12". V29 writes bare numbers and drops an empty building or flat along with its comma:
    // house 3 and flat 12 give "3, 12".
    const Made old = made(full, CardForm::T2, Suite::Open, Release::V28);
    EXPECT_EQ(old.after("По паспорту: ", 2).text, "Тверь, Садовая, дом 3, корп. , кв. 12");
    EXPECT_EQ(old.after("Фактический: ", 2).text, "Тверь, , дом 5, корп. 2, кв. ");

    // With no data the dates are empty texts, the officer's slashes stay as "//", and the address
    // keeps the two separators around the street, ", , ".
    const Made empty = made(bare, CardForm::T2GS, Suite::Open, Release::V29, "");
    for (const QString label : {"Дата выдачи", "Дата регистрации по месту жительства", "1. Категория запаса"})
        EXPECT_EQ(empty.after(label, 1).text, "") << label.toStdString();
    EXPECT_EQ(empty.after("Работник кадровой службы", 5).text, "//");
    EXPECT_EQ(empty.after("По паспорту: ", 2).text, ", , ");
}

TEST_F(PersonalSections, TheOpenSuiteStandsItsTablesBackToBackWithTheFormsLines)
{
    constexpr Lines under = Lines::under(), none = Lines::none(), box{};
    constexpr Lines right{.top = false, .right = true, .bottom = false, .left = false};
    const struct {
        QString label;
        // Signed, as some of the cells checked stand to the left of their label and have no text
        // of their own to be found by.
        int offset;
        Lines lines;
    } expected[] = {
        {"11. Паспорт:", 0, none},
        {"11. Паспорт:", 2, under},
        {"11. Паспорт:", 4, under},
        {"      Выдан:", 1, under},
        {"По паспорту: ", 0, under},
        {"По паспорту: ", 1, box},
        {"Фактический: ", 2, under},
        {"Почтовый индекс", 0, none},
        {"Номер телефона", 1, under},
        {"6. Наименование военного ", -1, right},
        {"1. Категория запаса", 1, under},
        {"1. Категория запаса", 4, under},
        {"2. Воинское звание", 2, right},
        {" 8.", 1, under},
        {"(отметка о снятии с воинского учета)", -2, right},
        {"Работник кадровой службы", 3, under},
        {"Работник кадровой службы", 4, none},
        {"Работник", 1, under},
    };
    for (const CardForm form : {CardForm::T2, CardForm::T2GS}) {
        // Runs once for each form against the same database, so the second pass sees 18 relatives.
        // The counts below must hold for both 9 and 18, as the family table grows in rows and not
        // in number.
        relatives(7, 9);
        const Made body = made(full, form, Suite::Open);
        const std::vector<const tabular::Table*> tables = body.tables();
        // The fixed indexes used below, such as 12 and 20, rest on this count, so the test stops
        // here if it is wrong.
        ASSERT_THAT(tables, SizeIs(21)) << "whatever the data";
        ASSERT_THAT(body.blocks, SizeIs(23)) << "nothing between them but the family's heading";
        const auto& heading = std::get<office::Paragraph>(body.blocks[1]);
        EXPECT_EQ(heading.runs.at(0).text, "10. Состав семьи");
        EXPECT_TRUE(heading.keptWithNext) << "it stays on the page of its list";
        EXPECT_EQ(tables[12]->rows[0].cells[0].text, "II. СВЕДЕНИЯ О ВОИНСКОМ УЧЕТЕ");
        EXPECT_EQ(tables[20]->rows[0].cells[1].text,
                  form == CardForm::T2 ? "3-я страница формы № Т-2" : "3-я страница формы № Т-2ГС(МС)");
        // Reached by index because a continuation line has no label to search for.
        EXPECT_EQ(linesOf(*tables[6], tables[6]->rows[0], tables[6]->rows[0].cells[0]), under)
            << "a second line for the address";
        for (const auto& e : expected) {
            const Made::Place place = body.find(e.label);
            ASSERT_TRUE(place.row) << e.label.toStdString();
            // The sum is made in int so that an offset of -2 steps left, and is converted to an
            // index afterwards.
            const tabular::Cell& cell = place.row->cells[size_t(int(place.cell) + e.offset)];
            EXPECT_EQ(linesOf(*place.table, *place.row, cell), e.lines) << e.label.toStdString() << " " << e.offset;
        }
    }
}

TEST_F(PersonalSections, TheWordProcessorKeepsItsBlocksApartInParagraphs)
{
    // For each form: the number of paragraphs expected right before the page marker's table, and
    // the widths of the marker's two cells in points. Both pairs add up to 480.
    for (const auto& [form, before, widths] : {std::tuple{CardForm::T2, 4, std::vector<double>{380, 100}},
                                               std::tuple{CardForm::T2GS, 1, std::vector<double>{350, 130}}}) {
        const Made body = made(full, form, Suite::Microsoft);
        ASSERT_TRUE(std::holds_alternative<office::Paragraph>(body.blocks.front())) << "apart from the template";
        ASSERT_TRUE(std::holds_alternative<office::Paragraph>(body.blocks.back()));
        // The last block is the closing paragraph, so the marker's table is the one before it.
        const auto& marker = std::get<tabular::Table>(body.blocks[body.blocks.size() - 2]);
        ASSERT_THAT(marker.rows, SizeIs(1));
        // Compares just the 13 characters that both forms share; the form's name after them
        // differs.
        EXPECT_EQ(marker.rows[0].cells[1].text.left(13), "3-я страница ");
        EXPECT_EQ(marker.rows[0].cells[0].points, widths[0]);
        EXPECT_EQ(marker.rows[0].cells[1].points, widths[1]);
        int gap = 0;
        // Walks back from the block before the marker and counts paragraphs until it meets
        // something else.
        for (size_t i = body.blocks.size() - 3; std::holds_alternative<office::Paragraph>(body.blocks[i]); --i)
            ++gap;
        EXPECT_EQ(gap, before);

        // Looks for the title as the first run of a paragraph. The check after it makes sure that
        // the same text isn't in a table cell too.
        const auto title = std::find_if(body.blocks.begin(), body.blocks.end(), [](const office::Block& block) {
            const auto* paragraph = std::get_if<office::Paragraph>(&block);
            return paragraph && !paragraph->runs.empty() && paragraph->runs[0].text == "12. Адрес места жительства";
        });
        EXPECT_NE(title, body.blocks.end()) << "a paragraph of its own";
        EXPECT_FALSE(body.find("12. Адрес места жительства").table);
    }
}

TEST_F(PersonalSections, TheSuiteReadsBothProgramsCards)
{
    // Seven lies between the two minimums: it exceeds the 6 rows of the Open card, which grows to
    // 7, and stays under the 12 of the Microsoft card, which is filled up with 5 blank ones.
    relatives(7, 7);
    QTemporaryDir out;
    for (const Suite suite : {Suite::Open, Suite::Microsoft}) {
        // There is no template here to bring the page settings, so the margins are given outright.
        office::Document document(office::PageSetup{.top = 20, .right = 15, .bottom = 20, .left = 30});
        for (const office::Block& block : made(full, CardForm::T2, suite).blocks)
            document.append(block);
        const QString path = out.filePath(suite == Suite::Open ? "open.docx" : "word.docx");
        document.save(path);

        const ShownBody shown = tablesInSuite(path);
        ASSERT_THAT(shown.tables, SizeIs(suite == Suite::Open ? 21 : 18));
        const ShownTable& family = shown.tables[0];
        // The first number is the rows above the relatives, 2 or 4, which is why the first son is
        // at rows[4] on the Microsoft card.
        ASSERT_THAT(family.rows, SizeIs(suite == Suite::Open ? 2 + 7 : 4 + 12));
        if (suite == Suite::Open) {
            // Compares a share of the table's width, so the check doesn't depend on the unit the
            // suite reports.
            EXPECT_NEAR(family.widths[0] / office::widthOf(family), 0.2333, 0.005);
            const ShownTable& address = shown.tables[5];
            // The letters stand for the top, right, bottom and left lines in that order, with a
            // dash where a line is absent. These checks show that the borders survive saving and
            // reading, beyond being right in the blocks.
            EXPECT_EQ(office::linesOf(address.rows[1][1]), "trbl");
            EXPECT_EQ(office::linesOf(address.rows[1][2]), "--b-");
            EXPECT_EQ(office::linesOf(address.rows[0][1]), "----");
            EXPECT_EQ(office::linesOf(shown.tables[13].rows[0][2]), "-r--");
        } else {
            EXPECT_EQ(family.rows[4][1].text, "Иванов Сын0");
            EXPECT_EQ(shown.tables.back().rows[0][1].text, "3-я страница формы № Т-2");
        }
    }
}

} // namespace
} // namespace tarvel::employees
