#pragma once

#include "screens/desk.h"

/// The register of pre-trial claims.
namespace tarvel::pretrial {

// The entries of "Претензии": the usual one and the read-only one.
void pt(Desk& desk);
void ptp(Desk& desk);

Listing journalListing(Desk& desk);

} // namespace tarvel::pretrial
