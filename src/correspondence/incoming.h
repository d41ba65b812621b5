#pragma once

#include "correspondence/page.h"

namespace tarvel::correspondence {

/// "Входящие": the incoming documents.
PageDescription incomingPage();

/// The columns of the incoming page in their numbers' order, with their pickers where `desk` is given.
Columns incomingColumns(Desk* desk, const Numbering& numbering);

} // namespace tarvel::correspondence
