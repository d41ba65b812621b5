#pragma once

#include <QEventLoop>

#include <functional>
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

private:
    static void enter();
    void yieldWhenIdle(int turns);
    void resume();
    void yield(bool forGood);

    std::vector<char> m_stack;
    ucontext_t m_program{};
    ucontext_t m_test{};
    const void* m_testStack = nullptr;
    size_t m_testStackSize = 0;
    QEventLoop m_loop;
    int m_openSteps = 0;
};

} // namespace tarvel
