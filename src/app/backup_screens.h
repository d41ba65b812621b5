#pragma once

#include "screens/desk.h"

namespace tarvel::app {

/// Asks for a destination and backs the data folder up.
void arh0(Desk& desk);

/// Asks for a backup, restores it and closes the program.
void za00(Desk& desk);

} // namespace tarvel::app
