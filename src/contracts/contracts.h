#pragma once

#include "screens/desk.h"

/// The register of contracts.
namespace tarvel::contracts {

// The entries of "Договоры": the reminders, then the journal. The second is for users who only read.
void provv1(Desk& desk);
void provv1p(Desk& desk);

/// Shows and corrects the counters of pre-contract and registration numbers.
void dognom(Desk& desk);

Listing journalListing(Desk& desk);

/// A row of prdspol, the officials who approve. `name` is the caller's name for the screen.
std::optional<Row> pickOfficial(Desk& desk, const QString& name);

} // namespace tarvel::contracts
