#pragma once

// The threads that do the work beside the window's, such as the reads of a list's ids.

#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <stop_token>
#include <utility>

namespace tarvel {

/// As many as the work beside the window's has at once, mostly: a read of ids, the one that it replaces, a read
/// ahead. Each holds a heap of its own (`keepHeapNearItsUse`), and more would hold more memory freed.
constexpr int workerThreads = 3;

/// Whether this is the thread of the application's windows, which waits for what it runs; false before the application
/// exists.
bool onTheWindowsThread();

/// Starts the workers, if they have not started yet. `keepHeapNearItsUse` does it before any other thread starts.
void startWorkers();

/// Runs `task` on a worker, and `done` once the worker is free again, or both on a thread of its own if none is
/// free: work never waits for other work to end, which may be a read waiting on a file that another workstation
/// holds.
void onWorker(std::function<void()> task, std::function<void()> done);

/// Work run on a worker, asked to stop and waited for as a std::jthread is: when it is replaced, and when it goes.
class Work {
public:
    Work() = default;
    template <class F>
    explicit Work(F work)
    {
        auto held = std::make_shared<F>(std::move(work)); // shared, as a task is copied and a work may not be
        auto ended = std::make_shared<std::promise<void>>();
        auto failed = std::make_shared<std::exception_ptr>();
        m_done = ended->get_future();
        onWorker(
            [held, stop = m_stop.get_token(), failed] {
                // What the work holds goes before it is over, as a thread's does.
                auto running = std::move(*held);
                try {
                    running(stop);
                } catch (...) {
                    *failed = std::current_exception();
                }
            },
            [ended, failed] { *failed ? ended->set_exception(*failed) : ended->set_value(); });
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
    bool hasEnded() const;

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
