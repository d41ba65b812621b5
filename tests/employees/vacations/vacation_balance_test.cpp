/*
 * Checks how many vacation days an employee has left, both when the vacations screen opens and
 * when the balance is asked for on demand. Service time is turned into months and thirtieths of a
 * month, unpaid and child care days push its start later, and the days used are subtracted. Each
 * test stores an employee, perhaps a count-from date and some vacations, sets the clock and calls
 * the rule. The results are the returned balance, its shown text and what the call wrote to the
 * database. A second workstation over the same database runs the same rules as release 2.8.
 */
#include "employees/vacations/rules/vacation_balance.h"

#include "data/hr.h"
#include "data/hr_record.h"
#include "data/hr_vacations.h"
#include "data/settings.h"
#include "support/workstation_test.h"

namespace tarvel::employees {
namespace {

using namespace otpusk1;

// Added to a row's dates and days to make its main part unpaid. The flag concerns the main part
// alone: additional days in such a row still count as used.
const Values unpaid{{otpusk1::vidot, "За свой счет"}, {neop, true}};
// Recognised by the text of the kind, which may also stand in dop3, the kind of the additional
// part.
const Values childCare{{otpusk1::vidot, "По уходу за ребенком"}};

// Gives each test short ways to set the three inputs of the balance: service dates, vacations and
// today.
class VacationBalanceTest : public WorkstationTest {
protected:
    // An empty date means not hired or not dismissed, so a test can leave out either one.
    Row employee(int number, Date hired, Date dismissed = {})
    {
        const Values values{{sotr::nfam, number}, {sotr::dattru, hired}, {sotr::duvol, dismissed}};
        return db.row(sotr::table, db.insert(sotr::table, values));
    }
    // Returns the id and not the row, because the tests read the row again after the rule has
    // changed it.
    RowId vacation(int number, const Values& values) { return db.insert(table, Values{{detail.nn, number}} + values); }
    // Stored in a table of its own, keyed by employee number; an employee without such a row gets
    // one when the balance is worked out.
    void countFrom(int number, Date date)
    {
        db.insert(sotrdop::table, {{sotrdop::nfam, number}, {sotrdop::sdati, date}});
    }
    // The balance counts up to this day unless a dismissal date ends the service earlier.
    void setToday(Date date) { clock.moment = QDateTime(date.toQDate(), QTime(10, 30)); }
    // Switches the shown text between whole days, cut toward zero, and two decimals; the number of
    // days itself is the same in both.
    void showHundredths(bool on) { db.updateFirst({{nast::otpusk, on}}); }
    // The last balance that was saved. It is one value for the whole database, not one per
    // employee.
    double stored() const { return db.first(from(nast::table))[nast::sotras]; }

