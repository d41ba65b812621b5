#pragma once

#include "screens/desk.h"

namespace tarvel::contracts {

/// Opens the journal on its first row, with every contract shown.
void dg1(Desk& desk, const Access& access);

} // namespace tarvel::contracts
