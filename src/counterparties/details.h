#pragma once

#include "data/dictionaries.h"
#include "screens/cases.h"
#include "screens/desk.h"
#include "ui/button.h"

// The lists and dialogs that belong to one counterparty. Each waits until it is closed.
namespace tarvel::counterparties {

void dopreksch(Desk& desk, const Row& counterparty, bool editable); // bank accounts
void uchredit(Desk& desk, const Row& counterparty, bool editable); // founders
void ksot(Desk& desk, const Row& counterparty, bool editable); // staff
void doprekkon(Desk& desk, const Row& counterparty, bool editable); // the fields of its kind that no card shows
void spdog(Desk& desk, const Row& counterparty, const QString& name = "spdog"); // contracts

/// Disabled for a user to whom the contracts are closed.
Button& contractsButton(const Desk& desk, const QString& caption, Action open);

} // namespace tarvel::counterparties
