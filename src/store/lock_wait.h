#pragma once

#include "store/file_refusal.h"

namespace tarvel {

/// What waits for another workstation to let go of the container.
enum class LockWait { Write, Read };

/// Another workstation has held the container for longer than this one waits. The log has a line for each time that
/// the window's store finds it busy, not for each statement that gives up meanwhile.
class Busy : public FileRefusal {
public:
    explicit Busy(const QString& message) : FileRefusal(Refused::Busy, message) {}
    bool logsEachTime() const override { return false; }
};

} // namespace tarvel
