#pragma once

#include "screens/desk.h"

namespace tarvel::employees {

/// The edit card on the current employee of the list, and the same card read-only.
void kartso1(Desk& desk, Selection& employees);
void kartso(Desk& desk, Selection& employees);

} // namespace tarvel::employees
