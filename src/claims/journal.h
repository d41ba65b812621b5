#pragma once

#include "screens/desk.h"
#include "screens/listing.h"

namespace tarvel::claims {

/// "Регистрация исковых заявлений". Refuses a user to whom the section is closed.
void claimsJournal(Desk& desk, bool readOnly);

/// The journal for "Экспорт журналов в MS Excel".
Listing journalListing(Desk& desk);

} // namespace tarvel::claims
