#pragma once

#include "screens/desk.h"

namespace tarvel::contracts {

/// "Выборки журнала договоров", as a dialog that is waited for.
void analit(Desk& desk);
/// The same in place of the journal. `back` runs when the user leaves it, not when another section closes it.
void analit(Desk& desk, Action back);

} // namespace tarvel::contracts
