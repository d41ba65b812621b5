/*
 * Builds the filters that divide one table's rows into working employees, dismissed ones, history
 * and vacancies, each within a branch, and formats employees' names. The `his` mark separates the
 * first two kinds from the last two. It also gathers the date fields that describe an employment
 * and supplies the first row of `chbas`.
 */
#include "data/hr.h"

#include "store/row.h"

#include <algorithm>

namespace tarvel::sotr {

Filter ofBranch(const QString& branch)
{
    return sameName(nfil, branch);
}

Filter working(const QString& branch)
{
    // An empty `duvol` is all that separates a working employee from a dismissed one.
    return !his && isEmpty(duvol) && ofBranch(branch);
}

Filter dismissed(const QString& branch)
{
    return !his && !isEmpty(duvol) && ofBranch(branch);
}

Filter historyOf(int employee, const QString& branch)
{
    return his && nfam == employee && ofBranch(branch);
}

Filter vacancies(const QString& branch)
{
    // A vacancy is a history row whose employee number is 0, so historyOf must be given a real
    // employee's number.
    return his && nfam == 0 && ofBranch(branch);
}

QString famer(const Row& employee, Initials initials)
{
    const auto initial = [&](const Field<QString>& part) { return employee.text(part).trimmed().left(1) + u'.'; };
    return employee.text(family).trimmed() + u' ' + initial(name) + (initials == Initials::Spaced ? " " : "")
           + initial(name1);
}

QString fullName(const Row& employee)
{
    return employee.text(family).trimmed() + u' ' + employee.text(name).trimmed() + u' '
           + employee.text(name1).trimmed();
}

} // namespace tarvel::sotr

namespace tarvel {

std::vector<const Field<Date>*> EmploymentDates::lived() const
{
    std::vector<const Field<Date>*> dates;
    const auto add = [&dates](const Field<Date>* date) {
        // Fields are compared by address, so one that ends a period and is also listed among the
        // events appears once, at its first place.
        if (std::ranges::find(dates, date) == dates.end())
            dates.push_back(date);
    };
    for (const DatePeriod& period : periods) {
        add(period.first);
        add(period.last);
    }
    std::ranges::for_each(events, add);
    std::ranges::for_each(orders, add);
    std::ranges::for_each(apart, add);
    return dates;
}

std::vector<Values> chbas::firstRows()
{
    return {{{nn, 1}, {nam, "Головной офис"}, {nompri, 1}, {nomdog, 1}}};
}

} // namespace tarvel
