#pragma once

#include "store/store.h"

// The conditions that the journal narrows its contracts by.

namespace tarvel::contracts {

/// The year 0 stands for the contracts without a date of conclusion.
Filter concludedIn(int year);
Filter ofBranch(int number);
/// Contracts write the code of a row of `prdspd` as 3/1, commercial offers hand it on as 3.1.
Filter ofClassification(const Row& classification);
/// Any of the parties counts, not only the main one.
Filter withParty(int counterparty);
Filter sentToApprover(int code);

} // namespace tarvel::contracts
