#pragma once

#include "correspondence/page.h"

namespace tarvel::correspondence {

/// "Исходящие": the documents that the organisation sends.
PageDescription outgoingPage();

/// The columns of the outgoing page in their numbers' order, with their pickers where `desk` is given.
Columns outgoingColumns(Desk* desk, const Numbering& numbering);

} // namespace tarvel::correspondence
