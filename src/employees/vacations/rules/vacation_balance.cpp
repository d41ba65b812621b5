#include "employees/vacations/rules/vacation_balance.h"

#include "data/hr.h"
#include "data/hr_record.h"
#include "data/settings.h"
#include "employees/vacations/rules/vacations.h"
#include "store/waiting.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace tarvel::employees {

namespace {

constexpr int freeUnpaidDaysAYear = 14;
// The balance is counted in 360ths of a day: a year of service is 360 thirtieths of a month, so that dneot days a
// year earn a whole number of 360ths for every day and nothing is lost before the balance is cut to whole days.
constexpr qint64 inADay = 360;

/// A vacation row as the balance reads it, its dates brought up to date.
struct Leave {
    RowId id = 0;
    int number = 0; // nn1
    Date start; // nach
    int mainDays = 0; // koldn
    int additionalDays = 0; // dopot
    Date mainEnd; // pmm1: as stored, or as computed where the row held none
    Date mainLast; // the main part's own last day, which pmm1 is not on a row of one part
    Date additionalStart; // pmm2: the same
    Date computedAdditionalStart; // where the additional part begins by the days and holidays, whatever is stored
    Date end; // okonch
    Date yearStart; // period1
    Date yearEnd; // period2
    LeaveTraits main;
    LeaveTraits additional;
    Values changes; // what the stored row needs
};

/// What the balance reads of a row or writes over it: the fields that its dates are worked out from, and the dates
/// and the total that it keeps.
const std::vector<FieldRef>& balanceInputs()
{
    using namespace otpusk1;
    static const std::vector<FieldRef> inputs = [] {
        std::vector<FieldRef> fields = vacationDateInputs();
        fields.insert(fields.end(), {vsego, pmm1, pmm2, okonch, period1, period2});
        return fields;
    }();
    return inputs;
}

/// Every date that the row's inputs give, whether or not the opening writes it.
Values workedOut(const VacationDates& dates)
{
    using namespace otpusk1;
    Values values{{vsego, dates.total}, {pmm1, dates.mainEnd}, {pmm2, dates.additionalStart}};
    if (dates.end)
        values.push_back({okonch, *dates.end});
    return values;
}

/// The row's dates as the opening of the screen gives them: the total and the end always, the boundary between the
/// parts only where the row holds none. Nothing for a row that another program wrote past what the balance can read
/// or whose dates fit no box: it is left as it stands and counts for nothing.
std::optional<Leave> upToDate(const Row& row, const Holidays& holidays, Release release)
{
    using namespace otpusk1;
    const VacationDates dates = vacationDates(row, holidays, release, OnePart::DayAfter);
    if (!mayWriteWorkedOut(row, balanceInputs(), workedOut(dates)))
        return std::nullopt;
    Leave leave{
        .id = row.id(),
        .number = row[detail.nn1],
        .start = row[nach],
        .mainDays = row[koldn],
        .additionalDays = row[dopot],
        .mainEnd = row[pmm1],
        .mainLast = dates.additionalStart - 1,
        .additionalStart = row[pmm2],
        .computedAdditionalStart = dates.additionalStart,
        .end = dates.end.value_or(row[okonch]),
        .yearStart = row[period1],
        .yearEnd = row[period2],
        .main = mainTraits(row, release),
        .additional = additionalTraits(row, release),
        .changes = {{vsego, dates.total}},
    };
    if (dates.end)
        leave.changes.push_back({okonch, *dates.end});
    if (leave.mainEnd.isEmpty()) {
        leave.mainEnd = dates.mainEnd;
        leave.changes.push_back({pmm1, dates.mainEnd});
    }
    if (leave.additionalStart.isEmpty()) {
        leave.additionalStart = dates.additionalStart;
        leave.changes.push_back({pmm2, dates.additionalStart});
    }
    leave.changes = row.changedBy(leave.changes);
    return leave;
}

/// The employee's live rows that count, in the screen's order, by their numbers and then as they were entered.
std::vector<Leave> leavesOf(const Workstation& ws, int employee)
{
    const Holidays holidays = Holidays::of(ws.db);
    std::vector<Leave> leaves;
    ws.db.forEach(rowsWith(otpusk1::detail.nn, employee), [&](const Row& row) {
        if (std::optional<Leave> leave = upToDate(row, holidays, ws.release))
            leaves.push_back(std::move(*leave));
    });
    std::ranges::sort(leaves, {}, [](const Leave& leave) { return std::pair(leave.number, leave.id); });
    return leaves;
}

void store(Store& db, const std::vector<Leave>& leaves)
{
    for (const Leave& leave : leaves)
        if (!leave.changes.empty())
            db.update(leave.id, leave.changes);
}

/// The employee's count-from row; one with only the number is appended where there is none and writing is allowed.
Row countFromRow(Workstation& ws, int employee, bool writes)
{
    if (const Row found = ws.db.first(rowsWith(sotrdop::nfam, employee)))
        return found;
    if (writes)
        ws.db.insert(sotrdop::table, {{sotrdop::nfam, employee}});
    return {};
}

bool inForce(Date countFrom)
{
    return countFrom.year() > 1900;
}

/// On opening a count-from date in force wins, also one before the hire date.
Date openingStart(Date hired, Date countFrom)
{
    return inForce(countFrom) ? countFrom : hired;
}

/// On demand it wins only when it is later than the hire date.
Date onDemandStart(Date hired, Date countFrom)
{
    return inForce(countFrom) && countFrom > hired ? countFrom : hired;
}

/// Drops the vacations of working years that ended before the start; an empty working-year date lies before it.
void leaveOutEarlierWorkingYears(std::vector<Leave>& leaves, Date serviceStart)
{
    std::erase_if(leaves, [serviceStart](const Leave& leave) {
        return leave.yearStart < serviceStart && leave.yearEnd < serviceStart;
    });
}

/// The dismissal date of a live row when it has passed, else today.
Date effectiveEnd(const Row& employee, Date today)
{
    const Date dismissed = employee[sotr::duvol];
    return !dismissed.isEmpty() && !employee[sotr::his] && dismissed < today ? dismissed : today;
}

/// The days of a part from `first` to `last` that lie before `end`, both included; a part reaching `end` counts
/// up to it. A part of no days counts none, whatever end date its row kept.
int daysBefore(Date first, Date last, int days, Date end)
{
    if (days <= 0)
        return 0;
    if (last < end)
        return days;
    return first < end ? end - first + 1 : 0;
}

/// Child-care days, before the service start too: each counts up to the effective end.
qint64 childCareDays(const std::vector<Leave>& leaves, Date end)
{
    qint64 days = 0;
    for (const Leave& leave : leaves) {
        if (leave.main.movesStart)
            days += daysBefore(leave.start, leave.start + (leave.mainDays - 1), leave.mainDays, end);
        if (leave.additional.movesStart)
            days += daysBefore(leave.computedAdditionalStart, leave.end, leave.additionalDays, end);
    }
    return days;
}

/// The annual leave taken by parts that end after the service start, whenever they began. A part of fewer days
/// than none, as typed, takes none. Counted wide: each count may be the largest that a field holds.
qint64 daysUsed(const std::vector<Leave>& leaves, Date serviceStart)
{
    qint64 days = 0;
    for (const Leave& leave : leaves) {
        if (leave.main.counted && leave.mainEnd > serviceStart)
            days += std::max(0, leave.mainDays);
        if (leave.additional.counted && leave.end > serviceStart)
            days += std::max(0, leave.additionalDays);
    }
    return days;
}

/// An unpaid part that ends after the service start.
struct Span {
    Date first;
    Date last;
    int days = 0;
};

struct UnpaidParts {
    std::vector<Span> main;
    std::vector<Span> additional;
};

UnpaidParts unpaidParts(const std::vector<Leave>& leaves, Date serviceStart)
{
    UnpaidParts parts;
    for (const Leave& leave : leaves) {
        // By its own last day: the stored pmm1 of a row without additional days is the day after the part, and
        // would put a day of it into the next year.
        if (leave.main.unpaidOverFourteen && leave.mainLast > serviceStart && leave.mainDays > 0)
            parts.main.push_back({leave.start, leave.mainLast, leave.mainDays});
        if (leave.additional.unpaidOverFourteen && leave.end > serviceStart && leave.additionalDays > 0)
            parts.additional.push_back({leave.additionalStart, leave.end, leave.additionalDays});
    }
    return parts;
}

/// The unpaid days of one kind of part that fall in `year`: the parts wholly inside it, and of those across either
/// of its New Years only the first in the screen's order.
int unpaidDaysIn(const std::vector<Span>& spans, int year)
{
    int days = 0;
    for (const Span& span : spans) {
        if (span.first.year() == year && span.last.year() == year)
            days += span.days;
    }
    const auto into = std::ranges::find_if(
        spans, [year](const Span& span) { return span.first.year() == year && span.last.year() == year + 1; });
    if (into != spans.end())
        days += Date(year, 12, 31) - into->first + 1;
    const auto outOf = std::ranges::find_if(
        spans, [year](const Span& span) { return span.first.year() == year - 1 && span.last.year() == year; });
    if (outOf != spans.end())
        days += outOf->last - Date(year, 1, 1) + 1;
    return days;
}

/// The unpaid days above fourteen in each calendar year from the service start's to the effective end's.
int unpaidOverFourteen(const std::vector<Leave>& leaves, Date serviceStart, Date end)
{
    const UnpaidParts parts = unpaidParts(leaves, serviceStart);
    int excess = 0;
    for (int year = serviceStart.year(); year <= end.year(); ++year) {
        const int days = unpaidDaysIn(parts.main, year) + unpaidDaysIn(parts.additional, year);
        excess += std::max(0, days - freeUnpaidDaysAYear);
    }
    return excess;
}

/// Months of service in thirtieths: 30 a calendar month and one a day of difference; none when the end comes before
/// the start, as for a hire later than today.
int serviceThirtieths(Date start, Date end)
{
    const int months = 12 * (end.year() - start.year()) + end.month() - start.month();
    return std::max(0, 30 * months + end.day() - start.day());
}

/// Rounded to hundredths, half away from zero.
qint64 hundredths(qint64 balance)
{
    return (100 * balance + (balance < 0 ? -inADay : inADay) / 2) / inADay;
}

QString withHundredths(qint64 hundredths)
{
    const qint64 size = qAbs(hundredths);
    return QString::asprintf("%s%lld,%02lld", hundredths < 0 ? "-" : "", size / 100, size % 100);
}

/// The balance in 360ths of a day, from the service start as the count-from row and the rows leave it.
qint64 balanceFrom(const Workstation& ws, const Row& employee, int yearlyDays, Date serviceStart,
                   const std::vector<Leave>& leaves)
{
    // Without a hire date or a count-from date there is no day to count from: nothing is earned, and no part can be
    // told to have ended after the start.
    if (serviceStart.isEmpty())
        return 0;
    const Date end = effectiveEnd(employee, ws.today());
    const qint64 used = daysUsed(leaves, serviceStart);
    const qint64 shift = childCareDays(leaves, end) + unpaidOverFourteen(leaves, serviceStart, end);
    const Date shifted = serviceStart + int(std::min<qint64>(shift, std::numeric_limits<int>::max()));
    return qint64(yearlyDays) * serviceThirtieths(shifted, end) - inADay * used;
}

/// The balance as the settings keep it.
double keptDays(qint64 balance)
{
    return double(hundredths(balance)) / 100;
}

/// Writes the balance into the settings where allowed, and shows it as the settings ask.
VacationBalance storedAndShown(Workstation& ws, const Row& employee, qint64 balance, bool writes)
{
    const qint64 rounded = hundredths(balance);
    const double days = keptDays(balance);
    if (writes)
        ws.db.updateFirst({{nast::sotras, days}});
    if (employee[sotr::dattru].isEmpty())
        return {days, "0"};
    const bool inHundredths = ws.db.first(from(nast::table))[nast::otpusk];
    return {days, inHundredths ? withHundredths(rounded) : QString::number(balance / inADay)};
}

} // namespace

