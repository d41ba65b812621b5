/*
 * Drives the list of positions an employee has held as a user would, by captions and cells, and
 * checks what reaches the grid, the database and the printed documents. The fixture fills the
 * settings and the directory of positions first; a test then adds an employee and rows, opens the
 * screen and acts on it. Grid contents are read through user, stored rows through rowsOf(), and
 * prints by parsing the file that the launcher was asked to open. The last test checks the
 * picker's sorting on a separate fixture with its own data.
 */
#include "employees/personnel_file/positions_held.h"

#include "data/hr_details.h"
#include "data/hr_directories.h"
#include "platform/file_store.h"
#include "support/documents.h"
#include "support/planted.h"
#include "support/screen_test.h"

namespace tarvel::employees {
namespace {

using namespace dolsh;
using testing::ElementsAre;
using testing::SizeIs;

class PositionsHeld : public ScreenTest {
protected:
    PositionsHeld()
    {
        desk.settings.basaooo1 = "Главный офис";
        desk.settings.oof = false;
        // Entered in an order that is not the one by name, so a picker that kept the order of
        // entry would fail the check on its first list.
        db.insert(spdoll::table, {{spdoll::nn, "17"}, {spdoll::nam, "Юрисконсульт"}});
        db.insert(spdoll::table, {{spdoll::nn, "4"}, {spdoll::nam, "Бухгалтер"}});
    }

    Row employee(int number, const QString& surname, Values more = {})
    {
        const Values own{{sotr::nfam, number},
                         {sotr::nfil, "1"},
                         {sotr::family, surname},
                         {sotr::name, "Анна"},
                         {sotr::name1, "Ильинична"}};
        return db.first(from(sotr::table).withId(db.insert(sotr::table, own + more)));
    }

    // Stores the name without a code, as a typed position has it. Left out, the date is stored as
    // an empty Date, which the print shows as a blank mask.
    void addPosition(int number, int row, const QString& position, Date appointed = {})
    {
        db.insert(table, {{detail.nn, number}, {detail.nn1, row}, {dol, position}, {dnaz, appointed}});
    }

    void open(const Row& whose, bool editable = true)
    {
        // Captured by value because open() returns while the screen stays up for the clicks that
        // follow; a reference to its parameters would dangle by then.
        user.run([this, whose, editable] { spdolsh(desk, whose, editable); });
    }

    // Reads the table, not the grid, so a change that is shown but not stored fails. An empty code
    // leaves two blanks in a row, as in "1  Стажер".
    QStringList rowsOf(int number) const
    {
        QStringList found;
        for (const Row& row : db.rows(rowsWith(detail.nn, number)))
            found += row.text(detail.nn1) + ' ' + row.text(ndol) + ' ' + row.text(dol);
        return found;
    }

