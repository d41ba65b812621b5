#pragma once

#include "workstation/workstation.h"

namespace tarvel::pretrial {

/// The pre-trial claims that the user may see, in the journal's order.
Query visibleClaims(const Workstation& ws);

/// Open, and the deadline for the answer has passed. One without a deadline is never overdue.
Filter overdue(Date today);
bool isOverdue(const Row& claim, Date today);

/// Numbers a new claim dated today, with the matter of `model` if there is one, and makes it current. The number is
/// taken in the row's own transaction, so two workstations never get the same one.
Row addClaim(Workstation& ws, Selection& claims, const Row& model = {});

} // namespace tarvel::pretrial
