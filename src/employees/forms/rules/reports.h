#pragma once

#include "workstation/workstation.h"

namespace tarvel::employees {

// The lists of "Отчеты", each within the organisation that the workstation works for.

/// The registered HR orders, by date.
Query branchOrders(const Workstation& ws);
/// The registered labour contracts, by date.
Query branchContracts(const Workstation& ws);
/// The transfers dated within the period, by date. An empty date is no bound.
Query branchTransfers(const Workstation& ws, Date from, Date to);

} // namespace tarvel::employees
