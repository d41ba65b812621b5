#pragma once

#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace tarvel {

/// How the scanning helper tells the program that it is alive. The program's patience is meant for a scanner that
/// has gone silent, so the helper tells it whenever the scanner shows a sign of life, and steadily while it works on
/// its own: decoding a page or putting pages into the file takes long on a busy machine, and no scanner hangs then.
///
/// Its thread is started once, before SANE is: a driver's reader thread that SANE cancels at any instruction can
/// leave a lock of the C library's held, and a thread started after that never starts.
class SignsOfLife {
public:
    /// `tell` is called from this object's thread too.
    explicit SignsOfLife(std::function<void()> tell);
    Q_DISABLE_COPY_MOVE(SignsOfLife)

    /// The scanner has shown a sign of life.
    void operator()() const;

    /// While it lives, signs of life are told at once and then every `interval`; none is told once it is gone.
    class Working {
    public:
        explicit Working(const SignsOfLife& signs);
        ~Working();
        Q_DISABLE_COPY_MOVE(Working)

    private:
        const SignsOfLife& m_signs;
    };
    [[nodiscard]] Working throughOwnWork() const { return Working(*this); }

    static constexpr std::chrono::milliseconds interval{200};

private:
    void tellWhileWorking(const std::stop_token& stop);

    std::function<void()> m_tell;
    mutable std::mutex m_mutex; // held while telling, so that nothing is told after the work
    mutable std::condition_variable_any m_changed;
    mutable bool m_working = false;
    std::jthread m_thread; // last: it uses the above
};

} // namespace tarvel
