#pragma once

#include "screens/record_list.h"

namespace tarvel::contracts {

/// The journal's filters. Each replaces the one in force. `onSearchBy` runs at each choice of "Поиск по".
Items searchPanel(RecordList& list, Action onSearchBy);

/// Tells the user that the contracts have been searched for a counterparty.
void noteCounterpartySearch();

} // namespace tarvel::contracts
