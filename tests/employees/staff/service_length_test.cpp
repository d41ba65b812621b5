/*
 * Counts lengths of service from stored dates and checks the texts that result. A test stores an
 * employee and periods, joined by the employee's number, then runs recalculate for one row or
 * recalculateAll for those working, and reads the length fields back. The fixture fixes the clock,
 * and tests that need another day move it before counting. The last test concerns the daily check,
 * which decides whether a recalculation is due but does not run one.
 */
#include "employees/staff/rules/service_length.h"

#include "core/error.h"
#include "data/hr.h"
#include "data/hr_record.h"
#include "support/workstation_test.h"

namespace tarvel::employees {
namespace {

/// The day's recalculation of every working employee, as the journal makes it. Returns how many there were.
int recalculateAll(Workstation& ws)
{
    const LengthChanges changes = lengthChanges(ws.db, ws.today(), ws.release);
    writeLengths(ws.db, changes.rows);
    return changes.employees;
}

class ServiceLengthTest : public WorkstationTest {
protected:
    // The expected texts rest on this date. With the default hire on 15.03.2000 and today
    // included, an employee has 20 years and 5 days, the five being 15 to 19 March.
    ServiceLengthTest() { clock.moment = QDateTime(QDate(2020, 3, 19), QTime(9, 0)); }

