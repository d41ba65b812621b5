#pragma once

#include "store/row.h"
#include "ui/pick.h"

namespace tarvel {
class Desk;
}

namespace tarvel::employees {

/// "Должности сотрудника": the positions that the employee, a row of `sotr`, has held; `spdolshp` when not
/// `editable`.
void spdolsh(Desk& desk, const Row& employee, bool editable);

/// The positions directory, picking a position into the current row of positions held.
Pick spdoll1(Desk& desk);

} // namespace tarvel::employees
