#pragma once

#include "correspondence/rules/numbering.h"
#include "screens/record_list.h"

#include <optional>

namespace tarvel::correspondence {

/// The card of the page's current document: the fields of its columns, editable as the page allows for the row.
void showDocumentCard(Desk& desk, Selection& documents, Kind kind, const Columns& columns, const Field<QString>& number,
                      const Field<bool>& control);

/// A card of a document has been opened in this run; the pages stop logging their visits then.
bool anyCardOpened(Desk& desk);
/// The kind of the document whose card was opened last in this run, if any was.
std::optional<Kind> lastCardKind(Desk& desk);

} // namespace tarvel::correspondence
