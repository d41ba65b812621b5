#pragma once

#include "workstation/workstation.h"

namespace tarvel::employees {

/// The fields that a saved version of an employee keeps; the rest stays blank in it.
const std::vector<const AnyField*>& keptInHistory(const Workstation& ws);

/// Appends the employee's state as a history row, and keeps their pictures in hsotr, in one transaction.
RowId saveHistory(Workstation& ws, const Row& employee);

} // namespace tarvel::employees
