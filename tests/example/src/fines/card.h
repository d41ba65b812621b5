#pragma once

#include "screens/desk.h"

namespace tarvel::fines {

/// The fine card over the rows that it was opened from: "vvodshtr" where the selection lets the user edit the current
/// fine, "vvodshtrp" otherwise.
void showCard(Desk& desk, Selection& fines);

/// The payments of one fine, numbered within it.
void oplshtr(Desk& desk, const Row& fine, bool editable);

} // namespace tarvel::fines
