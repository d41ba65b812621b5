#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace tarvel {

class Connection;

/// One read of a check: of which table or index, how long it held the file, and how many of the container's
/// tables and indexes were done before it, of how many.
struct InspectionStep {
    QString part;
    std::chrono::nanoseconds held;
    int done = 0;
    int total = 0;
};

/// Looks for damage in a whole container, one table with its indexes at a time. Each step is a read of its own, so a
/// writer waits on it for one table's check at most. `onStep` hears of each step after it.
/// Returns what is wrong, or nothing; throws Error on any other failure, such as a lock held past the wait.
std::optional<QString> damageIn(Connection& connection, const std::function<void(const InspectionStep&)>& onStep = {});

} // namespace tarvel
