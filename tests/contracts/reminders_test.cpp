/*
 * Checks the reminder lists that come up before the contracts journal when something is due. The
 * fixture makes contract 1 due today in four ways; each test then walks through the lists with
 * "Продолжить" or works in one of them. Since a due contract puts a list in front of the journal,
 * open() leaves the user on that list and not in the grid.
 */
#include "contracts/journal_screen.h"
#include "data/settings.h"

namespace tarvel::contracts {
namespace {

using namespace preddog;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;

class ContractReminders : public JournalScreen {
protected:
    // Runs before each test body, so contract 1 is there already and the contracts that a test
    // adds start at 2.
    ContractReminders()
    {
        const Date today = desk.today();
        enter({{fullnom, "Д-7"}, {dataok, today}, {ispolsog, "Ольха"}});
        db.insert(dss::table, {{dss::nnreg, 1}, {dss::dn1, today}});
        db.insert(prddopp::table, {{prddopp::nnreg, 1}, {prddopp::datt, today}});
        db.insert(prddops::table, {{prddops::nnreg, 1}, {prddops::datt1, today}});
    }

    QStringList listsBeforeJournal()
    {
        QStringList names;
        // Collects screen names until a screen has no "Продолжить"; that one has to be the
        // journal.
        for (open(); user.sees("Продолжить"); user.click("Продолжить"))
            names += user.screenName();
        EXPECT_EQ(user.screenName(), "preddog");
        return names;
    }
};

TEST_F(ContractReminders, ComeOneAfterAnotherOnceInARun)
{
    EXPECT_THAT(listsBeforeJournal(), ElementsAre("proverd", "napds", "napo", "napdop"));
    EXPECT_THAT(eventLog(), ElementsAre("Договоры", "оповещение по сроку действия договоров", "журнал договоров"));
    // A second opening in the same run goes straight to the journal.
    EXPECT_THAT(listsBeforeJournal(), ElementsAre());
}

TEST_F(ContractReminders, AreSwitchedOffByRightsOrSettings)
{
    // Two rights and one setting each take a list away; napds, filled from dss, depends on none of
    // them and remains.
    desk.rights.contracts.noReminder = true;
    desk.rights.contracts.noPaymentReminder = true;
    db.updateFirst({{nst1::kl10, false}});
    EXPECT_THAT(listsBeforeJournal(), ElementsAre("napds"));
}

TEST_F(ContractReminders, EndingContractsArePrintedAndClosed)
{
    // A contract with kll set is listed and printed, but the printed total leaves it out: two
    // rows, total 1.
    enter({{fullnom, "Д-8"}, {dataok, desk.today()}, {kll, true}});
    open();
    EXPECT_FALSE(user.typeCell(0, "№ договора", "9"));
    user.click("Печатать список");
    EXPECT_THAT(printed(), AllOf(Mentions("Д-7"), Mentions("Д-8"), Mentions("Всего договоров: 1")));

    user.click("Закрыть Договор");
    EXPECT_TRUE(stored(1)[zakr]);
    // The closed contract leaves the list at once, and the next one can be closed without being
    // selected.
    EXPECT_THAT(user.column("№ договора"), ElementsAre("Д-8"));
    user.click("Закрыть Договор");
    user.click("Закрыть Договор");
    user.expectNotice("Выберите Договор!");
}

TEST_F(ContractReminders, LeadToTheCardWhichAReaderCannotChange)
{
    // No contract has the number 99, so this row shows an empty counterparty, and asking for its
    // card brings a notice instead.
    db.insert(dss::table, {{dss::nnreg, 99}, {dss::dn1, desk.today()}});
    open(provv1p);
    EXPECT_FALSE(user.canUse("Закрыть Договор"));
    user.click("Продолжить");
    EXPECT_THAT(user.column("Контрагент по договору"), ElementsAre("Ольха", ""));
    user.click("Карточка договора");
    EXPECT_FALSE(user.canUse("Краткое описание договора"));
    user.click("Выход");
    EXPECT_THAT(eventLog(), Contains("карточка договора преддог. номер 1"));

    user.clickCell(1, "Преддог. №");
    user.click("Карточка договора");
    user.expectNotice("Этот договор удален");
}

TEST_F(ContractReminders, ShowEachRowsContractAsItIsNow)
{
    const int second = enter({{ispolsog, "Ясень"}})[nreg];
    // Contract 1 has two rows with contract 2 between them, so a change must reach both of its
    // rows and leave the middle one alone.
    db.insert(dss::table, {{dss::nnreg, second}, {dss::dn1, desk.today()}});
    db.insert(dss::table, {{dss::nnreg, 1}, {dss::dn1, desk.today()}});
    open();
    user.click("Продолжить");
    EXPECT_THAT(user.column("Контрагент по договору"), ElementsAre("Ольха", "Ясень", "Ольха"));

    db.update(stored(1).id(), {{ispolsog, "Клён"}});
    EXPECT_THAT(user.column("Контрагент по договору"), ElementsAre("Клён", "Ясень", "Клён"));
    {
        // A change by another store appears as well, without the list being opened again.
        Store other(db.path(), wholeSchema());
        other.update(stored(1).id(), {{ispolsog, "Дуб"}});
    }
    EXPECT_THAT(user.column("Контрагент по договору"), ElementsAre("Дуб", "Ясень", "Дуб"));
}

} // namespace
} // namespace tarvel::contracts
