#pragma once

#include "correspondence/rules/numbering.h"
#include "screens/desk.h"
#include "ui/layout.h"

namespace tarvel::correspondence {

/// The three parties that a card names beside their fields.
enum class Party { Recipient, Sender, Executor };

/// The two buttons beside a party's field on a card: write to the party about the document, and read what has been
/// written to it. `document` is asked at each click for the row that the card shows then.
Item partyMailButtons(Desk& desk, Kind kind, Party party, const std::function<Row()>& document);

} // namespace tarvel::correspondence
