#pragma once

#include "screens/desk.h"

/// The directory of counterparties: companies, natural persons and entrepreneurs.
namespace tarvel::counterparties {

/// The entry of "Контрагенты".
void ka(Desk& desk);

// The pickers and the card that other registers open: see Links.
std::optional<Row> predspk1(Desk& desk);
std::optional<Row> predspk1p(Desk& desk);
std::optional<Row> predspk4(Desk& desk);
std::optional<Row> predspk7(Desk& desk);
std::optional<ChosenCounterparty> predspka(Desk& desk);
std::optional<Row> predska(Desk& desk, const QString& name);
void counterpartyCard(Desk& desk, int number);

Listing journalListing(Desk& desk);

} // namespace tarvel::counterparties
