#pragma once

#include "store/row.h"

namespace tarvel {
class Desk;
}

// The lists of what the employee, a row of `sotr`, has been attested and trained in. Each opens its read-only twin,
// named with a "p" more, when not `editable`.
namespace tarvel::employees {

/// "Сведения об аттестации".
void spattest(Desk& desk, const Row& employee, bool editable);
/// "Сведения о повышении квалификации".
void sppovkv(Desk& desk, const Row& employee, bool editable);
/// "Сведения о переподготовке".
void spperep(Desk& desk, const Row& employee, bool editable);

} // namespace tarvel::employees
