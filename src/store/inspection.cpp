#include "store/inspection.h"

#include "store/connection.h"

#include <QElapsedTimer>

#include <limits>

namespace tarvel {

namespace {

/// A table is read in runs of this many rows, each a read of its own.
constexpr int rowsAtATime = 500;

} // namespace

// `PRAGMA quick_check` of a large table holds the file for seconds when the pages are not in memory yet, so only the
// schema is checked that way. A table is read through in short runs by row id, which meets every page of it, its
// overflow pages included, and SQLite checks each page as it reads it. An index is walked through dbstat, which
// reads its pages only and marks one that does not parse. Free pages are not read: damage there shows when a write
// reuses them, and stops the writes just the same.
std::optional<QString> damageIn(Connection& connection, const std::function<void(const InspectionStep&)>& onStep,
                                const std::function<void(const QString&)>& whileWritten)
{
    connection.run({"PRAGMA cell_size_check = ON"});
    QString part = "sqlite_schema";
    int done = 0;
    int total = 1; // the schema, until the rest is known
    const auto step = [&](const QString& name, const std::function<void()>& read) {
        part = name;
        QElapsedTimer held;
        held.start();
        if (whileWritten)
            connection.givingWayToWrites(read, [&] {
                whileWritten(name);
                held.start();
                return true;
            });
        else
            read();
        if (onStep)
            onStep({name, std::chrono::nanoseconds(held.nsecsElapsed()), done, total});
    };
    try {
        QStringList faults;
        step(part, [&] {
            connection.run({"PRAGMA quick_check(sqlite_schema)"}, {},
                           [&](const Result& row) { faults += std::get<QString>(row.value(0)); });
        });
        if (faults != QStringList{"ok"})
            return "sqlite_schema: " + faults.mid(0, 3).join("; ");

        std::vector<std::pair<QString, bool>> trees; // and whether it is an index
        connection.run({"SELECT name, type = 'index' FROM sqlite_schema "
                        "WHERE type IN ('table', 'index') AND rootpage > 0 ORDER BY rootpage"},
                       {},
                       [&](const Result& row) { trees.emplace_back(std::get<QString>(row.value(0)), row.number(1)); });
        total = int(trees.size()) + 1;
        for (const auto& [name, isIndex] : trees) {
            ++done;
            if (isIndex) {
                qint64 spoilt = 0;
                step(name, [&] {
                    spoilt = std::get<qint64>(connection.scalar(
                        {"SELECT count(*) FROM dbstat WHERE name = ? AND pagetype = 'corrupted'", {name}}, name));
                });
                if (spoilt > 0)
                    return QString("индекс %1: повреждённых страниц %2").arg(name).arg(spoilt);
                continue;
            }
            const Sql run{"SELECT rowid, * FROM " + quoted(name) + " WHERE rowid > ? ORDER BY rowid LIMIT "
                          + QString::number(rowsAtATime)};
            for (qint64 after = std::numeric_limits<qint64>::min(), rows = rowsAtATime; rows == rowsAtATime;) {
                rows = 0;
                step(name, [&] {
                    connection.run({run.text, {after}}, name, [&](const Result& row) {
                        after = row.number(0);
                        ++rows;
                    });
                });
            }
        }
    } catch (const Error&) {
        if (!connection.sawDamage())
            throw;
        return "таблица " + part;
    }
    return std::nullopt;
}

} // namespace tarvel
