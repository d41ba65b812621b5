/*
 * Checks the value types that carry dates, amounts and totals, and the noun that agrees with a
 * number. Text goes in through parse and comes out through text, mostly in tables of input and
 * expected output. Money holds whole kopecks, and Sum adds them while remembering whether its
 * figure is exact, only a bound or not determined at all.
 */
#include "core/text.h"
#include "support/printing.h"

#include <limits>

namespace tarvel {
namespace {

TEST(Date, ReadsWhatPeopleType)
{
    // There are three outcomes: a date, an empty Date for blank input, and nullopt for what cannot
    // be read. A year of two digits is completed, 24 to 2024 but 85 to 1985, while one of three
    // digits is refused.
    const std::pair<QString, std::optional<Date>> cases[] = {
        {"05.03.2024", Date(2024, 3, 5)},
        {" 5.3.24 ", Date(2024, 3, 5)},
        {"05032024", Date(2024, 3, 5)},
        {"5/3/85", Date(1985, 3, 5)},
        {"  ", Date()},
        {"30.02.2024", std::nullopt},
        {"5.3.202", std::nullopt},
        {"завтра", std::nullopt},
    };
    for (const auto& [typed, date] : cases)
        EXPECT_EQ(Date::parse(typed), date) << typed.toStdString();
}

TEST(Date, IsWrittenWithLeadingZeros)
{
    // The year is padded to four digits, 987 to 0987, but may grow longer.
    const std::pair<Date, QString> cases[] = {
        {Date(2024, 3, 5), "05.03.2024"},
        {Date(1999, 12, 31), "31.12.1999"},
        {Date(987, 10, 1), "01.10.0987"},
        {Date(2024, 3, 5) + 3000000, "24.11.10237"}, // as a sum of days typed may lead, not wrapped round
        {Date(), ""},
    };
    for (const auto& [date, text] : cases)
        EXPECT_EQ(date.text(), text);
}

TEST(Date, APeriodIsNamedWithoutItsBlankBounds)
{
    // The leading space belongs to the text, so it can be appended to a title as it is; with both
    // bounds blank nothing is added.
    const std::tuple<Date, Date, QString> cases[] = {
        {Date(2026, 1, 1), Date(2026, 12, 31), " с 01.01.2026 по 31.12.2026"},
        {Date(), Date(2026, 12, 31), " по 31.12.2026"},
        {Date(2026, 1, 1), Date(), " с 01.01.2026"},
        {Date(), Date(), ""},
    };
    for (const auto& [from, to, text] : cases)
        EXPECT_EQ(periodText(from, to), text);
}

TEST(Date, EmptyComesFirstAndStaysEmpty)
{
    EXPECT_LT(Date(), Date(1, 1, 1));
    // Adding days to an empty date must not turn it into a real one.
    EXPECT_EQ(Date() + 5, Date());
    EXPECT_EQ(Date::fromIso(Date().iso()), Date());
}

TEST(Money, ReadsAndShowsExactly)
{
    // A comma and a point both separate kopecks. Digits past the second pass only when they are
    // zeros: "12,3400" is 12,34, but "1.999" is refused.
    const std::pair<QString, QString> cases[] = {
        {"1234,56", "1 234,56"},    {"1 234 567.5", "1 234 567,50"},
        {"-123456", "-123 456,00"}, {"12,3400", "12,34"},
        {"-0,07", "-0,07"},         {"", "0,00"},
    };
    for (const auto& [typed, shown] : cases)
        EXPECT_EQ(Money::parse(typed).value().text(), shown);
    // Neither a part of a kopeck nor what is typed after a shown "0,00" is read as some other amount.
    for (const QString typed : {"12р", "1.999", "0,00200000", "0,005000", "0,001", "-", ","})
        EXPECT_EQ(Money::parse(typed), std::nullopt) << typed.toStdString();
    // Twenty nines do not fit into 64 bits, and such input is refused instead of being cut to the
    // largest amount.
    EXPECT_EQ(Money::parse(QString(20, u'9')), std::nullopt);
}

TEST(Money, RoundsHalfAKopeckAwayFromZero)
{
    // Half of 5 kopecks is 2.5 and becomes 3, and -2.5 becomes -3.
    EXPECT_EQ(Money::fromKopecks(5).scaled(1, 2), Money::fromKopecks(3));
    EXPECT_EQ(Money::fromKopecks(-5).scaled(1, 2), Money::fromKopecks(-3));
    EXPECT_EQ(Money::fromKopecks(100).scaled(1, 3), Money::fromKopecks(33));
    // The amount is 9·10^15 kopecks, and times 2000 that is 1.8·10^19, past the 9.2·10^18 of
    // qint64, though the result fits. The product therefore needs a wider type.
    EXPECT_EQ(Money::fromRoubles(90'000'000'000'000).scaled(2000, 12000), Money::fromRoubles(15'000'000'000'000));
}

TEST(Sum, IsExactInAnyOrderAndAtAnEndOfTheRangeOnlyABound)
{
    const auto kopecks = Money::fromKopecks;
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    constexpr qint64 least = std::numeric_limits<qint64>::min();
    // Fits into qint64 once, but twice it does not.
    constexpr qint64 large = 9'000'000'000'000'000'000;
    const struct {
        std::vector<Money> amounts;
        QString shown;
    } cases[] = {
        {{}, "0,00"},
        {{kopecks(1), kopecks(-3)}, "-0,02"},
        // Money's own sum stops at the end and comes back from it to a figure that no sum came to.
        {{kopecks(large), kopecks(large), kopecks(-large)}, "90 000 000 000 000 000,00"},
        {{kopecks(large), kopecks(large)}, "не менее 92 233 720 368 547 758,07"},
        {{kopecks(-large), kopecks(-large)}, "не более -92 233 720 368 547 758,08"},
        // An amount at the end may stand for one past it, which the rest does not bring back.
        {{kopecks(most), kopecks(-10)}, "не менее 92 233 720 368 547 757,97"},
        {{kopecks(least), kopecks(5)}, "не более -92 233 720 368 547 758,03"},
        {{kopecks(most), kopecks(least)}, "не определена"},
    };
    for (const auto& [amounts, shown] : cases) {
        Sum sum;
        for (const Money amount : amounts)
            sum += amount;
        EXPECT_EQ(sum.text(), shown);
        // The texts of the inexact totals, lower bound, upper bound and undetermined, share the
        // prefix "не ".
        EXPECT_EQ(sum.isExact(), !shown.startsWith("не ")) << shown.toStdString();
    }
    Sum less;
    // The smallest value has no positive counterpart in qint64, so the total stops one kopeck
    // short and is a lower bound.
    less -= kopecks(least);
    EXPECT_EQ(less.text(), "не менее 92 233 720 368 547 758,07") << "less a lower bound is an upper one";
    Sum balance = kopecks(100);
    balance -= Sum(kopecks(most));
    EXPECT_EQ(balance.text(), "не более -92 233 720 368 547 757,07") << "less a total of at least, one of at most";
    // Undetermined absorbs whatever was known before.
    balance -= Sum::undetermined();
    EXPECT_EQ(balance.text(), "не определена");
    EXPECT_EQ(Sum(kopecks(most)).text(), "не менее 92 233 720 368 547 758,07") << "as the store's sum stops";
}

TEST(Noun, AgreesWithItsNumber)
{
    const Noun noun{"поручение", "поручения", "поручений"};
    // The last two digits count before the last one: 21 takes the form for one, but 11 and 111
    // take the form for many.
    for (const int number : {1, 21, 101})
        EXPECT_EQ(noun.after(number), noun.one) << number;
    for (const int number : {2, 3, 4, 22, 104})
        EXPECT_EQ(noun.after(number), noun.few) << number;
    for (const int number : {0, 5, 11, 12, 14, 111, 112})
        EXPECT_EQ(noun.after(number), noun.many) << number;
}

} // namespace
} // namespace tarvel
