#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace tarvel {

/// How the scanning helper tells the program that it is alive. The program's patience is meant for a scanner that
/// has gone silent, so the helper tells it whenever the scanner shows a sign of life, and steadily while it works on
/// its own: decoding a page or putting pages into the file takes long on a busy machine, and no scanner hangs then.
class SignsOfLife {
public:
    /// `tell` must be safe to call from another thread.
    explicit SignsOfLife(std::function<void()> tell) : m_tell(std::move(tell)) {}

    /// The scanner has shown a sign of life.
    void operator()() const { m_tell(); }
    /// Tells at once and then every `interval`, until the result is destroyed.
    [[nodiscard]] std::jthread throughOwnWork() const;

    static constexpr std::chrono::milliseconds interval{200};

private:
    std::function<void()> m_tell;
};

} // namespace tarvel
