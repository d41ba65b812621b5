/*
 * Checks which database rows count as due reminders, what text and date a reminder shows, and
 * which history rows a purge deletes. The reminder tests pick a check by name, insert a row, ask
 * the code under test about it and compare the answer with a table of cases. The purge tests
 * insert rows of chosen ages, run the purge and then look for them both with and without deleted
 * rows. The expected values rest on the fixture's clock, which starts on 14 March 2025.
 */
#include "data/hr_reminders.h"
#include "data/settings.h"
#include "data/users.h"
#include "employees/rules/reminders.h"
#include "support/workstation_test.h"

namespace tarvel::employees {
namespace {

using testing::ElementsAre;

// Searches the V29 list, which has the names the tests use, including five that V28 lacks.
const ReminderCheck& checkNamed(const char* name)
{
    for (const ReminderCheck* check : reminderChecks(Release::V29))
        if (qstrcmp(name, check->name) == 0)
            return *check;
    // A misspelt name ends the test here; otherwise it could pass as a case that expects false.
    throw Error(QString("no reminder ") + name);
}

class HrReminders : public WorkstationTest {
protected:
    HrReminders()
    {
        // Both settings hold 1, the number that the due rows carry in nfil.
        ws.settings.basaooo = 1;
        ws.settings.upravl = "1";
    }

    // Runs the whole query of the check and looks for the new row in its result. The count must be
    // exactly 1, so a row listed twice gives false just as a missing one does.
    bool isDue(const char* name, const Values& values, int leadDays)
    {
        const ReminderCheck& check = checkNamed(name);
        const RowId id = db.insert(check.table, values);
        const bool found = std::ranges::count(db.ids(dueRows(ws, check, leadDays)), id) == 1;
        // The row goes before the next case runs, so cases sharing a table don't see each other's
        // rows. The query has already run by then.
        db.remove(check.table, id);
        return found;
    }

