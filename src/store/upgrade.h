#pragma once

#include "store/table.h"

namespace tarvel {

class Connection;

/// The statements that would add the tables, columns and indexes that the file lacks. Nothing is ever dropped.
std::vector<Sql> missingStructure(Connection& connection, const Schema& schema);

} // namespace tarvel
