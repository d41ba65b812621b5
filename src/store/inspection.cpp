#include "store/inspection.h"

#include "store/connection.h"

#include <QElapsedTimer>

namespace tarvel {

std::optional<QString> damageIn(Connection& connection,
                                const std::function<void(const QString& table, std::chrono::nanoseconds)>& onStep)
{
    QString table = "sqlite_schema";
    try {
        QStringList tables{table};
        connection.run({"SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY rootpage"}, {},
                       [&](const Result& row) { tables += std::get<QString>(row.value(0)); });
        // Pages that belong to no table, such as free ones, are not looked at: that would take the whole file in
        // one read. Damage there shows when a write reuses them, and stops writing just the same.
        for (const QString& next : std::as_const(tables)) {
            table = next;
            QElapsedTimer held;
            held.start();
            QStringList faults;
            connection.run({"PRAGMA quick_check(" + quoted(table) + ")"}, table, [&](const Result& row) {
                if (faults.size() < 3)
                    faults += std::get<QString>(row.value(0));
            });
            if (onStep)
                onStep(table, std::chrono::nanoseconds(held.nsecsElapsed()));
            if (faults != QStringList{"ok"})
                return "таблица " + table + ": " + faults.join("; ");
        }
    } catch (const Error& error) {
        if (!connection.sawDamage())
            throw;
        return "таблица " + table;
    }
    return std::nullopt;
}

} // namespace tarvel
