/*
 * Takes the job's dates from the employee's row and counts a card's three lengths of service from
 * them and the typed periods. Periods and hire are first cut at the birth date, then each length
 * is summed or replaced by its fallback.
 */
#include "employees/forms/rules/personal_card.h"

#include "data/hr.h"

namespace tarvel::employees {

// The values go in by position, and three dates stand side by side: a swapped pair would still
// compile.
CardJob cardJob(const Row& employee)
{
    return {employee[sotr::dattru], employee[sotr::koef0], employee[sotr::stg1], employee[sotr::duvol],
            employee[sotr::drosh]};
}

CardSeniority cardSeniority(const CardJob& job, const std::vector<ServicePeriod>& typed, Date cardDate, Release release)
{
    const std::vector<ServicePeriod> periods = sinceBirth(typed, job.born);
    const CurrentJob current =
        currentJob(notBefore(job.hired, job.born), lastDayWorked(job.dismissed, cardDate - 1), job.coefficient);
    // A card dated on the hire day ends here too, as its job would end the day before.
    if (current.end < current.start)
        return {};
    const Length sinceHire = calendarLength(current);
    const bool older = release == Release::V28;
    const auto summed = [&](const std::function<bool(const ServicePeriod&)>& counts, const Length& fallback) {
        const SummedLength sum = summedLength(current, periods, {.counts = counts, .stretchedEnds = !older});
        return sum.periodCounted ? sum.length : fallback;
    };
    const auto general = [](const ServicePeriod& p) { return p.general; };
    const auto continuous = [&](const ServicePeriod& p) {
        return (older ? p.general : p.continuous) && p.from >= job.continuousFrom;
    };
    if (older)
        return {summed(general, sinceHire), summed(continuous, sinceHire), sinceHire};
    // Counted first, because both other lengths fall back to it.
    const Length enterprise = summed([](const ServicePeriod& p) { return p.enterprise; }, sinceHire);
    return {summed(general, enterprise), summed(continuous, enterprise), enterprise};
}

std::vector<Row> employeeRows(const Store& db, const Field<int>& employeeKey, int employee)
{
    return db.rows(rowsWith(employeeKey, employee));
}

} // namespace tarvel::employees
