#include "employees/staff/rules/service_length.h"

#include "core/error.h"
#include "core/text.h"
#include "data/hr.h"
#include "data/hr_record.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace tarvel::employees {

namespace {

/// A count of days scaled by a coefficient that need not be whole, to the nearest day.
int scaled(int days, double coefficient)
{
    return int(std::lround(days * coefficient));
}

/// Whether a length can count days stretched by the coefficient: one past the most that may be typed either way, as
/// another program may store it, would take the count of days past what it holds.
bool isCountable(double coefficient)
{
    return -sotr::mostCoefficient <= coefficient && coefficient <= sotr::mostCoefficient;
}

/// The day of `start`'s day and month in `year`; a 29 February in a year without one is the 28th.
Date anniversary(Date start, int year)
{
    const int lastDay = QDate(year, start.month(), 1).daysInMonth();
    return Date(year, start.month(), std::min(start.day(), lastDay));
}

/// The calendar difference from the start to the end, counted as the cards always have: by the anniversary in the
/// end's year and the length of the month before the end's.
Length calendarDifference(Date start, Date end)
{
    const Date a = anniversary(start, end.year());
    const bool before = a < end;
    const bool dayBefore = a.day() < end.day();
    Length length;
    length.years = end.year() - start.year() - (before ? 0 : 1);
    length.months = (before ? 0 : 12) + end.month() - start.month() - (dayBefore ? 0 : 1);
    const QDate previousMonth = QDate(end.year(), end.month(), 1).addMonths(-1);
    // A start on the 31st and an end early in March would give days below 0.
    length.days = std::max(0, dayBefore ? end.day() - a.day() : end.day() + previousMonth.daysInMonth() - a.day());
    return length;
}

/// The sums of the days, months and years of the ends, less those of the starts.
struct Sums {
    int days = 0;
    int months = 0;
    int years = 0;

    void add(Date start, Date end, int extraDay = 0)
    {
        days += end.day() + extraDay - start.day();
        months += end.month() - start.month();
        years += end.year() - start.year();
    }

    Length normalised() const
    {
        Length length{years, months, days};
        while (length.days < 0) {
            length.days += 30;
            --length.months;
        }
        while (length.months < 0) {
            length.months += 12;
            --length.years;
        }
        while (length.days >= 30) {
            length.days -= 30;
            ++length.months;
        }
        while (length.months >= 12) {
            length.months -= 12;
            ++length.years;
        }
        return length;
    }
};

/// Which periods a length counts, and whether the current job counts for it.
struct LengthRule {
    std::function<bool(const ServicePeriod&)> counts;
    bool currentJobCounts = true;
    bool fallsBackToCalendar = true; // with no period counted, the calendar difference stands
};

struct Job {
    CurrentJob job;
    Date hired;
};

/// What the journal's lengths are worked out from in the employee's row.
const std::vector<FieldRef> countedFrom{sotr::dattru, sotr::dattesz, sotr::koef0, sotr::stg1,
                                        sotr::pps,    sotr::mns,     sotr::duvol};

Job journalJob(const Row& employee, Date today, Release release)
{
    const Date hired = employee[sotr::dattru];
    const Date fromField = employee[sotr::dattesz];
    const Date start =
        notBefore(release == Release::V28 || fromField.isEmpty() ? hired : fromField, employee[sotr::drosh]);
    return {currentJob(start, lastDayWorked(employee[sotr::duvol], today), employee[sotr::koef0]), hired};
}

Length computed(const Job& job, const std::vector<ServicePeriod>& periods, const LengthRule& rule,
                const Length& calendar)
{
    const SummedLength summed = summedLength(job.job, periods, {rule.counts, rule.currentJobCounts});
    if (!summed.periodCounted && rule.fallsBackToCalendar)
        return calendar;
    return summed.length;
}

/// The calendar difference of the current job, which is nothing without a hire date or with one on its end.
Length calendarOf(const Job& job)
{
    if (job.hired.isEmpty() || job.hired == job.job.end)
        return {};
    return calendarLength(job.job);
}

} // namespace

QString lengthText(const Length& length)
{
    static const Noun years{"год", "года", "лет"};
    static const Noun months{"месяц", "месяца", "месяцев"};
    static const Noun days{"день", "дня", "дней"};
    return years.counted(length.years) + u' ' + months.counted(length.months) + u' ' + days.counted(length.days);
}

