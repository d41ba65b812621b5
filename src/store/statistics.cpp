#include "store/statistics.h"

#include "store/connection.h"
#include "store/table.h"

namespace tarvel {

namespace {

/// Fewer rows than this are read through at once whatever the plan.
constexpr qint64 fewRows = 1000;
/// The rows of each index that are sampled: enough for the planner, and quick at any size.
constexpr int sampledRows = 400;

qint64 number(const Value& value)
{
    const auto* found = std::get_if<qint64>(&value);
    return found ? *found : 0;
}

bool hasStatistics(Connection& connection)
{
    return number(connection.scalar({"SELECT count(*) FROM sqlite_master WHERE name = 'sqlite_stat1'"})) > 0;
}

/// The rows that the planner believes the table holds: the first figure of any of its lines.
qint64 believedRows(Connection& connection, const Table& table)
{
    const Value line = connection.scalar({"SELECT stat FROM sqlite_stat1 WHERE tbl = ? LIMIT 1", {table.name()}});
    return std::holds_alternative<QString>(line) ? std::get<QString>(line).section(u' ', 0, 0).toLongLong() : 0;
}

bool isFarOut(qint64 believed, qint64 rows)
{
    return rows >= fewRows && (believed * 2 < rows || rows * 2 < believed);
}

} // namespace

void updateStatistics(Connection& connection, const Schema& schema)
{
    const bool known = hasStatistics(connection);
    connection.run({QString("PRAGMA analysis_limit = %1").arg(sampledRows)});
    for (const Table* table : schema.tables()) {
        // Rows marked deleted stay in the table, so the largest id is near its size.
        const qint64 rows = number(connection.scalar({"SELECT max(_id) FROM " + quoted(table->name())}));
        if (isFarOut(known ? believedRows(connection, *table) : 0, rows))
            connection.run({"ANALYZE " + quoted(table->name())});
    }
}

} // namespace tarvel
