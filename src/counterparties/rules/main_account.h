#pragma once

#include "counterparties/rules/record.h"

namespace tarvel::counterparties {

// Prints and contracts read a counterparty's bank from its own row, which therefore mirrors its main account.

/// Brings the counterparty's bank fields in step with its accounts, after a change to them. When none of the
/// accounts is the main one, the first becomes so; when there is none at all, the fields are emptied.
void mirrorMainAccount(Store& db, int number);
void makeMainAccount(Store& db, const Row& account);

/// What an account takes over from a row of the bank directory.
Values bankOfAccount(const Row& bank);

} // namespace tarvel::counterparties
