#include "store/latest_work.h"

namespace tarvel {

// The work under way may be opening its connection, which no stop cuts short, so it ends on the next work's thread
// and not on the caller's. The next work may then take over its connection.
void LatestWork::replace(std::function<void(std::stop_token)> next)
{
    if (!m_thread.joinable() && !next)
        return;
    m_thread.request_stop();
    std::jthread before = std::move(m_thread);
    m_thread = std::jthread([before = std::move(before), next = std::move(next)](std::stop_token stop) mutable {
        if (before.joinable())
            before.join();
        if (next && !stop.stop_requested()) // else newer work has taken its place already
            next(stop);
    });
}

} // namespace tarvel
