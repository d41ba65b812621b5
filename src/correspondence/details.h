#pragma once

#include "correspondence/rules/numbering.h"
#include "screens/record_list.h"

namespace tarvel::correspondence {

/// The buttons that open the detail lists of the page's current document: its scanned pages, and for incoming and
/// internal documents its enclosures and its responsible persons of both levels. Each shows its count where the
/// settings ask for it; a read-only page opens the read-only forms.
Items detailButtons(RecordList& page, Kind kind, bool isReadOnly);
/// The same on a card, over the card's selection: they open the lists of the document that it shows.
Items detailButtons(Desk& desk, Selection& documents, Kind kind, bool isReadOnly);

} // namespace tarvel::correspondence
