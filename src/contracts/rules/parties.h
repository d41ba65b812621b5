#pragma once

#include "store/selection.h"

namespace tarvel::contracts {

// The parties of a contract: rows of `prdka`. The contract itself keeps the name and the key of the main one.

/// The first values of a contract's next party. Call it inside the new row's transaction.
Values newParty(Store& db, int contract);

enum class Standing { AsItWas, Main };
/// Makes a party this counterparty, which the contract then names as its own.
void fillParty(Selection& parties, RowId party, const Row& counterparty, RowId contract, Standing standing);
void makeMainParty(Selection& parties, const Row& party, Selection& contract);

/// The counterparty that the contract's card names, as its parties stand now: the main one, else the first entered,
/// else nobody. The main one comes first so that the name stays that of the key the contract keeps.
QString partyOnCard(const Store& db, int contract);

} // namespace tarvel::contracts
