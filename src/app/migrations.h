#pragma once

#include "store/store.h"

namespace tarvel::app {

/// Whether a step that each data folder needs once is still to run.
bool hasStepsLeft(const Store& db);
/// Whether such a step would change anything. One that would not still has to be marked done, which may wait.
bool hasWorkLeft(const Store& db);
/// Runs the steps that each data folder needs once. A step and its guard are written together or not at all.
void runMigrations(Store& db);

} // namespace tarvel::app
