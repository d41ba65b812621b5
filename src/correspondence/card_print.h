#pragma once

#include "correspondence/rules/numbering.h"
#include "screens/desk.h"
#include "ui/layout.h"

namespace tarvel::correspondence {

/// The print block of a card: the office program box, "Просмотр", "Печать карточки" and "Печать шаблона", each as
/// the kind and the card's mode have them. `document` is asked at each click for the row that the card shows then.
Items cardPrintControls(Desk& desk, Kind kind, const std::function<Row()>& document, bool isReadOnly);

/// "Печать шаблона": the user's templates of the kind, one of which is filled with the document's fields. The list
/// cannot be changed from a read-only card.
void adok(Desk& desk, Kind kind, const Row& document, bool isReadOnly);

} // namespace tarvel::correspondence
