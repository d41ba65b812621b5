/*
 * Checks how a contract is created, blank or as a copy of the selected one, and what is written
 * along with it. Both calls leave the selection on the new contract, so the tests read the result
 * from contracts.current(). Copying also duplicates the parties under the new number and draws
 * their nom values from the counter in lnkont, and a failure on the way must undo all of it.
 */
#include "contracts/rules/drafting.h"

#include "contracts/rules/register.h"
#include "contracts/samples.h"
#include "support/workstation_test.h"

namespace tarvel::contracts {
namespace {

using namespace preddog;
using testing::ElementsAre;

class DraftingTest : public WorkstationTest {
protected:
    DraftingTest() { db.updateFirst({{pam::n1, "3/1"}, {pam::n6, 4}, {pam::n8, "шаблон"}}); }

    void enterSourceWithParties()
    {
        enterContract(db, {{krop, "Аренда склада"},
                           {uslov, " по акту "},
                           {summa, roubles(900)},
                           {kdog, "7/2"},
                           {viddog, "Разовый"},
                           {nviddog, "5"},
                           {fullnom, "Д-1"},
                           {reg, true},
                           {zakr, true},
                           {ndsspe, roubles(18)},
                           {visibility.pop2, "Бухгалтерия"}});
        db.insert(prdka::table, {{prdka::nnreg, 1}, {prdka::ncik, 4}, {prdka::ka, "Ольха"}});
        // Belongs to contract 9 and lies between the two parties of contract 1, so a copy that
        // ignored nnreg would show it.
        db.insert(prdka::table, {{prdka::nnreg, 9}, {prdka::ncik, 1}, {prdka::ka, "Чужая"}});
        db.insert(prdka::table, {{prdka::nnreg, 1}, {prdka::ncik, 7}, {prdka::ka, "Клён"}, {prdka::osn, true}});
        db.updateFirst({{lnkont.pn, 30}});
        // The selection was opened by the fixture before this contract existed and has to be
        // refreshed to stand on it.
        contracts.refresh();
    }

    Selection contracts{db, visibleContracts(ws)};
    // Holds the copy's parties only when the source is the sole contract, so that the copy is
    // given number 2.
    const Query copiedParties = rowsWith(prdka::nnreg, 2);
};

TEST_F(DraftingTest, NewContractIsStampedAndPrefilledOnlyOnRequest)
{
    ws.user.usid = "ОРЛОВА";
    ws.user.ispp7 = "Орлова";
    addContract(ws, contracts);
    const Row plain = contracts.current();
    EXPECT_EQ(plain[user1], "ОРЛОВА");
    EXPECT_EQ(plain[visibility.pop1], "Орлова");
    EXPECT_EQ(plain[dvnes], ws.today());
    EXPECT_EQ(plain.value(ndsspe), ws.settings.nasa);
    EXPECT_EQ(plain[kdog], "");

    // The values set in the fixture's constructor reach a new contract only with this switch on;
    // without it kdog stayed empty.
    ws.settings.papam = true;
    addContract(ws, contracts);
    EXPECT_EQ(contracts.current()[kdog], "3/1");
    EXPECT_EQ(contracts.current()[sha1], "шаблон");
    EXPECT_THAT(eventLog(), ElementsAre("создание договора преддог №1", "создание договора преддог №2"));
}

TEST_F(DraftingTest, CopyTakesTermsAndPartiesButNoRegistration)
{
    enterSourceWithParties();
    copyContract(ws, contracts);

    const Row copy = contracts.current();
    EXPECT_EQ(copy[nreg], 2);
    EXPECT_EQ(copy[uslov], "по акту");
    EXPECT_EQ(copy[summa], roubles(900));
    EXPECT_EQ(copy[kdog], "7/2");
    EXPECT_EQ(copy[nviddog], "5");
    EXPECT_EQ(copy[nfirm], 4);
    EXPECT_EQ(copy.value(ndsspe), ws.settings.nasa);
    // The joined text is empty only if all three fields are.
    EXPECT_EQ(copy[fullnom] + copy[visibility.pop2] + copy[sha1], "");
    EXPECT_FALSE(copy[reg] || copy[zakr]);

    EXPECT_THAT(column(db, prdka::ka, copiedParties), ElementsAre("Ольха", "Клён"));
    // Positions 4 and 7 are closed up to 1 and 2 in their old order, while nom starts at the
    // counter's 30.
    EXPECT_THAT(column(db, prdka::ncik, copiedParties), ElementsAre(1, 2));
    EXPECT_THAT(column(db, prdka::nom, copiedParties), ElementsAre(30, 31));
    EXPECT_THAT(column(db, prdka::osn, copiedParties), ElementsAre(false, true));
    EXPECT_THAT(eventLog(), ElementsAre("создание договора преддог. №2 (скопирован договор преддог. №1)"));
}

TEST_F(DraftingTest, EarlierReleaseCopiesPartiesWithoutNumberOrMainMark)
{
    enterSourceWithParties();
    Workstation earlier(db, Release::V28, clock, launcher);
    copyContract(earlier, contracts);
    EXPECT_THAT(column(db, prdka::nom, copiedParties), ElementsAre(0, 0));
    EXPECT_THAT(column(db, prdka::osn, copiedParties), ElementsAre(false, false));
}

TEST_F(DraftingTest, FailedCopyLeavesNothing)
{
    enterSourceWithParties();
    // With the row gone there is no counter to number the copied parties from. The new contract,
    // the step of the contract counter from 1 to 2 and the log entry must then all be missing.
    db.removeAll(lnkont.table);
    EXPECT_THROW(copyContract(ws, contracts), Error);
    EXPECT_EQ(db.count(table), 1);
    EXPECT_EQ(db.first(lastn8.table)[lastn8.pn], 1);
    EXPECT_THAT(eventLog(), testing::IsEmpty());
}

TEST_F(DraftingTest, CopyOfNothingIsBlank)
{
    // With nothing selected the source number is 0, as the log shows; a party stored under 0 must
    // not be taken for one of its parties.
    db.insert(prdka::table, {{prdka::nnreg, 0}});
    copyContract(ws, contracts);
    EXPECT_EQ(contracts.current()[kdog], "");
    EXPECT_EQ(db.count(prdka::table), 1);
    EXPECT_THAT(eventLog(), ElementsAre(Mentions("(скопирован договор преддог. №0)")));
}

} // namespace
} // namespace tarvel::contracts
