#pragma once

#include "data/hr.h"

namespace tarvel::employees {

/// Whether the field is one of the dates that the hire and the dismissal are held to: the hire, the dismissal and
/// the dismissal order's date.
bool isEmploymentDate(const AnyField& field);

/// Why the employee's dates cannot stand as `written` would leave them, a dismissal or its order dated before the
/// hire, naming both dates; empty where they can. Only a pair of which the write sets a date is refused, so that a
/// row stored otherwise is shown and printed as it is.
QString datesRefused(const Row& employee, const Values& written);

/// Throws an Error that says why, where the dates cannot stand so. Every write of those dates goes through it.
void checkDates(const Row& employee, const Values& written);

} // namespace tarvel::employees
