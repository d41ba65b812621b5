/*
 * Checks the spelling out of dates and amounts in Russian and the shortening of names to initials.
 * The texts are compared whole, including leading spaces and blank results, and for years the
 * outcome depends on the Release passed in.
 */
#include "core/words.h"
#include "support/printing.h"

namespace tarvel {
namespace {

TEST(Words, SpellDates)
{
    // The day is in the nominative, the month and year in the genitive. An empty date gives an
    // empty text, without a stray "года".
    const std::pair<Date, QString> cases[] = {
        {{2024, 12, 1}, "первое декабря две тысячи двадцать четвертого года"},
        {{2003, 1, 3}, "третье января две тысячи третьего года"},
        {{2019, 3, 23}, "двадцать третье марта две тысячи девятнадцатого года"},
        {{2030, 8, 20}, "двадцатое августа две тысячи тридцатого года"},
        {{2040, 11, 30}, "тридцатое ноября две тысячи сорокового года"},
        {{2055, 5, 31}, "тридцать первое мая две тысячи пятидесят пятого года"},
        {{}, ""},
    };
    for (const auto& [date, words] : cases)
        EXPECT_EQ(dateInWords(date, Release::V29), words);
    EXPECT_EQ(dateWithMonthInWords({2024, 2, 9}), "9 февраля 2024 года");
    // The parts are empty too, so a caller may join them without checking the date first.
    EXPECT_EQ(dayInWords({}) + monthGenitive(Date().month()) + yearInWords({}, Release::V29), "");
}

TEST(Words, SpellOnlySomeYears)
{
    // Only the last word of the year is given, "пятого" for 1905. Outside the years that a release
    // knows the result is empty: V29 leaves 2000 and 2056 blank, and V28 spells 2020 but not 2021.
    const std::tuple<int, Release, QString> cases[] = {
        {1905, Release::V29, "пятого"},     {2000, Release::V29, ""}, {2056, Release::V29, ""},
        {2020, Release::V28, "двадцатого"}, {2021, Release::V28, ""},
    };
    for (const auto& [year, release, words] : cases)
        EXPECT_EQ(yearInWords({year, 6, 1}, release), words) << year;
}

TEST(Words, SpellAmounts)
{
    // A positive amount begins with a space, a negative one with "Минус". Zero roubles get no
    // numeral, and kopecks keep two digits. The numeral follows the gender of its noun: "две
    // тысячи" but "два рубля".
    const std::pair<QString, QString> cases[] = {
        {"1234.56", " одна тысяча двести тридцать четыре рубля 56 копеек"},
        {"21.05", " двадцать один рубль 05 копеек"},
        {"112", " сто двенадцать рублей 00 копеек"},
        {"15300", " пятнадцать тысяч триста рублей 00 копеек"},
        {"402010", " четыреста две тысячи десять рублей 00 копеек"},
        {"2000000", " два миллиона рублей 00 копеек"},
        {"11100000", " одиннадцать миллионов сто тысяч рублей 00 копеек"},
        {"1000000000", " один миллиард рублей 00 копеек"},
        {"25000000001", " двадцать пять миллиардов один рубль 00 копеек"},
        {"0.5", " рублей 50 копеек"},
        {"2", " два рубля 00 копеек"},
        {"-3.07", "Минус три рубля 07 копеек"},
    };
    for (const auto& [amount, words] : cases)
        EXPECT_EQ(amountInWords(Money::parse(amount).value()), words);
    // The capitalised form has no leading space.
    EXPECT_EQ(capitalisedAmountInWords(Money()), "Рублей 00 копеек");
}

TEST(Words, ShortenNamesOfAnyLength)
{
    // Words after the third are ignored, as "оглы" is, and an initial is made a capital even when
    // typed small.
    const std::pair<QString, QStringList> cases[] = {
        {" Орлова  анна Петровна ", {"Орлова", "А.", "П.", "Орлова А.П."}},
        {"Алиев Рашид Гасан оглы", {"Алиев", "Р.", "Г.", "Алиев Р.Г."}},
        {"Орлова Анна", {"Орлова", "А.", "", "Орлова А."}},
        {"Орлова", {"Орлова", "", "", "Орлова"}},
        {"", {"", "", "", ""}},
    };
    for (const auto& [full, parts] : cases) {
        const ShortName name(full);
        // The outer parentheses keep the macro from splitting its arguments at the commas in the
        // braces.
        EXPECT_EQ((QStringList{name.surname, name.firstInitial, name.secondInitial, name.text()}), parts);
    }
}

} // namespace
} // namespace tarvel
