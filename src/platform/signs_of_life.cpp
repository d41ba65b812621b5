#include "platform/signs_of_life.h"

#include <condition_variable>
#include <mutex>

namespace tarvel {

std::jthread SignsOfLife::throughOwnWork() const
{
    return std::jthread([tell = m_tell](std::stop_token stop) {
        std::mutex mutex;
        std::condition_variable_any stopped;
        std::unique_lock lock(mutex);
        do
            tell();
        while (!stopped.wait_for(lock, stop, interval, [&stop] { return stop.stop_requested(); }));
    });
}

} // namespace tarvel
