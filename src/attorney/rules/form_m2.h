#pragma once

#include "paper/report.h"
#include "workstation/workstation.h"

namespace tarvel::attorney {

/// An accounting power of attorney with its goods, on the standard form М-2.
Report dov(const Workstation& ws, const Row& record);

} // namespace tarvel::attorney
