#pragma once

#include "workstation/workstation.h"

namespace tarvel::assignments {

/// The assignments that the user may see, in the journal's order.
Query visibleAssignments(const Workstation& ws);
/// Those given to the user's executor code, whoever may see them otherwise.
Query ownAssignments(const Workstation& ws);

/// Under control, and one of its deadlines is less than `leadDays` away or past.
bool isNearDeadline(const Row& assignment, Date today, int leadDays);

/// Numbers a new assignment and makes it current. It takes the content of `model`, if there is one.
Row addAssignment(Workstation& ws, Selection& assignments, const Row& model = {});

/// The number of a new document of the legal department's outgoing register. Its counter may be set back by hand:
/// a number that a document already carries, deleted or not, is passed over.
int nextOutgoingNumber(Store& db);

} // namespace tarvel::assignments