VacationBalance openingBalance(Workstation& ws, const Row& employee, int yearlyDays, bool writes)
{
    const int number = employee[sotr::nfam];
    bool behind = false; // the file holds less than the count works out
    const auto count = [&](bool writing) {
        const Row countFrom = countFromRow(ws, number, writing);
        const Date start = openingStart(employee[sotr::dattru], countFrom[sotrdop::sdati]);
        const std::vector<Leave> leaves = leavesOf(ws, number);
        if (writing)
            store(ws.db, leaves);
        const qint64 balance = balanceFrom(ws, employee, yearlyDays, start, leaves);
        behind = !countFrom || std::ranges::any_of(leaves, [](const Leave& leave) { return !leave.changes.empty(); })
                 || ws.db.first(from(nast::table))[nast::sotras] != keptDays(balance);
        return storedAndShown(ws, employee, balance, writing);
    };
    // Counted as a read first, and again within a write only where the file is behind it: an opening that finds it
    // all up to date writes nothing, and its waits are a read's.
    const VacationBalance read = count(false);
    if (!writes || !behind)
        return read;
    const AskedWrite upkeep;
    return ws.db.transaction([&] { return count(true); });
}

VacationBalance balanceOnDemand(Workstation& ws, const Row& employee, int yearlyDays, bool writes)
{
    if (ws.isRelease28())
        return openingBalance(ws, employee, yearlyDays, writes);
    const auto count = [&] {
        const int number = employee[sotr::nfam];
        const Date countFrom = countFromRow(ws, number, writes)[sotrdop::sdati];
        const Date start = onDemandStart(employee[sotr::dattru], countFrom);
        std::vector<Leave> leaves = leavesOf(ws, number);
        // Whether or not the count-from date became the start.
        if (!countFrom.isEmpty())
            leaveOutEarlierWorkingYears(leaves, start);
        return storedAndShown(ws, employee, balanceFrom(ws, employee, yearlyDays, start, leaves), writes);
    };
    return writes ? ws.db.transaction(count) : count();
}

} // namespace tarvel::employees
