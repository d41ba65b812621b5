/*
 * Checks how public holidays lengthen a leave and which dates and total a leave row gets from
 * that. The tests start with the bare count of added days, go on to the traits that a kind of
 * leave and its unpaid flag give, and end with whole rows, where count and traits together place
 * the main and the additional part. The first two groups need no database. The rows of the last
 * group are inserted into one and read back, and the final test also writes its results there.
 */
#include "employees/vacations/rules/vacations.h"

#include "support/workstation_test.h"

namespace tarvel::employees {
namespace {

// Both ends are included, so 1 to 8 January gives eight dates; a last day before the first gives
// an empty list.
std::vector<Date> everyDay(Date first, Date last)
{
    std::vector<Date> days;
    for (Date day = first; day <= last; day = day + 1)
        days.push_back(day);
    return days;
}

/// 1 to 8 January, 23 February, 8 March, 1 and 9 May, 12 June and 4 November of 2025.
Holidays usualYear()
{
    std::vector<Date> days = everyDay(Date(2025, 1, 1), Date(2025, 1, 8));
    // The first pair spells out its type because the list's element type is deduced from it alone;
    // bare braces such as {3, 8} have no type to deduce.
    for (const auto& [month, day] : {std::pair{2, 23}, {3, 8}, {5, 1}, {5, 9}, {6, 12}, {11, 4}})
        days.emplace_back(2025, month, day);
    return Holidays(days);
}

TEST(HolidayExtension, EachRoundSearchesOnlyTheDaysThatTheRoundBeforeAdded)
{
    // From 19 December 2024, 14 days reach 1 January and find one holiday; the added day, 2
    // January, is another, and so on until 9 January finds none, which makes 8. Four rounds stop
    // at 4. Seven days from 2 May end on 8 May, so the holiday on 9 May adds nothing.
    const struct {
        const char* why;
        Date start;
        int days;
        int rounds;
        int added;
    } cases[] = {
        {"no days", Date(2025, 1, 1), 0, 9, 0},
        {"a holiday on the first day", Date(2025, 1, 1), 14, 9, 8},
        {"a holiday on the last day", Date(2025, 2, 14), 10, 9, 1},
        {"a holiday on the day after the end", Date(2025, 5, 2), 7, 9, 0},
        {"holidays spilling one by one", Date(2024, 12, 19), 14, 9, 8},
        {"the same with four rounds", Date(2024, 12, 19), 14, 4, 4},
        {"across the New Year", Date(2024, 12, 20), 28, 9, 8},
        {"without a start", Date(), 14, 9, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(usualYear().extend(c.start, c.days, c.rounds), c.added) << c.why;
    EXPECT_EQ(Holidays().extend(Date(2025, 1, 1), 14, 9), 0) << "an empty calendar";
}

TEST(HolidayExtension, ARoundCountsAtMostSixteenAndADateEnteredTwiceCountsTwice)
{
    // Round one searches 1 January, round two 2 January and the ninth 9 January. The leave then
    // ends on 10 January, itself a holiday that no round has looked at.
    const Holidays twelve(everyDay(Date(2025, 1, 1), Date(2025, 1, 12)));
    EXPECT_EQ(twelve.extend(Date(2025, 1, 1), 1, 9), 9) << "one a round, and the last added day is not searched";

    // The first window holds 20 holidays and yields 16, the most for one round; the four left over
    // are not carried into the next.
    const Holidays twenty(everyDay(Date(2025, 1, 1), Date(2025, 1, 20)));
    EXPECT_EQ(twenty.extend(Date(2025, 1, 1), 20, 9), 16) << "the next round searches the 16 days after 20 January";

    std::vector<Date> twice = everyDay(Date(2025, 5, 9), Date(2025, 5, 9));
    twice.push_back(Date(2025, 5, 9));
    EXPECT_EQ(Holidays(twice).extend(Date(2025, 5, 2), 8, 9), 2);
}

TEST(LeaveKinds, APartCountsForWhatItsKindAndItsUnpaidFlagSay)
{
    // The leading space in " учебный" is enough to give it the traits of an ordinary leave instead
    // of those of study leave. For leave without pay the unpaid flag swaps "counted" for "over
    // fourteen", while child care moves the start with the flag set or clear.
    const struct {
        const char* kind;
        bool unpaid;
        LeaveTraits traits; // extended, counted, over fourteen, moves the start
    } cases[] = {
        {"по уходу за ребенком до трех лет", false, {false, false, false, true}},
        {"По уходу за ребенком", true, {false, false, false, true}},
        {"Декретный", false, {false, false, false, false}},
        {"учебный оплачиваемый", false, {false, false, false, false}},
        {" учебный", false, {true, true, false, false}},
        {"Без сохранения заработной платы", false, {false, true, false, false}},
        {"Без сохранения заработной платы", true, {false, false, true, false}},
        {"Административный", false, {true, true, false, false}},
        {"За свой счет", true, {false, false, true, false}},
        {"Ежегодный основной", false, {true, true, false, false}},
        {"", true, {false, false, false, false}},
    };
    for (const auto& c : cases) {
        const LeaveTraits traits = traitsOf(c.kind, c.unpaid, Release::V29);
        // Comparing tuples checks the four flags at once and lets a failure print them together.
        EXPECT_EQ(std::tuple(traits.extended, traits.counted, traits.unpaidOverFourteen, traits.movesStart),
                  std::tuple(c.traits.extended, c.traits.counted, c.traits.unpaidOverFourteen, c.traits.movesStart))
            << c.kind << (c.unpaid ? ", unpaid" : "");
    }
    const LeaveTraits olderStudy = traitsOf("Учебный", false, Release::V28);
    EXPECT_TRUE(olderStudy.movesStart && olderStudy.counted && !olderStudy.extended)
        << "release 2.8 counts study leave as child care that is used";
}

class VacationRows : public DataFolderTest {
protected:
    // The row is read back after the insert, so the calculation works on what the database
    // returns.
    Row vacation(Values values)
    {
        return db.row(otpusk1::table, db.insert(otpusk1::table, Values{{otpusk1::detail.nn, 1}} + values));
    }
};

TEST_F(VacationRows, HolidaysInsideTheMainPartPushTheAdditionalPartLater)
{
    using namespace otpusk1;
    const Holidays newYear(everyDay(Date(2024, 1, 1), Date(2024, 1, 8)));
    // In the first case 7 days from 29 December reach 4 January and hold 4 holidays; the 4 added
    // days hold 4 more, so the main part ends on 12 January. An exempt main part ends on 4
    // January, and the holidays stretch the additional 3 days to 7 instead. An end of nullopt
    // leaves the stored end alone, while an empty Date is itself the result.
    const struct {
        const char* why;
        Values row;
        Date mainEnd, additionalStart;
        std::optional<Date> end;
    } cases[] = {
        {"both parts extended",
         {{nach, Date(2023, 12, 29)}, {koldn, 7}, {dopot, 3}},
         Date(2024, 1, 12),
         Date(2024, 1, 13),
         Date(2024, 1, 15)},
        {"an exempt main part",
         {{nach, Date(2023, 12, 29)}, {koldn, 7}, {dopot, 3}, {otpusk1::vidot, "Учебный"}},
         Date(2024, 1, 4),
         Date(2024, 1, 5),
         Date(2024, 1, 11)},
        {"an unpaid additional part",
         {{nach, Date(2023, 12, 25)}, {koldn, 7}, {dopot, 3}, {neop1, true}},
         Date(2023, 12, 31),
         Date(2024, 1, 1),
         Date(2024, 1, 3)},
        {"no additional days: pmm1 is the day after the main part",
         {{nach, Date(2023, 12, 25)}, {koldn, 10}},
         Date(2024, 1, 12),
         Date(2024, 1, 12),
         Date(2024, 1, 11)},
        {"no main days", {{nach, Date(2024, 1, 1)}, {dopot, 3}}, Date(2024, 1, 1), Date(2024, 1, 1), Date(2024, 1, 11)},
        {"no days keeps the end", {{nach, Date(2024, 3, 1)}}, Date(2024, 3, 1), Date(2024, 3, 1), std::nullopt},
        {"no start", {{koldn, 14}}, Date(), Date(), Date()},
        {"fewer main days than none are none",
         {{nach, Date(2024, 3, 1)}, {koldn, -5}},
         Date(2024, 3, 1),
         Date(2024, 3, 1),
         std::nullopt},
        {"and take none off the additional part",
         {{nach, Date(2024, 1, 1)}, {koldn, -5}, {dopot, 3}},
         Date(2024, 1, 1),
         Date(2024, 1, 1),
         Date(2024, 1, 11)},
    };
    for (const auto& c : cases) {
        const VacationDates dates = vacationDates(vacation(c.row), newYear, Release::V29, OnePart::DayAfter);
        EXPECT_EQ(dates.mainEnd, c.mainEnd) << c.why;
        EXPECT_EQ(dates.additionalStart, c.additionalStart) << c.why;
        EXPECT_EQ(dates.end, c.end) << c.why;
        EXPECT_GE(dates.total, 0) << c.why;
    }
    // Counts past any calendar: the total is the largest count rather than one wrapped round below none.
    const Values farOff{{nach, Date(2024, 1, 1)}, {koldn, std::numeric_limits<int>::max()}, {dopot, 3}};
    EXPECT_EQ(vacationDates(vacation(farOff), newYear, Release::V29, OnePart::DayAfter).total,
              std::numeric_limits<int>::max());
}

TEST_F(VacationRows, TheRecalculationWritesTheTotalAndEveryDateAndReleaseTwoEightKeepsTheDayBefore)
{
    using namespace otpusk1;
    const Row row = vacation({{nach, Date(2024, 1, 1)}, {dopot, 3}, {okonch, Date(2020, 1, 1)}});
    const Holidays none;
    // Both calls calculate from the row as first inserted, not from what the earlier call stored.
    // The end in 2020 shows that an old date is replaced.
    const auto stored = [&](Release release) {
        db.update(row.id(), recalculatedRow(row, none, release));
        const Row now = db.row(table, row.id());
        return std::tuple(now[vsego], now[pmm1], now[pmm2], now[okonch]);
    };
    // Without main days, release 2.9 ends the main part on the start itself and 2.8 on the day
    // before; the other three values agree.
    EXPECT_EQ(stored(Release::V29), std::tuple(3, Date(2024, 1, 1), Date(2024, 1, 1), Date(2024, 1, 3)));
    EXPECT_EQ(stored(Release::V28), std::tuple(3, Date(2023, 12, 31), Date(2024, 1, 1), Date(2024, 1, 3)));
}

} // namespace
} // namespace tarvel::employees
