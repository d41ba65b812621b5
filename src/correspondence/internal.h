#pragma once

#include "correspondence/page.h"

namespace tarvel::correspondence {

/// "Внутренние": the organisation's internal documents.
PageDescription internalPage();

/// The columns of the internal page in their numbers' order, with their pickers where `desk` is given.
Columns internalColumns(Desk* desk, const Numbering& numbering);

} // namespace tarvel::correspondence
