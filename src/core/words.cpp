/*
 * Spells dates, rouble amounts and names in Russian with words from tables indexed by number. The
 * tables hold an empty entry where no word is due, and joinedWords drops the empty ones, so its
 * callers list the parts without testing them. Ordinals are kept as stems, to which the day adds
 * "е" and the year "го". Amounts are cut into groups of three digits, each with its noun.
 */
#include "core/words.h"

#include "core/text.h"

#include <QStringList>

#include <array>

namespace tarvel {
namespace {

// clang-format off
constexpr std::array months{"", "январь", "февраль", "март", "апрель", "май", "июнь", "июль", "август", "сентябрь",
    "октябрь", "ноябрь", "декабрь"};
constexpr std::array monthsGenitive{"", "января", "февраля", "марта", "апреля", "мая", "июня", "июля", "августа",
    "сентября", "октября", "ноября", "декабря"};

constexpr std::array belowTwenty{"", "один", "два", "три", "четыре", "пять", "шесть", "семь", "восемь", "девять",
    "десять", "одиннадцать", "двенадцать", "тринадцать", "четырнадцать", "пятнадцать", "шестнадцать", "семнадцать",
    "восемнадцать", "девятнадцать"};
constexpr std::array tens{"", "", "двадцать", "тридцать", "сорок", "пятьдесят", "шестьдесят", "семьдесят",
    "восемьдесят", "девяносто"};
constexpr std::array hundreds{"", "сто", "двести", "триста", "четыреста", "пятьсот", "шестьсот", "семьсот",
    "восемьсот", "девятьсот"};

// Ordinals without their last syllable: "перво" makes both "первое" and "первого".
constexpr std::array ordinalStems{"", "перво", "второ", "третье", "четверто", "пято", "шесто", "седьмо", "восьмо",
    "девято", "десято", "одиннадцато", "двенадцато", "тринадцато", "четырнадцато", "пятнадцато", "шестнадцато",
    "семнадцато", "восемнадцато", "девятнадцато"};
constexpr std::array ordinalTensStems{"", "", "двадцато", "тридцато", "сороково", "пятидесято"};
constexpr std::array tensBeforeOrdinal{"", "", "двадцать", "тридцать", "сорок", "пятидесят"};
// clang-format on

QString ordinalStem(int number)
{
    if (number < 20)
        return ordinalStems.at(number);
    if (number % 10 == 0)
        return ordinalTensStems.at(number / 10);
    // 24 gives "двадцать четверто". The tens tables end at 50, so at() throws from 60 on.
    return QString(tensBeforeOrdinal.at(number / 10)) + ' ' + ordinalStems.at(number % 10);
}

QString joinedWords(QStringList words)
{
    words.removeAll(QString());
    return words.join(' ');
}

/// A number below a thousand with its noun.
QString groupInWords(int number, const Noun& noun, bool feminine)
{
    const int rest = number % 100;
    // Below twenty one word covers both digits and the tens entry is empty: 112 gives "сто
    // двенадцать".
    const int last = rest < 20 ? rest : rest % 10;
    const char* lastWord = feminine && last == 1 ? "одна" : feminine && last == 2 ? "две" : belowTwenty.at(last);
    return joinedWords({hundreds.at(number / 100), tens.at(rest / 10), lastWord, noun.after(number)});
}

QString roublesInWords(qint64 roubles)
{
    static const std::array<Noun, 6> nouns{{
        {"рубль", "рубля", "рублей"},
        {"тысяча", "тысячи", "тысяч"},
        {"миллион", "миллиона", "миллионов"},
        {"миллиард", "миллиарда", "миллиардов"},
        {"триллион", "триллиона", "триллионов"},
        {"квадриллион", "квадриллиона", "квадриллионов"},
    }};
    QStringList groups;
    for (size_t place = 0; place < nouns.size(); ++place, roubles /= 1000) {
        // Groups are taken from the right and put in front: 2001000 becomes "два миллиона одна
        // тысяча рублей". The lowest stays even at 0, as it carries the word for roubles. Six
        // places suffice for a qint64 of kopecks, at most some 92 quadrillion roubles.
        if (const int group = int(roubles % 1000); group != 0 || place == 0)
            groups.prepend(groupInWords(group, nouns.at(place), place == 1));
    }
    return groups.join(' ');
}

QString initial(const QString& word)
{
    return word.isEmpty() ? QString() : word.left(1).toUpper() + '.';
}

} // namespace

QString monthName(int month)
{
    return month >= 1 && month <= 12 ? months.at(month) : "";
}

QString monthGenitive(int month)
{
    return month >= 1 && month <= 12 ? monthsGenitive.at(month) : "";
}

QString dayInWords(Date date)
{
    if (date.isEmpty())
        return {};
    const QString stem = ordinalStem(date.day());
    // The stem "третье" is already whole, so 3 and 23 take no second "е".
    return stem.endsWith(u'е') ? stem : stem + u'е';
}

QString yearInWords(Date date, Release release)
{
    const int year = date.year() % 100;
    const int lastSpelled = release == Release::V28 ? 20 : 55;
    // Last digits of 00 or above the limit give an empty text. The limit must stay below 60, where
    // ordinalStem runs out of words.
    return year >= 1 && year <= lastSpelled ? ordinalStem(year) + "го" : QString();
}

QString dateInWords(Date date, Release release)
{
    if (date.isEmpty())
        return {};
    return joinedWords(
        {dayInWords(date), monthGenitive(date.month()), "две тысячи", yearInWords(date, release), "года"});
}

QString dateWithMonthInWords(Date date)
{
    if (date.isEmpty())
        return {};
    return joinedWords({digits(date.day()), monthGenitive(date.month()), digits(date.year()), "года"});
}

QString amountInWords(Money amount)
{
    // The sign is read from the whole amount, because below one rouble the quotient is 0 and loses
    // it. qAbs follows the division, so it cannot overflow. -305 gives "Минус три рубля 05
    // копеек".
    const qint64 kopecks = amount.kopecks();
    return QString("%1 %2 %3 копеек")
        .arg(kopecks < 0 ? "Минус" : "", roublesInWords(qAbs(kopecks / 100)))
        .arg(qAbs(kopecks % 100), 2, 10, QChar('0'));
}

QString capitalisedAmountInWords(Money amount)
{
    // Trimmed first, or the leading blank would be the character put in upper case.
    return capitalised(amountInWords(amount).trimmed());
}

ShortName::ShortName(const QString& fullName)
{
    // Runs of blanks shrink to one, so split makes no empty words between names. Words after the
    // third are ignored.
    const QStringList words = fullName.simplified().split(' ');
    surname = words.value(0);
    firstInitial = initial(words.value(1));
    secondInitial = initial(words.value(2));
}

QString ShortName::text() const
{
    return joinedWords({surname, firstInitial + secondInitial});
}

} // namespace tarvel
