#pragma once

#include "workstation/workstation.h"

namespace tarvel::contracts {

// Both make the contract whole or not at all, log it, and leave it the current row of `contracts`.

void addContract(Workstation& ws, Selection& contracts);
/// Takes the terms and the parties of the current contract. With none current the copy is blank.
void copyContract(Workstation& ws, Selection& contracts);

/// The `prdka::nom` of a new party.
int nextPartyNumber(Store& db);

} // namespace tarvel::contracts
