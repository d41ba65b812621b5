#pragma once

#include "store/derived.h"

namespace tarvel {

class Connection;

/// The statements that would add the tables, columns, indexes and triggers that the file lacks, bring our triggers up
/// to date, and drop the indexes and triggers of ours that the schema no longer declares. Nothing else is ever dropped:
/// an index that somebody else made stays.
std::vector<Sql> missingStructure(Connection& connection, const Schema& schema);

} // namespace tarvel