    RowId employee(const Values& values = {}, int number = 1)
    {
        // The given values come after the defaults and override them: a koef0 of 2.0 replaces the
        // 1.0.
        return db.insert(
            sotr::table,
            Values{{sotr::nfam, number}, {sotr::nfil, "1"}, {sotr::koef0, 1.0}, {sotr::dattru, Date(2000, 3, 15)}}
                + values);
    }
    void period(Date from, Date to, const Values& flags, int number = 1)
    {
        db.insert(intsta::table, Values{{intsta::nn, number}, {intsta::dat1, from}, {intsta::dat2, to}} + flags);
    }
    /// stamsm, staob, stanep, ifin, nprz.
    QStringList lengths(RowId id) const
    {
        const Row row = db.row(sotr::table, id);
        return {row[sotr::stamsm], row[sotr::staob], row[sotr::stanep], row[sotr::ifin], row[sotr::nprz]};
    }
    static QStringList fiveTimes(const QString& text) { return {text, text, text, text, text}; }
};

TEST_F(ServiceLengthTest, TextsTakeTheWordsOfTheirNumbers)
{
    // The word follows the last digit, with one form for 1, one for 2 to 4 and one for the rest,
    // but 11 and 12 take the last form: 31 год and 32 года, yet 11 лет and 12 дней.
    EXPECT_EQ(lengthText({5, 3, 12}), "5 лет 3 месяца 12 дней");
    EXPECT_EQ(lengthText({1, 1, 1}), "1 год 1 месяц 1 день");
    EXPECT_EQ(lengthText({24, 2, 23}), "24 года 2 месяца 23 дня");
    EXPECT_EQ(lengthText({0, 0, 0}), "0 лет 0 месяцев 0 дней");
    EXPECT_EQ(lengthText({31, 11, 29}), "31 год 11 месяцев 29 дней");
    EXPECT_EQ(lengthText({32, 0, 0}), "32 года 0 месяцев 0 дней");
    EXPECT_EQ(lengthText({41, 0, 0}), "41 год 0 месяцев 0 дней");
    EXPECT_EQ(lengthText({11, 0, 0}), "11 лет 0 месяцев 0 дней");
}

TEST_F(ServiceLengthTest, TodayCountsAndEachLengthAddsThePeriodsOfItsKind)
{
    const QString twenty = "20 лет 0 месяцев 5 дней";
    const QString none = "0 лет 0 месяцев 0 дней";
    const QStringList beforeOnly{none, "5 лет 0 месяцев 1 день", none, none, none};
    // With stg1 on 01.01.1996 this period is left out whole, not cut at that day; with stg1 on its
    // own first day it counts.
    const Date from(1995, 2, 1), to(2000, 1, 31);
    // Each flag feeds one length: kl staob, kl1 stamsm, kl2 stanep, kl3 ifin, kl4 nprz. The period
    // alone reads 5 years and 1 day, so it turns 20 years 5 days into 25 years 6 days. pps keeps
    // the current job out of ifin, and mns keeps it out of nprz. The coefficient of 2 doubles the
    // 366 days from 20.03.2019 to 19.03.2020 into 732, shown as 2 years and 1 day.
    const struct {
        Values employee;
        Values period; // flags of one period from 01.02.1995 to 31.01.2000
        QStringList lengths;
    } cases[] = {
        {{}, {}, fiveTimes(twenty)},
        {{}, {{intsta::kl, true}}, {twenty, "25 лет 0 месяцев 6 дней", twenty, twenty, twenty}},
        {{},
         {{intsta::kl1, true}, {intsta::kl3, true}},
         {"25 лет 0 месяцев 6 дней", twenty, twenty, "25 лет 0 месяцев 6 дней", twenty}},
        {{{sotr::pps, true}}, {}, {twenty, twenty, twenty, "0 лет 0 месяцев 0 дней", twenty}},
        {{{sotr::mns, true}}, {{intsta::kl4, true}}, {twenty, twenty, twenty, twenty, "5 лет 0 месяцев 1 день"}},
        // the continuous length counts only the periods from stg1 on
        {{{sotr::stg1, Date(1996, 1, 1)}}, {{intsta::kl2, true}}, fiveTimes(twenty)},
        {{{sotr::stg1, Date(1995, 2, 1)}},
         {{intsta::kl2, true}},
         {twenty, twenty, "25 лет 0 месяцев 6 дней", twenty, twenty}},
        // the current job from dattesz, and scaled by its coefficient
        {{{sotr::dattesz, Date(2010, 3, 15)}}, {}, fiveTimes("10 лет 0 месяцев 5 дней")},
        {{{sotr::dattesz, Date(2019, 3, 20)}, {sotr::koef0, 2.0}}, {}, fiveTimes("2 года 0 месяцев 1 день")},
        // a dismissed employee's job ends with the dismissal
        {{{sotr::duvol, Date(2010, 3, 15)}}, {}, fiveTimes("10 лет 0 месяцев 1 день")},
        // a hire after tomorrow, or a current job typed to start after today, has nothing worked here yet, and what
        // came before still counts
        {{{sotr::dattru, Date(2020, 4, 1)}}, {{intsta::kl, true}}, beforeOnly},
        {{{sotr::dattesz, Date(2030, 1, 1)}}, {{intsta::kl, true}}, beforeOnly},
    };
    for (int number = 1; const auto& [own, flags, expected] : cases) {
        // The cases share one database, so each has its own number to keep its period out of the
        // others' lengths.
        const RowId id = employee(own, number);
        if (!flags.empty())
            period(from, to, flags, number);
        recalculate(ws, id);
        EXPECT_EQ(lengths(id), expected) << "case " << number;
        ++number;
    }
}

TEST_F(ServiceLengthTest, AReversedPeriodOrANegativeCoefficientCountsAsNothingAndNeverLessens)
{
    const Date from(1995, 2, 1), to(2000, 1, 31);
    const Date reversedFrom(2010, 1, 1), reversedTo(2005, 12, 31);
    const struct {
        const char* what;
        std::vector<std::tuple<Date, Date, double>> periods; // general ones
        QString staob;
        // Where it is left out nothing is cut. A birth on 01.02.1997 leaves three of the period's
        // five years, 23 in all with the job; a birth on 01.02.2002, after the hire, moves the
        // job's start to that day.
        Date born;
    } cases[] = {
        {"a period in order", {{from, to, 1.0}}, "25 лет 0 месяцев 6 дней"},
        {"a reversed one beside it", {{from, to, 1.0}, {reversedFrom, reversedTo, 1.0}}, "25 лет 0 месяцев 6 дней"},
        {"a reversed one alone", {{reversedFrom, reversedTo, 1.0}}, "20 лет 0 месяцев 5 дней"},
        {"a coefficient below nothing", {{from, to, -1.0}}, "20 лет 0 месяцев 5 дней"},
        {"a period before the birth", {{from, to, 1.0}}, "20 лет 0 месяцев 5 дней", Date(2000, 2, 1)},
        {"the part of one before it", {{from, to, 1.0}}, "23 года 0 месяцев 6 дней", Date(1997, 2, 1)},
        {"a hire before it", {}, "18 лет 1 месяц 19 дней", Date(2002, 2, 1)},
    };
    const auto staob = [this](int number) { return db.first(rowsWith(sotr::nfam, number))[sotr::staob]; };
    for (int number = 1; const auto& c : cases) {
        const RowId id = employee({{sotr::drosh, c.born}}, number);
        for (const auto& [first, last, koef] : c.periods)
            period(first, last, {{intsta::kl, true}, {intsta::koef, koef}}, number);
        recalculate(ws, id);
        EXPECT_EQ(staob(number), c.staob) << c.what;
        ++number;
    }
    // The journal's recalculation of everyone counts the same, whoever stored the periods.
    db.updateAll(tarvel::from(sotr::table), {{sotr::staob, QString()}});
    recalculateAll(ws);
    for (int number = 1; const auto& c : cases)
        EXPECT_EQ(staob(number++), c.staob) << c.what << ", recalculated with everyone";
}

TEST_F(ServiceLengthTest, ACoefficientPastTheMostCountsAsAPeriodThatCannotBeReadAndNeverLessens)
{
    const Date from(1995, 2, 1), to(2000, 1, 31);
    const QString sound = "25 лет 0 месяцев 6 дней"; // the period counted once
    const QString alone = "20 лет 0 месяцев 5 дней"; // the current job alone
    const struct {
        // The two coefficients fail differently. A period whose coefficient is past 100 drops out,
        // leaving the 20 years of the job, while a job whose coefficient is past it still counts
        // once, so the full 25 years stand.
        double period, job;
        QString staob; // as shown and printed, never written
    } cases[] = {{1e300, 1, alone}, {101, 1, alone}, {-1e300, 1, alone}, {1, 1e300, sound}, {1, -1e300, sound}};
    for (int number = 1; const auto& [koef, koef0, staob] : cases) {
        const RowId id = employee({{sotr::koef0, koef0}}, number);
        period(from, to, {{intsta::kl, true}, {intsta::koef, koef}}, number);
        const Row row = db.row(sotr::table, id);
        const std::vector<ServicePeriod> periods = servicePeriods(db, number);
        const std::string why = std::to_string(koef) + " " + std::to_string(koef0);
        // Showing and storing part ways here: the length for display is still worked out, but
        // lengthValues offers nothing to write, and recalculate throws and leaves the whole row as
        // it was.
        EXPECT_EQ(lengthsOfService(row, periods, ws.today(), ws.release).staob, staob) << why;
        EXPECT_TRUE(lengthValues(row, periods, ws.today(), ws.release).empty()) << why;
        EXPECT_THROW(recalculate(ws, id), Error) << why;
        EXPECT_EQ(db.row(sotr::table, id), row) << why;
        ++number;
    }
    period(from, to, {{intsta::kl, true}, {intsta::koef, 100.0}}, 9);
    const RowId most = employee({}, 9);
    recalculate(ws, most);
    EXPECT_EQ(db.row(sotr::table, most)[sotr::staob], "519 лет 11 месяцев 14 дней") << "the most that may be typed";
}

TEST_F(ServiceLengthTest, WithoutPeriodsTheFirstThreeAreTheCalendarDifferenceAndTheLastTwoTheSums)
{
    clock.moment = QDateTime(QDate(2020, 3, 14), QTime(9, 0)); // the anniversary is tomorrow, the day counted last
    const RowId id = employee();
    recalculate(ws, id);
    // The span is the same for all five, but the calendar difference is still a day short of the
    // 20 years that the sums already reach.
    const QString calendar = "19 лет 11 месяцев 29 дней"; // February 2020 has 29 days
    const QString sums = "20 лет 0 месяцев 0 дней";
    EXPECT_EQ(lengths(id), (QStringList{calendar, calendar, calendar, sums, sums}));
}

TEST_F(ServiceLengthTest, TheCalendarDifferenceNeverHasDaysBelowNothing)
{
    clock.moment = QDateTime(QDate(2019, 2, 28), QTime(9, 0)); // counted to 01.03.2019
    // Day 1 less day 31 is -30, and borrowing the 28 days of February still leaves -2, which must
    // show as 0.
    const RowId id = employee({{sotr::dattru, Date(2019, 1, 31)}});
    recalculate(ws, id);
    EXPECT_EQ(db.row(sotr::table, id)[sotr::staob], "0 лет 1 месяц 0 дней");
}

TEST_F(ServiceLengthTest, AWholeCoefficientOfZeroBecomesOne)
{
    // Multiplying by the stored zero would leave nothing of the job. The recalculation counts with
    // 1 and also writes that 1 back to the row.
    const RowId id = employee({{sotr::koef0, 0.0}});
    recalculateAll(ws);
    EXPECT_EQ(db.row(sotr::table, id)[sotr::koef0], 1.0);
    EXPECT_EQ(db.row(sotr::table, id)[sotr::staob], "20 лет 0 месяцев 5 дней");
}

TEST_F(ServiceLengthTest, Release28CountsFromTheHireAndKnowsThreeLengths)
{
    Workstation older{db, Release::V28, clock, launcher};
    // dattesz must be ignored, or the first length would be 10 years. ifin starts with a marker
    // text and nprz starts empty; both must come out untouched, since this release counts neither.
    const RowId id =
        employee({{sotr::dattesz, Date(2010, 3, 15)}, {sotr::stg1, Date(1995, 1, 1)}, {sotr::ifin, "прежний"}});
    period(Date(1995, 2, 1), Date(2000, 1, 31), {{intsta::kl, true}, {intsta::kl1, true}, {intsta::kl2, true}});
    recalculate(older, id);
    const QString twenty = "20 лет 0 месяцев 5 дней", general = "25 лет 0 месяцев 6 дней";
    EXPECT_EQ(lengths(id), (QStringList{twenty, general, general, "прежний", ""}));

    // Without a hire date there is nothing to count from, and the text stays empty instead of
    // reading as zeros.
    const RowId unhired = employee({{sotr::dattru, Date()}}, 2);
    recalculate(older, unhired);
    EXPECT_EQ(db.row(sotr::table, unhired)[sotr::stamsm], "");
}

TEST_F(ServiceLengthTest, AllWorkingEmployeesOfEveryBranchAreRecalculatedAndNoOthers)
{
    const RowId here = employee();
    const RowId elsewhere = employee({{sotr::nfil, "2"}}, 2);
    const RowId dismissed = employee({{sotr::duvol, Date(2019, 1, 1)}, {sotr::staob, "прежний"}}, 3);
    // This row has the same number as the first employee, so it is the his flag that keeps it out.
    // The marker texts here and on the dismissed row would be replaced if either were counted.
    const RowId history = employee({{sotr::his, true}, {sotr::staob, "прежний"}}, 1);
    period(Date(1995, 2, 1), Date(2000, 1, 31), {{intsta::kl, true}}, 2);
    EXPECT_EQ(recalculateAll(ws), 2);
    EXPECT_EQ(db.row(sotr::table, here)[sotr::staob], "20 лет 0 месяцев 5 дней");
    EXPECT_EQ(db.row(sotr::table, elsewhere)[sotr::staob], "25 лет 0 месяцев 6 дней");
    EXPECT_EQ(db.row(sotr::table, dismissed)[sotr::staob], "прежний");
    EXPECT_EQ(db.row(sotr::table, history)[sotr::staob], "прежний");
}

TEST_F(ServiceLengthTest, TheDailyCheckRecalculatesOnceADayOnceARunAndStampsTheDayAlways)
{
    const auto checkedOn = [&] { return db.first(from(ldds::table))[ldds::dd]; };
    const auto check = [](Workstation& at) {
        // The day is stamped whenever the check is due, even if no recalculation follows; None
        // leaves the stored day alone.
        const LengthCheck due = lengthCheckDue(at);
        if (due != LengthCheck::None)
            stampLengthsChecked(at);
        return due;
    };

    ws.settings.stara = false;
    EXPECT_EQ(check(ws), LengthCheck::Stamp) << "the setting is off";
    EXPECT_EQ(checkedOn(), Date(2020, 3, 19));
    EXPECT_EQ(check(ws), LengthCheck::None) << "the day is checked already";

    clock.moment = clock.moment.addDays(1);
    ws.settings.stara = true;
    EXPECT_EQ(check(ws), LengthCheck::Stamp) << "this run has had its check, with the setting off";
    EXPECT_EQ(checkedOn(), Date(2020, 3, 20));

    // A second workstation on the same database stands for another run. Its None on a day already
    // checked does not use up its one recalculation, which it gets the next day.
    Workstation other{db, Release::V29, clock, launcher};
    other.settings.stara = true;
    EXPECT_EQ(check(other), LengthCheck::None) << "the day is checked already";
    clock.moment = clock.moment.addDays(1);
    EXPECT_EQ(check(other), LengthCheck::Recalculate);
    // Stamping rewrites the one row of ldds; a new row for each stamped day would have made three
    // by now.
    EXPECT_EQ(db.count(from(ldds::table)), 1);
    clock.moment = clock.moment.addDays(1);
    EXPECT_EQ(check(other), LengthCheck::Stamp) << "once a run";
}

} // namespace
} // namespace tarvel::employees
