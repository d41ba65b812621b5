/*
 * Checks from which day contracts, approvals, payments and agreements are reported as due, with
 * cases set on both sides of each limit. Lead times are read from settings rows, so a test writes
 * those before it runs a query. The last test narrows the same queries to one user's contracts.
 */
#include "contracts/rules/deadlines.h"

#include "contracts/samples.h"
#include "data/settings.h"
#include "support/workstation_test.h"

namespace tarvel::contracts {
namespace {

using namespace preddog;
using testing::ElementsAre;

using DeadlinesTest = WorkstationTest;

// A day the month lacks becomes its last day: 31 gives 30 April, or 29 February in 2024. Today's
// own day is due today, and a day already past moves on a month: 5 on 10 February gives 5 March, 1
// on 2 December gives 1 January.
TEST(MonthlyDueDate, IsTheNextSuchDayOrTheLastOfAShortMonth)
{
    const struct {
        int day;
        Date today;
        Date due;
    } cases[] = {{31, {2025, 4, 2}, {2025, 4, 30}},  {31, {2024, 2, 2}, {2024, 2, 29}},
                 {5, {2025, 2, 10}, {2025, 3, 5}},   {30, {2025, 1, 31}, {2025, 2, 28}},
                 {14, {2025, 3, 14}, {2025, 3, 14}}, {1, {2025, 12, 2}, {2026, 1, 1}}};
    for (const auto& [day, today, due] : cases)
        EXPECT_EQ(monthlyDueDate(day, today), due);
}

TEST_F(DeadlinesTest, ContractIsDueByItsEndOrItsMonthlyDate)
{
    clock.moment.setDate({2025, 2, 10});
    // Counted from 10 February 2025. An end date is due up to leadDays ahead, 15 February with 5
    // but not 16. When usop begins with the monthly word, whatever its case or leading spaces,
    // only the day of dataok counts: the 5th next falls on 5 March, 23 days off, so 23 is enough
    // and 22 is not. The word further on in the text does not make a contract monthly.
    const struct {
        Values contract;
        int leadDays;
        bool due;
    } cases[] = {
        {{{dataok, {2025, 2, 15}}}, 5, true},
        {{{dataok, {2025, 2, 16}}}, 5, false},
        {{{dataok, {2020, 1, 1}}, {kll, true}}, 0, true},
        {{{dataok, {2020, 1, 1}}, {zakr, true}}, 5, false},
        {{}, 5, false},
        {{{usop, "ЕЖЕМЕСЯЧНО"}}, 40, false},
        {{{usop, "ЕЖЕМЕСЯЧНО"}, {dataok, {2020, 6, 5}}}, 5, false},
        {{{usop, " ежемесячно, до 5 числа"}, {dataok, {2030, 6, 5}}}, 23, true},
        {{{usop, "ЕЖЕМЕСЯЧНО"}, {dataok, {2030, 6, 5}}}, 22, false},
        {{{usop, "ЕЖЕМЕСЯЧНО"}, {dataok, {2030, 6, 10}}}, 0, true},
        {{{usop, "оплата ежемесячно"}, {dataok, {2030, 6, 10}}}, 0, false},
    };
    for (const auto& [values, leadDays, due] : cases) {
        db.updateFirst({{prover::dog, leadDays}});
        const Row contract = enterContract(db, values);
        // Contracts of earlier cases stay in the table, so the query is narrowed to the one just
        // entered.
        EXPECT_EQ(db.exists(endingContracts(ws).withId(contract.id())), due) << "case " << contract[nreg];
    }
}

// With 5 days the colour starts at today + 4, whereas the reminder query already takes today + 5.
// A contract with vig set is not coloured even on its last day.
TEST_F(DeadlinesTest, ColourComesADayAfterTheReminderAndSparesEndlessContracts)
{
    const Date today = ws.today();
    const auto coloured = [&](const Values& values) { return isNearItsEnd(enterContract(db, values), today, 5); };
    EXPECT_TRUE(coloured({{dataok, today + 4}}));
    EXPECT_FALSE(coloured({{dataok, today + 5}}));
    EXPECT_FALSE(coloured({{dataok, today}, {vig, true}}));
    EXPECT_FALSE(coloured({}));
}

TEST_F(DeadlinesTest, ChildRowsAreDueFromTheirDayUntilDone)
{
    const Date today = ws.today();
    db.updateFirst({{nst1::kdn0, 3}, {nst1::kdn10, 7}});
    int number = 0;
    // Row 1 falls exactly on the limit in all three tables (sent 4 days ago with 4 days allowed, 3
    // days ahead with 3, 7 with 7), row 2 is a day too early, and row 3 is long overdue but done.
    for (const auto& [shift, done] : {std::pair{0, false}, {1, false}, {-9, true}}) {
        ++number;
        db.insert(dss::table, {{dss::nnreg, number}, {dss::dn1, today - 4 + shift}, {dss::dney, 4}, {dss::sogl, done}});
        db.insert(prddopp::table, {{prddopp::nnreg, number}, {prddopp::datt, today + 3 + shift}, {prddopp::kl, done}});
        db.insert(prddops::table, {{prddops::nnreg, number}, {prddops::datt1, today + 7 + shift}, {prddops::kl, done}});
    }
    for (const Table* undated : {&dss::table, &prddopp::table, &prddops::table})
        db.insert(*undated);

    EXPECT_THAT(column(db, dss::nnreg, overdueApprovals(ws)), ElementsAre(1));
    EXPECT_THAT(column(db, prddopp::nnreg, duePayments(ws)), ElementsAre(1));
    EXPECT_THAT(column(db, prddops::nnreg, dueAgreements(ws)), ElementsAre(1));
}

TEST_F(DeadlinesTest, RestrictedUserHearsOnlyOfOwnContracts)
{
    const Values own{{visibility.pop3, "Орлова"}, {dataok, ws.today()}};
    enterContract(db, own);
    enterContract(db, {{dataok, ws.today()}});
    enterContract(db, own + Values{{kll, true}});
    // Contract 4 is removed but its payment stays. An unrestricted user still gets all four
    // payments; the restricted one loses 2 as not his, 3 for kll and 4 for want of a contract,
    // although kll does not keep 3 out of the ending contracts.
    db.remove(table, enterContract(db, own).id());
    for (const int number : {1, 2, 3, 4})
        db.insert(prddopp::table, {{prddopp::nnreg, number}, {prddopp::datt, ws.today()}});
    EXPECT_EQ(db.count(duePayments(ws)), 4);

    ws.user.svrsv = true;
    ws.user.ispp7 = "Орлова";
    EXPECT_THAT(column(db, prddopp::nnreg, duePayments(ws)), ElementsAre(1));
    EXPECT_THAT(column(db, nreg, endingContracts(ws)), ElementsAre(1, 3));
}

} // namespace
} // namespace tarvel::contracts
