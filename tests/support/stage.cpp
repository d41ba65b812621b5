#include "support/stage.h"

#include "support/input.h"

#include "store/background_work.h"
#include "ui/kept_keys.h"

#include <QApplication>
#include <QProgressBar>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <iostream>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#else
static void __sanitizer_start_switch_fiber(void**, const void*, size_t) {}
static void __sanitizer_finish_switch_fiber(void*, const void**, size_t*) {}
#endif

namespace tarvel {

namespace {

constexpr size_t stackSize = 4 << 20;
/// Enough turns of the event loop for a chain of closing dialogs and queued calls to play out.
constexpr int turnsToSettle = 12;
/// How often work on another thread is looked at: most of it, such as a document being made, ends within a few
/// milliseconds, and a walk meets it hundreds of times.
constexpr int workLookedAtEvery = 1; // ms

Stage* entering = nullptr; // makecontext cannot pass a pointer

bool isWorking()
{
    const QWidget* modal = QApplication::activeModalWidget();
    return (modal && modal->objectName() == u"progress") || BackgroundWork::inProgress() > 0;
}

} // namespace

Stage::Stage() : m_stack(stackSize)
{
    getcontext(&m_program);
    m_program.uc_stack = {.ss_sp = m_stack.data(), .ss_size = m_stack.size()};
    makecontext(&m_program, &Stage::enter, 0);
    entering = this;
    play([] {});
}

Stage::~Stage()
{
    if (m_over)
        return;
    m_loop.quit();
    resume();
}

void Stage::enter()
{
    Stage& stage = *entering;
    __sanitizer_finish_switch_fiber(nullptr, &stage.m_testStack, &stage.m_testStackSize);
    stage.m_loop.exec();
    stage.m_over = true;
    stage.yield(true);
}

void Stage::play(std::function<void()> step)
{
    if (m_over)
        return; // nothing runs any longer, as in a program whose run has ended
    QTimer::singleShot(0, &m_loop, [this, step = std::move(step)] {
        yieldWhenIdle(turnsToSettle);
        ++m_openSteps;
        try {
            step();
        } catch (const std::exception& error) {
            ADD_FAILURE() << "escaped into the event loop: " << error.what();
        }
        --m_openSteps;
    });
    resume();
}

void Stage::yieldWhenIdle(int turns, std::optional<Moment> workingSince)
{
    QTimer::singleShot(isWorking() ? workLookedAtEvery : 0, &m_loop, [this, turns, workingSince] {
        if (isWorking()) {
            const Moment since = workingSince.value_or(std::chrono::steady_clock::now());
            if (std::chrono::steady_clock::now() - since > progressDeadline)
                giveUpOnProgress();
            yieldWhenIdle(turnsToSettle, since);
        } else if (sendingKeptKeys() || typingOn()) // each in a turn of its own, however many a person typed
            yieldWhenIdle(turnsToSettle);
        else if (turns > 0)
            yieldWhenIdle(turns - 1);
        else
            yield(false);
    });
}

void Stage::giveUpOnProgress() const
{
    const QWidget* modal = QApplication::activeModalWidget();
    const auto* bar = modal ? modal->findChild<QProgressBar*>() : nullptr;
    std::cerr << "The progress window \"" << (bar ? bar->accessibleName() : QString()).toStdString()
              << "\" stayed up for more than " << std::chrono::duration<double>(progressDeadline).count()
              << " s: the test is given up.\n";
    std::_Exit(1);
}

void Stage::resume()
{
    void* frames = nullptr;
    __sanitizer_start_switch_fiber(&frames, m_stack.data(), m_stack.size());
    swapcontext(&m_test, &m_program);
    __sanitizer_finish_switch_fiber(frames, nullptr, nullptr);
}

void Stage::yield(bool forGood)
{
    void* frames = nullptr;
    __sanitizer_start_switch_fiber(forGood ? nullptr : &frames, m_testStack, m_testStackSize);
    swapcontext(&m_program, &m_test);
    __sanitizer_finish_switch_fiber(frames, nullptr, nullptr);
}

} // namespace tarvel
