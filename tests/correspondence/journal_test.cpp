/*
 * Covers what the journal does as a whole across its pages: which state survives closing and
 * reopening, which page comes up first, what a visit writes to the event log, how the shared
 * period spreads and what the foot offers. Some tests hold the PagedJournal returned by vxis() to
 * inspect rows and the current page directly; the others work through the screen. Each starts with
 * three incoming documents of one organisation, whose name is part of the log texts being counted.
 */
#include "correspondence/correspondence.h"
#include "correspondence/incoming.h"
#include "correspondence/journal.h"
#include "correspondence/outgoing.h"
#include "data/correspondence.h"
#include "data/settings.h"
#include "data/users.h"
#include "support/screen_test.h"

namespace tarvel::correspondence {
namespace {

using namespace vx;

class CorrespondenceJournal : public ScreenTest {
protected:
    CorrespondenceJournal()
    {
        desk.settings.basaooo = 1;
        desk.settings.basaooo1 = "ООО Ромашка";
        for (int key = 1; key <= 3; ++key)
            db.insert(table, {{nom, key}, {nmestonah, QString::number(key)}, {org, 1}, {otpr, "Лютик"}});
    }
    // Counts by exact text, so the name at its end must equal the one given to the settings in the
    // constructor.
    int visits() const
    {
        return db.count(
            from(syslog::table).where(syslog::inout == "журнал входящих документов организации ООО Ромашка"));
    }
};

TEST_F(CorrespondenceJournal, FromTheMenuOnlyThePagesThatSaySoStartAfresh)
{
    PageDescription keeping = incomingPage();
    keeping.texts.caption = "Второй";
    // The second page is a copy of the first with this rule switched off. Any difference after
    // startAfresh() therefore comes from the rule.
    keeping.rules.startsAfreshOnEntry = false;
    const std::vector<PageDescription> pages{incomingPage(), keeping};
    const RowId second = db.first(rowsWith(nom, 2)).id();
    user.run([&] {
        PagedJournal& journal = vxis(desk, pages);
        for (int page : {0, 1}) {
            // Both pages are left in the same unusual state: oldest first, with document 1
            // filtered out.
            journal.list(page).rows().setOrder(Order(nom));
            journal.list(page).rows().show(nom >= 2);
        }
    });
    user.click("Выход");

    PagedJournal* again = nullptr;
    user.run([&] {
        // Has to run before the journal is opened again. It resets the order and the filter of the
        // first page, while the current row is kept.
        startAfresh(desk, pages);
        again = &vxis(desk, pages);
    });
    const Selection& afresh = again->list(0).rows();
    EXPECT_EQ(afresh.size(), 3);
    EXPECT_EQ(afresh.at(0)[nom], 3); // newest first again
    EXPECT_EQ(afresh.currentId(), second); // the row stays
    // Still without document 1: the page that does not start afresh keeps its filter along with
    // its order.
    EXPECT_EQ(again->list(1).rows().size(), 2);
    EXPECT_EQ(again->list(1).rows().at(0)[nom], 2); // in the order it was left in
}

TEST_F(CorrespondenceJournal, VisitsAreLoggedUntilACardIsOpened)
{
    user.run([&] { v(desk); });
    EXPECT_EQ(visits(), 1);
    user.click("ПОИСК");
    user.click("Отмена");
    EXPECT_EQ(visits(), 1); // a dialog closing over the page is no visit
    user.click("Исходящие");
    user.click("Входящие");
    EXPECT_EQ(visits(), 2);
    // From the first opened card on, incoming visits are no longer logged: neither the return from
    // "Исходящие" nor the reopening raises the count above 2.
    user.click("Карточка");
    user.click("Перейти в Журнал");
    user.click("Исходящие");
    user.click("Входящие");
    user.click("Выход");
    user.run([&] { v(desk); });
    EXPECT_EQ(visits(), 2);
    // The other pages log every visit.
    EXPECT_EQ(
        db.count(from(syslog::table).where(syslog::inout == "журнал исходящих документов организации ООО Ромашка")), 2);
}

TEST_F(CorrespondenceJournal, ReopensOnThePageOfTheCardOpenedLastNotOnThePageLookedAtLast)
{
    db.insert(is::table, {{is::nomis, 1}, {is::nmestonah, "ИС-1"}, {is::org, 1}});
    const std::vector<PageDescription> pages{incomingPage(), outgoingPage()};
    // Closes the journal and opens it again, so a call is itself a step of the scenario and adds
    // whatever visits the reopening logs.
    const auto reopened = [&] {
        user.click("Выход");
        PagedJournal* journal = nullptr;
        user.run([&] { journal = &vxis(desk, pages); });
        return journal->currentPage();
    };
    user.run([&] { vxis(desk, pages); });
    user.click("Исходящие");
    EXPECT_EQ(reopened(), 0); // no card yet

    // The card is opened on the outgoing page, but the incoming one is in front when the journal
    // closes. Reopening on page 1 shows that the card decides.
    user.click("Исходящие");
    user.click("Карточка");
    user.click("Перейти в Журнал");
    user.click("Входящие");
    const auto outgoingVisits = [&] {
        return db.count(
            from(syslog::table).where(syslog::inout == "журнал исходящих документов организации ООО Ромашка"));
    };
    // Taken before reopened() runs, as the outgoing visits made so far would otherwise be counted
    // in.
    const int before = outgoingVisits();
    EXPECT_EQ(reopened(), 1);
    EXPECT_EQ(outgoingVisits(), before + 2) << "once as the journal reopens on it, once as it comes to the front";
}

// The pages share one period: one filtered by period follows what another page chose meanwhile, and its boxes say
// so, whatever the user steps afterwards.
TEST_F(CorrespondenceJournal, APageFiltersByThePeriodThatItsOwnBoxesShowWhenAnotherPageChoseOneMeanwhile)
{
    for (const auto& [key, month] : {std::pair{1, 11}, std::pair{2, 12}})
        db.insert(vnu::table, {{vnu::nomis, key},
                               {vnu::nmestonah, "ВН-" + QString::number(month)},
                               {vnu::org, 1},
                               {vnu::datt, Date(2024, month, 5)}});
    const auto internalShown = [&] { return user.column("№ документа").join(" "); };
    user.run([&] { vp(desk); });
    user.click("Внутренние");
    user.choose("Месяц", "декабрь");
    user.click("Исходящие");
    user.choose("Месяц", "ноябрь");
    user.click("Внутренние");
    EXPECT_EQ(user.text("Месяц"), "ноябрь");
    // The year joins the month taken over from the outgoing page, so 5 November 2024 matches. Had
    // the page kept its own December behind the box, ВН-12 would appear instead.
    user.fill("Год", "2024");
    EXPECT_EQ(internalShown(), "ВН-11");
    user.choose("Месяц", "декабрь");
    EXPECT_EQ(internalShown(), "ВН-12");
}

TEST_F(CorrespondenceJournal, TheFootOpensOurOrganisationAndExplainsTheColours)
{
    bool organisationOpened = false;
    // A flag stands in for the organisation's screen, so the test sees that the button follows the
    // link without leaving the journal.
    desk.links.org = [&] { organisationOpened = true; };
    user.run([&] { v(desk); });
    EXPECT_TRUE(user.sees(" - Поля с заполнением из справочников (DblClk)"));
    EXPECT_TRUE(user.sees(" - Документы на контроле с просроченной датой контроля"));
    EXPECT_TRUE(user.sees("Отчеты"));
    EXPECT_TRUE(user.sees("Календарь"));
    EXPECT_FALSE(user.sees("Оповещение"));
    user.click("Организация");
    EXPECT_TRUE(organisationOpened);
    user.click("Выход");
    // The foot belongs to the journal and disappears with it.
    EXPECT_FALSE(user.sees("Организация"));
}

} // namespace
} // namespace tarvel::correspondence
