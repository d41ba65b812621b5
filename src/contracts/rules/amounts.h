#pragma once

#include "store/row.h"

namespace tarvel::contracts {

// What follows from each of a contract's amounts, to be written into it. The sum includes the VAT.

/// Also what follows from the VAT rate.
Values fromSum(const Row& contract);
Values fromSumWithoutVat(const Row& contract);
Values fromAdvancePercent(const Row& contract);
Values fromAdvance(const Row& contract);
Values fromVatExemption(const Row& contract);

} // namespace tarvel::contracts
