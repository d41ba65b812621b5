/*
 * Checks the printed list of vacations, first as lines of text and then as the finished document.
 * The line tests turn one stored row into one or two lines. The document tests run the list for
 * one employee or for all working ones, then read the tables of the file handed to the user. A
 * setting chooses between the office suite, which also keeps a copy in the data folder, and the
 * word processor, which does not.
 */
#include "employees/vacations/rules/vacation_list.h"

#include "data/hr_reminders.h"
#include "employees/staff/detail_list.h"
#include "platform/file_store.h"
#include "support/documents.h"
#include "support/planted.h"
#include "support/screen_test.h"

namespace tarvel::employees {
namespace {

using namespace otpusk1;
using testing::ElementsAre;
using testing::SizeIs;

/// What the vacations screen's list button runs.
void vacationList(Desk& desk, const Row& employee, bool everyone)
{
    // `employee` is passed for both scopes; for the list of all it is only the employee from whose
    // screen the list was started, who need not appear in it.
    printDetails(desk, detail, vacationPrint(), employee, everyone ? PrintScope::Working : PrintScope::Employee);
}

// Needs only the database, as the lines are built from a row without opening a screen.
class VacationLines : public DataFolderTest {
protected:
    Row vacation(Values values) { return db.row(table, db.insert(table, Values{{detail.nn, 1}} + values)); }
};

// A leave with both main and additional days takes two lines, any other row one. The dates are
// printed as stored and not computed again, so the expected ends are simply the values of the row.
TEST_F(VacationLines, APartOfALeaveIsALineWithTheEndsThatTheRowKeeps)
{
    // The blanks around the number are dropped in the list, whereas the trailing blank in dop1 of
    // the first case is kept.
    const Values ordered{{plus, " 41-о "}, {dapri, Date(2025, 5, 19)}};
    const Values working{{period1, Date(2024, 9, 2)}, {period2, Date(2025, 9, 1)}};
    // A working year belongs to the main part, so an additional line has empty text there, while a
    // main line without one shows an empty date mask. The order column always joins number and
    // date with a comma, even when both are blank.
    const struct {
        const char* why;
        Values row;
        std::vector<QStringList> lines;
    } cases[] = {
        {"one part ends on the leave's end, whatever pmm1 holds",
         Values{{vidot, " Ежегодный основной "},
                {nach, Date(2025, 6, 2)},
                {koldn, 14},
                {okonch, Date(2025, 6, 16)},
                {pmm1, Date(2025, 6, 17)},
                {dop1, "2 "}}
             + ordered + working,
         {{"5", "Ежегодный основной", "02.06.2025", "14", "16.06.2025", "02.09.2024", "01.09.2025", "2 ",
           "41-о, 19.05.2025"}}},
        {"two parts: the main one ends on pmm1, the additional one runs from pmm2 without a working year",
         Values{{vidot, "Ежегодный основной"},
                {dop3, "Ежегодный дополнительный"},
                {nach, Date(2026, 4, 27)},
                {koldn, 14},
                {dopot, 3},
                {pmm1, Date(2026, 5, 12)},
                {pmm2, Date(2026, 5, 13)},
                {okonch, Date(2026, 5, 15)},
                {dop1, "1"}}
             + working,
         {{"5", "Ежегодный основной", "27.04.2026", "14", "12.05.2026", "02.09.2024", "01.09.2025", "1",
           ",   .  .    "},
          {"6", "Ежегодный дополнительный", "13.05.2026", "3", "15.05.2026", "", "", "1", ",   .  .    "}}},
        {"additional days alone",
         Values{{dop3, "Ежегодный дополнительный"},
                {nach, Date(2026, 8, 3)},
                {dopot, 7},
                {pmm2, Date(2026, 8, 3)},
                {okonch, Date(2026, 8, 9)}}
             + ordered,
         {{"5", "Ежегодный дополнительный", "03.08.2026", "7", "09.08.2026", "", "", "", "41-о, 19.05.2025"}}},
        {"a row added and left blank",
         {},
         {{"5", "", "  .  .    ", "0", "  .  .    ", "  .  .    ", "  .  .    ", "", ",   .  .    "}}},
    };
    // Starting at 5 shows that the caller chooses the first number; the second part of a leave
    // then gets 6.
    for (const auto& c : cases)
        EXPECT_EQ(vacationLines(vacation(c.row), 5), c.lines) << c.why;
}

class VacationList : public ScreenTest {
protected:
    VacationList() { desk.settings.basaooo1 = "Главный офис"; }

