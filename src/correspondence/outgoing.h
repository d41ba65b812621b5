#pragma once

#include "correspondence/page.h"

namespace tarvel::correspondence {

/// "Исходящие": the documents that the organisation sends.
const PageDescription& outgoingPage();

} // namespace tarvel::correspondence
