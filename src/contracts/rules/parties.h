#pragma once

#include "store/selection.h"

namespace tarvel::contracts {

// The parties of a contract: rows of `prdka`. The contract itself keeps the name and the key of the main one.

/// The first values of a contract's next party. Call it inside the new row's transaction.
Values newParty(Store& db, int contract);

enum class Standing { AsItWas, Main };
/// Makes a party this counterparty, which the contract then names as its own.
void fillParty(Selection& parties, RowId party, const Row& counterparty, Selection& contract, Standing standing);
void makeMainParty(Selection& parties, const Row& party, Selection& contract);

} // namespace tarvel::contracts
