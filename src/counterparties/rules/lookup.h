#pragma once

#include "counterparties/rules/record.h"
#include "platform/web.h"

namespace tarvel::counterparties {

// Filling a card from the state register, through the lookup service: `dadataur` and `dadatafl`.

/// The question about the row's ИНН. Throws when the ИНН is not one, or when no key has been set.
WebRequest lookupRequest(const Workstation& ws, const Row& counterparty);

/// What the reply says of the counterparty, for the fields of its kind. What the service does not know is left out.
/// Throws when the reply is a refusal, or names nobody.
Values lookedUpValues(const WebReply& reply, const Row& counterparty);

} // namespace tarvel::counterparties
