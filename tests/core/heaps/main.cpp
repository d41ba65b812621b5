// The workers' heaps, in a process of its own: they are taken as the program takes them, before any other thread.

#include "core/heap.h"
#include "core/workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <latch>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace tarvel;

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool ownAllocator = true; // which knows no heaps of glibc's
#else
constexpr bool ownAllocator = false;
#endif

/// Whether the block that this thread allocates now comes from the main thread's heap. Glibc marks each block of
/// another heap in the word before it, with its third bit. A block past the sizes that a thread keeps for itself of
/// the blocks that it freed comes from its own heap.
bool allocatesFromMainHeap()
{
    void* volatile block = std::malloc(4096); // NOLINT: volatile, so that it is not left out
    const bool fromMain = (static_cast<const size_t*>(block)[-1] & 0x4) == 0;
    std::free(block);
    return fromMain;
}

TEST(Heaps, NoWorkerSharesTheWindowThreads)
{
    if (ownAllocator)
        GTEST_SKIP() << "built with a sanitizer's allocator";
    ASSERT_TRUE(allocatesFromMainHeap()) << "the window thread's block is told apart";

    // Threads started later, as Qt's and the program's are, while the workers live: past the cap, glibc hands some
    // of them the window's heap.
    constexpr int later = 8;
    std::atomic<int> onMainHeap = 0;
    std::latch allAllocated(later + 1);
    std::vector<std::jthread> others;
    for (int i = 0; i < later; ++i)
        others.emplace_back([&] {
            onMainHeap += allocatesFromMainHeap();
            allAllocated.arrive_and_wait();
        });

    // Work as the reads do, a read of ids replacing the one before beside a read ahead, while those threads live.
    std::atomic<int> done = 0;
    std::atomic<int> workOnMainHeap = 0;
    const auto allocate = [&](std::stop_token) {
        workOnMainHeap += allocatesFromMainHeap();
        ++done;
    };
    Work read;
    for (int i = 0; i < 50; ++i) {
        read = Work([&, before = std::move(read)](std::stop_token stop) mutable {
            if (before.joinable())
                before.join();
            allocate(stop);
        });
        const Work ahead(allocate);
        // No more under way than there are workers: work beyond them runs on a thread of its own.
        while (!read.hasEnded())
            std::this_thread::yield();
    }
    read = Work();
    allAllocated.arrive_and_wait();
    others.clear();
    EXPECT_EQ(done, 100);
    EXPECT_GT(onMainHeap, 0) << "threads past the cap share the window's heap";
    EXPECT_EQ(workOnMainHeap, 0);
}

TEST(Heaps, WorkIsWaitedForAsAThreadIs)
{
    std::atomic<bool> stopped = false;
    std::atomic<bool> ended = false;
    {
        Work waiting([&](const std::stop_token& stop) {
            while (!stop.stop_requested())
                std::this_thread::yield();
            stopped = true;
        });
        Work replaced([&](std::stop_token) { ended = true; });
        replaced = Work(); // waits for the work that it held
        EXPECT_TRUE(ended);
        EXPECT_FALSE(stopped);
    }
    EXPECT_TRUE(stopped) << "asked to stop when it went";
}

TEST(Heaps, WorkBeyondTheWorkersRunsAtOnce)
{
    // Each waits until all have begun, as reads held by a busy file wait: queued behind them, the last would never.
    constexpr int works = workerThreads + 2;
    std::latch allBegun(works);
    std::atomic<int> ended = 0;
    {
        std::vector<Work> all;
        for (int i = 0; i < works; ++i)
            all.emplace_back([&](std::stop_token) {
                allBegun.arrive_and_wait();
                ++ended;
            });
    }
    EXPECT_EQ(ended, works);
}

TEST(Heaps, WhatWorkThrowsReachesWhoWaitsForIt)
{
    Work failing([](std::stop_token) { throw std::runtime_error("failed"); });
    EXPECT_THROW(failing.join(), std::runtime_error);
}

} // namespace

int main(int argc, char** argv)
{
    keepHeapNearItsUse(); // first, as the program does
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
