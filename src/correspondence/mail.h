#pragma once

#include "correspondence/rules/numbering.h"
#include "screens/desk.h"
#include "screens/mail_party.h"
#include "ui/layout.h"

namespace tarvel::correspondence {

/// The three parties that a card names beside their fields.
enum class Party { Recipient, Sender, Executor };

/// A message about an incoming or outgoing document to one of its parties: the address found in the party's
/// directory, the subject, and the document's files that the message can take.
RecordMail documentMail(const Workstation& ws, Kind kind, Party party, const Row& document);

/// The two buttons beside a party's field on a card: write to the party about the document, and read what has been
/// written to it. `document` is asked at each click for the row that the card shows then. An internal document has
/// no parties to write to, and no buttons.
Item partyMailButtons(Desk& desk, Kind kind, Party party, const std::function<Row()>& document);

} // namespace tarvel::correspondence
