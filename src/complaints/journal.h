#pragma once

#include "screens/desk.h"
#include "screens/listing.h"

namespace tarvel::complaints {

/// The complaints journal, standing on `current` where it shows that complaint. Fills desk.links.shal.
void shal(Desk& desk, RowId current);

/// The journal for "Экспорт журналов в MS Excel".
Listing journalListing(Desk& desk);

} // namespace tarvel::complaints
