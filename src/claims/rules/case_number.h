#pragma once

#include "workstation/workstation.h"

namespace tarvel::claims {

/// Gives the claim's hearings its case number, trimmed, even an empty one. A claim without a registration number has
/// no hearing that names it, so nothing changes.
void carryCaseNumber(Store& db, const Row& claim, const QString& caseNumber);

} // namespace tarvel::claims
