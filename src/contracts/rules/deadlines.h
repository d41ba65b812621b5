#pragma once

#include "workstation/workstation.h"

namespace tarvel::contracts {

/// The journal gives the contract the reminder colour.
bool isNearItsEnd(const Row& contract, Date today, int leadDays);

/// When a contract paid monthly, whose end date falls on `dayOfMonth`, is next due.
Date monthlyDueDate(int dayOfMonth, Date today);

// What the user is reminded of today, in the order of entry.

Query endingContracts(const Workstation& ws);
Query overdueApprovals(const Workstation& ws);
Query duePayments(const Workstation& ws);
Query dueAgreements(const Workstation& ws);

} // namespace tarvel::contracts