    const FileStore shabl{folder.path(), Folder::shabl};
};

// Rows 5 and 2 are entered in that order, so the next is 2 + 1 = 3, where the largest would give
// 6. Typed over as 7, it leads to 8; with 8 deleted, 8 is given again; with 2 deleted, the last is
// still 8 and the next is 9.
TEST_F(PositionsHeld, NumberANewRowAfterTheLastInOrderOfEntry)
{
    const Row belova = employee(7, "Белова");
    addPosition(7, 5, "Юрисконсульт");
    addPosition(7, 2, "Бухгалтер");
    open(belova);

    EXPECT_EQ(user.screenName(), "spdolsh");
    EXPECT_EQ(user.title(), "Должности сотрудника");
    EXPECT_EQ(user.text("ФИО"), "Белова Анна Ильинична");
    EXPECT_FALSE(user.canUse("ФИО"));
    EXPECT_EQ(user.headers(), QStringList({"№пп", "Код должности", "Должность", "Дата назначения", "№ приказа"}));

    user.click("Добавить пункт");
    EXPECT_EQ(user.column("№пп"), QStringList({"5", "2", "3"})) << "the last row's number + 1, not the largest";
    // Were the last row looked up without regard to the employee, the next number would be 41 and
    // not 8.
    db.insert(table, {{detail.nn, 8}, {detail.nn1, 40}}); // another employee's row in between
    user.typeCell(2, "№пп", "7");
    user.click("Добавить пункт");
    EXPECT_EQ(user.column("№пп"), QStringList({"5", "2", "7", "8"}));

    user.clickCell(3, "№пп");
    user.click("Удалить пункт");
    user.answer("Удалить эту запись?", "Да");
    user.click("Добавить пункт");
    EXPECT_EQ(user.column("№пп"), QStringList({"5", "2", "7", "8"})) << "the last number is given again";
    user.clickCell(1, "№пп");
    user.click("Удалить пункт");
    user.answer("Удалить эту запись?", "Да");
    user.click("Добавить пункт");
    EXPECT_EQ(user.column("№пп"), QStringList({"5", "7", "8", "9"})) << "a gap stays";
    EXPECT_THAT(rowsOf(8), ElementsAre("40  "));
    // One entry for the whole visit: the adds, edits and deletions above log nothing of their own.
    EXPECT_THAT(eventLog(), ElementsAre("должности сотрудника Белова Анна Ильинична в базе Главный офис"));
}

TEST_F(PositionsHeld, APickFillsTheCodeAndNameOfTheRowClickedOnly)
{
    const Row belova = employee(7, "Белова");
    addPosition(7, 1, "Стажер");
    // A blank row below a filled one: the pick must land in the row clicked and leave the first
    // without a code.
    addPosition(7, 2, "");
    open(belova);

    user.clickCell(1, "Должность");
    EXPECT_EQ(user.screenName(), "spdoll1");
    EXPECT_EQ(user.title(), "Справочник Должностей");
    EXPECT_EQ(user.column("Должность"), QStringList({"Бухгалтер", "Юрисконсульт"})) << "by name at first";
    user.clickHeader("Код");
    // Codes sort as text, "17" before "4". By value 4 would come first, which is also the order by
    // name, and the click would prove nothing.
    EXPECT_EQ(user.column("Код"), QStringList({"17", "4"}));
    user.type("Поиск", "бух");
    // Drops both the filter and the sort by code, yet leaves the typed text in the search box. The
    // search resumes only when something is typed again.
    user.click("Все записи");
    EXPECT_EQ(user.column("Должность"), QStringList({"Бухгалтер", "Юрисконсульт"})) << "by name again";
    EXPECT_EQ(user.text("Поиск"), "бух");
    user.type("Поиск", "юрис");
    EXPECT_EQ(user.column("Должность"), QStringList({"Юрисконсульт"}));
    // No row is clicked first: the one row that the search leaves is taken.
    user.click("Ввод");

    EXPECT_EQ(user.screenName(), "spdolsh");
    EXPECT_EQ(user.column("Код должности"), QStringList({"", "17"}));
    EXPECT_THAT(rowsOf(7), ElementsAre("1  Стажер", "2 17 Юрисконсульт"));

    user.clickCell(0, "Должность");
    user.type("Поиск", "никто");
    user.click("Ввод");
    EXPECT_THAT(rowsOf(7), ElementsAre("1  Стажер", "2 17 Юрисконсульт")) << "an empty list writes nothing";
    // The typed name is not in the directory and the code stays empty, so a stored row may hold a
    // position without a code.
    EXPECT_TRUE(user.typeCell(0, "Должность", "Директор по персоналу")) << "a position can be typed too";
    EXPECT_THAT(rowsOf(7), ElementsAre("1  Директор по персоналу", "2 17 Юрисконсульт"));
}

TEST_F(PositionsHeld, TheReadOnlyTwinOnlyShowsAndPrints)
{
    const Row belova = employee(7, "Белова");
    addPosition(7, 1, "Стажер");
    open(belova, false);

    EXPECT_EQ(user.screenName(), "spdolshp");
    EXPECT_FALSE(user.sees("Добавить пункт"));
    EXPECT_FALSE(user.sees("Удалить пункт"));
    EXPECT_FALSE(user.typeCell(0, "Должность", "Директор"));
    user.clickCell(0, "Должность");
    EXPECT_EQ(user.screenName(), "spdolshp") << "no picker opens";
    EXPECT_TRUE(user.sees("Печать в MS Word"));
    EXPECT_THAT(rowsOf(7), ElementsAre("1  Стажер"));
}

TEST_F(PositionsHeld, PrintsTheEmployeesRowsUnderTheirNameInTheStoredDocument)
{
    // Replaces the constructor's false before the screen opens; the print button then reads
    // "Печать в OO Writer" instead of naming MS Word.
    desk.settings.oof = true;
    const Row belova = employee(7, "Белова");
    addPosition(7, 1, "Стажер", Date(2019, 4, 1));
    addPosition(7, 2, "Юрисконсульт");
    // Stale content under the name the print stores to, so the check below can tell that the file
    // was really written again.
    plant(shabl, "dolsh.doc", "the run before");
    open(belova);
    user.click("Печать в OO Writer");

    ASSERT_THAT(launcher.opened, SizeIs(1));
    EXPECT_FALSE(launcher.opened[0].startsWith(folder.path())) << "the user's own copy";
    QFile stored(shabl.pathOf("dolsh.doc"));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_NE(stored.readAll(), "the run before");
    const ShownBody body = tablesInSuite(launcher.opened[0]);
    ASSERT_THAT(body.tables, SizeIs(2));
    // The title is in the second row of its table here, while the word processor's print has it in
    // the first.
    EXPECT_EQ(body.tables[0].rows.at(1).at(0).text, "Сведения о должностях сотрудника: Белова Анна Ильинична");
    EXPECT_EQ(body.tables[0].rows.at(1).at(0).type, "Times New Roman 14pt");
    const ShownTable& rows = body.tables[1];
    ASSERT_THAT(rows.rows, SizeIs(3));
    EXPECT_EQ(rows.rows[0][4].text, "Номер приказа");
    EXPECT_EQ(rows.rows[0][0].type, "Times New Roman 8pt");
    EXPECT_EQ(rows.rows[1][3].text, "01.04.2019");
    // A row without a date prints the empty mask, not an empty cell.
    EXPECT_EQ(rows.rows[2][3].text, "  .  .    ");
    ASSERT_THAT(rows.widths, SizeIs(5));
    // Widths are compared as shares of the whole table, so the check holds whatever width the
    // table is stretched to.
    const double whole = rows.widths[0] + rows.widths[1] + rows.widths[2] + rows.widths[3] + rows.widths[4];
    EXPECT_NEAR(rows.widths[0] / whole, 0.14, 0.01);
    EXPECT_NEAR(rows.widths[2] / whole, 0.28, 0.01);
    EXPECT_NEAR(body.margins.at(0), 30, 0.5);

    plant(shabl, "shvx0.dot", "damaged");
    user.click("Печать в OO Writer");
    user.answer("Документ не сформирован");
    EXPECT_THAT(launcher.opened, SizeIs(1)) << "nothing more is opened, not even the document of the last print";
}

// The screen is opened for Белова, who has no positions, so whatever is printed must come from the
// choice of all employees and not from the grid.
TEST_F(PositionsHeld, TheWordProcessorsPrintOfEveryWorkingEmployee)
{
    const Row belova = employee(7, "Белова");
    employee(9, "Орлова");
    employee(11, "Уволенная", {{sotr::duvol, Date(2024, 1, 1)}});
    addPosition(9, 1, "Бухгалтер");
    addPosition(11, 1, "Кладовщик");
    open(belova);
    user.click("Для всех сотрудников");
    user.click("Печать в MS Word");
    user.expectNotice("ПОДОЖДИТЕ! Идет формирование данных для WORD");

    ASSERT_THAT(launcher.opened, SizeIs(1));
    const ShownBody body = tablesInSuite(launcher.opened[0]);
    ASSERT_THAT(body.tables, SizeIs(2)) << "Белова has no row, the dismissed one is left out";
    EXPECT_EQ(body.tables[0].rows.at(0).at(0).text, "Сведения о должностях сотрудника: Орлова Анна Ильинична");
    EXPECT_EQ(body.tables[0].rows.at(0).at(0).type, "Times New Roman 12pt bold");
    EXPECT_EQ(body.tables[1].rows.at(1).at(2).text, "Бухгалтер");
    EXPECT_EQ(body.tables[1].rows.at(1).at(2).type, "Times New Roman 8pt");
    // A border may be given for the top side alone or for all four at once, so the shorthand
    // fo:border is the fallback when fo:border-top is absent.
    for (const auto& row : body.tables[1].rows)
        EXPECT_TRUE(row.at(0).style.value("fo:border-top", row.at(0).style.value("fo:border")).contains("solid"));
    // Declared in points and read back in millimetres: 240 * 25.4 / 72 is about 84.67.
    EXPECT_NEAR(body.tables[1].widths.at(2), 240 * 25.4 / 72, 0.2);
    EXPECT_EQ(body.parts, QStringList({"table", "paragraph", "table", "paragraph"}));
    EXPECT_FALSE(shabl.has("dolsh.doc")) << "nothing is stored for the word processor";
}

class PositionsHeld28 : public Release28ScreenTest {};

TEST_F(PositionsHeld28, ThePickersHeadersDoNotSort)
{
    // By code the order is the reverse of the one by name, so a header that did sort would put
    // Юрисконсульт first.
    db.insert(spdoll::table, {{spdoll::nn, "1"}, {spdoll::nam, "Юрисконсульт"}});
    db.insert(spdoll::table, {{spdoll::nn, "2"}, {spdoll::nam, "Бухгалтер"}});
    db.insert(dolsh::table, {{detail.nn, 7}, {detail.nn1, 1}});
    const Row belova = db.first(from(sotr::table).withId(db.insert(sotr::table, {{sotr::nfam, 7}})));
    user.run([&] { spdolsh(desk, belova, true); });
    user.clickCell(0, "Должность");
    user.clickHeader("Код");
    EXPECT_EQ(user.column("Должность"), QStringList({"Бухгалтер", "Юрисконсульт"})) << "still by name";
}

} // namespace
} // namespace tarvel::employees
