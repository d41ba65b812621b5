/*
 * Checks which contracts the totals select and how their sums are added up. selectedContracts()
 * turns criteria into a query that also respects the user's visibility, and totalsOf() adds up
 * income, expense and the balance over it. Contract numbers follow the order of entry, so the
 * expected lists name contracts by their place in the test.
 */
#include "contracts/rules/totals.h"

#include "contracts/samples.h"
#include "data/attorney.h"
#include "store/connection.h"
#include "support/workstation_test.h"

namespace tarvel::contracts {
namespace {

using namespace preddog;

class TotalsTest : public WorkstationTest {
protected:
    // The given values override these defaults, so a test states just what differs from a
    // registered contract dated 20 May 2024.
    void enter(const Values& values) { enterContract(db, Values{{reg, true}, {datzak, {2024, 5, 20}}} + values); }
    Row listed(const Values& values)
    {
        // The table is taken from the first value's field, so the values must not be empty and
        // must all belong to one table.
        const Table& list = values.front().field->table();
        return db.row(list, db.insert(list, values));
    }
};

TEST_F(TotalsTest, EachCriterionSelectsByWholeValues)
{
    // The values are near misses of one another: "1" and "12", "Север" and "Северо-Запад", "1/4"
    // and "10/1". A comparison by beginnings would select too many.
    enter({{kdog, "1/4"}, {nkompet, "1"}, {karu, "Север"}, {kol, "Две"}, {nopka, "2"}, {nperiod, "4"}});
    enter({{kdog, "1.2"}, {nkompet, "12"}, {karu, "Северо-Запад"}, {nviddog, "3"}, {datzak, {2023, 1, 9}}});
    enter({{kdog, "10/1"}, {nsrok, "5"}});
    enter({{reg, false}});
    // Neither this contract without a date nor the next one with kll set is selected, even where
    // any registration is accepted.
    enter({{datzak, Date()}});
    enter({{kll, true}});
    // As another program stored them: no dates, which count as the empty date does, never selected.
    for (const QString stored : {"вчера", "20250518"}) {
        const RowId contract = enterContract(db, {{reg, true}}).id();
        Connection(db.path(), Connection::Mode::Existing, std::chrono::seconds(1))
            .run({"UPDATE preddog SET datzak = ? WHERE _id = ?", {stored, contract}});
    }
    db.insert(prdka::table, {{prdka::nnreg, 3}, {prdka::nka, 8}});
    // A removed child row must not tie contract 1 to party 8.
    db.remove(prdka::table, db.insert(prdka::table, {{prdka::nnreg, 1}, {prdka::nka, 8}}));

    // Bounds are inclusive, and reversed ones select nothing instead of being swapped. A
    // classification goes by its first part, so "1/4" and "1.2" both match though nn1 is "9"; the
    // number of parties goes by the name "Две", not by the code.
    const std::pair<Criteria, std::vector<int>> cases[] = {
        {{}, {1, 2, 3}},
        {{.registration = Registration::Unregistered}, {4}},
        {{.registration = Registration::Any}, {1, 2, 3, 4}},
        {{.fromNumber = 2}, {2, 3}},
        {{.fromNumber = 3, .toNumber = 2}, {}},
        {{.toDate = {2023, 1, 9}}, {2}},
        {{.fromDate = {2024, 1, 1}}, {1, 3}},
        {{.fromDate = {2024, 1, 1}, .toDate = {2023, 1, 1}}, {}},
        {{.counterparty = 8}, {3}},
        {{.branch = listed({{spruf::naim, "Север"}})}, {1}},
        {{.classification = listed({{prdspd::nn, 1}, {prdspd::nn1, "9"}})}, {1, 2}},
        {{.competence = listed({{prdspko.n, "1"}})}, {1}},
        {{.numberOfParties = listed({{prdspkl.n, "7"}, {prdspkl.nam, "Две"}})}, {1}},
        {{.method = listed({{prdspok.n, "2"}})}, {1}},
        {{.kind = listed({{prdspvd.n, "3"}})}, {2}},
        {{.periodicity = listed({{prdsppr.n, "4"}})}, {1}},
        {{.term = listed({{prdspsd.n, "5"}})}, {3}},
    };
    for (const auto& [criteria, numbers] : cases)
        EXPECT_EQ(column(db, nreg, selectedContracts(ws, criteria)), numbers);
}

TEST_F(TotalsTest, SidesAreSummedToTheKopeckOverVisibleContracts)
{
    // The query is built anew at each call, so the visibility set further down takes effect.
    const auto totals = [this] { return totalsOf(db, selectedContracts(ws, {})); };
    const auto kopecks = Money::fromKopecks;
    EXPECT_EQ(totals().balance, Total());

    enter({{ndohras, "1"}, {summa, kopecks(10)}, {nds, kopecks(1)}, {visibility.pop1, "Орлова"}});
    // "1 " with a blank still counts as income, while "12" below belongs to neither side. Income
    // is thus 10 + 20 = 30 kopecks, and the balance 30 − 9'999'999'999'999.
    enter({{ndohras, "1 "}, {summa, kopecks(20)}, {nds, kopecks(2)}});
    enter({{ndohras, "2"}, {summa, kopecks(9'999'999'999'999)}, {nds, kopecks(7)}});
    enter({{ndohras, "12"}, {summa, kopecks(500)}});
    EXPECT_EQ(totals().income, (Total{kopecks(30), kopecks(3)}));
    EXPECT_EQ(totals().balance, (Total{kopecks(-9'999'999'999'969), kopecks(-4)}));

    // Now contract 1 alone is visible, and the balance shrinks to its 10 kopecks and 1 of tax.
    ws.user.svrsv = true;
    ws.user.ispp7 = "Орлова";
    EXPECT_EQ(totals().balance, (Total{kopecks(10), kopecks(1)}));
}

TEST_F(TotalsTest, TheBalanceIsExactWhereASideStopsAtTheEndOfTheRange)
{
    const auto kopecks = Money::fromKopecks;
    // One such sum fits into qint64, whose maximum is about 9.22 × 10^18, but two do not.
    constexpr qint64 large = 9'000'000'000'000'000'000;
    for (int income = 0; income < 2; ++income)
        enter({{ndohras, "1"}, {summa, kopecks(large)}, {nds, kopecks(-large)}});
    enter({{ndohras, "2"}, {summa, kopecks(large)}, {nds, kopecks(-large)}});
    const Totals totals = totalsOf(db, selectedContracts(ws, {}));
    // Income of 18 × 10^18 stops at the maximum, yet the balance is exactly 9 × 10^18. Subtracting
    // the expense from the stopped side would leave about 0.22 × 10^18, so the balance must not be
    // derived from it. The tax mirrors this below zero.
    EXPECT_EQ(totals.income.amount, kopecks(std::numeric_limits<qint64>::max())) << "past the range";
    EXPECT_EQ(totals.balance, (Total{kopecks(large), kopecks(-large)}));
}

} // namespace
} // namespace tarvel::contracts
