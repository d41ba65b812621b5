/*
 * Checks numbering, copying, deadlines and goods lines by calling the rules directly on a test
 * database, with no screen. The functions that insert a record return its id, and the fixture
 * reads the stored row back by it, so the checks see what was saved. Filters are compared by the
 * whole list of numbers they give, so one that lets through too much fails as well.
 */
#include "attorney/rules/entries.h"
#include "attorney/rules/filters.h"
#include "attorney/rules/records.h"
#include "support/workstation_test.h"

namespace tarvel::attorney {
namespace {

using namespace dover;
using testing::ElementsAre;

class AttorneyRules : public WorkstationTest {
protected:
    AttorneyRules()
    {
        // The spaces round the name must be gone when it reaches plat. The two addresses differ to
        // show which one a new record takes: urad for insertNew, adrorg for insertOlderNew.
        db.updateFirst({{orgas::org, " АО «Лен» "}, {orgas::urad, "Тверь"}, {orgas::adrorg, "а/я 5"}});
        ws.user.ispp7 = "Орлова";
        ws.user.nompopolz = "7";
        ws.user.svrsv = true;
    }

    Row record(RowId id) const { return db.row(table, id); }
    std::vector<int> numbers(const Filter& filter) const
    {
        std::vector<int> found;
        for (const Row& row : db.rows(from(table).where(filter)))
            found.push_back(row[ndov]);
        return found;
    }
};

TEST_F(AttorneyRules, NumbersAreOneSequenceAndEveryCreatorSeesTheRow)
{
    const Row legal = record(insertNew(ws, legalType));
    const Row accounting = record(insertNew(ws, accountingType));
    // Number 2 is removed while it is the highest, yet the next record gets 3, so numbers are not
    // worked out from the rows left. The Row read earlier still serves as the source of the older
    // copy.
    db.remove(table, accounting.id());
    const Row older = record(insertOlderNew(ws));
    const Row olderCopy = record(insertOlderCopy(ws, accounting, Date(2025, 1, 9)));

    EXPECT_THAT(numbers(everyRow()), ElementsAre(1, 3, 4));
    EXPECT_EQ(db.count(visibleRecords(ws)), 3);
    EXPECT_TRUE(accounting[kl1] && !legal[kl1] && !olderCopy[kl1]);
    EXPECT_EQ(olderCopy[razdel], "юр");
    EXPECT_EQ(legal[plat], "АО «Лен»");
    EXPECT_EQ(legal[adrplat], "Тверь");
    EXPECT_EQ(older[adrplat], "а/я 5");
    EXPECT_EQ(legal[datdov], ws.today());
    EXPECT_EQ(older[datdov], Date());
}

TEST_F(AttorneyRules, ACopyLeavesBehindWhatBelongsToThePaper)
{
    const Values copied{{razdel, "бух"}, {fam, "Ким"}, {datfam, "Киму"}, {podat, Date(2025, 5, 1)}, {nfil, "2"}};
    const Values own{{blank, "12"},      {kl0, true},      {dvos, Date(2025, 2, 2)},   {nevoz, "утеряна"},
                     {pdf, "file9.pdf"}, {foto2, "a.jpg"}, {visibility.pop2, "Юристы"}};
    const Row source = record(db.insert(table, copied + own + Values{{ndov, 9}}));
    // Gives the source goods, as otherwise a copy without any would prove nothing.
    db.insert(sdov::table, nextGoodsLine(db, source));

    const Row copy = record(insertCopy(ws, source, Date(2025, 4, 1)));

    for (const Assignment& kept : copied)
        EXPECT_EQ(copy.value(*kept.field), kept.value) << kept.field->name().toStdString();
    for (const Assignment& dropped : own)
        EXPECT_TRUE(isBlank(copy.value(*dropped.field))) << dropped.field->name().toStdString();
    EXPECT_TRUE(copy[kl1]);
    EXPECT_EQ(copy[datdov], Date(2025, 4, 1));
    EXPECT_FALSE(db.exists(goodsOf(copy)));
}

TEST_F(AttorneyRules, DeadlinesCountOnlyWhileThePaperIsOut)
{
    const Date last(2025, 5, 10);
    const Row out = record(db.insert(table, {{ndov, 1}, {podat, last}}));
    const Row back = record(db.insert(table, {{ndov, 2}, {podat, last}, {kl0, true}}));
    const Row endless = record(db.insert(table, {{ndov, 3}}));

    // With a limit of five days, 5 May is not yet running out and 6 May is, while the reminder
    // already falls due on 5 May.
    EXPECT_FALSE(isRunningOut(out, last - 5, 5));
    EXPECT_TRUE(isRunningOut(out, last - 4, 5));
    EXPECT_FALSE(isRunningOut(back, last + 9, 5) || isRunningOut(endless, last, 5));
    EXPECT_THAT(numbers(dueForReminder(last - 6, 5)), ElementsAre());
    EXPECT_THAT(numbers(dueForReminder(last - 5, 5)), ElementsAre(1));
    EXPECT_THAT(numbers(overdue(last)), ElementsAre());
    EXPECT_THAT(numbers(overdue(last + 1)), ElementsAre(1));
}

TEST_F(AttorneyRules, AGoodsLineFollowsTheLastOneOfItsRecord)
{
    const std::pair<QString, QString> cases[] = {{"3", "4"}, {" 7а", "8"}, {"а7", "1"}};
    const Row owner = record(insertNew(ws, accountingType));
    // Lines pile up from case to case: after 3, 4, 7а and 8 the last case still gives 1, so the
    // latest line counts and not the highest.
    for (const auto& [last, next] : cases) {
        db.insert(sdov::table, {{sdov::ndov1, owner[ndov]}, {sdov::ntovar, last}});
        // Inserted after the owner's line, to show that another record's line is not followed.
        db.insert(sdov::table, {{sdov::ndov1, 99}, {sdov::ntovar, "50"}});
        EXPECT_EQ(db.row(sdov::table, db.insert(sdov::table, nextGoodsLine(db, owner)))[sdov::ntovar], next);
    }
}

} // namespace
} // namespace tarvel::attorney