ServicePeriod servicePeriod(const Row& period)
{
    using namespace intsta;
    return {.from = period[dat1],
            .to = period[dat2],
            .coefficient = period[koef],
            .general = period[kl],
            .enterprise = period[kl1],
            .continuous = period[kl2],
            .fourth = period[kl3],
            .fifth = period[kl4],
            .readsAsStored =
                period.readsAsStored({dat1, dat2, koef, kl, kl1, kl2, kl3, kl4}) && isCountable(period[koef])};
}

std::vector<ServicePeriod> servicePeriods(const Store& db, int employee)
{
    std::vector<ServicePeriod> periods;
    db.forEach(insa1(employee), [&](const Row& period) { periods.push_back(servicePeriod(period)); });
    return periods;
}

std::vector<ServicePeriod> sinceBirth(std::vector<ServicePeriod> periods, Date born)
{
    for (ServicePeriod& period : periods)
        period.from = notBefore(period.from, born);
    return periods;
}

Date notBefore(Date start, Date born)
{
    return start.isEmpty() || born.isEmpty() || !(start < born) ? start : born;
}

CurrentJob currentJob(Date start, Date lastDay, double coefficient)
{
    if (start.isEmpty())
        return {};
    const bool unstretched = coefficient == 0 || !isCountable(coefficient);
    return {start, start + scaled(lastDay - start + 1, unstretched ? 1 : coefficient)};
}

Date lastDayWorked(Date dismissed, Date lastDay)
{
    return dismissed.isEmpty() ? lastDay : std::min(dismissed, lastDay);
}

Length calendarLength(const CurrentJob& job)
{
    if (job.start.isEmpty() || job.end <= job.start)
        return {};
    return calendarDifference(job.start, job.end);
}

SummedLength summedLength(const CurrentJob& job, const std::vector<ServicePeriod>& periods, const PeriodSum& sum)
{
    Sums sums;
    double counted = 0;
    for (const ServicePeriod& period : periods) {
        // A period that ends before it starts, or that counts its days less than none or past what a length holds,
        // adds nothing.
        if (!sum.counts(period) || period.from.isEmpty() || period.to.isEmpty() || period.to < period.from
            || period.coefficient < 0 || !isCountable(period.coefficient))
            continue;
        const int days = period.to - period.from + 1;
        const Date end = sum.stretchedEnds ? period.from + (scaled(days, period.coefficient) - 1) : period.to;
        sums.add(period.from, end, 1);
        counted += days * period.coefficient;
    }
    const bool periodCounted = counted != 0;
    if (!sum.currentJobCounts)
        return {sums.normalised(), periodCounted};
    // A job not begun yet has nothing worked here; what was worked before still counts.
    if (!(job.end < job.start))
        sums.add(job.start, job.end);
    return {sums.normalised(), periodCounted};
}

ServiceLengths lengthsOfService(const Row& employee, const std::vector<ServicePeriod>& typed, Date today,
                                Release release)
{
    const Job job = journalJob(employee, today, release);
    const std::vector<ServicePeriod> periods = sinceBirth(typed, employee[sotr::drosh]);
    const Length calendar = calendarOf(job);
    const Date continuousFrom = employee[sotr::stg1];
    const bool older = release == Release::V28;
    const auto text = [&](const LengthRule& rule) { return lengthText(computed(job, periods, rule, calendar)); };

    ServiceLengths lengths;
    if (older) // the calendar difference alone, and nothing without a hire date
        lengths.stamsm = job.hired.isEmpty() || job.hired == job.job.end ? QString() : lengthText(calendar);
    else
        lengths.stamsm = text({[](const ServicePeriod& p) { return p.enterprise; }});
    lengths.staob = text({[](const ServicePeriod& p) { return p.general; }});
    lengths.stanep =
        text({[&](const ServicePeriod& p) { return (older ? p.general : p.continuous) && p.from >= continuousFrom; }});
    if (older)
        return lengths;
    lengths.ifin = text({[](const ServicePeriod& p) { return p.fourth; }, !employee[sotr::pps], false});
    lengths.nprz = text({[](const ServicePeriod& p) { return p.fifth; }, !employee[sotr::mns], false});
    return lengths;
}

