#pragma once

#include "screens/desk.h"

namespace tarvel::employees {

/// "Увольнение сотрудника" of the current employee of the list. Nothing is stored until "Уволить" succeeds.
void vvspso(Desk& desk, Selection& employees);

} // namespace tarvel::employees
