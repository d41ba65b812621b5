#pragma once

#include "screens/desk.h"

namespace tarvel::app {

/// Connects the desk's links to the registers' screens.
void fillLinks(Desk& desk);

} // namespace tarvel::app
