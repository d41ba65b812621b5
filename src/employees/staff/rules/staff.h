#pragma once

#include "workstation/workstation.h"

namespace tarvel::employees {

/// Appends a working employee of the branch, with the next employee number and, where the branch gives them, the
/// next personnel number, and makes the row current.
RowId addEmployee(Workstation& ws, Selection& employees);
/// Makes the vacancy a working employee, numbered as a new one, in one transaction with the counters. A vacancy
/// that another workstation has taken meanwhile, or deleted, is refused with an Error, and no number is issued.
void hireOnto(Workstation& ws, RowId vacancy);
/// Appends a vacancy of the branch, to be filled in the grid, and makes it current.
RowId addVacancy(Workstation& ws, Selection& vacancies);
/// Deletes along with an employee's own row the saved versions of him, in every branch.
void removeVersionsOf(Store& db, const Row& employee);

/// The allowance amounts of a row and its salary with them, worked out from its salary and percentages. Release 2.8
/// knows three allowances. Throws NotWorkedOut where the salary or a percent does not read as stored.
Values payOf(const Row& row, bool isRelease28);

} // namespace tarvel::employees
