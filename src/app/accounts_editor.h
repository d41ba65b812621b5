#pragma once

#include "workstation/workstation.h"

namespace tarvel::app {

/// The groups and users that sign-in reads, with their passwords and rights.
void editAccounts(Workstation& ws);

} // namespace tarvel::app
