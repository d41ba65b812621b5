#pragma once

#include "data/attorney.h"

namespace tarvel::attorney {

Filter issuedIn(int year, int month);
Filter ofType(const QString& type);
Filter ofBranch(const QString& name, bool unreturnedOnly);
/// Not returned, and its last day is past.
Filter overdue(Date today);
/// Not returned, and the day `leadDays` before its last one has come.
Filter dueForReminder(Date today, int leadDays);

} // namespace tarvel::attorney
