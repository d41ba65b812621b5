#pragma once

#include "screens/desk.h"

/// The correspondence register: incoming, outgoing and internal documents.
namespace tarvel::correspondence {

/// "Канцелярия": the journal of the three kinds of document.
void v(Desk& desk);
/// "Канцелярия" of those who only read: the same journal, in which nothing can be changed.
void vp(Desk& desk);

Listing journalListing(Desk& desk);
Listing outgoingListing(Desk& desk);
Listing internalListing(Desk& desk);

} // namespace tarvel::correspondence