    Date today() const { return ws.today(); }
};

// One row of the table below; what is used just to tell failing cases apart.
struct Case {
    const char* check;
    const char* what;
    Values values;
    int leadDays;
    bool isDue;
};

// The window has an upper end but no lower one. With a lead of 3, a date of today + 3 is due and
// today + 4 is not, while a date 400 days past is due even with a lead of 0.
TEST_F(HrReminders, FindTheRowsOfTheBranchWhoseDateComesWithinTheLeadDays)
{
    const Date today = this->today();
    const Values here{{sobit::detail.nfil, 1}};
    // In sotr the branch is text and may be padded: " 1 " must match branch 1, while "12" must
    // not.
    const Values working{{sotr::nfil, " 1 "}};
    // An empty date means due for opsob, medobnap and otnap, but not for tbnap, povnap, pernap,
    // mednap, regnap or dniron. In mednap, datt2 and datt3 don't make a row due however old they
    // are. A birthday counts by its next occurrence: born on 13 March and seen on 14 March 2025,
    // it comes on 13 March 2026, 364 days ahead.
    const Case cases[] = {
        {"opsob", "on the last lead day", here + Values{{sobit::dat, today + 3}}, 3, true},
        {"opsob", "a day later", here + Values{{sobit::dat, today + 4}}, 3, false},
        {"opsob", "long past", here + Values{{sobit::dat, today - 400}}, 0, true},
        {"opsob", "without a date", here, 0, true},
        {"opsob", "closed", here + Values{{sobit::zak, true}}, 0, false},
        {"opsob", "of another branch", {{sobit::detail.nfil, 2}}, 0, false},
        {"opsob", "of no branch", {}, 0, false},
        {"medobnap", "without a date", {{medob::detail.nfil, 1}}, 0, true},
        {"medobnap", "closed", {{medob::detail.nfil, 1}, {medob::ned, true}}, 0, false},
        {"attnap", "on its date with no lead", {{attest::detail.nfil, 1}, {attest::srok, today}}, 0, true},
        {"attnap", "the next day with no lead", {{attest::detail.nfil, 1}, {attest::srok, today + 1}}, 0, false},
        {"otnap", "without a date", {{otpusk1::detail.nfil, 1}}, 5, true},
        {"otnap", "closed", {{otpusk1::detail.nfil, 1}, {otpusk1::ned, true}}, 5, false},
        {"tbnap", "without a date", {{intb::detail.nfil, 1}}, 5, false},
        {"tbnap", "past", {{intb::detail.nfil, 1}, {intb::datsle, today - 1}}, 0, true},
        {"povnap", "without a date", {{povkv::detail.nfil, 1}}, 5, false},
        {"povnap", "soon", {{povkv::detail.nfil, 1}, {povkv::datoksv, today + 5}}, 5, true},
        {"pernap", "without a date", {{perepod::detail.nfil, 1}}, 5, false},
        {"pernap", "soon", {{perepod::detail.nfil, 1}, {perepod::datoksv, today + 2}}, 5, true},
        {"mednap", "a filled date past", {{medk::detail.nfil, 1}, {medk::lor, today - 1}}, 0, true},
        {"mednap", "the hygiene attestation soon", {{medk::detail.nfil, 1}, {medk::datt1, today + 2}}, 3, true},
        {"mednap", "every date empty", {{medk::detail.nfil, 1}}, 3, false},
        {"mednap",
         "only the registration and issue past",
         {{medk::detail.nfil, 1}, {medk::datt2, today - 90}, {medk::datt3, today - 90}},
         3,
         false},
        {"mednap", "closed", {{medk::detail.nfil, 1}, {medk::nach, today - 1}, {medk::zak, true}}, 0, false},
        {"regnap", "a working employee", working + Values{{sotr::regsrok, today + 10}}, 10, true},
        {"regnap", "without a date", working, 10, false},
        {"regnap", "dismissed", working + Values{{sotr::regsrok, today}, {sotr::duvol, today - 5}}, 10, false},
        {"regnap", "a history row", working + Values{{sotr::regsrok, today}, {sotr::his, true}, {sotr::nfam, 4}}, 10,
         false},
        {"regnap", "a vacancy", working + Values{{sotr::regsrok, today}, {sotr::his, true}}, 10, false},
        {"regnap", "of branch 12", {{sotr::nfil, "12"}, {sotr::regsrok, today}}, 10, false},
        {"patnap", "past", working + Values{{sotr::patsrok, today - 1}}, 0, true},
        {"pasnap", "soon", working + Values{{sotr::dprz, today + 30}}, 30, true},
        {"vodnap", "later", working + Values{{sotr::voditpo, today + 31}}, 30, false},
        {"dognap", "soon", working + Values{{sotr::sdtru, today + 1}}, 1, true},
        {"dniron", "today", working + Values{{sotr::drosh, Date(1980, 3, 14)}}, 0, true},
        {"dniron", "yesterday", working + Values{{sotr::drosh, Date(1980, 3, 13)}}, 0, false},
        {"dniron", "yesterday, a year ahead", working + Values{{sotr::drosh, Date(1980, 3, 13)}}, 364, true},
        {"dniron", "in a week", working + Values{{sotr::drosh, Date(1991, 3, 21)}}, 7, true},
        {"dniron", "in eight days", working + Values{{sotr::drosh, Date(1991, 3, 22)}}, 7, false},
        {"dniron", "without a date", working, 400, false},
        {"dniron", "dismissed", working + Values{{sotr::drosh, Date(1980, 3, 14)}, {sotr::duvol, today}}, 0, false},
    };
    // EXPECT_EQ doesn't stop the loop, so one run reports all the cases that differ.
    for (const Case& c : cases)
        EXPECT_EQ(isDue(c.check, c.values, c.leadDays), c.isDue) << c.check << ": " << c.what;
}

TEST_F(HrReminders, BirthdaysRunOverTheNewYearAndKeepTheTwentyNinthOfFebruaryOnTheTwentyEighth)
{
    struct Birthday {
        QDate today;
        Date birth;
        int leadDays;
        bool isDue;
    };
    // From 30 December 2025 a lead of 3 reaches 2 January 2026 but not 3 January. A birth on 29
    // February falls on the 28th even in a leap year, so on 29 February 2024 it has passed and the
    // next one, 28 February 2025, is 365 days away.
    const Birthday cases[] = {
        {{2025, 12, 30}, {1970, 1, 2}, 3, true},    {{2025, 12, 30}, {1970, 1, 3}, 3, false},
        {{2025, 12, 30}, {1970, 12, 29}, 3, false}, {{2025, 2, 27}, {2000, 2, 29}, 1, true},
        {{2025, 2, 27}, {2000, 2, 29}, 0, false},   {{2024, 2, 28}, {2000, 2, 29}, 0, true},
        {{2024, 2, 29}, {2000, 2, 29}, 0, false},   {{2024, 2, 29}, {2000, 2, 29}, 365, true},
    };
    for (const Birthday& c : cases) {
        // The date must be set before isDue, because the due rows are worked out from the
        // workstation's current date.
        clock.moment.setDate(c.today);
        EXPECT_EQ(isDue("dniron", {{sotr::nfil, "1"}, {sotr::drosh, c.birth}}, c.leadDays), c.isDue)
            << c.today.toString(Qt::ISODate).toStdString() << " " << c.birth.iso().toStdString() << " +" << c.leadDays;
    }
    // The second argument is the day to search from, and that day itself counts: 28 February 2024
    // returns itself, while the 29th moves on to 2025.
    EXPECT_EQ(nextBirthday(Date(2000, 2, 29), Date(2024, 2, 29)), Date(2025, 2, 28));
    EXPECT_EQ(nextBirthday(Date(2000, 2, 29), Date(2024, 2, 28)), Date(2024, 2, 28));
    EXPECT_EQ(nextBirthday(Date(1990, 3, 13), Date(2025, 3, 14)), Date(2026, 3, 13));
}

// The rows here carry no branch, since subjectOf and dueDateOf judge a row already in hand and
// don't filter by branch.
TEST_F(HrReminders, TellWhatIsDueAndWhen)
{
    const ReminderCheck& book = checkNamed("mednap");
    // With a lead of 5, lor and okonch fall inside the window, stomat at 20 days is outside, and
    // datt2 isn't reported although it is past.
    const Row row = db.row(medk::table, db.insert(medk::table, {{medk::lor, today() + 2},
                                                                {medk::okonch, today() - 3},
                                                                {medk::stomat, today() + 20},
                                                                {medk::datt2, today() - 9}}));
    EXPECT_EQ(subjectOf(book, row, today(), 5), "флюорография, отоларинголог");
    // Of several due dates the earliest is given, here the one three days ago.
    EXPECT_EQ(dueDateOf(book, row, today(), 5), today() - 3);

    const ReminderCheck& birthdays = checkNamed("dniron");
    const Row employee = db.row(sotr::table, db.insert(sotr::table, {{sotr::drosh, Date(1980, 3, 16)}}));
    EXPECT_EQ(subjectOf(birthdays, employee, today(), 5), "день рождения");
    // The date is this year's birthday, not the stored date of birth.
    EXPECT_EQ(dueDateOf(birthdays, employee, today(), 5), Date(2025, 3, 16));

    // For opsob the subject is the row's own sob text, not a fixed caption.
    const Row event = db.row(sobit::table, db.insert(sobit::table, {{sobit::sob, "Продление контракта"}}));
    EXPECT_EQ(subjectOf(checkNamed("opsob"), event, today(), 0), "Продление контракта");
}

// ElementsAre compares the order as well, so moving a check within the V28 list fails here. For
// V29 the test fixes just the count.
TEST_F(HrReminders, ReleaseTwoEightHasNineOfThem)
{
    QStringList names;
    for (const ReminderCheck* check : reminderChecks(Release::V28))
        names += check->name;
    EXPECT_THAT(names,
                ElementsAre("opsob", "mednap", "povnap", "pernap", "dniron", "regnap", "patnap", "vodnap", "dognap"));
    EXPECT_EQ(reminderChecks(Release::V29).size(), 14);
}

class HistoryPurge : public WorkstationTest {
protected:
    // Adds a history row: his is set, nfam is filled and datizm gives its age.
    RowId version(int nfam, int daysAgo)
    {
        return db.insert(sotr::table, {{sotr::his, true}, {sotr::nfam, nfam}, {sotr::datizm, at(daysAgo)}});
    }

