#pragma once

#include "screens/desk.h"

namespace tarvel::pretrial {

/// The claim card over the rows that it was opened from: "vvpret" where the selection lets the user edit the current
/// claim, "vvpretp" otherwise.
void showCard(Desk& desk, Selection& claims);

/// The scanned pages of one claim, which a read-only card only lists and shows.
void fotpret(Desk& desk, const Row& claim, bool editable);

} // namespace tarvel::pretrial
