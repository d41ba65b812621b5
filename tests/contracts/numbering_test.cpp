/*
 * Checks how contracts get their pre-contract and registration numbers: the scheme in the settings
 * composes the text, a counter supplies the running number, and numbers already held by contracts
 * push that counter forward. The tests call the rules directly, with no screen between.
 * Registering works on the current row of a selection, so a contract has to be entered, the
 * selection refreshed and the row made current first.
 */
#include "contracts/rules/numbering.h"

#include "contracts/rules/drafting.h"
#include "contracts/rules/register.h"
#include "contracts/samples.h"
#include "data/settings.h"
#include "support/workstation_test.h"
#include "ui/counter_box.h"

#include <set>
#include <thread>

namespace tarvel::contracts {
namespace {

using namespace preddog;
using testing::ElementsAre;

class NumberingTest : public WorkstationTest {
protected:
    // Success is std::nullopt; a refusal comes back as the notice's text. The contract is written
    // straight to the database, so the selection must be refreshed before it can move to the new
    // row.
    Row registered(const Values& values = {}, RegisteredFrom screen = RegisteredFrom::Journal)
    {
        const RowId id = enterContract(db, values).id();
        contracts.refresh();
        contracts.moveToRow(id);
        EXPECT_EQ(registerContract(ws, contracts, screen), std::nullopt);
        return contracts.current();
    }

