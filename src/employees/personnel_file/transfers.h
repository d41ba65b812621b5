#pragma once

#include "store/row.h"

namespace tarvel {
class Desk;
}

namespace tarvel::employees {

/// "Сведения о переводе": the transfers of the employee, a row of sotr, and their orders; `spperevp` when not
/// `editable`, where an order is only produced, never registered.
void spperev(Desk& desk, const Row& employee, bool editable);

} // namespace tarvel::employees
