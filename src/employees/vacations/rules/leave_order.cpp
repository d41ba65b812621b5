/*
 * Works out the bounds of a leave's parts and turns them into the phrases of the order.
 * `leavePeriods` has to run first, as `leavePhrases` takes its result and adds no days itself.
 */
#include "employees/vacations/rules/leave_order.h"

#include "core/text.h"
#include "core/words.h"

namespace tarvel::employees {

namespace {

QString quotedDay(Date date)
{
    return '"' + QString::number(date.day()) + "\" " + monthGenitive(date.month()) + ' ' + digits(date.year());
}

} // namespace

// Each part counts its first day, hence the 1 taken off. From 5 May with 14 main and 3 additional
// days, `vsego` 17 and one holiday inside the main part, the main part ends on 18 + 1 = 19 May,
// the additional one starts on the 20th and the whole ends on the 22nd. The main extension must be
// known first, since it decides where the search for the additional part's holidays begins.
LeavePeriods leavePeriods(const Row& vacation, const Holidays& holidays, Release release)
{
    using namespace otpusk1;
    const int rounds = extensionRounds(release);
    const Date start = vacation[nach];
    const int mainDays = vacation[koldn];
    const int mainExtension = mainTraits(vacation, release).extended ? holidays.extend(start, mainDays, rounds) : 0;
    const Date mainEnd = start + (mainDays - 1 + mainExtension);
    const Date additionalStart = mainEnd + 1;
    const int additionalExtension =
        additionalTraits(vacation, release).extended ? holidays.extend(additionalStart, vacation[dopot], rounds) : 0;
    return {.start = start,
            .mainEnd = mainEnd,
            .additionalStart = additionalStart,
            .end = start + (vacation[vsego] - 1 + mainExtension + additionalExtension)};
}

QString periodPhrase(Date first, Date last)
{
    if (first.isEmpty() || last.isEmpty())
        return {};
    return "с " + quotedDay(first) + " года по " + quotedDay(last) + " года";
}

LeavePhrases leavePhrases(const Row& vacation, const LeavePeriods& periods)
{
    using namespace otpusk1;
    return {.workingYear = periodPhrase(vacation[period1], vacation[period2]),
            .main = vacation[koldn] != 0 ? periodPhrase(periods.start, periods.mainEnd) : QString(),
            .additional = vacation[dopot] != 0 ? periodPhrase(periods.additionalStart, periods.end) : QString(),
            .whole = periodPhrase(periods.start, periods.end)};
}

} // namespace tarvel::employees
