#pragma once

#include "employees/staff/rules/employment_dates.h"
#include "employees/staff/rules/orders.h"

namespace tarvel::employees {

/// What the dismissal dialog shows and "Уволить" stores.
struct Dismissal {
    Date duvol; // dismissal date
    QString osuvol; // its ground
    QString npruvol; // number of the order
    Date dapruv; // its date
    bool createsVacancy = true;
    /// The order number proposed, while orders are numbered automatically.
    std::optional<ProposedNumber> proposedNumber;
};

/// What the dialog proposes: the row's own values, the later of today and the hire date where a date is empty, and
/// the next order number when orders are numbered automatically. Nothing is stored.
Dismissal proposedDismissal(const Workstation& ws, const Row& employee);

/// Whether the date, the ground and the order number are all there.
bool isComplete(const Dismissal& dismissal);

/// Stores the dismissal on the employee, registers its order, notes it on the labour contract and, if asked, makes
/// the freed post a vacancy: all of it or nothing. One dated before the hire, or before an event or a period's end of
/// the `tables`, is refused with an Error that says so, and nothing is written. Returns the order's number as it was
/// registered, which is the proposed one unless another workstation took that meanwhile.
QString dismiss(Workstation& ws, RowId employee, const Dismissal& dismissal, const std::vector<PersonnelTable>& tables);

/// The vacancy that the employee's post becomes.
Values vacancyOf(const Workstation& ws, const Row& employee);

} // namespace tarvel::employees
