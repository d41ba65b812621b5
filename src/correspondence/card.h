#pragma once

#include "correspondence/rules/numbering.h"
#include "screens/record_list.h"

#include <optional>

namespace tarvel::correspondence {

/// The card of the current document of a page of the journal, of that page's kind. It is editable where the page
/// lets the user edit the row, and read-only otherwise: `…wp` in the journal, `…p` in the read-only journal.
void showDocumentCard(RecordList& page, Kind kind);

/// A card of a document has been opened in this run; the pages stop logging their visits then.
bool anyCardOpened(Desk& desk);
/// The kind of the document whose card was opened last in this run, if any was.
std::optional<Kind> lastCardKind(Desk& desk);

} // namespace tarvel::correspondence