    QDateTime at(int daysAgo) const { return clock.now().addDays(-daysAgo); }

    // A deleted row stays in the file until the table is packed. Both functions are needed to tell
    // a row marked as deleted from one that is gone.
    bool isKept(RowId id) const { return db.exists(from(sotr::table).withId(id)); }
    bool isInFile(RowId id) const { return db.exists(from(sotr::table).withId(id).withDeleted()); }
};

// With 30 days kept, the 31-day-old version goes and the 29-day-old one stays. The two rows aged
// 400 days stay because one has no nfam and the other isn't marked his.
TEST_F(HistoryPurge, DeletesOnlyTheVersionsOlderThanTheDaysKept)
{
    const RowId old = version(7, 31);
    const RowId recent = version(7, 29);
    const RowId vacancy = db.insert(sotr::table, {{sotr::his, true}, {sotr::datizm, at(400)}});
    const RowId employee = db.insert(sotr::table, {{sotr::nfam, 7}, {sotr::datizm, at(400)}});

    // With ochs off the purge deletes nothing, even past the limit.
    db.updateFirst({{nast::ochs, false}, {nast::ochs1, 30}});
    purgeHistory(ws);
    EXPECT_TRUE(isKept(old));

    // ochs1 keeps its 30 from the first update.
    db.updateFirst({{nast::ochs, true}});
    purgeHistory(ws);
    EXPECT_FALSE(isInFile(old)) << "nobody else has worked today, so the table is packed";
    EXPECT_TRUE(isKept(recent));
    EXPECT_TRUE(isKept(vacancy));
    EXPECT_TRUE(isKept(employee));
}

// With 0 days kept, the limit falls between yesterday's version and the one made today.
TEST_F(HistoryPurge, KeepsTodaysVersionsWithNoDaysKeptAndPacksOnlyWhenNobodyElseWorks)
{
    db.updateFirst({{nast::ochs, true}, {nast::ochs1, 0}});
    ws.user.ispp7 = "Орлова";
    // The log name differs from the user's in case and must still count as her own.
    db.insert(syslog::table, {{syslog::dtime, at(0)}, {syslog::usr, "орлова"}});
    db.insert(syslog::table, {{syslog::dtime, at(1)}, {syslog::usr, "Петров"}});
    const RowId yesterday = version(3, 1);
    const RowId today = version(3, 0);
    purgeHistory(ws);
    EXPECT_FALSE(isInFile(yesterday)) << "her own rows and yesterday's do not hold the pack up";
    EXPECT_TRUE(isKept(today));

    db.insert(syslog::table, {{syslog::dtime, at(0)}, {syslog::usr, "Петров"}});
    // The earlier row has already been packed away, so a new one is needed to show a deletion
    // without a pack.
    const RowId older = version(3, 2);
    purgeHistory(ws);
    EXPECT_FALSE(isKept(older));
    EXPECT_TRUE(isInFile(older)) << "another user works today";
}

} // namespace
} // namespace tarvel::employees
