/*
 * Checks the rules behind the employee journal: searching and listing, numbering new employees,
 * hiring onto vacancies, pay, removal and export. Each test fills the same employee table, applies
 * one rule and reads the rows back. Three kinds of row share that table and run through the tests:
 * employees, saved versions of them, which carry the employee's nfam with his set, and vacancies,
 * which have his set and no number.
 */
#include "data/hr.h"
#include "employees/rules/lists.h"
#include "employees/staff/rules/export.h"
#include "employees/staff/rules/staff.h"
#include "support/workstation_test.h"

namespace tarvel::employees {
namespace {

using namespace sotr;

class EmployeeRules : public WorkstationTest {
protected:
    // Values given in more come after the defaults and replace them, so a test can move an
    // employee to another branch by passing nfil again.
    RowId employee(const QString& surname, const Values& more = {})
    {
        return db.insert(table, Values{{nfam, ++m_number}, {nfil, "1"}, {family, surname}} + more);
    }

    // Sorts by surname and keeps duplicates, so a row that slips through a filter shows up as a
    // repeated name in the result.
    QStringList surnames(const Filter& filter) const
    {
        QStringList found;
        for (const Row& row : db.rows(from(table).where(filter).orderedBy(family)))
            found += row.text(family);
        return found;
    }

    RowId branchRow(int branch, bool numbers, int last)
    {
        return db.insert(chbas::table, {{chbas::nn, branch}, {chbas::tabn, numbers}, {chbas::tabno, last}});
    }

private:
    // Raised before use, so the first employee of a test gets number 1. Tests rely on this when
    // they insert versions with nfam 1 by hand. The framework builds a new fixture for each test,
    // so the count starts over.
    int m_number = 0;
};

TEST_F(EmployeeRules, SearchesMatchAsTheJournalsCriteriaSay)
{
    employee("Иванов", {{tel, "812 100"}, {dtel, "495 200"}, {mregul, "ул. Лесная"}});
    employee("Ивашкина", {{duvol, Date(2024, 1, 10)}, {email, "iva@example.ru"}});
    employee("Петров", {{mob, "495 300"}, {mproul, "пр. Мира"}});
    employee("");
    employee("Иванов", {{nfil, "12"}}); // another branch
    db.insert(table, {{nfam, 1}, {his, true}, {nfil, "1"}, {family, "Иванов"}}); // a saved version
    db.insert(table, {{his, true}, {nfil, "1"}, {family, "Иванцов"}}); // a vacancy

    const std::vector<Criterion> all = criteria(false);
    // Looks a criterion up by its caption and runs it within branch 1. The caption must be in the
    // list, because the iterator is dereferenced without a comparison to the end.
    const auto find = [&](const QString& caption, const QString& text) {
        const auto criterion = std::ranges::find(all, caption, &Criterion::caption);
        return surnames(foundBy(*criterion, text, "1")).join(", ");
    };
    const struct {
        QString criterion, text, found;
    } cases[] = {
        {"фамилии", "ив", "Иванов, Ивашкина"}, // in any letter case, the dismissed too
        {"фамилии", "Петрова", "Петров"}, // the shorter begins the longer, either way
        {"фамилии", "", "Иванов, Ивашкина, Петров"}, // every filled one, never an empty one
        {"телефону", "495", "Иванов, Петров"}, // any of the four phones
        {"улице", "мира", "Петров"},
        {"e-mail", "", ""}, // containing nothing finds nothing
        {"e-mail", "EXAMPLE", "Ивашкина"},
    };
    for (const auto& [criterion, text, found] : cases)
        EXPECT_EQ(find(criterion, text), found) << criterion.toStdString() << " " << text.toStdString();
    EXPECT_EQ(all.size(), 15u);
    EXPECT_EQ(criteria(true).size(), 10u);
    EXPECT_EQ(criteria(true).back().caption, "e-mail");
}

TEST_F(EmployeeRules, TheListStateChoosesRowsAndOrder)
{
    employee("Орлов", {{pol, "муж"}});
    employee("Орлова", {{pol, "жен"}});
    employee("Гусев", {{pol, ""}});
    employee("Уволенов", {{pol, "муж"}, {duvol, Date(2024, 5, 1)}});
    db.insert(table, {{nfam, 1}, {his, true}, {nfil, "1"}, {family, "Орлов"}, {tn, "2"}});
    db.insert(table, {{nfam, 1}, {his, true}, {nfil, "1"}, {family, "Орлов"}, {tn, "1"}});

    using Kind = ListState::Kind;
    // keepsOrder is true where orderOf returns nothing, so that the list stays sorted as it was.
    // The texts in found are sorted by the helper and say nothing about that order.
    const struct {
        ListState state;
        QString found;
        bool keepsOrder;
    } cases[] = {
        {{}, "Гусев, Орлов, Орлова", false},
        {{.code = ListState::Men}, "Орлов", true},
        {{.code = ListState::Women}, "Орлова", true},
        {{.code = ListState::EitherSex}, "Гусев, Орлов, Орлова", true}, // an empty sex is under neither of the others
        {{.kind = Kind::Dismissed}, "Уволенов", false},
        {{.kind = Kind::History, .employee = 1}, "Орлов, Орлов", false},
        {{.code = ListState::FirstCriterion, .text = "орл"}, "Орлов, Орлова", false},
        {{.code = ListState::FirstCriterion + 2, .text = ""}, "", true}, // by patronymic: the order stays
    };
    for (const auto& [state, found, keepsOrder] : cases) {
        EXPECT_EQ(surnames(listOf(state, "1", false)).join(", "), found) << found.toStdString();
        EXPECT_EQ(!orderOf(state, false), keepsOrder) << found.toStdString();
    }
    // The history of an employee is ordered by tn; the two versions above were entered as 2 and
    // then 1.
    EXPECT_EQ(orderOf({.kind = Kind::History}, false), Order(tn));
}

TEST_F(EmployeeRules, NewEmployeesAreNumberedInTurnAndByTheirBranchOnly)
{
    // The setting selects the branch row whose nn is 2. Two counters then move on separately: nfam
    // goes from 11 to 12 and 13, and the personnel number from 40 to 41 and 42. The counter of
    // branch 3 has to stay at 7.
    ws.settings.basaooo = 2;
    const RowId own = branchRow(2, true, 40);
    const RowId other = branchRow(3, true, 7);
    db.updateFirst({{lastn12.pn, 11}});
    Selection employees(db, from(table));
    const Row first = db.row(table, addEmployee(ws, employees));
    const Row second = db.row(table, addEmployee(ws, employees));

    EXPECT_EQ(first[nfam], 12);
    EXPECT_EQ(second[nfam], 13);
    EXPECT_EQ(first.text(tn), "41");
    EXPECT_EQ(second.text(tn), "42");
    EXPECT_EQ(db.row(chbas::table, own)[chbas::tabno1], 1);
    EXPECT_EQ(db.row(chbas::table, other)[chbas::tabno], 7);
    // Adding leaves the selection on the new row, so after two additions it stands on the second.
    EXPECT_EQ(employees.currentId(), second.id());
    // Listed at once as a working man of the branch, a trade-union member at the full rate.
    EXPECT_TRUE(db.exists(from(table).withId(first.id()).where(working("1"))));
    EXPECT_EQ(first.text(pol), "муж");
    EXPECT_EQ(first.text(prof), "да");
    EXPECT_EQ(first[dokl], 1.0);
    EXPECT_TRUE(first[zap]);
}

TEST_F(EmployeeRules, WithoutNumbersOfItsOwnTheBranchGivesNoPersonnelNumber)
{
    ws.settings.basaooo = 2;
    // With tabn off the number stays empty and the counter is not used up either: it is still 40
    // afterwards. A branch without a row gives an empty number too, not an error.
    const RowId branch = branchRow(2, false, 40);
    Selection employees(db, from(table));
    EXPECT_EQ(db.row(table, addEmployee(ws, employees)).text(tn), "");
    EXPECT_EQ(db.row(chbas::table, branch)[chbas::tabno], 40);
    ws.settings.basaooo = 5; // no row at all
    EXPECT_EQ(db.row(table, addEmployee(ws, employees)).text(tn), "");
}

TEST_F(EmployeeRules, AHiredVacancyBecomesTheEmployeeAndCannotBeTakenTwice)
{
    const RowId vacancy = db.insert(table, {{his, true},
                                            {nfil, "1"},
                                            {spod, "Склад"},
                                            {doltru, "Кладовщик"},
                                            {okl, Money::fromRoubles(20'000)},
                                            {nadpro, 15.0}});
    // Hiring changes the vacancy's own row, so the same id is read before and after, and the post
    // is kept. The allowance in roubles is worked out on the way: 15 % of 20 000 is 3 000.
    hireOnto(ws, vacancy);
    const Row hired = db.row(table, vacancy);
    EXPECT_EQ(hired[nfam], 1);
    EXPECT_FALSE(hired[his]);
    EXPECT_EQ(hired[nadrub], Money::fromRoubles(3'000));
    EXPECT_EQ(hired.text(doltru), "Кладовщик");
    EXPECT_FALSE(db.exists(from(table).where(vacancies("1"))));

    // Another workstation that chose the same vacancy meanwhile gets neither the row nor a number.
    EXPECT_THROW(hireOnto(ws, vacancy), Error);
    // The failed attempt must leave no trace: a number taken before the vacancy was checked would
    // make this 2.
    EXPECT_EQ(db.first(from(lastn12.table))[lastn12.pn], 1);
    EXPECT_EQ(db.row(table, vacancy)[nfam], 1);
}

TEST_F(EmployeeRules, PayAddsTheAllowancesToTheSalary)
{
    const RowId vacancy = db.insert(table, {{okl, Money::fromRoubles(1'000)}, {nadpro, 10.0}, {upr, 5.0}});
    const Row row = db.row(table, vacancy);
    // Pay is computed from the row as first read, here and for the older release below, so the
    // second result doesn't build on the first. 10 % and 5 % of 1 000 give 100 and 50, hence 1
    // 150; without the second, 1 100.
    db.update(vacancy, payOf(row, false));
    const Row paid = db.row(table, vacancy);
    EXPECT_EQ(paid[nadrub], Money::fromRoubles(100));
    EXPECT_EQ(paid[kat], Money::fromRoubles(50));
    EXPECT_EQ(paid[itogo], Money::fromRoubles(1'150));
    // Release 2.8 knows the first three allowances only.
    db.update(vacancy, payOf(row, true));
    EXPECT_EQ(db.row(table, vacancy)[itogo], Money::fromRoubles(1'100));
}

TEST_F(EmployeeRules, AnEmployeeGoesWithHisVersionsAndAVersionAlone)
{
    const RowId own = employee("Орлов");
    // The first version lies in branch 12 and the others in branch 1, so the removal is shown to
    // go by employee and not by branch.
    for (int version = 0; version < 3; ++version)
        db.insert(table, {{nfam, 1}, {his, true}, {nfil, version ? "1" : "12"}, {family, "Орлов"}});
    const RowId other = employee("Гусев");
    const RowId otherVersion = db.insert(table, {{nfam, 2}, {his, true}, {nfil, "1"}});
    db.insert(povkv::table, {{povkv::detail.nn, 1}});

    removeVersionsOf(db, db.row(table, otherVersion)); // a version takes nothing with it
    EXPECT_EQ(db.count(from(table)), 6);
    // Takes the three versions but not the employee's own row, which needs the separate remove
    // after it: 6 - 3 - 1 leaves the two rows of the other employee.
    removeVersionsOf(db, db.row(table, own));
    db.remove(table, own);
    EXPECT_EQ(db.count(from(table)), 2);
    EXPECT_TRUE(db.row(table, other));
    EXPECT_EQ(db.count(from(povkv::table)), 1); // the personnel file stays
}

TEST_F(EmployeeRules, TheExportNumbersTheRowsAndCountsThem)
{
    employee("Орлов", {{name, "Иван"}, {name1, "Петрович"}, {tn, " 17 "}, {dattru, Date(2020, 2, 3)}});
    employee("Гусев", {{name, "Олег"}});
    // Rows are numbered in the order of the query, so Гусев, entered second, becomes 1. The name
    // has no trailing blank when the patronymic is missing.
    const office::Sheet sheet = employeeSheet(db, from(table).orderedBy(family));
    ASSERT_EQ(sheet.rows.size(), 2u);
    // The cells read here hold text, even the row number and the date; std::get would throw if one
    // held another type.
    EXPECT_EQ(std::get<QString>(sheet.rows[0][0]), "1");
    EXPECT_EQ(std::get<QString>(sheet.rows[0][2]), "Гусев Олег");
    EXPECT_EQ(std::get<QString>(sheet.rows[1][1]), "17");
    EXPECT_EQ(std::get<QString>(sheet.rows[1][5]), "03.02.2020");
    EXPECT_EQ(std::get<QString>(sheet.rows[1][6]), ""); // no term
    EXPECT_EQ(sheet.total, " Всего:   2");
    EXPECT_EQ(sheet.columns.size(), 10u);
}

} // namespace
} // namespace tarvel::employees
