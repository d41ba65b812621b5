#pragma once

#include "workstation/workstation.h"

namespace tarvel::app {

/// Carries our requisites from `rekv` into the rows that documents read, and makes organisation 1 the current one.
void copyRequisites(Workstation& ws);

} // namespace tarvel::app
