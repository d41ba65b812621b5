/*
 * Sleeps in real time and shares one system clock, made at first use.
 */
#include "core/clock.h"

#include <thread>

namespace tarvel {

void Clock::sleep(std::chrono::microseconds span) const
{
    std::this_thread::sleep_for(span);
}

const Clock& Clock::system()
{
    static const Clock computers;
    return computers;
}

} // namespace tarvel
