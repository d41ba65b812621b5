#pragma once

#include "store/store.h"

namespace tarvel {
class Desk;
}

namespace tarvel::employees {

/// "Сведения об отпусках": the employee's vacations with the days of leave left. The read-only form changes no row
/// and writes no balance.
void spotpusk(Desk& desk, const Row& employee, bool editable);

/// The yearly vacation days of the employee's work regime, by its name without surrounding blanks; 28 where the
/// directory has no such regime, whatever regime the employee opened before had.
int yearlyLeaveDays(const Store& db, const Row& employee);
/// The last day of the working year that begins on `start`: the day before the same day a year later.
Date workingYearEnd(Date start);
/// "Установка количества дней отпуска за год": the day to count the employee's balance from, and whether balances
/// show hundredths.
void vopros1(Desk& desk, const Row& employee, bool editable);

} // namespace tarvel::employees
