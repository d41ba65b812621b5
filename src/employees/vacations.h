#pragma once

#include "store/row.h"

namespace tarvel {
class Desk;
}

namespace tarvel::employees {

/// "Сведения об отпусках": the employee's vacations with the days of leave left. The read-only form changes no row
/// and writes no balance.
void spotpusk(Desk& desk, const Row& employee, bool editable);

} // namespace tarvel::employees
