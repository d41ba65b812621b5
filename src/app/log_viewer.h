#pragma once

#include "screens/desk.h"

namespace tarvel::app {

/// The viewer of the system event log.
void syssob(Desk& desk);

} // namespace tarvel::app
