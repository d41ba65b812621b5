/*
 * Checks the complaint reminder from the user's side: an entry function runs on the test desk, the
 * scan notice is answered, and the list of due complaints is worked with until the journal opens.
 * The fixture puts recorders in place of the desk's card and journal links, so each of them just
 * adds its own name and a row id to one list. The tests read that list, the database and the event
 * log to see what the reminder did and in which order.
 */
#include "complaints/complaints.h"
#include "core/text.h"
#include "data/complaints.h"
#include "data/settings.h"
#include "support/paper.h"
#include "support/screen_test.h"

namespace tarvel::complaints {
namespace {

using testing::ElementsAre;

const QString number = "№внутренний";
// Stands without the count that closes the notice; a test that cares for the number adds it,
// right-aligned to ten characters.
const QString scan = "Проверка по базе жалоб: ОСТАЛОСЬ записей-";

class ComplaintReminder : public ScreenTest {
protected:
    ComplaintReminder()
    {
        desk.links.shal = [this](RowId current) { opened += "shal " + digits(current); };
        // Notes the id before it steps: the record tells where the card opened, and the selection
        // is left where the user closed it.
        desk.links.vvshal0 = [this](Selection& rows) {
            opened += "vvshal0 " + digits(rows.currentId());
            rows.step(cardSteps);
        };
        desk.links.vvshalp0 = [this](Selection& rows) { opened += "vvshalp0 " + digits(rows.currentId()); };
    }

    // A negative daysLeft makes the complaint overdue. The extra values come last so that they can
    // replace the date, as for the complaint without one.
    RowId add(const QString& name, int daysLeft, const Values& more = {})
    {
        return db.insert(shall::table, Values{{shall::nomvnu, name}, {shall::srok, desk.today() + daysLeft}} + more);
    }

    void enterPastScan(void (*entry)(Desk&) = provv)
    {
        user.run([&] { entry(desk); });
        user.expectNotice(scan);
    }

    QStringList opened;
    /// How far the user steps in the card before closing it.
    int cardSteps = 0;
};

TEST_F(ComplaintReminder, ListsWhatIsDueOncePerRun)
{
    desk.user.svrsv = true;
    desk.user.ispp7 = "Орлова";
    const Values mine = desk.creatorStamp(shall::visibility);
    // With 3 here a complaint due in 4 days stays out, one due in 3 gets in, and one 10 days late
    // is still listed.
    db.updateFirst({{prover::shal, 3}});
    add("рано", 4, mine);
    add("на границе", 3, mine);
    add("просрочена", -10, mine);
    add("чужая", 0);
    add("закрыта", 0, mine + Values{{shall::zakr, true}});
    add("без срока", 0, mine + Values{{shall::srok, Date()}});
    db.remove(shall::table, add("удалена", 0, mine));

    user.run([&] { provv(desk); });
    user.expectNotice(scan + "         5");
    EXPECT_THAT(user.column(number), ElementsAre("на границе", "просрочена"));
    EXPECT_EQ(user.text("Дней до срока"), "3");
    EXPECT_FALSE(user.screen().windowFlags().testFlag(Qt::WindowCloseButtonHint));
    user.press(Qt::Key_Escape);
    ASSERT_EQ(user.screenName(), "prover");

    user.click("Печать");
    EXPECT_THAT(previewedText(user), testing::AllOf(Mentions("просрочена"), testing::Not(Mentions("чужая"))));
    user.closeWindow();

    user.clickCell(1, number);
    user.click("Карточка жалобы");
    user.click("Продолжить");
    // A second entry on the same desk shows neither scan nor list and goes straight to the
    // journal, with 0 for no complaint chosen.
    user.run([&] { provv(desk); });
    EXPECT_THAT(opened, ElementsAre("vvshal0 3", "shal 3", "shal 0"));
    EXPECT_THAT(eventLog(),
                ElementsAre("Жалобы", "оповещение по жалобам", "карточка жалобы номер просрочена", "Жалобы"));
}

TEST_F(ComplaintReminder, TheJournalOpensOnTheComplaintThatTheCardShowedLast)
{
    for (const char* name : {"1", "2", "3"})
        add(name, 0);
    enterPastScan();
    cardSteps = 1;
    user.clickCell(1, number);
    user.click("Карточка жалобы"); // on "2", then steps on to "3"
    // Two steps from the last of three rows wrap past the end: 3, 1, 2.
    cardSteps = 2;
    user.click("Карточка жалобы"); // on "3", then round to "2"
    user.click("Продолжить");
    EXPECT_THAT(opened, ElementsAre("vvshal0 2", "vvshal0 3", "shal 2"));
}

TEST_F(ComplaintReminder, ClosingStampsTheComplaintAndDropsIt)
{
    desk.user.usid = "ОРЛОВА";
    const RowId id = add("1", 0);
    enterPastScan();
    EXPECT_TRUE(user.typeCell(0, "Примечание", "ответ получен"));
    user.click("Закрыть жалобу");

    const Row closed = db.row(shall::table, id);
    EXPECT_TRUE(closed[shall::zakr]);
    EXPECT_EQ(closed[shall::dat2], desk.today());
    EXPECT_EQ(closed[shall::isp2], "ОРЛОВА");
    EXPECT_EQ(closed[shall::isp1], "ответ получен");
    EXPECT_THAT(user.column(number), testing::IsEmpty());

    // The list is empty now, so neither button has a complaint to work on and no card opens.
    user.click("Закрыть жалобу");
    user.click("Карточка жалобы");
    user.expectNotice("Выберите Жалобу!");
    EXPECT_THAT(opened, testing::IsEmpty());
}

TEST_F(ComplaintReminder, ReadOnlyRightLocksTheList)
{
    desk.rights.complaints.noEditing = true;
    add("1", 0);
    enterPastScan();
    EXPECT_FALSE(user.sees("Закрыть жалобу"));
    EXPECT_FALSE(user.typeCell(0, "Примечание", "нет"));
    // The card can still be read, but it opens through vvshalp0 instead of vvshal0.
    user.click("Карточка жалобы");
    EXPECT_THAT(opened, ElementsAre("vvshalp0 1"));
}

TEST_F(ComplaintReminder, SwitchedOffThereIsNoScanButTheEntryIsLogged)
{
    // The first run has both switches off, the second only this one, which is enough to skip the
    // scan. Hence no notice is awaited here.
    desk.settings.podrosos = false;
    db.updateFirst({{prover::kl3, false}});
    add("1", 0);
    user.run([&] { provv(desk); });
    db.updateFirst({{prover::kl3, true}});
    user.run([&] { provv(desk); });
    EXPECT_THAT(opened, ElementsAre("shal 0", "shal 0"));
    EXPECT_THAT(eventLog(), ElementsAre("Жалобы", "Жалобы"));
}

TEST_F(ComplaintReminder, UsersRightSkipsTheListAfterTheScan)
{
    desk.rights.complaints.noReminder = true;
    add("1", 0);
    // The scan notice still comes up; only the list after it is left out.
    enterPastScan(provvp);
    EXPECT_THAT(opened, ElementsAre("shal 0"));
}

} // namespace
} // namespace tarvel::complaints
