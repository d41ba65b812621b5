#pragma once

#include "store/store.h"

// No menu item leads to any of these.

namespace tarvel::app {

/// Stands in for a screen that is not made yet.
void next();

/// Chooses the directorate of the first workstation.
void vibupr(Store& db);

} // namespace tarvel::app
