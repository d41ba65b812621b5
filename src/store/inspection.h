#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace tarvel {

class Connection;

/// Looks for damage in a whole container, one table with its indexes at a time. Each step is a read of its own, so a
/// writer waits on it for one table's check at most. `onStep` hears how long each step held the file.
/// Returns what is wrong, or nothing; throws Error on any other failure, such as a lock held past the wait.
std::optional<QString> damageIn(Connection& connection,
                                const std::function<void(const QString& table, std::chrono::nanoseconds)>& onStep = {});

} // namespace tarvel
