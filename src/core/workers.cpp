#include "core/workers.h"

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <latch>
#include <mutex>
#include <thread>
#include <vector>

namespace tarvel {

namespace {

class Workers {
public:
    // Each allocates before the constructor returns, so that each takes its heap then, while no later thread can.
    Workers()
    {
        std::latch allocated(workerThreads);
        for (int i = 0; i < workerThreads; ++i)
            m_threads.emplace_back([this, &allocated](const std::stop_token& stop) {
                void* volatile first = std::malloc(1); // NOLINT: volatile, so that it is not left out
                std::free(first);
                allocated.count_down();
                serve(stop);
            });
        allocated.wait();
    }

    void run(std::function<void()> task)
    {
        {
            const std::scoped_lock lock(m_mutex);
            m_tasks.push_back(std::move(task));
        }
        m_woken.notify_one();
    }

private:
    void serve(const std::stop_token& stop)
    {
        for (;;) {
            std::function<void()> task;
            {
                std::unique_lock lock(m_mutex);
                if (!m_woken.wait(lock, stop, [this] { return !m_tasks.empty(); }))
                    return;
                task = std::move(m_tasks.front());
                m_tasks.pop_front();
            }
            task();
        }
    }

    std::mutex m_mutex;
    std::condition_variable_any m_woken;
    std::deque<std::function<void()>> m_tasks;
    std::vector<std::jthread> m_threads; // last: they use the above
};

Workers& workers()
{
    static Workers started;
    return started;
}

} // namespace

void startWorkers()
{
    workers();
}

void onWorker(std::function<void()> task)
{
    workers().run(std::move(task));
}

} // namespace tarvel
