/*
 * Joins the vacation rows and the layout of `vacationPrint` to the shared detail printer;
 * `everyone` changes nothing but the scope.
 */
#include "employees/vacation_list.h"

#include "data/hr_reminders.h"
#include "employees/detail_list.h"
#include "employees/rules/vacation_list.h"

namespace tarvel::employees {

void vacationList(Desk& desk, const Row& employee, bool everyone)
{
    printDetails(desk, otpusk1::detail, vacationPrint(), employee,
                 everyone ? PrintScope::Working : PrintScope::Employee);
}

} // namespace tarvel::employees
