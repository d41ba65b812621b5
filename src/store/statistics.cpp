#include "store/statistics.h"

#include "store/connection.h"
#include "store/table.h"

#include "core/error.h"

#include <QScopeGuard>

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

/// Whether every index of the table, and the table itself, are said to hold `rows`.
bool hasTheTableSize(Connection& connection, const Table& table, qint64 rows)
{
    const QString size = QString::number(rows);
    const Sql isRight{"SELECT sum(idx IS NOT NULL AND stat NOT LIKE ? || ' %') = 0 AND sum(idx IS NULL) = 1 "
                      "AND sum(idx IS NULL AND stat = ?) = 1 FROM sqlite_stat1 WHERE tbl = ?",
                      {size, size, table.name()}};
    return number(connection.scalar(isRight)) == 1;
}

/// A sample guesses the size of an index up to twice too small or too large, and may leave the table's own size
/// unsaid, and the planner then reads the rows of an index that seems smaller than its table by their ids, many times
/// slower than the table itself. Every index leaves out only the rows marked deleted, so each holds about as many rows
/// as the table.
void giveIndexesTheTableSize(Connection& connection, const Table& table, qint64 rows)
{
    const QString size = QString::number(rows);
    connection.run({"UPDATE sqlite_stat1 SET stat = ? || substr(stat, instr(stat, ' ')) "
                    "WHERE tbl = ? AND idx IS NOT NULL AND instr(stat, ' ') > 0",
                    {size, table.name()}});
    connection.run({"DELETE FROM sqlite_stat1 WHERE tbl = ? AND idx IS NULL", {table.name()}});
    connection.run({"INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES (?, NULL, ?)", {table.name(), size}});
}

} // namespace

void updateStatistics(Connection& connection, const Schema& schema, const std::function<void()>& afterGivingWay)
{
    const bool known = hasStatistics(connection);
    connection.run({QString("PRAGMA analysis_limit = %1").arg(sampledRows)});
    for (const Table* table : schema.tables()) {
        // Rows marked deleted stay in the table, so the largest id is near its size.
        const qint64 rows = number(connection.scalar({"SELECT max(_id) FROM " + quoted(table->name())}));
        const bool sample = isFarOut(known ? believedRows(connection, *table) : 0, rows);
        const auto mended = [&] {
            return rows < fewRows || !hasStatistics(connection) || hasTheTableSize(connection, *table, rows);
        };
        if (!sample && mended())
            continue;
        // The sampled figures alone mislead the planner, so no other connection sees them before they are mended.
        const auto write = [&] {
            connection.begin();
            auto rollBack = qScopeGuard([&] { tolerate([&] { connection.rollBack(); }); });
            if (sample)
                connection.run({"ANALYZE " + quoted(table->name())});
            if (!mended())
                giveIndexesTheTableSize(connection, *table, rows);
            // Other connections read the figures again only with the schema: a view made and dropped in the same
            // transaction changes it, and leaves nothing behind.
            connection.run({"CREATE VIEW _planner_figures AS SELECT 1"});
            connection.run({"DROP VIEW _planner_figures"});
            rollBack.dismiss();
            connection.commit();
        };
        if (afterGivingWay)
            connection.givingWayToWrites(write, [&] {
                afterGivingWay();
                return true;
            });
        else
            write();
    }
}

} // namespace tarvel
