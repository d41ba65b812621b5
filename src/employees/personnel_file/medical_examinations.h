#pragma once

#include "store/row.h"

namespace tarvel {
class Desk;
}

namespace tarvel::employees {

/// "Сведения о медицинских обследованиях" of the employee, a row of `sotr`, each with a file of its own in doks;
/// `spmedobp` when not `editable`.
void spmedob(Desk& desk, const Row& employee, bool editable);

} // namespace tarvel::employees
