#include "core/workers.h"

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <latch>
#include <mutex>
#include <thread>
#include <vector>

namespace tarvel {

bool onTheWindowsThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

namespace {

struct Task {
    std::function<void()> run;
    std::function<void()> done;
};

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

    void run(Task task)
    {
        {
            const std::scoped_lock lock(m_mutex);
            if (m_free > int(m_tasks.size())) {
                m_tasks.push_back(std::move(task));
                m_woken.notify_one();
                return;
            }
        }
        // Seldom: a thread started now may share the window's heap, but nothing waits behind work under way.
        std::thread([task = std::move(task)] {
            task.run();
            task.done();
        }).detach();
    }

private:
    [[noreturn]] void serve()
    {
        for (;;) {
            Task task = next();
            task.run();
            {
                // Free before the work is seen to end, so that work given once it has finds this worker free.
                const std::scoped_lock lock(m_mutex);
                ++m_free;
            }
            task.done();
        }
    }

    Task next()
    {
        std::unique_lock lock(m_mutex);
        m_woken.wait(lock, [this] { return !m_tasks.empty(); });
        Task task = std::move(m_tasks.front());
        m_tasks.pop_front();
        --m_free;
        return task;
    }

    std::mutex m_mutex;
    std::condition_variable m_woken;
    std::deque<Task> m_tasks;
    int m_free = workerThreads; // those waiting for work, or about to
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

void onWorker(std::function<void()> task, std::function<void()> done)
{
    workers().run({std::move(task), std::move(done)});
}

bool Work::hasEnded() const
{
    return !joinable() || m_done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace tarvel
