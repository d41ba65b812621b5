#pragma once

#include "store/row.h"

namespace tarvel {
class Desk;
}

namespace tarvel::employees {

/// "Сведения о поощрениях, награждениях": the awards of the employee, a row of `sotr`, each with its T-11 order;
/// `sppooshp` when not `editable`.
void sppoosh(Desk& desk, const Row& employee, bool editable);

} // namespace tarvel::employees
