#pragma once

#include "store/row.h"

namespace tarvel {
class Desk;
}

namespace tarvel::employees {

/// "Дополнительные сведения": free items about the employee, a row of `sotr`, each with a file at most, stored in
/// `dopsved` or linked where it lies; `spdopsvp` when not `editable`.
void spdopsv(Desk& desk, const Row& employee, bool editable);

} // namespace tarvel::employees
