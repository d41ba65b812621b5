#pragma once

#include "screens/desk.h"

/// The register of pre-trial claims.
namespace tarvel::pretrial {

// The entries of "Претензии": the usual one and the read-only one.
void pt(Desk& desk);
void ptp(Desk& desk);

Listing journalListing(Desk& desk);

/// A pre-trial claim that the user may see, chosen from their list under the caller's name for the screen; a blank
/// row for "Ввод" on an empty list.
std::optional<Row> pickClaim(Desk& desk, const QString& name);

} // namespace tarvel::pretrial
