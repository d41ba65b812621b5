#pragma once

#include "correspondence/page.h"

namespace tarvel::correspondence {

/// "Канцелярия", the window of the three pages. It opens on the page of the card opened last in this run and on the
/// rows where they were left, or on the first page open to the user. Read-only, nothing in it can be changed.
PagedJournal& vxis(Desk& desk, const std::vector<PageDescription>& pages, bool isReadOnly = false);

/// Entered from the menu, the pages that say so start again from all their rows in their default order.
void startAfresh(Desk& desk, const std::vector<PageDescription>& pages);

} // namespace tarvel::correspondence
