#pragma once

#include <QtGlobal>

#include <functional>
#include <thread>

namespace tarvel {

/// Work on a thread of its own of which only the latest is wanted, such as the read of what a screen shows now:
/// each new one asks the one under way to stop, and begins once that has ended. All of it has ended before this goes.
class LatestWork {
public:
    LatestWork() = default;
    ~LatestWork() { end(); }
    Q_DISABLE_COPY_MOVE(LatestWork)

    /// Asks the work under way to stop, and runs `next`, if given, on a thread of its own once that has ended.
    /// Returns at once.
    void replace(std::function<void(std::stop_token)> next);
    /// Asks the work under way to stop, and returns once it has ended.
    void end() { m_thread = {}; }

private:
    std::jthread m_thread;
};

} // namespace tarvel
