#pragma once

#include "workstation/workstation.h"

namespace tarvel::complaints {

/// The user's open complaints whose deadline is at most `konshal` days ahead. One without a deadline is never due.
Query dueComplaints(const Workstation& ws, int konshal);

/// The same test for one complaint, for the journal's colour.
bool isDue(const Row& complaint, Date today, int konshal);

/// What closing a complaint from the reminder list writes into it.
Values closingStamp(const Workstation& ws);

} // namespace tarvel::complaints
