#pragma once

#include "data/attorney.h"
#include "store/store.h"

namespace tarvel::attorney {

// What the rows of the goods lines and of the directories start with, and what is taken from them.

/// In the order of adding.
Query goodsOf(const Row& record);
Values nextGoodsLine(const Store& db, const Row& record);

Values holderFromEmployee(const Row& employee, const QString& fullName);
/// The `nominative`, name or position, for each of its cases that is still blank.
Values caseDefaults(const Row& holder, const Field<QString>& nominative);
/// What a power of attorney takes from its holder's entry.
Values holderValues(const Row& holder);

// These two spend a key, so they belong in the new row's transaction.

Values blankSender(Store& db);
Values senderFromCounterparty(Store& db, const Row& counterparty);

} // namespace tarvel::attorney
