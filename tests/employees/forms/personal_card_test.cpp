/*
 * Checks the rules behind the personal card with tables of inputs and expected results: the
 * lengths of service, the order of an employee's rows, and the texts for dates, amounts and names.
 * The service cases go through check, which hands a job, its periods and the card date to
 * cardSeniority for one release and compares the general, continuous and enterprise lengths
 * together. The two releases count differently, so they have separate tests.
 */
#include "employees/forms/rules/personal_card.h"
#include "employees/forms/rules/personal_card_values.h"

#include "core/words.h"
#include "data/hr.h"
#include "employees/orders/rules/information_sheet.h"
#include "support/workstation_test.h"

namespace tarvel::employees {

// GoogleTest finds PrintTo by argument-dependent lookup, so the printers stand in the namespace of
// the types they print and outside the unnamed one below.
void PrintTo(const Length& length, std::ostream* out)
{
    *out << length.years << "y " << length.months << "m " << length.days << "d";
}

void PrintTo(const CardSeniority& seniority, std::ostream* out)
{
    *out << "general ";
    PrintTo(seniority.general, out);
    *out << ", continuous ";
    PrintTo(seniority.continuous, out);
    *out << ", enterprise ";
    PrintTo(seniority.enterprise, out);
}

namespace {

// The kinds are found by text search, and the blank in "kl " matters: "kl1" alone marks an
// enterprise period and not a general one, while "kl kl2" marks general and continuous.
ServicePeriod period(Date from, Date to, QStringView flags, double coefficient = 1)
{
    return {.from = from,
            .to = to,
            .coefficient = coefficient,
            .general = flags.contains(u"kl "),
            .enterprise = flags.contains(u"kl1"),
            .continuous = flags.contains(u"kl2")};
}

struct SeniorityCase {
    const char* what;
    // Filled by position: the hire date, the coefficient, the start of continuous service, the
    // dismissal and the birth date.
    CardJob job;
    Date cardDate;
    std::vector<ServicePeriod> periods;
    CardSeniority expected;
};

CardSeniority same(Length length)
{
    return {length, length, length};
}

void check(const std::vector<SeniorityCase>& cases, Release release)
{
    for (const SeniorityCase& c : cases)
        EXPECT_EQ(cardSeniority(c.job, c.periods, c.cardDate, release), c.expected) << c.what;
}

// Both ends count, which makes 9 years 11 months 31 days; carrying 30 days into a month and 12
// months into a year turns that into the 10 years 0 months 1 day expected below.
const std::vector<ServicePeriod> decade{period({2010, 1, 1}, {2019, 12, 31}, u"kl ")};

TEST(CardSeniority, TheCardDateIsNotCountedAndLengthsWithoutPeriodsFallBack)
{
    // The last day counted is the one before the card date. Hired on 15.01.2014 with a card of
    // 10.03.2015, a year and a month reach 15.02.2015, and from there to 09.03 inclusive are 23
    // days. A coefficient of 2 doubles the 182 days from 01.01 to 30.06.2020 to 364, which end on
    // 29.12, hence 11 months 29 days. A dismissal day is itself counted, so 09.03.2015 gives the
    // same 23 days as the first case.
    check(
        {
            {"no periods: the calendar length everywhere", {{2014, 1, 15}}, {2015, 3, 10}, {}, same({1, 1, 23})},
            {"an anniversary on the card date completes no year", {{2020, 1, 1}}, {2021, 1, 1}, {}, same({0, 11, 31})},
            {"the day after it does", {{2020, 1, 1}}, {2021, 1, 2}, {}, same({1, 0, 1})},
            {"the month before the card date's gives the days", {{2020, 3, 1}}, {2023, 3, 1}, {}, same({2, 11, 28})},
            {"days past the day of the hire", {{2020, 3, 20}}, {2023, 6, 15}, {}, same({3, 2, 26})},
            {"the hire's day on the card date's day", {{2020, 3, 15}}, {2020, 5, 15}, {}, same({0, 1, 30})},
            {"the job's coefficient stretches it", {{2020, 1, 1}, 2}, {2020, 7, 1}, {}, same({0, 11, 29})},
            {"a coefficient of 0 counts as 1", {{2020, 1, 1}, 0}, {2021, 1, 2}, {}, same({1, 0, 1})},
            {"on the hire date there is nothing yet", {{2020, 3, 1}}, {2020, 3, 1}, {}, {}},
            {"before the hire nothing counts at all", {{2020, 3, 1}}, {2020, 2, 1}, decade, {}},
            {"the job ends with the dismissal",
             {{2014, 1, 15}, 1, {}, {2015, 3, 9}},
             {2027, 1, 3},
             {},
             same({1, 1, 23})},
            // mended: no negative days, and an anniversary for a hire on 29 February
            {"hired on the 31st", {{2021, 1, 31}}, {2021, 3, 1}, {}, same({0, 1, 0})},
            {"hired on 29 February", {{2020, 2, 29}}, {2021, 3, 1}, {}, same({1, 0, 1})},
            {"its anniversary is 28 February", {{2020, 2, 29}}, {2021, 2, 28}, {}, same({0, 11, 31})},
        },
        Release::V29);
}

// A kind with periods of its own sums them and adds the current job; a kind without takes the
// enterprise length, which without periods is the calendar length since the hire.
TEST(CardSeniority, EachKindSumsItsPeriodsAndTheOthersStandOnTheEnterpriseLength)
{
    // The decade's 10 years 0 months 1 day and the full year from hire to card date make eleven.
    // That year taken alone is not carried and stays 11 months 31 days.
    const Length eleven{11, 0, 1}, sinceHire{0, 11, 31};
    const CardJob hired2020{{2020, 1, 1}};
    const Date card2021(2021, 1, 1);
    // With this start the continuous period that begins in 2010 falls away. January 2011 remains
    // as 1 month 1 day, and the year since the hire brings it to 1 year 1 month 1 day.
    const CardJob withContinuousFrom{{2020, 1, 1}, 1, {2011, 1, 1}};
    // Doubling 2010 gives 2 years 0 months 1 day, and the year since the hire makes it 3. A birth
    // in 2015 cuts the decade to its last five years, which with the job's year are 6 years 0
    // months 1 day.
    check(
        {
            {"the sums are carried in months of 30 days and years of 12",
             {{2010, 3, 1}},
             {2010, 3, 1},
             {period({2005, 9, 1}, {2010, 2, 28}, u"kl ")},
             {{4, 5, 28}, {}, {}}},
            {"a period's coefficient stretches its end",
             {{2021, 3, 1}},
             {2022, 3, 1},
             {period({2010, 1, 1}, {2010, 12, 31}, u"kl ", 2)},
             {{3, 0, 1}, {0, 11, 28}, {0, 11, 28}}},
            {"general alone", {{2020, 1, 1}}, {2020, 1, 1}, decade, {{10, 0, 1}, {}, {}}},
            {"general, the others on the calendar", hired2020, card2021, decade, {eleven, sinceHire, sinceHire}},
            {"enterprise, and the others on it",
             hired2020,
             card2021,
             {period({2010, 1, 1}, {2019, 12, 31}, u"kl1")},
             same(eleven)},
            {"continuous from its start on, a month of 31 days as 1 month 1 day",
             withContinuousFrom,
             card2021,
             {period({2010, 1, 1}, {2019, 12, 31}, u"kl2"), period({2011, 1, 1}, {2011, 1, 31}, u"kl2")},
             {sinceHire, {1, 1, 1}, sinceHire}},
            {"continuous, every period without a start",
             hired2020,
             card2021,
             {period({2010, 1, 1}, {2019, 12, 31}, u"kl2")},
             {sinceHire, eleven, sinceHire}},
            {"a period of coefficient 0 is no period",
             hired2020,
             card2021,
             {period({2010, 1, 1}, {2019, 12, 31}, u"kl kl1", 0)},
             same(sinceHire)},
            {"a reversed period adds nothing, and takes nothing away",
             hired2020,
             card2021,
             {period({2010, 1, 1}, {2019, 12, 31}, u"kl "), period({2015, 1, 1}, {2005, 12, 31}, u"kl ")},
             {eleven, sinceHire, sinceHire}},
            {"nothing before the birth counts",
             {{2020, 1, 1}, 1, {}, {}, {2015, 1, 1}},
             card2021,
             {period({2010, 1, 1}, {2019, 12, 31}, u"kl "), period({2005, 1, 1}, {2009, 12, 31}, u"kl ")},
             {{6, 0, 1}, sinceHire, sinceHire}},
            {"without a hire date the periods alone",
             {},
             card2021,
             {period({2010, 1, 1}, {2019, 12, 31}, u"kl1")},
             same({10, 0, 1})},
            {"without a hire date the current job adds nothing", {}, card2021, decade, {{10, 0, 1}, {}, {}}},
        },
        Release::V29);
}

TEST(CardSeniority, TheOlderReleaseHasTheCurrentJobForTheEnterpriseAndUnstretchedEnds)
{
    const Length sinceHire{0, 11, 31};
    const CardJob hired2020{{2020, 1, 1}};
    // The general period from 2010 begins before the continuous start in 2015, so continuous takes
    // 2016 and the year since the hire: 2 years 0 months 1 day. General takes both periods, and
    // their odd days add up to 2.
    check(
        {
            {"no enterprise sum",
             hired2020,
             {2021, 1, 1},
             {period({2010, 1, 1}, {2019, 12, 31}, u"kl1")},
             same(sinceHire)},
            {"continuous counts the general periods",
             {{2020, 1, 1}, 1, {2015, 1, 1}},
             {2021, 1, 1},
             {period({2010, 1, 1}, {2019, 12, 31}, u"kl kl2"), period({2016, 1, 1}, {2016, 12, 31}, u"kl ")},
             {{12, 0, 2}, {2, 0, 1}, sinceHire}},
            {"the coefficient decides only whether a period counts",
             {{2021, 3, 1}},
             {2022, 3, 1},
             {period({2010, 1, 1}, {2010, 12, 31}, u"kl ", 2)},
             {{2, 0, 1}, {2, 0, 1}, {0, 11, 28}}},
            {"a reversed period adds nothing",
             {{2021, 3, 1}},
             {2022, 3, 1},
             {period({2010, 1, 1}, {2010, 12, 31}, u"kl "), period({2010, 1, 1}, {2005, 12, 31}, u"kl ")},
             {{2, 0, 1}, {2, 0, 1}, {0, 11, 28}}},
        },
        Release::V28);
}

using PersonalCardRows = DataFolderTest;

TEST_F(PersonalCardRows, AreTheEmployeesOwnInTheOrderOfEntry)
{
    const auto add = [&](int employee, int number, Date day) {
        return db.insert(povkv::table, {{povkv::detail.nn, employee}, {povkv::detail.nn1, number}, {povkv::sdat, day}});
    };
    // Numbers and dates both fall in the order of entry, so an ascending sort by either would
    // change the result. The row of employee 8 and the removed one must stay out.
    add(7, 3, {2020, 5, 1});
    add(8, 1, {2000, 1, 1});
    const RowId removed = add(7, 1, {2001, 1, 1});
    add(7, 2, {2010, 1, 1});
    add(7, 1, {2005, 1, 1});
    db.remove(povkv::table, removed);

    QStringList read;
    for (const Row& row : employeeRows(db, povkv::detail.nn, 7))
        read << QString::number(row[povkv::detail.nn1]) + ' ' + row[povkv::sdat].text();
    EXPECT_EQ(read, (QStringList{"3 01.05.2020", "2 01.01.2010", "1 01.01.2005"}));
}

TEST(PersonalCardValues, DatesStandInDigitsInWordsOrAsTheYear)
{
    // A missing date prints as ten characters with its dots in place. The limit of 1901 is for the
    // words alone: 1900 still prints in digits and as a year.
    const struct {
        Date date;
        QString digits, words, quoted, year;
    } cases[] = {
        {{2015, 3, 5}, "05.03.2015", "5 марта 2015 года", "\"5\" марта 2015 года", "2015"},
        {{1901, 12, 31}, "31.12.1901", "31 декабря 1901 года", "\"31\" декабря 1901 года", "1901"},
        // mended: no day 0 and year 0 in words; a year before 1901 stands for no date
        {{}, "  .  .    ", "", "", ""},
        {{1900, 1, 1}, "01.01.1900", "", "", "1900"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.date.printed(), c.digits);
        EXPECT_EQ(cardDateInWords(c.date), c.words);
        EXPECT_EQ(quotedDateInWords(c.date), c.quoted);
        EXPECT_EQ(yearAlone(c.date), c.year);
    }
}

TEST(PersonalCardValues, AmountsAreRoundedWholeOrInRoublesAndKopecks)
{
    const auto money = [](qint64 kopecks) { return Money::fromKopecks(kopecks); };
    // A half goes away from zero: 1.5 gives 2, -2.5 gives -3, and -0,50 roubles give -1.
    EXPECT_EQ(wholeNumber(1.5), "2");
    EXPECT_EQ(wholeNumber(1.25), "1");
    EXPECT_EQ(wholeNumber(-2.5), "-3");
    EXPECT_EQ(wholeRoubles(money(95075)), "951 рублей");
    EXPECT_EQ(wholeRoubles(money(-50)), "-1 рублей");
    EXPECT_EQ(wholeIn10(money(25050)), "       251");
    EXPECT_EQ(wholeIn10(money(-25049)), "      -250");
    // At the ends of the range, with no step past them.
    EXPECT_EQ(wholeNumber(money(std::numeric_limits<qint64>::max())), "92233720368547758");
    EXPECT_EQ(wholeNumber(money(std::numeric_limits<qint64>::min())), "-92233720368547758");
    EXPECT_EQ(decimalsIn20(money(150050)), "             1500,50");
    EXPECT_EQ(capitalisedAmountInWords(money(95075)), "Девятьсот пятьдесят рублей 75 копеек");

    // The allowance is left out when it is zero, while a zero salary stays as 0,00. Kopecks keep
    // two digits, so 5 of them print as 05.
    const struct {
        Money salary, allowance;
        QString figure, pay;
    } cases[] = {
        {money(120000), money(40075), "1200,00", "1200,00, 400,75"}, {money(120050), money(0), "1200,50", "1200,50"},
        {money(120005), money(1), "1200,05", "1200,05, 0,01"},       {money(0), money(0), "0,00", "0,00"},
        {money(123456789), money(0), "1234567,89", "1234567,89"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roubleFigure(c.salary), c.figure);
        EXPECT_EQ(payText(toValue(c.salary), toValue(c.allowance)), c.pay);
    }
}

TEST(PersonalCardValues, ANameShortensToTheSurnameAndSpacedInitials)
{
    // Blanks around a part go, an initial becomes a capital, and an empty part leaves neither a
    // full stop nor a blank.
    EXPECT_EQ(surnameAndInitials("Иванов", "Иван", "Петрович"), "Иванов И. П.");
    EXPECT_EQ(surnameAndInitials(" Петрова ", "анна", ""), "Петрова А.");
    EXPECT_EQ(surnameAndInitials("", "", ""), "");
}

} // namespace
} // namespace tarvel::employees
