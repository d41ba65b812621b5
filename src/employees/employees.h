#pragma once

#include "screens/desk.h"
#include "screens/listing.h"

#include <memory>

namespace tarvel::employees {

class LengthsCheck;

/// The entry "Сотрудники".
void so(Desk& desk);
/// The employee journal, as the entry opens it: on the working list by surname, or in the history or among the
/// dismissed where it was left in this run.
void openJournal(Desk& desk);
/// The same, with the day's check of the lengths of service begun already.
void openJournal(Desk& desk, const std::shared_ptr<LengthsCheck>& check);

Listing journalListing(Desk& desk);

/// The edit card on the current employee of the list, and the same card read-only.
void kartso1(Desk& desk, Selection& employees);
void kartso(Desk& desk, Selection& employees);

} // namespace tarvel::employees
