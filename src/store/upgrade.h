#pragma once

#include "store/table.h"

namespace tarvel {

class Connection;

/// The statements that would add the tables, columns and indexes that the file lacks, and drop the indexes of ours
/// that the schema no longer declares. Nothing else is ever dropped: an index that somebody else made stays.
std::vector<Sql> missingStructure(Connection& connection, const Schema& schema);

/// Writes the key of each row's text. Stale rows are those whose key does not match, as after another program wrote
/// the text.
enum class Refill { Every, Stale };
Sql fillSortKey(const SortKey& key, Refill rows);

/// Numbers the sets of slots that the table's rows hold, and mends each row whose number is not that of its set.
std::vector<Sql> fillSlotSets(const SlotSet& set);

/// Trims the texts of the table's fields that are kept trimmed, and their keys, in the rows where they are not.
Sql trimTexts(const Table& table);

} // namespace tarvel
