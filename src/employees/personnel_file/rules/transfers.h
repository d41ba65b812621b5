#pragma once

#include "data/hr_details.h"
#include "workstation/workstation.h"

#include <array>
#include <optional>

namespace tarvel::employees {

// A transfer is a row of perev written in stages: its old side from the employee at once, then its new side from a
// vacancy or the transfer dialog, then what it changes elsewhere, all of it in one step.

/// Appends the employee's next transfer with his department, position and pay as they stand, under a new id from
/// ln2. The employee's first transfer is marked, and his department, position, salary and main allowance at hire are
/// kept on his row in the same step. Runs inside the caller's transaction, such as that of `Selection::appendBy`.
RowId appendTransfer(Workstation& ws, RowId employee);

/// Takes the vacancy for the transfer: its department, position and pay become the transfer's new side, the
/// allowances' amounts worked out from its salary, and the vacancy goes. One taken or deleted meanwhile is refused
/// with an Error, and nothing changes.
void takeVacancy(Workstation& ws, RowId transfer, RowId vacancy);

/// An allowance of the transfer's new side: its percent, and its amount worked out from the salary.
struct NewAllowance {
    const Field<double>& percent;
    const Field<Money>& amount;
};
const std::array<NewAllowance, 3>& newAllowances();
/// As the transfer's dialog names the allowance at that place, from 0: "Надбавка 1".
QString newAllowanceCaption(int at);

/// The allowances' amounts of the transfer's new side from its salary and percentages, as the card works them out:
/// all of them, or `only` the one at that place. Throws where the salary, or a percent that they are worked out from,
/// does not read as stored.
Values transferAmounts(const Workstation& ws, const Row& employee, const Row& transfer,
                       std::optional<int> only = std::nullopt);
/// The employee's total pay after the transfer: nothing where one of its parts does not read as stored.
std::optional<Sum> transferTotal(const Workstation& ws, const Row& employee, const Row& transfer);
/// The same, to be written: throws, saying why, where it is no exact figure.
Money writableTransferTotal(const Workstation& ws, const Row& employee, const Row& transfer);

/// What a transfer changes besides its own row.
struct TransferOutcomes {
    bool applied = false; // the employee gets the new department, position and pay
    bool vacancy = false; // the old post becomes a vacancy of the branch
    bool period = false; // the salary history gets the new pay from the transfer's date
};

/// Carries the outcomes out, as the transfer's row now holds it, in one transaction: all of them or none. A
/// transfer that ends before it starts, or is dated outside the employment, or whose applied pay no box of the card
/// could show, is refused with an Error, and nothing changes.
void carryOut(Workstation& ws, RowId transfer, RowId employee, const TransferOutcomes& outcomes);

/// A transfer's dates as its list and its dialog caption them, for the refusals.
QString transferDateCaption(const AnyField& field);
/// Throws an Error where the transfer's dates as stored are refused for the employee as he stands: before a step
/// that acts on them, such as its order.
void checkTransferDates(const Row& employee, const Row& transfer);

} // namespace tarvel::employees
