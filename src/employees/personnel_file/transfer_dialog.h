#pragma once

#include "employees/personnel_file/rules/transfers.h"

#include <optional>

namespace tarvel {
class Desk;
class Selection;
} // namespace tarvel

namespace tarvel::employees {

/// "vvdop3": the new side of the transfer that is current in `transfers`, written into its row as it is typed or
/// picked, and what the transfer is to change besides. Nothing when the user cancels: the row keeps what was written.
std::optional<TransferOutcomes> vvdop3(Desk& desk, Selection& transfers, RowId employee);

} // namespace tarvel::employees
