/*
 * Builds journal row filters from conditions on the record's fields.
 */
#include "attorney/rules/filters.h"

namespace tarvel::attorney {

using namespace dover;

Filter issuedIn(int year, int month)
{
    return inMonth(datdov, year, month);
}

Filter ofType(const QString& type)
{
    return beginsWith(razdel, type);
}

Filter ofBranch(const QString& name, bool unreturnedOnly)
{
    return beginsWith(fil, name) && (unreturnedOnly ? !kl0 : everyRow());
}

Filter overdue(Date today)
{
    return !kl0 && !isEmpty(podat) && podat < today;
}

Filter dueForReminder(Date today, int leadDays)
{
    // With today the 1st and leadDays 3 this asks for podat before the 5th, so a last day of the
    // 4th qualifies.
    return overdue(today + leadDays + 1);
}

} // namespace tarvel::attorney
