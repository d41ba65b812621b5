#pragma once

#include "core/release.h"
#include "data/hr_vacations.h"
#include "store/store.h"

// The arithmetic of leave that every vacation document shares: the public holidays that lengthen a part of a leave,
// what a kind of leave counts for, and the dates that a vacation row keeps.

namespace tarvel::employees {

/// The public holidays of the calendar, read once, as a sorted list in which a date entered twice stands twice.
class Holidays {
public:
    Holidays() = default;
    explicit Holidays(std::vector<Date> dates);
    /// The live rows of `rasp`.
    static Holidays of(const Store& db);

    /// The days that the holidays inside `days` days from `start` add to its end, in rounds: the first round counts
    /// the holidays of the window, each later one those of the days that the round before added, at most sixteen
    /// a round. A window of no days, or without a start, gains nothing.
    int extend(Date start, int days, int rounds) const;

private:
    int countIn(Date first, Date last) const;

    std::vector<Date> m_dates;
};

/// How many rounds the vacations screen and the leave order give an extension.
int extensionRounds(Release release);

/// What one part of a leave, by its kind and unpaid flag, counts for.
struct LeaveTraits {
    bool extended; // its end moves by the holidays inside it
    bool counted; // its days are annual leave used
    bool unpaidOverFourteen; // its days above fourteen in a calendar year move the service start
    bool movesStart; // its days move the service start, as child care does
};
/// A kind matches a listed kind when it begins with it, upper-cased; leading blanks are kept.
LeaveTraits traitsOf(const QString& kind, bool unpaid, Release release);

/// The main part of a row (`vidot`, `neop`) or its additional part (`dop3`, `neop1`).
LeaveTraits mainTraits(const Row& vacation, Release release);
LeaveTraits additionalTraits(const Row& vacation, Release release);

/// The dates that a vacation row keeps, as its start, day counts and kinds give them.
struct VacationDates {
    int total = 0; // vsego
    Date mainEnd; // pmm1: the main part's last day; the day after it when the row has one part only
    Date additionalStart; // pmm2
    std::optional<Date> end; // okonch; nothing for a row of no days, which keeps what it holds
    int mainExtension = 0;
    int additionalExtension = 0;
};

/// Where the row has days of one part only, whether pmm1 is the day after the main part, as pmm2 is, or the day
/// before pmm2 as on every other row, which release 2.8's recalculation of a row keeps.
enum class OnePart { DayAfter, DayBefore };

VacationDates vacationDates(const Row& vacation, const Holidays& holidays, Release release, OnePart onePart);

/// The fields of a row that its dates are worked out from.
const std::vector<FieldRef>& vacationDateInputs();

/// The values that the screen's recalculation of a row writes: all four, the boundary overwritten. None where one of
/// the fields that they are worked out from does not read as stored: another program wrote it, and a person typed
/// into another box.
Values recalculatedRow(const Row& vacation, const Holidays& holidays, Release release);

} // namespace tarvel::employees
