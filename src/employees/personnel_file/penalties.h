#pragma once

#include "store/row.h"

namespace tarvel {
class Desk;
}

namespace tarvel::employees {

/// "Сведения о взысканиях": the disciplinary penalties of the employee, a row of `sotr`, each with its order;
/// `spvsiskap` when not `editable`.
void spvsiska(Desk& desk, const Row& employee, bool editable);

} // namespace tarvel::employees
