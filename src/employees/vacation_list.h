#pragma once

#include "store/row.h"

namespace tarvel {
class Desk;
}

namespace tarvel::employees {

/// The list of the employee's vacations, or of those of every working employee of the branch who has any, in the
/// office program that the settings choose.
void vacationList(Desk& desk, const Row& employee, bool everyone);

} // namespace tarvel::employees
