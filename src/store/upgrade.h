#pragma once

#include "store/derived.h"

namespace tarvel {

class Connection;

/// The statements that would add the tables, columns, indexes and triggers that the file lacks, bring our triggers up
/// to date, and drop the indexes and triggers of ours that the schema no longer declares. Nothing else is ever dropped:
/// an index that somebody else made stays.
std::vector<Sql> missingStructure(Connection& connection, const Schema& schema);
/// The statements that would spell our triggers that the file holds in an earlier spelling of the same work as they
/// are made now, which other connections then read quicker. None of them is missing structure.
std::vector<Sql> respelling(Connection& connection, const Schema& schema);

} // namespace tarvel
