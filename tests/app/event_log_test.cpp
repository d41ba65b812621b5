/*
 * Fills the log table with entries of March 2025 and checks which rows the filters pick and which
 * a clearing leaves.
 */
#include "app/event_log.h"
#include "data/users.h"
#include "support/workstation_test.h"

namespace tarvel::app {
namespace {

using testing::ElementsAre;

class EventLog : public DataFolderTest {
protected:
    void add(int day, int hour, const QString& user, const QString& event)
    {
        const QDateTime moment(QDate(2025, 3, day), QTime(hour, 0));
        db.insert(syslog::table, {{syslog::dtime, moment}, {syslog::usr, user}, {syslog::inout, event}});
    }

    QStringList shown(const Filter& filter) const
    {
        QStringList rows;
        // The format's leading space parts user from time, and neither number is padded: "ИВАНОВ
        // 1/9".
        for (const Row& row : db.rows(from(syslog::table).where(filter)))
            rows += row[syslog::usr] + row[syslog::dtime].toString(" d/H");
        return rows;
    }
};

TEST_F(EventLog, ActiveUsersAreTodaysEntriesWithoutALaterExit)
{
    add(13, 9, "ВЧЕРАШНИЙ", "вход");
    add(14, 0, "ДВАЖДЫ", "вход");
    add(14, 9, "ВЕРНУЛСЯ", "вход");
    add(14, 9, "УШЁЛ", "вход");
    add(14, 10, "ДВАЖДЫ", " вход ");
    add(14, 11, "УШЁЛ", "входящие");
    // Ends the entry at 9 but not the one at 13, which comes after it.
    add(14, 12, "ВЕРНУЛСЯ", "выход");
    add(14, 13, "ВЕРНУЛСЯ", "вход");
    // The space after the name must not keep this exit from ending the entry at 9.
    add(14, 18, "УШЁЛ ", "выход");

    EXPECT_THAT(shown(activeEntries(db, clock.today())), ElementsAre("ДВАЖДЫ 14/0", "ДВАЖДЫ 14/10", "ВЕРНУЛСЯ 14/13"));
}

TEST_F(EventLog, IsSearchedByUserEventAndTimeAndClearedUpToADay)
{
    add(1, 9, "ИВАНОВ", "Договоры");
    add(2, 9, "ПЕТРОВ", "удаление пользователя - Иванов");

    EXPECT_THAT(shown(eventsMentioning("иван")), ElementsAre("ИВАНОВ 1/9", "ПЕТРОВ 2/9"));
    EXPECT_THAT(shown(eventsMentioning(" 02.03")), ElementsAre("ПЕТРОВ 2/9"));

    // The day given is itself kept: 1 March goes, 2 March stays.
    clearEventLog(db, Date(2025, 3, 2));
    EXPECT_THAT(shown(eventsMentioning("")), ElementsAre("ПЕТРОВ 2/9"));
    // Without a day nothing is left, even when counted with withDeleted.
    clearEventLog(db, Date());
    EXPECT_EQ(db.count(from(syslog::table).withDeleted()), 0);
}

} // namespace
} // namespace tarvel::app
