#pragma once

#include "store/file_refusal.h"

#include <chrono>
#include <optional>

namespace tarvel {

/// What waits for another workstation to let go of the container.
enum class LockWait { Write, Read };

/// What one try at what waits for the file found: nothing once it is done, else how long until the next try, which
/// the window waits out in its event loop rather than asleep.
using Retry = std::optional<std::chrono::microseconds>;

/// Another workstation has held the container for longer than this one waits. The log has a line for each time that
/// the window's store finds it busy, not for each statement that gives up meanwhile.
class Busy : public FileRefusal {
public:
    explicit Busy(const QString& message) : FileRefusal(Refused::Busy, message) {}
    bool logsEachTime() const override { return false; }
};

} // namespace tarvel
