#pragma once

#include "screens/desk.h"

namespace tarvel::contracts {

// Open the record of another register that the contract names by its number, or say why they cannot.

void showOffer(Desk& desk, const Row& contract);
void showPowerOfAttorney(Desk& desk, const Row& contract);

} // namespace tarvel::contracts
