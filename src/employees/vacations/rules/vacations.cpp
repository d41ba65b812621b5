/*
 * Holds the date arithmetic of a vacation row: how holidays lengthen it, what its kind means for
 * the balance, and where its parts begin and end. `vacationDates` brings these together, taking
 * the traits of each part and asking `Holidays` for an extension where they allow one.
 * `recalculatedRow` turns the result into field values and leaves the writing to its caller.
 */
#include "employees/vacations/rules/vacations.h"

#include <algorithm>
#include <limits>

namespace tarvel::employees {

namespace {

constexpr int mostInARound = 16;

bool beginsWithAny(const QString& upper, std::initializer_list<const char*> kinds)
{
    return std::ranges::any_of(kinds, [&upper](const char* kind) { return upper.startsWith(QString(kind)); });
}

} // namespace

// The binary searches of `countIn` need the dates in order. Repeated dates are kept, and each
// counts.
Holidays::Holidays(std::vector<Date> dates) : m_dates(std::move(dates))
{
    std::ranges::sort(m_dates);
}

Holidays Holidays::of(const Store& db)
{
    std::vector<Date> dates;
    db.forEach(from(rasp::table), [&dates](const Row& holiday) {
        if (const Date date = holiday[rasp::prdat]; !date.isEmpty())
            dates.push_back(date);
    });
    return Holidays(std::move(dates));
}

// Both bounds are included. A reversed range is answered first, as the difference below could
// otherwise be negative.
int Holidays::countIn(Date first, Date last) const
{
    if (last < first)
        return 0;
    const auto begin = std::ranges::lower_bound(m_dates, first);
    const auto end = std::ranges::upper_bound(m_dates, last);
    return int(end - begin);
}

// Days added for holidays may contain holidays themselves, so each round searches only the days
// that the last one added, and none is counted twice. Seven days from 1 May with holidays on the
// 1st, 8th and 9th: the first search, 1 to 7 May, adds the 8th, that adds the 9th, that adds the
// 10th, and the result is 3. A round adds at most 16 days, and the search stops at an empty round
// or after `rounds`.
int Holidays::extend(Date start, int days, int rounds) const
{
    if (start.isEmpty() || days <= 0)
        return 0;
    Date searchedFrom = start;
    Date end = start + (days - 1);
    int added = 0;
    for (int round = 0; round < rounds; ++round) {
        const int counted = std::min(mostInARound, countIn(searchedFrom, end));
        if (counted == 0)
            break;
        added += counted;
        searchedFrom = end + 1;
        end = end + counted;
    }
    return added;
}

int extensionRounds(Release release)
{
    return release == Release::V28 ? 4 : 9;
}

// Kinds are told by how their text begins, in any case of letters. A paid kind that matches none
// of these is both extended and counted. The unpaid mark alone stops both, but the fourteen-day
// rule also needs one of the two matching groups of kinds.
LeaveTraits traitsOf(const QString& kind, bool unpaid, Release release)
{
    const QString upper = kind.toUpper();
    const bool older = release == Release::V28;
    const bool childCare = upper.startsWith(QString("ПО УХОДУ ЗА РЕБЕНКОМ"));
    const bool study = upper.startsWith(QString("УЧЕБНЫЙ"));
    const bool maternity = beginsWithAny(upper, {"ДЕКРЕТНЫЙ", "В СВЯЗИ С РОДАМИ", "ПО БЕРЕМЕННОСТИ И РОДАМ"});
    const bool withoutPay = upper.startsWith(QString("БЕЗ СОХРАНЕНИЯ ЗАРАБОТНОЙ ПЛАТЫ"));
    const bool ownAccount = beginsWithAny(upper, {"АДМИНИСТРАТИВНЫЙ", "ЗА СВОЙ СЧЕТ"});
    // Release 2.8 treats study leave as child care, except that it counts as used unless it is unpaid.
    const bool notDeducted = unpaid || childCare || maternity || (study && !older);
    return {
        .extended = !(unpaid || childCare || maternity || study || withoutPay),
        .counted = !notDeducted,
        .unpaidOverFourteen = unpaid && (withoutPay || ownAccount),
        .movesStart = childCare || (study && older),
    };
}

LeaveTraits mainTraits(const Row& vacation, Release release)
{
    return traitsOf(vacation[otpusk1::vidot], vacation[otpusk1::neop], release);
}

LeaveTraits additionalTraits(const Row& vacation, Release release)
{
    return traitsOf(vacation[otpusk1::dop3], vacation[otpusk1::neop1], release);
}

namespace {

/// Counts of days taken as typed may lie past any calendar; a sum of them stops at the largest count rather than wrap
/// round to a count that looks sound.
int daysTogether(qint64 some, qint64 more)
{
    return int(std::clamp<qint64>(some + more, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

// From 5 May with 14 and 3 days and no holidays, the additional part starts on the 19th, the main
// one ends on the 18th and the whole on the 21st. Without the 3 days the main end is the 19th for
// `DayAfter` and the 18th for `DayBefore`. A total of 0 leaves `end` unset, so callers do not
// replace `okonch`.
VacationDates vacationDates(const Row& vacation, const Holidays& holidays, Release release, OnePart onePart)
{
    using namespace otpusk1;
    const int rounds = extensionRounds(release);
    const Date start = vacation[nach];
    // The counts are taken as typed, but a part of fewer days than none lasts none: it neither ends before it
    // starts nor takes days off the other part.
    const int mainDays = std::max(0, vacation[koldn]);
    const int additionalDays = std::max(0, vacation[dopot]);
    VacationDates dates{.total = daysTogether(mainDays, additionalDays)};
    if (mainTraits(vacation, release).extended)
        dates.mainExtension = holidays.extend(start, mainDays, rounds);
    const Date afterMain = start + daysTogether(mainDays, dates.mainExtension);
    dates.additionalStart = afterMain;
    const bool bothParts = mainDays != 0 && additionalDays != 0;
    dates.mainEnd = bothParts || onePart == OnePart::DayBefore ? afterMain - 1 : afterMain;
    if (additionalTraits(vacation, release).extended)
        dates.additionalExtension = holidays.extend(afterMain, additionalDays, rounds);
    if (dates.total != 0)
        dates.end = start + daysTogether(daysTogether(dates.total - 1, dates.mainExtension), dates.additionalExtension);
    return dates;
}

// Has to name each field that `vacationDates` reads, the kinds and unpaid marks included, because
// callers check a row against this list before they trust its dates.
const std::vector<FieldRef>& vacationDateInputs()
{
    using namespace otpusk1;
    static const std::vector<FieldRef> inputs{nach, koldn, dopot, otpusk1::vidot, neop, dop3, neop1};
    return inputs;
}

// Gives nothing when an input does not read as stored. Otherwise both boundary dates are given
// anew, even where the row already holds them.
Values recalculatedRow(const Row& vacation, const Holidays& holidays, Release release)
{
    using namespace otpusk1;
    if (!vacation.readsAsStored(vacationDateInputs()))
        return {};
    const OnePart onePart = release == Release::V28 ? OnePart::DayBefore : OnePart::DayAfter;
    const VacationDates dates = vacationDates(vacation, holidays, release, onePart);
    Values values{{vsego, dates.total}, {pmm1, dates.mainEnd}, {pmm2, dates.additionalStart}};
    if (dates.end)
        values.push_back({okonch, *dates.end});
    return values;
}

} // namespace tarvel::employees
