#pragma once

#include "counterparties/rules/record.h"

namespace tarvel::counterparties {

/// The contacts that the user may see: a user restricted to own records sees those that he or she answers for.
Query visibleContacts(const Workstation& ws);
Query contactsOf(const Workstation& ws, int number);

/// Open, and with a control date that is past or within the lead days.
Filter dueContacts(const Workstation& ws);
bool isDue(const Workstation& ws, const Row& contact);

/// Appends an empty contact, numbered after the last one that the user sees.
RowId addContact(Workstation& ws, const Row& counterparty);

} // namespace tarvel::counterparties
