/*
 * Checks which year and month a journal shows when it is opened. The data is written before
 * launch() starts the program; each test then moves from journal to journal through the menu and
 * reads the period fields on the way.
 */
#include "app/program_test.h"
#include "data/complaints.h"

namespace tarvel::app {
namespace {

class JournalPeriod : public ProgramTest {
protected:
    // Opens the journal before reading, so each call also leaves the screen shown until then.
    QStringList correspondencePeriod()
    {
        user.menu("Регистрация", "Канцелярия");
        return {user.text("Год"), user.text("Месяц")};
    }
};

TEST_F(JournalPeriod, EveryJournalTakesUpThePeriodChosenLastInAny)
{
    prepareData().db.updateFirst({{lastdat3::god, 2023}, {lastdat3::mes, "октябрь"}});
    launch();
    EXPECT_EQ(correspondencePeriod(), (QStringList{"2025", "март"})) << "the present month at first";

    user.menu("Регистрация", "Жалобы");
    user.takeNotices();
    EXPECT_EQ(user.text("Год"), "2023");
    EXPECT_EQ(correspondencePeriod(), (QStringList{"2023", "октябрь"})) << "as the complaints kept it";

    // Only the month is chosen here and only the year further on, so the last check expects 2021
    // from one journal and июль from another.
    user.choose("Месяц", "июль");
    user.menu("Регистрация", "Исковые заявления");
    EXPECT_EQ(user.text("Месяц"), "июль") << "nothing of their own is kept yet";
    user.menu("Регистрация", "Поручения");
    user.fill("Год", "2021");
    EXPECT_EQ(correspondencePeriod(), (QStringList{"2021", "июль"}));
}

TEST_F(JournalPeriod, BeganInJanuary2006InTheEarlierRelease)
{
    prepareData();
    launch(Release::V28);
    EXPECT_EQ(correspondencePeriod(), (QStringList{"2006", "январь"}));
    // A journal that keeps a period of its own, with none kept yet, opens on the present one.
    for (const char* journal : {"Доверенности", "Исковые заявления"}) {
        user.menu("Регистрация", journal);
        EXPECT_EQ(user.text("Год"), "2025") << journal;
    }
    user.menu("Регистрация", "Поручения");
    user.fill("Год", "2021");
    user.menu("Регистрация", "Доверенности");
    EXPECT_EQ(user.text("Год"), "2021") << "once a year is chosen, the journals take it up";
}

} // namespace
} // namespace tarvel::app