Values lengthValues(const Row& employee, const std::vector<ServicePeriod>& periods, Date today, Release release)
{
    const ServiceLengths lengths = lengthsOfService(employee, periods, today, release);
    Values values{{sotr::stamsm, lengths.stamsm}, {sotr::staob, lengths.staob}, {sotr::stanep, lengths.stanep}};
    if (lengths.ifin)
        values.push_back({sotr::ifin, *lengths.ifin});
    if (lengths.nprz)
        values.push_back({sotr::nprz, *lengths.nprz});
    if (employee[sotr::koef0] == 0)
        values.push_back({sotr::koef0, 1.0});
    const bool periodsRead = std::ranges::all_of(periods, &ServicePeriod::readsAsStored);
    if (!periodsRead || !isCountable(employee[sotr::koef0]) || !mayWriteWorkedOut(employee, countedFrom, values))
        return {};
    return values;
}

namespace {

/// Only the values that differ from the row's, so that a day's recalculation writes no more than it changes.
Values changed(const Row& employee, const Values& values)
{
    Values differing;
    for (const Assignment& value : values)
        if (employee.value(*value.field) != value.value)
            differing.push_back(value);
    return differing;
}

const std::vector<const AnyField*> lengthInputs = {
    &sotr::nfam, &sotr::drosh, &sotr::dattru, &sotr::dattesz, &sotr::koef0,  &sotr::stg1, &sotr::pps,  &sotr::mns,
    &sotr::his,  &sotr::duvol, &sotr::stamsm, &sotr::staob,   &sotr::stanep, &sotr::ifin, &sotr::nprz,
};

} // namespace

void recalculate(Workstation& ws, RowId employee)
{
    ws.db.transaction([&] {
        const Row row = ws.db.row(sotr::table, employee);
        const Values lengths = lengthValues(row, servicePeriods(ws.db, row[sotr::nfam]), ws.today(), ws.release);
        if (lengths.empty()) // the person asked, so the button says why it does nothing
            throw Error(
                "Стаж не рассчитан: дата или число сотрудника или его периодов стажа записаны так, что их нельзя "
                "прочитать. Исправьте их и нажмите «Рассчитать» снова.");
        const Values values = changed(row, lengths);
        if (!values.empty())
            ws.db.update(employee, values);
    });
}

LengthChanges lengthChanges(const Store& db, Date today, Release release)
{
    std::vector<Row> employees;
    db.apart().forEach(
        from(sotr::table).where(!sotr::his && isEmpty(sotr::duvol)), [&](const Row& row) { employees.push_back(row); },
        lengthInputs);
    QHash<int, std::vector<ServicePeriod>> periods;
    db.apart().forEach(from(intsta::table),
                       [&](const Row& period) { periods[period[intsta::nn]].push_back(servicePeriod(period)); });
    for (auto& own : periods) // as insa1 gives them
        std::stable_sort(own.begin(), own.end(), [](const auto& a, const auto& b) { return a.from > b.from; });

    LengthChanges changes{.employees = int(employees.size())};
    const std::vector<ServicePeriod> none;
    for (const Row& employee : employees) {
        const auto own = periods.constFind(employee[sotr::nfam]);
        Values values = changed(employee, lengthValues(employee, own == periods.cend() ? none : *own, today, release));
        if (!values.empty())
            changes.rows.push_back({employee.id(), std::move(values)});
    }
    return changes;
}

void writeLengths(Store& db, std::span<const LengthChange> changes)
{
    db.transaction([&] {
        for (const auto& [employee, values] : changes)
            db.update(employee, values);
    });
}

namespace {

bool checkedToday(const Workstation& ws)
{
    const Row checked = ws.db.first(from(ldds::table));
    return checked && checked[ldds::dd] >= ws.today();
}

} // namespace

LengthCheck lengthCheckDue(Workstation& ws)
{
    if (checkedToday(ws))
        return LengthCheck::None;
    return ws.isFirstTime("stazh") && ws.settings.stara ? LengthCheck::Recalculate : LengthCheck::Stamp;
}

LengthCheck lengthCheckLikely(const Workstation& ws)
{
    if (checkedToday(ws))
        return LengthCheck::None;
    return ws.isStillFirstTime("stazh") && ws.settings.stara ? LengthCheck::Recalculate : LengthCheck::Stamp;
}

void stampLengthsChecked(Workstation& ws)
{
    stampLengthsChecked(ws.db, ws.today());
}

void stampLengthsChecked(Store& db, Date today)
{
    db.transaction([&] {
        const Row row = db.first(from(ldds::table));
        if (row)
            db.update(row.id(), {{ldds::dd, today}});
        else
            db.insert(ldds::table, {{ldds::dd, today}});
    });
}

} // namespace tarvel::employees