    Selection contracts{db, visibleContracts(ws)};
};

TEST_F(NumberingTest, EachSchemeComposesItsNumber)
{
    // 14 February is day 45 of the year (31 + 14), which gives scheme 2 its "45/1".
    clock.moment.setDate({2024, 2, 14});
    const struct {
        int scheme;
        RegisteredFrom screen;
        QString number;
    } cases[] = {{0, RegisteredFrom::Journal, "Д -57"},
                 {0, RegisteredFrom::Card, "Д -57/ 24"},
                 {1, RegisteredFrom::Card, "12 /3-57"},
                 {2, RegisteredFrom::Card, "45/1"},
                 {3, RegisteredFrom::Card, ""}};
    for (const auto& [scheme, screen, number] : cases) {
        // Only the blanks around the parts go; those inside them stay.
        db.updateFirst({{prover::vid, scheme}, {prover::prev, " Д - "}, {prover::prev1, " / 24 "}});
        // Each case issues 57, and rnomer holds it even where the text shows the day's ordinal or,
        // under scheme 3, nothing.
        db.updateFirst({{lnom.pn, 56}});
        db.removeAll(from(table)); // each case afresh: a counter passes over the numbers that contracts hold
        db.upkeep().pack(table);
        const Row contract = registered({{kdog, " 12 /3 "}}, screen);
        EXPECT_EQ(contract[fullnom], number);
        EXPECT_EQ(contract[rnomer], 57);
        EXPECT_TRUE(contract[reg]);
        EXPECT_EQ(contract[datareg], ws.today());
    }
    EXPECT_EQ(eventLog().first(), "зарегистрирован договор преддог. номер 1, рег. номер Д -57");
}

TEST_F(NumberingTest, OrdinalOfTheDayStartsAfreshEachDayAndYear)
{
    db.updateFirst({{prover::vid, 2}});
    // Two contracts on 1 January get 1/1 and 1/2, the next day begins at 2/1, and a year later 1/1
    // is issued again although an older contract holds it.
    for (const QDate day : {QDate(2024, 1, 1), QDate(2024, 1, 1), QDate(2024, 1, 2), QDate(2025, 1, 1)}) {
        clock.moment.setDate(day);
        registered();
    }
    EXPECT_THAT(column(db, fullnom, table), ElementsAre("1/1", "1/2", "2/1", "1/1"));
}

TEST_F(NumberingTest, CounterMovesOnlyWhenANumberIsIssued)
{
    EXPECT_EQ(registerContract(ws, contracts, RegisteredFrom::Journal), "Выберите Договор!");

    // With klz off a contract is marked as registered but gets no number, and the counter stays
    // where it was.
    db.updateFirst({{prover::klz, false}});
    const Row marked = registered();
    EXPECT_TRUE(marked[reg]);
    EXPECT_EQ(marked[fullnom], "");

    db.updateFirst({{prover::klz, true}});
    // The number is written through a second store, after this selection read the row. Registering
    // must notice it, refuse, and leave both counter and log untouched.
    Store(db.path(), wholeSchema()).update(marked.id(), {{fullnom, "7"}}); // meanwhile, elsewhere
    EXPECT_EQ(registerContract(ws, contracts, RegisteredFrom::Card), "Договор уже зарегистрирован");
    EXPECT_EQ(db.first(lnom.table)[lnom.pn], 0);
    EXPECT_THAT(eventLog(), ElementsAre("зарегистрирован договор преддог. номер 1, рег. номер "));
}

TEST_F(NumberingTest, WorkstationsRegisteringAtOnceGetDifferentNumbers)
{
    constexpr int workstations = 3;
    constexpr int contractsEach = 12;
    // Each thread opens a store and a selection of its own on the shared file, so the numbers can
    // be kept apart by the database alone.
    const auto work = [this] {
        Store own(db.path(), wholeSchema());
        Workstation there(own, Release::V29, clock, launcher);
        Selection mine(own, visibleContracts(there));
        for (int made = 0; made < contractsEach; ++made) {
            addContract(there, mine);
            EXPECT_EQ(registerContract(there, mine, RegisteredFrom::Card), std::nullopt);
        }
    };
    for (const int scheme : {0, 1, 2}) {
        db.updateFirst({{prover::vid, scheme}});
        // Declared inside the loop, so its threads are joined at the end of each round, before the
        // next scheme is written.
        std::vector<std::jthread> running;
        for (int started = 0; started < workstations; ++started)
            running.emplace_back(work);
    }
    const std::vector<QString> numbers = column(db, fullnom, table);
    // A set drops repeats: its size reaches 3 schemes × 3 workstations × 12 contracts = 108 if no
    // number was issued twice.
    EXPECT_EQ(std::ssize(std::set(numbers.begin(), numbers.end())), 3 * workstations * contractsEach);
}

TEST_F(NumberingTest, TypedNumberIsComparedWithOtherLiveContracts)
{
    db.remove(table, enterContract(db, {{fullnom, "Д-1"}}).id());
    // Each call leaves its contract behind, so the calls build on one another. The first "Д-1"
    // meets just a deleted namesake and is free; " Д-1 " then repeats it, as outer blanks are
    // ignored. Case matters, and empty numbers never repeat.
    const auto repeated = [&](const QString& typed) {
        return isNumberRepeated(ws, enterContract(db, {{fullnom, typed}}), fullnom);
    };
    EXPECT_FALSE(repeated("Д-1"));
    EXPECT_FALSE(repeated("д-1"));
    EXPECT_FALSE(repeated("") || repeated(""));
    EXPECT_TRUE(repeated(" Д-1 "));
    EXPECT_FALSE(repeated("Д- 1")) << "a blank inside counts";
    // This setting turns the comparison off.
    ws.settings.uniknommy = true;
    EXPECT_FALSE(repeated("Д-1"));
}

TEST_F(NumberingTest, CountersAreHeldBelowTheNumbersThatContractsCarry)
{
    enterContract(db);
    db.remove(table, enterContract(db).id());
    EXPECT_EQ(floorOf(db, Counts::LastIssued, lastn8.numbered()).least, 2) << "a deleted contract counts";

    db.updateFirst({{prover::klz, true}, {prover::vid, 0}, {prover::prev, "Д-"}, {prover::prev1, "/ю"}});
    registered();
    enterContract(db, {{fullnom, " Д-9/ю "}}); // typed by hand, as the card would write it
    // By value this would also be 9, but the counter writes no leading zero, so the text does not
    // count as one of its numbers.
    enterContract(db, {{fullnom, "Д-09"}}); // not what the counter writes
    const CounterFloor floor = floorOf(db, Counts::LastIssued, heldRegistrationNumbers(db.first(prover::table)));
    EXPECT_EQ(floor.least, 9);
    EXPECT_EQ(floor.highest->text, "Д-9/ю");
    // Counter 0 is carried past the held 9 to 10; counter 8 would give 9, but 9 and 10 are taken,
    // so 11 follows.
    db.updateFirst({{lnom.pn, 0}});
    EXPECT_EQ(registered()[fullnom], "Д-10") << "past the highest held, the card's 9";
    db.updateFirst({{lnom.pn, 8}});
    EXPECT_EQ(registered()[fullnom], "Д-11");
    db.updateFirst({{lastn8.pn, 0}});
    addContract(ws, contracts);
    // Seven contracts were entered before, one of them deleted, so even a counter reset to 0 goes
    // on with 8.
    EXPECT_EQ(contracts.current()[nreg], 8);
}

TEST_F(NumberingTest, SecondOrderSortsNumbersByValue)
{
    for (const char* number : {"10", "Д-10", "45/10", "9", "Д-9", "45/3"})
        enterContract(db, {{fullnom, number}});
    ws.settings.chichi = true;
    // Sorted as text, "Д-10" would come before "Д-9" and "45/10" before "45/3"; here the part
    // after the slash counts by value too.
    EXPECT_THAT(column(db, fullnom, from(table).orderedBy(byRegistrationNumber(ws))),
                ElementsAre("Д-9", "Д-10", "9", "10", "45/3", "45/10"));
}

} // namespace
} // namespace tarvel::contracts
