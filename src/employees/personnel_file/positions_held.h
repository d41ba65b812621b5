#pragma once

#include "store/row.h"

namespace tarvel {
class Desk;
}

namespace tarvel::employees {

/// "Должности сотрудника": the positions that the employee, a row of `sotr`, has held; `spdolshp` when not
/// `editable`.
void spdolsh(Desk& desk, const Row& employee, bool editable);

} // namespace tarvel::employees
