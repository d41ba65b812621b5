#pragma once

#include "store/store.h"

namespace tarvel::app {

/// Runs the steps that each data folder needs once. A step and its guard are written together or not at all.
void runMigrations(Store& db);

} // namespace tarvel::app
