#pragma once

#include "screens/desk.h"
#include "screens/listing.h"

/// The register of fines: the one header of it that app includes.
namespace tarvel::fines {

/// The entry of "Штрафы" under the section's rights, and the read-only one.
void shtrv(Desk& desk, const SectionRights& rights);
void shtrvp(Desk& desk);

/// The journal as a plain table, for the export of journals.
Listing journalListing(Desk& desk, const SectionRights& rights);

} // namespace tarvel::fines
