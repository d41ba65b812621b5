/*
 * A single thread sleeps until a `Working` exists, then tells at once and at every interval, under
 * the same mutex as direct calls, so no two tellings overlap.
 */
#include "platform/signs_of_life.h"

namespace tarvel {

SignsOfLife::SignsOfLife(std::function<void()> tell)
    : m_tell(std::move(tell)), m_thread([this](std::stop_token stop) { tellWhileWorking(stop); })
{}

void SignsOfLife::operator()() const
{
    const std::scoped_lock lock(m_mutex);
    m_tell();
}

void SignsOfLife::tellWhileWorking(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    while (m_changed.wait(lock, stop, [this] { return m_working; })) {
        // A timed-out wait gives false and tells again. Only waiting frees the lock, so `~Working`
        // cannot finish amid a telling.
        do
            m_tell();
        while (!stop.stop_requested() && !m_changed.wait_for(lock, stop, interval, [this] { return !m_working; }));
    }
}

SignsOfLife::Working::Working(const SignsOfLife& signs) : m_signs(signs)
{
    const std::scoped_lock lock(signs.m_mutex);
    signs.m_working = true;
    signs.m_changed.notify_all();
}

SignsOfLife::Working::~Working()
{
    const std::scoped_lock lock(m_signs.m_mutex);
    m_signs.m_working = false;
    m_signs.m_changed.notify_all();
}

} // namespace tarvel
