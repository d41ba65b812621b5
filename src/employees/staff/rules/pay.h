#pragma once

#include "employees/staff/rules/employee.h"

namespace tarvel::employees {

/// One allowance: its percent of the salary and its amount.
struct Allowance {
    const Field<double>& percent;
    const Field<Money>& amount;
};

/// The main allowance first, then the five further ones.
const std::array<Allowance, 6>& allowances();
/// Those that release 2.8 counts.
int countedAllowances(const Workstation& ws);

/// Every allowance from its percent, then the total: after the salary or the rate share.
Values afterSalary(const Workstation& ws, const Row& employee);
/// One allowance from its percent, then the total.
Values afterPercent(const Workstation& ws, const Row& employee, const Allowance& allowance);
Values afterMainPercent(const Workstation& ws, const Row& employee);
/// The total alone, so that a typed amount stands.
Values afterMainAmount(const Workstation& ws, const Row& employee);

// The same rules for pay that is not yet the employee's, such as that of a transfer.

/// `percent` of `salary` at the employee's rate share.
Money allowanceAmount(const Workstation& ws, const Row& employee, Money salary, double percent);
/// The total with this salary and amounts of the first three allowances, the further ones as the employee has them:
/// nothing where one of those, or the rate share, does not read as stored.
std::optional<Sum> totalWith(const Workstation& ws, const Row& employee, Money salary,
                             const std::array<Money, 3>& amounts);

} // namespace tarvel::employees