    // The number and the branch come first and `more` last, so a test can move an employee to
    // another branch or dismiss them.
    Row employee(int number, const QString& surname, Values more = {})
    {
        const Values own{{sotr::nfam, number},
                         {sotr::nfil, "1"},
                         {sotr::family, surname},
                         {sotr::name, "Анна"},
                         {sotr::name1, "Ильинична"}};
        return db.row(sotr::table, db.insert(sotr::table, own + more));
    }

    // The kind of the additional part is filled in only when there are such days. Totals and ends
    // are left out, since the tests look at which rows are listed and not at their dates.
    RowId leave(int number, const QString& kind, int days, int additional = 0)
    {
        return db.insert(table, {{detail.nn, number},
                                 {vidot, kind},
                                 {dop3, additional ? "Ежегодный дополнительный" : ""},
                                 {nach, Date(2025, 6, 2)},
                                 {koldn, days},
                                 {dopot, additional}});
    }

    /// The document that the user was handed, as the office suite reads it.
    ShownBody shown(const Row& whose, bool everyone)
    {
        // Emptied first, so that the size check below concerns this run alone.
        launcher.opened.clear();
        user.run([&] { vacationList(desk, whose, everyone); });
        // No document, or more than one, gives an empty body, and the caller's check on the number
        // of tables then fails instead of an index going out of range.
        if (launcher.opened.size() != 1)
            return {};
        return tablesInSuite(launcher.opened[0]);
    }

    // Includes the header row, so the expected lists begin with the column's title.
    static QStringList column(const ShownTable& table, int index)
    {
        QStringList texts;
        for (const auto& row : table.rows)
            texts += row.at(index).text;
        return texts;
    }

