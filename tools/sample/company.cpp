/*
 * Gives the registers their shared helpers: dates spread over the past, visibility fields,
 * counters, and the bounds of an employee's service.
 */
#include "sample/company.h"

#include "data/hr.h"

namespace tarvel::sample {

Date Company::dateOf(int number) const
{
    // Two days a record, but at least 60 days and at most 3,650: for 10 records the span is 60, so
    // record 1 falls 54 days ago and record 10 today. `count` must be above zero.
    const int days = std::clamp(count * 2, 60, 3650);
    return today - int(qint64(count - number) * days / count);
}

bool Company::isStillOpen(Date deadline)
{
    return dice.chance(deadline >= today ? 85 : deadline >= today - 30 ? 30 : 3);
}

Values Company::anyVisibility(const Visibility& fields)
{
    return visibilityOf(fields, dice.pick(authors));
}

Values Company::visibilityOf(const Visibility& fields, const Account& creator)
{
    return {{fields.pop1, creator.name},
            {fields.npop1, creator.key},
            {fields.pop2, dice.chance(30) ? dice.pick(authors).name : QString()},
            {fields.pop3, dice.chance(15) ? creator.group : QString()}};
}

void Company::setCounter(const Counter& counter, int lastIssued)
{
    db.updateFirst({{counter.pn, lastIssued}, {counter.pn1, lastIssued > 0 ? 1 : 0}});
}

const FullFile* Company::fullFileOf(const Row& employee) const
{
    for (const FullFile& file : fullFiles)
        if (file.number == int(employee[sotr::nfam]))
            return &file;
    return nullptr;
}

Filter Company::workingOrFull() const
{
    // Starts from a filter that matches nothing, so an empty `fullFiles` adds no one.
    Filter full = noRow();
    for (const FullFile& file : fullFiles)
        full = full || sotr::nfam == file.number;
    return !sotr::his && sotr::nfam > 0 && (isEmpty(sotr::duvol) || full);
}

Date Company::lastDayOf(const Row& employee) const
{
    return employee[sotr::duvol].isEmpty() ? today - 1 : Date(employee[sotr::duvol]);
}

Date Company::dayOfService(const Row& employee, int least, int most)
{
    // Counted back from the day after the last, so a draw of 1 gives the last day itself.
    const Date day = lastDayOf(employee) + 1 - dice.between(least, most);
    const Date hired = employee[sotr::dattru];
    return hired.isEmpty() ? day : std::max(day, hired);
}

} // namespace tarvel::sample
