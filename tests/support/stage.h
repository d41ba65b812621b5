#pragma once

#include <QEventLoop>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include <ucontext.h>

namespace tarvel {

/// Runs the program's event loop on a stack of its own, taking turns with the test on one thread. A step may
/// then stay inside a modal dialog while the test goes on to its next line.
class Stage {
public:
    Stage();
    /// Every step must have ended by now.
    ~Stage();
    Q_DISABLE_COPY_MOVE(Stage)

    /// Starts `step` in the event loop, and returns when the program waits for a person again.
    void play(std::function<void()> step);
    /// Some step is still inside a dialog.
    bool isBusy() const { return m_openSteps > 0; }

    /// A progress window that stays up longer fails the test and ends the test program, since the job behind it
    /// can be neither waited for nor left behind. It outlasts the program's own patience with the office suite (three
    /// minutes), so that on a busy machine the program gives up first and tells why.
    std::chrono::milliseconds progressDeadline = std::chrono::minutes(4);

private:
    using Moment = std::chrono::steady_clock::time_point;

    static void enter();
    void yieldWhenIdle(int turns, std::optional<Moment> workingSince = {});
    void giveUpOnProgress() const;
    void resume();
    void yield(bool forGood);

    std::vector<char> m_stack;
    ucontext_t m_program{};
    ucontext_t m_test{};
    const void* m_testStack = nullptr;
    size_t m_testStackSize = 0;
    QEventLoop m_loop;
    int m_openSteps = 0;
    bool m_over = false; // the event loop has been left for good, as an end of the run leaves every loop
};

} // namespace tarvel
