#pragma once

// The threads that do the work beside the window's, such as the reads of a list's ids.

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <stop_token>
#include <utility>

namespace tarvel {

/// As many as the work beside the window's has at once, mostly: a read of ids, the one that it replaces, a read
/// ahead. Each holds a heap of its own (`keepHeapNearItsUse`), and more would hold more memory freed.
constexpr int workerThreads = 3;

/// Starts the workers, if they have not started yet. `keepHeapNearItsUse` does it before any other thread starts.
void startWorkers();

/// Runs `task` on the first worker free, in the order given.
void onWorker(std::function<void()> task);

/// Work run on a worker, asked to stop and waited for as a std::jthread is: when it is replaced, and when it goes.
/// Work that waits for other work waits only for work begun before it, so that the workers cannot all wait.
class Work {
public:
    Work() = default;
    template <class F>
    explicit Work(F work)
    {
        // What the work holds goes before it is over, as a thread's does.
        auto task =
            std::make_shared<std::packaged_task<void()>>([work = std::move(work), stop = m_stop.get_token()]() mutable {
                auto running = std::move(work);
                running(stop);
            });
        m_done = task->get_future();
        onWorker([task] { (*task)(); });
    }
    Work(Work&&) noexcept = default;
    Work& operator=(Work&& other) noexcept
    {
        end();
        m_stop = std::move(other.m_stop);
        m_done = std::move(other.m_done);
        return *this;
    }
    ~Work() { end(); }

    bool joinable() const { return m_done.valid(); }
    void requestStop() { m_stop.request_stop(); }
    void join() { std::exchange(m_done, {}).get(); }
    bool hasEnded() const
    {
        return !joinable() || m_done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

private:
    void end()
    {
        if (!joinable())
            return;
        requestStop();
        join();
    }

    std::stop_source m_stop;
    std::future<void> m_done;
};

} // namespace tarvel
