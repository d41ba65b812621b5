#pragma once

#include "screens/desk.h"

/// The register of commercial offers.
namespace tarvel::offers {

// The entries of "Коммерческие предложения": the usual one and the read-only one.
void of(Desk& desk);
void ofp(Desk& desk);

/// The card of an offer that another register names, without the journal: read-only where the user may not edit
/// offers, and stepping through the offers that the user may see.
void showOffer(Desk& desk, RowId offer);

Listing journalListing(Desk& desk);

} // namespace tarvel::offers