    const FileStore shabl{folder.path(), Folder::shabl};
};

// Four lines come from three live leaves: the second has two parts, and the third has only
// additional days. The deleted row and the row of employee 9 take no number.
TEST_F(VacationList, TheOpenSuitesListOfOneEmployeeIsStoredAndHandedAsTheUsersOwnCopy)
{
    desk.settings.oof = true;
    const Row belova = employee(7, "Белова");
    leave(7, "Учебный", 10);
    leave(9, "Чужой", 14);
    db.remove(table, leave(7, "Удаленный", 14));
    leave(7, "Ежегодный основной", 14, 3);
    leave(7, "Только дополнительный", 0, 2);
    // An older file under the same name must be replaced, and comparing with its text shows
    // whether it was.
    plant(shabl, "otp.doc", "the run before");

    const ShownBody body = shown(belova, false);
    ASSERT_THAT(body.tables, SizeIs(2));
    // The user gets a file outside the data folder, so what they do with it does not touch the
    // stored one.
    EXPECT_FALSE(launcher.opened[0].startsWith(folder.path()));
    QFile stored(shabl.pathOf("otp.doc"));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_NE(stored.readAll(), "the run before");
    EXPECT_EQ(body.tables[0].rows.at(1).at(0).text, "Сведения об отпусках сотрудника: Белова Анна Ильинична");
    EXPECT_EQ(body.tables[0].rows.at(1).at(0).type, "Times New Roman 14pt");
    const ShownTable& list = body.tables[1];
    EXPECT_EQ(column(list, 0), QStringList({"№пп", "1", "2", "3", "4"})) << "in the order of entry, without gaps";
    EXPECT_EQ(column(list, 1), QStringList({"Вид отпуска", "Учебный", "Ежегодный основной", "Ежегодный дополнительный",
                                            "Ежегодный дополнительный"}));
    EXPECT_EQ(list.rows[0][2].text, "Начало отпуска");
    EXPECT_EQ(list.rows[0][8].type, "Times New Roman 8pt");
    ASSERT_THAT(list.widths, SizeIs(9));
    // Widths are compared as shares of their sum, which makes the check independent of the total
    // width of the table.
    double whole = 0;
    for (const double width : list.widths)
        whole += width;
    for (const auto& [index, share] : {std::pair{0, 0.031}, {1, 0.231}, {2, 0.106}, {6, 0.116}, {8, 0.091}})
        EXPECT_NEAR(list.widths[size_t(index)] / whole, share, 0.005) << index;
    EXPECT_NEAR(body.margins.at(0), 30, 0.5);

    const ShownBody nothing = shown(employee(8, "Орлова"), false);
    ASSERT_THAT(nothing.tables, SizeIs(2)) << "one employee is listed without vacations too";
    EXPECT_THAT(nothing.tables[1].rows, SizeIs(1));

    // The earlier runs left a good otp.doc behind. With this template unreadable the run must end
    // in the message, not in opening that old result.
    plant(shabl, "shvx0.dot", "damaged");
    launcher.opened.clear();
    user.run([&] { vacationList(desk, belova, false); });
    user.answer("Документ не сформирован");
    EXPECT_THAT(launcher.opened, testing::IsEmpty()) << "not the document that the last run stored";
}

// Only employees 9 and 2 qualify: the others are dismissed, in another branch, deleted, or have no
// live vacation. Each listed employee has two tables, a title and a list, so the lists are at
// positions 1 and 3.
TEST_F(VacationList, TheListsOfAllListEveryWorkingEmployeeOfTheBranchWithAVacation)
{
    const Row belova = employee(7, "Белова");
    employee(9, "Орлова");
    employee(3, "Уволенная", {{sotr::duvol, Date(2025, 1, 1)}});
    employee(4, "Другой филиал", {{sotr::nfil, "12"}});
    db.remove(sotr::table, employee(5, "Удаленная").id());
    employee(6, "Удаленные отпуска");
    // Entered after number 9, and listed after it too: the order is that of entry, neither by
    // number nor by surname.
    employee(2, "Кузнецова");
    for (const int number : {3, 4, 5})
        leave(number, "Ежегодный основной", 14);
    db.remove(table, leave(6, "Ежегодный основной", 14));
    // Two parts here and one in the later leave make three lines, which is why the block is
    // numbered 1 to 3.
    leave(2, "Ежегодный основной", 14, 3);
    leave(9, "Учебный", 10);
    leave(2, "Административный", 2);

    desk.settings.oof = false;
    const ShownBody word = shown(belova, true);
    user.expectNotice("ПОДОЖДИТЕ! Идет формирование данных для WORD");
    ASSERT_THAT(word.tables, SizeIs(4));
    EXPECT_EQ(word.tables[0].rows.at(0).at(0).text, "Сведения об отпусках сотрудника: Орлова Анна Ильинична");
    EXPECT_EQ(word.tables[0].rows.at(0).at(0).type, "Times New Roman 12pt bold");
    EXPECT_EQ(word.tables[2].rows.at(0).at(0).text, "Сведения об отпусках сотрудника: Кузнецова Анна Ильинична");
    const ShownTable& kuznetsova = word.tables[3];
    QStringList headers;
    for (const Shown& cell : kuznetsova.rows.at(0))
        headers += cell.text;
    EXPECT_EQ(headers, QStringList({"№пп", "Вид отпуска", "Нач.", "Кол. дней", "Оконч.", "Нач. периода",
                                    "Оконч. периода", "Дорога", "№ и дата приказа"}));
    EXPECT_EQ(column(kuznetsova, 0), QStringList({"№пп", "1", "2", "3"})) << "numbered from 1 in each block";
    const double points[] = {20, 100, 40, 40, 40, 40, 40, 60, 90};
    // Stops the test before the loop if the number of columns differs, since the loop reads both
    // arrays by the same index.
    ASSERT_EQ(kuznetsova.widths.size(), std::size(points));
    for (size_t column = 0; column < std::size(points); ++column)
        EXPECT_NEAR(kuznetsova.widths.at(column), points[column] * 25.4 / 72, 0.2) << column;
    EXPECT_EQ(word.parts,
              QStringList({"table", "paragraph", "table", "paragraph", "table", "paragraph", "table", "paragraph"}));
    // Has to be checked before the office suite's run below, which does store the file.
    EXPECT_FALSE(shabl.has("otp.doc")) << "nothing is stored for the word processor";

    const ShownBody one = shown(belova, false);
    user.expectNotice("ПОДОЖДИТЕ! Идет формирование данных для WORD");
    ASSERT_THAT(one.tables, SizeIs(2));
    EXPECT_EQ(one.tables[1].rows.at(0).at(2).text, "Начало отпуска") << "the one employee's headers are whole";

    // In the suite's document the title is in the second row of its table, not the first, and the
    // headers are written out in full for the list of all as well.
    desk.settings.oof = true;
    const ShownBody suite = shown(belova, true);
    ASSERT_THAT(suite.tables, SizeIs(4));
    EXPECT_EQ(suite.tables[2].rows.at(1).at(0).text, "Сведения об отпусках сотрудника: Кузнецова Анна Ильинична");
    EXPECT_EQ(suite.tables[3].rows.at(0).at(2).text, "Начало отпуска");
    EXPECT_EQ(column(suite.tables[3], 0), QStringList({"№пп", "1", "2", "3"}));
    EXPECT_TRUE(shabl.has("otp.doc"));
}

} // namespace
} // namespace tarvel::employees
