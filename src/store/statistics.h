#pragma once

#include <functional>

namespace tarvel {

class Connection;
class Schema;

/// Tells SQLite's planner how many rows the tables of the schema hold, where it does not know or is far out.
/// Without it the planner takes a partial index for a filter that no index serves, and then fetches every row by
/// its id: many times slower than reading the table through.
/// Where `afterGivingWay` is given, the write of a table's figures gives way as `Connection::givingWayToWrites` says:
/// the figures of a table of a million rows hold the write lock for nearly half a second.
void updateStatistics(Connection& connection, const Schema& schema, const std::function<void()>& afterGivingWay = {});

} // namespace tarvel
