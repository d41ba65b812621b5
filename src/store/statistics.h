#pragma once

namespace tarvel {

class Connection;
class Schema;

/// Tells SQLite's planner how many rows the tables of the schema hold, where it does not know or is far out.
/// Without it the planner takes a partial index for a filter that no index serves, and then fetches every row by
/// its id: many times slower than reading the table through.
void updateStatistics(Connection& connection, const Schema& schema);

} // namespace tarvel
