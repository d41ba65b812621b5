#pragma once

#include "screens/record_list.h"

namespace tarvel::counterparties {

constexpr QColor blacklistColour(192, 192, 192);
/// Greys the rows of blacklisted counterparties.
QColor blacklistHighlight(const Row& counterparty);
/// Puts a counterparty on the blacklist or takes it off.
void vvchs(Desk& desk, const Row& counterparty);

/// Takes a number, asks for the name and the kind in the dialog called `dialogName`, and appends the row.
/// False when the user gives up, which leaves the number spent.
bool addCounterparty(RecordList& list, const QString& dialogName);

} // namespace tarvel::counterparties
