#pragma once

#include "contracts/rules/totals.h"
#include "screens/printing.h"

namespace tarvel::contracts {

/// The journal's layout for these contracts. Its hidden columns are for the print options screen to offer.
ListLayout jourdog(const Store& db, const Query& contracts);
/// A selection of "Аналитика" with its totals.
Report jourdog0(const Workstation& ws, const Query& contracts, const Totals& totals);

// The reports of "Отчеты", over all that the user may see. An empty date is no bound.

/// The open contracts that end within the period, the soonest first.
Report expiringContracts(const Workstation& ws, Date from, Date to);
/// The contracts concluded within the period, summed for each main counterparty or each branch.
Report totalsByCounterparty(const Workstation& ws, Date from, Date to);
Report totalsByBranch(const Workstation& ws, Date from, Date to);

} // namespace tarvel::contracts
