#pragma once

#include "workstation/workstation.h"

#include <functional>
#include <optional>
#include <span>

namespace tarvel::employees {

/// A length of service: years, months of 30 days and days.
struct Length {
    int years = 0;
    int months = 0;
    int days = 0;
    bool operator==(const Length&) const = default;
};

/// "5 лет 3 месяца 12 дней", as the cards show it and the personal cards print it.
QString lengthText(const Length& length);

/// An earlier period of work of the employee, as intsta holds it.
struct ServicePeriod {
    Date from;
    Date to; // the last day, counted
    double coefficient = 1;
    bool general = false; // kl
    bool enterprise = false; // kl1
    bool continuous = false; // kl2
    bool fourth = false; // kl3
    bool fifth = false; // kl4
    bool readsAsStored = true; // false where another program wrote the row past what these read or a length counts
};
ServicePeriod servicePeriod(const Row& period);
/// The employee's periods, as insa1 gives them.
std::vector<ServicePeriod> servicePeriods(const Store& db, int employee);
/// The periods as the employee can have worked them: the part of each before `born` is cut off, so that one that
/// ends before it counts as nothing. Without a birth date, the periods as they are.
std::vector<ServicePeriod> sinceBirth(std::vector<ServicePeriod> periods, Date born);
/// `start`, or `born` where the start comes before it.
Date notBefore(Date start, Date born);

// The arithmetic that every length of service shares, the journal's and the personal cards'.

/// The current job as a length counts it: its first day, and the day after the last day counted, the days between
/// stretched by the job's coefficient.
struct CurrentJob {
    Date start;
    Date end;
};
/// From `start` to `lastDay`, both counted, stretched by `coefficient`, of which 0, or one past the most that may be
/// typed, counts as 1. Without a start, the job has no days; with a last day before the start, it ends before it
/// starts.
CurrentJob currentJob(Date start, Date lastDay, double coefficient);
/// The last day of the current job that a length counts up to `lastDay`: the dismissal's, where it comes first.
Date lastDayWorked(Date dismissed, Date lastDay);
/// The job's length by the calendar: whole years to the anniversary in the end's year (28 February for a start on
/// 29 February), and days by the length of the month before the end's, never below 0. Nothing for a job without a
/// start or one that ends on or before it.
Length calendarLength(const CurrentJob& job);

/// Which periods a length sums with the current job, and how.
struct PeriodSum {
    std::function<bool(const ServicePeriod&)> counts;
    bool currentJobCounts = true;
    /// A period ends on its last day as its coefficient stretches it, or else on its own last day, the coefficient
    /// then only telling whether it counted.
    bool stretchedEnds = true;
};
struct SummedLength {
    Length length;
    /// Some period of the kind had days to count: a length without one usually stands on another figure.
    bool periodCounted = false;
};
/// The days, months and years of the ends less those of the starts, carried in months of 30 days and years of 12
/// months; nothing for a current job that ends before it starts, nor from a period that does or whose coefficient is
/// below 0 or past the most that may be typed.
SummedLength summedLength(const CurrentJob& job, const std::vector<ServicePeriod>& periods, const PeriodSum& sum);

/// The five lengths, each worked out from the current job and the periods that count for it. Release 2.8 knows
/// no fourth and fifth length, and leaves them out.
struct ServiceLengths {
    QString stamsm; // at the enterprise
    QString staob; // general
    QString stanep; // continuous
    std::optional<QString> ifin; // fourth
    std::optional<QString> nprz; // fifth
};

/// The lengths of the employee of this row of sotr until today, today counted, or until the dismissal: from
/// `dattesz` when it is filled and from the hire date otherwise, the current job scaled by `koef0` (0 counts as 1).
/// Nothing before the birth counts.
ServiceLengths lengthsOfService(const Row& employee, const std::vector<ServicePeriod>& periods, Date today,
                                Release release);

/// What the lengths write into the employee's row, `koef0` 1 where it was 0 included. Nothing where the row or one of
/// the periods does not read as stored (`mayWriteWorkedOut`), or holds a coefficient past the most that may be typed:
/// the lengths stored stand.
Values lengthValues(const Row& employee, const std::vector<ServicePeriod>& periods, Date today, Release release);

/// Brings one employee's lengths up to date, from their row and their periods in intsta.
void recalculate(Workstation& ws, RowId employee);
/// One employee's lengths where they differ from those stored.
struct LengthChange {
    RowId employee;
    Values values;
};
struct LengthChanges {
    int employees = 0; // the working employees of every branch, all of whom were recalculated
    std::vector<LengthChange> rows;
};
/// Every working employee's lengths as of `today`, read on connections of their own, so that it may run on another
/// thread.
LengthChanges lengthChanges(const Store& db, Date today, Release release);
/// Writes these changes in one transaction.
void writeLengths(Store& db, std::span<const LengthChange> changes);

/// The check that the employee journal makes as it opens: at the first opening of a new day, on any workstation,
/// the day is stamped in ldds with `stampLengthsChecked`; at most once a run, and only with `nast.sta` on, every
/// working employee is recalculated before that.
enum class LengthCheck { None, Stamp, Recalculate };
LengthCheck lengthCheckDue(Workstation& ws);
/// What `lengthCheckDue` would say now, without counting as the run's check.
LengthCheck lengthCheckLikely(const Workstation& ws);
void stampLengthsChecked(Workstation& ws);
void stampLengthsChecked(Store& db, Date today);

} // namespace tarvel::employees
