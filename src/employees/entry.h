#pragma once

#include "screens/desk.h"

#include <memory>

namespace tarvel::employees {

class LengthsCheck;

/// "Сотрудники": refuses a user whom the rights keep out, shows the reminders that are due unless the rights switch
/// them off, purges the old history of employees, and then opens the journal. The journal's check of the lengths of
/// service begins before the reminders, so that it is mostly done when they are over.
void so(Desk& desk, const std::function<void(const std::shared_ptr<LengthsCheck>&)>& openJournal);

} // namespace tarvel::employees
