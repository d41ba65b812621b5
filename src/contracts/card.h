#pragma once

#include "screens/desk.h"
#include "store/selection.h"

namespace tarvel::contracts {

// The card of the current contract. It steps through the selection, and leaves it on the contract last shown.

/// For a contract that has just been added or copied.
void vvoddog(Desk& desk, Selection& contracts);
/// "Карточка договора" of the journal and the reminder lists: logs the opening, or says that there is no contract.
void vvoddog1(Desk& desk, Selection& contracts);

} // namespace tarvel::contracts
