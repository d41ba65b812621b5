#pragma once

#include "screens/desk.h"

namespace tarvel::assignments {

/// The card of the current assignment, under the name that its journal gives it.
void showCard(Desk& desk, Selection& assignments, const QString& name);

} // namespace tarvel::assignments
