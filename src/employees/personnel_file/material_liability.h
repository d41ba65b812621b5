#pragma once

#include "store/row.h"

namespace tarvel {
class Desk;
}

namespace tarvel::employees {

/// "Сведения о материальной ответственности": the employee's agreements on material liability, each printed as the
/// agreement itself; `spmatotp` when not `editable`.
void spmatot(Desk& desk, const Row& employee, bool editable);

} // namespace tarvel::employees
