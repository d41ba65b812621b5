#pragma once

#include "screens/desk.h"

/// The register of statements of claim, with their hearings and the courts.
namespace tarvel::claims {

// The entries of "Исковые заявления": the usual one and the read-only one.
void ysk(Desk& desk);
void yskp(Desk& desk);
// "Слушания", and its read-only entry.
void sl(Desk& desk);
void slp(Desk& desk);
/// The schedule as a plain table, for the export.
Listing hearingsListing(Desk& desk);
// "Суды".
void su(Desk& desk);

} // namespace tarvel::claims
