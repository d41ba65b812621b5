#pragma once

#include "screens/desk.h"

namespace tarvel::employees {

/// "Сотрудники": refuses a user whom the rights keep out, shows the reminders that are due unless the rights switch
/// them off, purges the old history of employees, and then opens the journal.
void so(Desk& desk, const Action& openJournal);

} // namespace tarvel::employees
