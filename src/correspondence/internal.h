#pragma once

#include "correspondence/page.h"

namespace tarvel::correspondence {

/// "Внутренние": the organisation's internal documents.
const PageDescription& internalPage();

} // namespace tarvel::correspondence
