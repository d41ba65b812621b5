/*
 * Enters the employees section through so() and follows the reminder lists it puts up before
 * handing over to the journal. The fixture makes an event, an undated medob row and a birthday
 * fall due together; the tests then change switches, rights or release and watch which screens
 * still appear. The journal is replaced by a callback that only counts, so `journals` tells
 * whether and when entry got through.
 */
#include "data/hr_reminders.h"
#include "employees/entry.h"
#include "support/screen_test.h"

namespace tarvel::employees {
namespace {

using testing::ElementsAre;

const QString checking = "Проверка напоминаний по персоналу";

/// An employee with an event to see to, and a birthday, each due in two days.
template <class Base>
class HrEntryOf : public Base {
protected:
    HrEntryOf()
    {
        Desk& desk = this->desk;
        desk.settings.basaooo = 1;
        desk.settings.upravl = "1";
        // Today is 14.03.2025 here, so a birthday on 16 March is two days off whatever the year of
        // birth.
        this->db.insert(sotr::table, {{sotr::nfam, 5},
                                      {sotr::nfil, "1"},
                                      {sotr::family, "Орлова"},
                                      {sotr::name, "Анна"},
                                      {sotr::name1, "Петровна"},
                                      {sotr::drosh, Date(1985, 3, 16)}});
        this->db.insert(sobit::table, {{sobit::detail.nn, 5},
                                       {sobit::detail.nfil, 1},
                                       {sobit::sob, "Продление контракта"},
                                       {sobit::dat, desk.today() + 2}});
        // No date is given on purpose: the row must still be listed as due.
        this->db.insert(medob::table, {{medob::detail.nn, 5}, {medob::detail.nfil, 1}});
        this->db.updateFirst({{opomed::kl3, true}, {opomed::za3, 2}, {opomed::kl4, true}});
        // Two days ahead is just enough to reach the birthday; the second entry lowers it to 1 to
        // lose it.
        this->db.updateFirst({{nap::kl, true}, {nap::kol, 2}});
    }

    void enter()
    {
        this->user.run([this] { so(this->desk, [this](const auto&) { ++journals; }); });
    }

    int journals = 0;
};

using HrEntry = HrEntryOf<ScreenTest>;
using HrEntry28 = HrEntryOf<Release28ScreenTest>;

// The order is fixed: opsob, the notice, medobnap, dniron, and the journal only after the last
// "Продолжить".
TEST_F(HrEntry, ShowsTheDueListsOneAfterAnotherAndThenTheJournal)
{
    enter();
    ASSERT_EQ(user.screenName(), "opsob");
    EXPECT_EQ(user.title(), "Напоминание о событиях");
    EXPECT_THAT(user.column("Сотрудник"), ElementsAre("Орлова Анна Петровна"));
    EXPECT_THAT(user.column("Напоминание"), ElementsAre("Продление контракта"));
    EXPECT_THAT(user.column("Срок"), ElementsAre("16.03.2025"));
    EXPECT_EQ(journals, 0);
    user.click("Продолжить");
    user.expectNotice(checking);

    ASSERT_EQ(user.screenName(), "medobnap") << "an empty date is due, since it is earlier than every date";
    user.click("Продолжить");
    ASSERT_EQ(user.screenName(), "dniron");
    EXPECT_THAT(user.column("Напоминание"), ElementsAre("день рождения"));
    user.click("Продолжить");
    EXPECT_EQ(journals, 1);
    EXPECT_THAT(eventLog(), ElementsAre()) << "the journal logs its own opening";

    db.updateFirst({{opomed::kl3, false}, {opomed::kl4, false}});
    // With one day ahead the birthday on the 16th is out of reach, so no list is shown, yet the
    // notice still comes.
    db.updateFirst({{nap::kol, 1}});
    enter();
    user.expectNotice(checking);
    EXPECT_EQ(journals, 2) << "at every entry, each switch read afresh";
}

TEST_F(HrEntry, KeepsToTheUsersRights)
{
    desk.rights.employees.open = true;
    // All the reminders are still due, so reaching the journal at once shows that this right
    // silences them.
    desk.rights.employees.noReminder = true;
    enter();
    EXPECT_EQ(journals, 1);

    desk.rights.employees.open = false;
    user.run([this] { so(desk, [this](const auto&) { ++journals; }); });
    user.answer("нет прав для доступа к разделу «Сотрудники»");
    // Still 1 from the entry above: a refused user never reaches the callback.
    EXPECT_EQ(journals, 1);
}

// The data is the same as for the newer release, so the missing medobnap and notice are due to the
// release alone.
TEST_F(HrEntry28, HasNeitherTheNewChecksNorTheirNotice)
{
    enter();
    ASSERT_EQ(user.screenName(), "opsob");
    user.click("Продолжить");
    ASSERT_EQ(user.screenName(), "dniron");
    user.click("Продолжить");
    EXPECT_EQ(journals, 1);
}

} // namespace
} // namespace tarvel::employees
