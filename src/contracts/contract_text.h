#pragma once

#include "screens/desk.h"
#include "store/selection.h"

namespace tarvel::contracts {

/// "Печать договора": fills the contract's template or, when it has none, the sample one in `shabl`.
void printdog(Desk& desk, const Row& contract);

// The template editors: of the current classification, and of the current contract's own copy.
void zshab(Desk& desk, Selection& classifications);
void zshabd(Desk& desk, Selection& contracts);

} // namespace tarvel::contracts
