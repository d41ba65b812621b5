#pragma once

#include "workstation/workstation.h"

// The days of annual leave that an employee has left.

namespace tarvel::employees {

struct VacationBalance {
    double days = 0; // to hundredths, as the settings keep it
    /// As the screen shows it: whole days, or with hundredths where the settings ask; 0 without a hire date.
    QString shown;
};

/// When the screen opens: brings the dates of every vacation row of the employee up to date, then counts from the
/// hire date or the employee's own count-from date. Without `writes` nothing is stored, for the read-only screen.
VacationBalance openingBalance(Workstation& ws, const Row& employee, int yearlyDays, bool writes = true);
/// "Рассчитать отпуск": counted over a copy of the rows, from a count-from date only when it is later than the hire
/// date, without the vacations of working years that ended before it. Release 2.8 counts as on opening, over the
/// stored rows, and stores them. Without `writes` nothing is stored.
VacationBalance balanceOnDemand(Workstation& ws, const Row& employee, int yearlyDays, bool writes = true);

} // namespace tarvel::employees