    // Shares the database and the clock with `ws`, so a difference between the two results comes
    // from the release alone.
    Workstation older{db, Release::V28, clock, launcher};
};

// At 28 days a year a month earns 28 / 12 days and a day a thirtieth of that. From 15 March 2020
// to 10 June 2024 there are 50 months and 25 days, which earn 118.61; less 100 used that leaves
// 18.61, shown as 18 or 18,61.
TEST_F(VacationBalanceTest, TheBalanceIsEarnedFromTheShiftedServiceStartLessTheDaysUsed)
{
    // Unpaid days shift the start by what exceeds 14 in a calendar year, taken year by year: 20 in
    // each of two years give 6 + 6 = 12. A part across the New Year is split, so 17 days from 25
    // December are 7 in the old year and 10 in the new. With 8 and 5 more days both years reach 15
    // and the start moves by 2 days, to 3 January 2024. That earns 39.51, and the 3 additional
    // days used leave 36.51.
    const struct {
        const char* why;
        Date hired, countFrom, dismissed, today;
        std::vector<Values> rows;
        QString whole;
        QString hundredths;
    } cases[] = {
        {"the worked example: 50 months and 25 days less 100 days",
         Date(2020, 3, 15),
         {},
         {},
         Date(2024, 6, 10),
         {{{nach, Date(2021, 7, 1)}, {koldn, 100}}},
         "18",
         "18,61"},
        {"a whole year earns every day", Date(2024, 4, 1), {}, {}, Date(2025, 4, 1), {}, "28", "28,00"},
        {"dismissed: counted up to the dismissal",
         Date(2024, 1, 1),
         {},
         Date(2024, 7, 1),
         Date(2025, 3, 14),
         {},
         "14",
         "14,00"},
        {"dismissed today: counted up to today",
         Date(2025, 1, 1),
         {},
         Date(2025, 3, 14),
         Date(2025, 3, 14),
         {},
         "5",
         "5,68"},
        {"a count-from date before the hire date moves the start earlier",
         Date(2025, 1, 1),
         Date(2024, 1, 1),
         {},
         Date(2025, 1, 1),
         {},
         "28",
         "28,00"},
        {"a count-from date of 1900 is none",
         Date(2024, 4, 1),
         Date(1900, 1, 1),
         {},
         Date(2025, 4, 1),
         {},
         "28",
         "28,00"},
        {"a start in a later month earns nothing, and only parts after it count",
         Date(2025, 5, 1),
         {},
         {},
         Date(2025, 3, 14),
         {{{nach, Date(2025, 4, 1)}, {koldn, 5}}, {{nach, Date(2025, 5, 10)}, {koldn, 3}}},
         "-3",
         "-3,00"},
        {"a hire later in the same month earns nothing, and never less",
         Date(2025, 3, 20),
         {},
         {},
         Date(2025, 3, 14),
         {},
         "0",
         "0,00"},
        {"a leave of fewer days than none uses none",
         Date(2024, 4, 1),
         {},
         {},
         Date(2025, 4, 1),
         {{{nach, Date(2024, 8, 1)}, {koldn, -5}}, {{nach, Date(2024, 9, 1)}, {koldn, 3}, {dopot, -2}}},
         "25",
         "25,00"},
        {"a balance below zero is cut toward zero",
         Date(2025, 1, 1),
         {},
         {},
         Date(2025, 3, 22),
         {{{nach, Date(2025, 2, 1)}, {koldn, 9}}},
         "-2",
         "-2,70"},
        {"fourteen unpaid days in a year move nothing and are not used",
         Date(2024, 1, 1),
         {},
         {},
         Date(2025, 1, 1),
         {Values{{nach, Date(2024, 6, 1)}, {koldn, 14}} + unpaid},
         "28",
         "28,00"},
        {"fifteen move the start by a day",
         Date(2024, 1, 1),
         {},
         {},
         Date(2025, 1, 1),
         {Values{{nach, Date(2024, 6, 1)}, {koldn, 15}} + unpaid},
         "27",
         "27,92"},
        {"twenty in each of two years move it by twelve",
         Date(2023, 1, 1),
         {},
         {},
         Date(2025, 1, 1),
         {Values{{nach, Date(2023, 6, 1)}, {koldn, 20}} + unpaid,
          Values{{nach, Date(2024, 6, 1)}, {koldn, 20}} + unpaid},
         "55",
         "55,07"},
        {"unpaid days across the New Year count in each year: 7 + 8 and 10 + 5",
         Date(2024, 1, 1),
         {},
         {},
         Date(2025, 6, 1),
         {Values{{nach, Date(2024, 12, 25)}, {koldn, 17}, {dopot, 3}} + unpaid,
          Values{{nach, Date(2024, 6, 1)}, {koldn, 8}} + unpaid, Values{{nach, Date(2025, 3, 1)}, {koldn, 5}} + unpaid},
         "36",
         "36,51"},
        {"without additional days the unpaid part ends on its own last day, not on pmm1 after it: 10 + 4 move nothing",
         Date(2024, 1, 1),
         {},
         {},
         Date(2025, 6, 1),
         {Values{{nach, Date(2024, 12, 25)}, {koldn, 17}} + unpaid,
          Values{{nach, Date(2025, 3, 1)}, {koldn, 4}} + unpaid},
         "39",
         "39,67"},
        {"the same up to a dismissal: 18 months earn 42 days",
         Date(2020, 1, 1),
         {},
         Date(2021, 7, 1),
         Date(2025, 6, 1),
         {Values{{nach, Date(2020, 12, 25)}, {koldn, 17}} + unpaid,
          Values{{nach, Date(2021, 3, 1)}, {koldn, 4}} + unpaid},
         "42",
         "42,00"},
        {"a fifth day in the later year moves the start by one",
         Date(2020, 1, 1),
         {},
         Date(2021, 7, 1),
         Date(2025, 6, 1),
         {Values{{nach, Date(2020, 12, 25)}, {koldn, 17}} + unpaid,
          Values{{nach, Date(2021, 3, 1)}, {koldn, 5}} + unpaid},
         "41",
         "41,92"},
        {"of two unpaid parts across one New Year only the first by number counts",
         Date(2024, 1, 1),
         {},
         {},
         Date(2025, 6, 1),
         {Values{{detail.nn1, 2}, {nach, Date(2024, 12, 20)}, {koldn, 30}, {dopot, 1}} + unpaid,
          Values{{detail.nn1, 1}, {nach, Date(2024, 12, 26)}, {koldn, 20}, {dopot, 1}} + unpaid},
         "37",
         "37,67"},
        {"child care running past today moves the start by its days up to today",
         Date(2024, 1, 1),
         {},
         {},
         Date(2025, 3, 14),
         {Values{{nach, Date(2025, 3, 1)}, {koldn, 100}} + childCare},
         "32",
         "32,59"},
        {"child care starting today moves nothing",
         Date(2024, 1, 1),
         {},
         {},
         Date(2025, 3, 14),
         {Values{{nach, Date(2025, 3, 14)}, {koldn, 100}} + childCare},
         "33",
         "33,68"},
        {"child care of no days moves nothing, whatever end its row kept",
         Date(2024, 1, 1),
         {},
         {},
         Date(2025, 3, 14),
         {{{nach, Date(2025, 3, 1)}, {okonch, Date(2025, 6, 1)}, {dop3, "По уходу за ребенком"}}},
         "33",
         "33,68"},
        {"a stored end of the main part before the start keeps the part out",
         Date(2024, 6, 1),
         {},
         {},
         Date(2025, 6, 1),
         {{{nach, Date(2024, 5, 20)}, {koldn, 14}, {pmm1, Date(2024, 5, 31)}}},
         "28",
         "28,00"},
        {"no hire date: counted from the count-from date, shown as 0",
         {},
         Date(2024, 4, 1),
         {},
         Date(2025, 4, 1),
         {},
         "0",
         "0"},
    };
    // A fresh number for every case keeps its vacations apart from those of the cases before,
    // which stay in the database.
    int number = 0;
    for (const auto& c : cases) {
        const Row person = employee(++number, c.hired, c.dismissed);
        // An empty date means that no row is stored at all, which is a different state from a
        // stored date of 1900.
        if (!c.countFrom.isEmpty())
            countFrom(number, c.countFrom);
        for (const Values& row : c.rows)
            vacation(number, row);
        // Has to come before the balance is taken. Child care from 1 March with today on 14 March
        // moves the start by 14 days, however long the leave still runs.
        setToday(c.today);
        // The whole-day text is checked on the call that saves, and the hundredths on a second
        // call that does not, so one set of rows serves both.
        showHundredths(false);
        const VacationBalance opened = openingBalance(ws, person, 28);
        EXPECT_EQ(opened.shown, c.whole) << c.why;
        // The unrounded balance is what gets saved, even when the screen shows whole days.
        EXPECT_DOUBLE_EQ(stored(), opened.days) << c.why;
        showHundredths(true);
        EXPECT_EQ(openingBalance(ws, person, 28, false).shown, c.hundredths) << c.why;
    }
}

// With neither a hire date nor a count-from date there is no period to count, so the 9 days of
// leave are not subtracted either. The balance is 0, not -9.
TEST_F(VacationBalanceTest, WithoutAnyServiceStartNothingIsEarnedOrUsed)
{
    const Row person = employee(1, {});
    vacation(1, {{nach, Date(2025, 2, 1)}, {koldn, 9}});
    const VacationBalance balance = openingBalance(ws, person, 28);
    EXPECT_EQ(std::pair(balance.days, balance.shown), std::pair(0.0, QString("0")));
    EXPECT_EQ(stored(), 0);
}

// Opening fills in the total, the boundary dates and the end of the employee's rows. Boundary
// dates already stored are kept, the total is always recomputed, and a row without days keeps its
// own end. Rows of other employees and deleted rows are left as they are.
TEST_F(VacationBalanceTest, OpeningBringsTheEmployeesLiveRowsUpToDateAndTheReadOnlyScreenStoresNothing)
{
    // These holidays matter for the two rows that reach into January 2025; the rows in March and
    // May are plain day counts.
    for (Date day = Date(2025, 1, 1); day <= Date(2025, 1, 8); day = day + 1)
        db.insert(rasp::table, {{rasp::prdat, day}});
    const Row person = employee(1, Date(2020, 1, 1));
    // The wrong total of 99 must become 7 + 3 = 10. The main part would end on 4 January, the
    // holidays move that to 12 January, and the 3 additional days end on 15 January.
    const RowId across = vacation(1, {{nach, Date(2024, 12, 29)}, {koldn, 7}, {dopot, 3}, {vsego, 99}});
    // The stored boundaries lie before the leave even starts, so they cannot be mistaken for
    // computed ones when they survive.
    const RowId kept =
        vacation(1, {{nach, Date(2025, 3, 10)}, {koldn, 5}, {pmm1, Date(2025, 2, 1)}, {pmm2, Date(2025, 2, 2)}});
    const RowId noDays = vacation(1, {{nach, Date(2025, 5, 5)}, {okonch, Date(2025, 5, 9)}});
    // Fourteen days end on 1 January, so this row moves on one holiday at a time and ends on 9
    // January. Without additional days both boundaries are the day after the end, 10 January.
    const RowId spilling = vacation(1, {{nach, Date(2024, 12, 19)}, {koldn, 14}});
    const RowId another = vacation(2, {{nach, Date(2025, 3, 10)}, {koldn, 5}, {vsego, 99}});
    const RowId deleted = vacation(1, {{nach, Date(2025, 3, 10)}, {koldn, 5}, {vsego, 99}});
    db.remove(table, deleted);
    // Deleted rows are included in the query, as one of the rows compared is deleted.
    const auto dates = [&](RowId id) {
        const Row row = db.first(from(table).withId(id).withDeleted());
        return std::tuple(row[vsego], row[pmm1], row[pmm2], row[okonch]);
    };
    // Everything an opening may write: the rows, the number of count-from rows and the saved
    // balance. The order of the ids fixes the positions 4 and 5 used below for the foreign and the
    // deleted row.
    const auto everything = [&] {
        std::vector<std::tuple<int, Date, Date, Date>> all;
        for (const RowId id : {across, kept, noDays, spilling, another, deleted})
            all.push_back(dates(id));
        return std::tuple(all, db.count(from(sotrdop::table)), stored());
    };

    // A balance that the rule would not arrive at, so that saving by the read-only screen would
    // show.
    db.updateFirst({{nast::sotras, 5.5}});
    const auto before = everything();
    openingBalance(ws, person, 28, false);
    EXPECT_EQ(everything(), before) << "the read-only screen";

    // Opened twice so that a count-from row added by each opening would be noticed by the count
    // below.
    openingBalance(ws, person, 28);
    openingBalance(ws, person, 28);
    EXPECT_EQ(dates(across), std::tuple(10, Date(2025, 1, 12), Date(2025, 1, 13), Date(2025, 1, 15)));
    EXPECT_EQ(dates(kept), std::tuple(5, Date(2025, 2, 1), Date(2025, 2, 2), Date(2025, 3, 14)));
    EXPECT_EQ(dates(noDays), std::tuple(0, Date(2025, 5, 5), Date(2025, 5, 5), Date(2025, 5, 9)));
    EXPECT_EQ(dates(spilling), std::tuple(14, Date(2025, 1, 10), Date(2025, 1, 10), Date(2025, 1, 9)));
    EXPECT_EQ(dates(another), std::get<0>(before)[4]);
    EXPECT_EQ(dates(deleted), std::get<0>(before)[5]);
    EXPECT_EQ(db.count(rowsWith(sotrdop::nfam, 1)), 1) << "appended once";
    int written = 0;
    // Counts the store's write signals. Comparing values would not reveal a row rewritten with
    // what it already held.
    const QMetaObject::Connection counting = QObject::connect(&db, &Store::written, [&written] { ++written; });
    openingBalance(ws, person, 28);
    // Disconnected before the next opening, which does write and is not to be counted.
    QObject::disconnect(counting);
    EXPECT_EQ(written, 0) << "an opening that finds it all up to date writes nothing";

    // Release 2.8 gives up after four rounds, from 1 to 5 January, and overwrites the end with
    // that. The boundaries are not empty any more, so they keep 10 January.
    openingBalance(older, person, 28);
    EXPECT_EQ(dates(spilling), std::tuple(14, Date(2025, 1, 10), Date(2025, 1, 10), Date(2025, 1, 5)))
        << "four rounds, and the boundary that was stored stays";
}

// In the current release study leave is neither used nor does it delay the start, which leaves 28.
// In 2.8 its 10 days do both: the start moves to 11 January, 11 months and 20 days remain, and the
// 10 days are subtracted as well.
TEST_F(VacationBalanceTest, ReleaseTwoEightCountsStudyLeaveAsChildCareThatIsUsed)
{
    const Row person = employee(1, Date(2024, 1, 1));
    vacation(1, {{otpusk1::vidot, "Учебный"}, {nach, Date(2024, 3, 1)}, {koldn, 10}});
    setToday(Date(2025, 1, 1));
    EXPECT_EQ(openingBalance(ws, person, 28).shown, "28");
    EXPECT_EQ(openingBalance(older, person, 28).shown, "17") << "350 thirtieths earn 27.22, less 10 used";
}

/// Two working years: the first ended before the count-from date, the second began on it.
class BalanceOnDemand : public VacationBalanceTest {
protected:
    // Each year has one leave of 28 days, and both leaves begin after 1 March 2020. Selecting by
    // the start of the leave therefore takes both, while selecting by working year takes only the
    // second.
    void twoWorkingYears(int number)
    {
        vacation(number,
                 {{period1, Date(2019, 3, 1)}, {period2, Date(2020, 2, 29)}, {nach, Date(2020, 8, 10)}, {koldn, 28}});
        vacation(number,
                 {{period1, Date(2020, 3, 1)}, {period2, Date(2021, 2, 28)}, {nach, Date(2021, 7, 1)}, {koldn, 28}});
    }
};

// Service counts from 1 March 2020 although the hire was in 2015. On demand only the leave of the
// second working year is used, 56 - 28 = 28; on opening both are, 56 - 56 = 0.
TEST_F(BalanceOnDemand, TheWorkedExampleLeavesOutTheEarlierWorkingYearAndStoresNoRow)
{
    const Row person = employee(1, Date(2015, 3, 1));
    countFrom(1, Date(2020, 3, 1));
    twoWorkingYears(1);
    setToday(Date(2022, 3, 1));
    // Leaves out the saved balance, which the on-demand call does write; only the vacation rows
    // have to stay untouched.
    const auto rows = [&] {
        std::vector<std::tuple<int, Date, Date>> all;
        for (const Row& row : db.rows(from(table)))
            all.push_back({row[vsego], row[pmm1], row[okonch]});
        return all;
    };
    const auto before = rows();
    EXPECT_EQ(balanceOnDemand(ws, person, 28).shown, "28") << "24 months earn 56, less 28";
    // Repeated because the first call may have stored a balance or a count-from row that must not
    // alter the second result.
    EXPECT_EQ(balanceOnDemand(ws, person, 28).shown, "28") << "the same again";
    EXPECT_DOUBLE_EQ(stored(), 28);
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(openingBalance(ws, person, 28).shown, "0") << "on opening both years are used";
}

// On opening, a count-from date replaces the hire date whether earlier or later, except one of
// 1900. On demand it replaces it only when later, but its mere presence, even as 1900, drops the
// leaves of earlier working years and those without one. A date of 2018 thus gives 112 - 56 = 56
// on opening and 56 - 28 = 28 on demand.
TEST_F(BalanceOnDemand, ACountFromDateStartsOnlyWhenLaterAndAlwaysLeavesOutEarlierWorkingYears)
{
    // Ten days that count on opening, 56 - 66 = -10, but cannot be placed in a working year on
    // demand.
    const Values noWorkingYear{{nach, Date(2021, 9, 1)}, {koldn, 10}};
    const struct {
        const char* why;
        Date hired, countFrom;
        bool yearless;
        QString opening;
        QString onDemand;
        QString older; // release 2.8's press, as on opening
    } cases[] = {
        {"no count-from date: as on opening", Date(2020, 3, 1), {}, false, "0", "0", "0"},
        {"one before the hire date: the hire date stays", Date(2020, 3, 1), Date(2018, 3, 1), false, "56", "28", "56"},
        {"one on the hire date", Date(2020, 3, 1), Date(2020, 3, 1), false, "0", "28", "0"},
        {"one of 1900", Date(2020, 3, 1), Date(1900, 3, 1), false, "0", "28", "0"},
        {"a row without a working year is left out", Date(2020, 3, 1), Date(2020, 3, 1), true, "-10", "28", "-10"},
        {"one after every working year: nothing used", Date(2015, 3, 1), Date(2021, 3, 1), false, "0", "28", "0"},
    };
    int number = 0;
    setToday(Date(2022, 3, 1));
    for (const auto& c : cases) {
        const Row person = employee(++number, c.hired);
        if (!c.countFrom.isEmpty())
            countFrom(number, c.countFrom);
        twoWorkingYears(number);
        if (c.yearless)
            vacation(number, noWorkingYear);
        // The order of the three calls keeps them apart: the first leaves the vacation rows alone,
        // the second stores nothing, and release 2.8, which does write the rows, comes last.
        EXPECT_EQ(balanceOnDemand(ws, person, 28).shown, c.onDemand) << c.why;
        EXPECT_EQ(openingBalance(ws, person, 28, false).shown, c.opening) << c.why;
        EXPECT_EQ(balanceOnDemand(older, person, 28).shown, c.older) << c.why;
    }
}

// Both releases make sure that the employee has a count-from row, and the second call finds the
// one already there. Only release 2.8 also fills in the vacation row, so the total stays 0 until
// its call and is 28 after it.
TEST_F(BalanceOnDemand, ReleaseTwoEightStoresTheRowsAndAppendsTheCountFromRow)
{
    const Row person = employee(1, Date(2020, 3, 1));
    const RowId row = vacation(1, {{nach, Date(2021, 7, 1)}, {koldn, 28}});
    balanceOnDemand(ws, person, 28);
    EXPECT_EQ(db.row(table, row)[vsego], 0);
    EXPECT_EQ(db.count(rowsWith(sotrdop::nfam, 1)), 1);
    balanceOnDemand(older, person, 28);
    EXPECT_EQ(db.row(table, row)[vsego], 28);
    EXPECT_EQ(db.count(rowsWith(sotrdop::nfam, 1)), 1);
}

} // namespace
} // namespace tarvel::employees
