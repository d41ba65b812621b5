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

/// Looks for damage in a whole container: a table in runs of rows, an index whole. Each step is a read of its own, so
/// a writer waits on it for one index or run at most. `onStep` hears of each step after it. Where `whileWritten` is
/// given, a step that meets a write of this process stops at once, and is taken again when `whileWritten`, which
/// hears of which part it read, has returned: an index of a large table is read for longer than a user may wait.
/// Returns what is wrong, or nothing; throws Error on any other failure, such as a lock held past the wait.
std::optional<QString> damageIn(Connection& connection, const std::function<void(const InspectionStep&)>& onStep = {},
                                const std::function<void(const QString&)>& whileWritten = {});

} // namespace tarvel
