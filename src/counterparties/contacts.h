#pragma once

#include "screens/entry.h"

namespace tarvel::counterparties {

/// The journal of the contacts with all counterparties.
void kont(Desk& desk);
/// The contacts that are due, shown on the way into the section.
Reminder proverko(Desk& desk);

} // namespace tarvel::counterparties
