#pragma once

#include "data/attorney.h"
#include "store/store.h"

namespace tarvel::attorney {

// How rows of the goods lines and of the directories come to be. Run each `insert…` in a transaction.

/// In the order of adding.
Query goodsOf(const Row& record);
RowId insertGoodsLine(Store& db, const Row& record);

RowId insertHolder(Store& db, const Values& values = {});
/// The nominative, for each of the holder's `cases` that is still blank.
Values caseDefaults(const Row& holder, const Field<QString>& nominative, const std::vector<FieldRef>& cases);
/// What a power of attorney takes from its holder's entry.
Values holderValues(const Row& holder);

/// With the next serial number, to be filled by hand.
RowId insertBlankSender(Store& db);
RowId insertSender(Store& db, const Values& values);

RowId insertBranch(Store& db);

} // namespace tarvel::attorney
