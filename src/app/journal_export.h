#pragma once

#include "screens/desk.h"

namespace tarvel::app {

/// Offers the journals of the open sections, and shows the chosen one as a workbook.
void ott(Desk& desk);

} // namespace tarvel::app
