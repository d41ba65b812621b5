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
            m_threads.emplace_back([this, &allocated] {
                void* volatile first = std::malloc(1); // NOLINT: volatile, so that it is not left out
                std::free(first);
                allocated.count_down();
                serve();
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
    [[noreturn]] void serve()
    {
        for (;;) {
            std::function<void()> task;
            {
                std::unique_lock lock(m_mutex);
                m_woken.wait(lock, [this] { return !m_tasks.empty(); });
                task = std::move(m_tasks.front());
                m_tasks.pop_front();
            }
            task();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_woken;
    std::deque<std::function<void()>> m_tasks;
    std::vector<std::thread> m_threads; // last: they use the above
};

// Never destroyed: the program may end while a worker still waits on the file, as a thread of its own did.
Workers& workers()
{
    static Workers& started = *new Workers;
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
