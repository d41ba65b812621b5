#include "data/assignments.h"
#include "data/correspondence.h"
#include "data/users.h"
#include "screens/ahead.h"
#include "screens/desk.h"
#include "support/other_workstation.h"
#include "support/workstation_test.h"

#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <latch>
#include <memory>
#include <vector>

namespace tarvel {
namespace {

/// The work tells which of its runs gave the result.
class AheadTest : public DataFolderTest {
protected:
    Ahead<int> begin(std::function<void()> meanwhile = {})
    {
        return {&context, db, Ahead<int>::anyOf({&tipdoc::table}), [this, meanwhile] {
                    if (meanwhile)
                        meanwhile();
                    return ++runs;
                }};
    }

    /// What the result is by the time that it is given, or 0 when it never is.
    static int taken(Ahead<int>& ahead)
    {
        int result = 0;
        QEventLoop loop;
        ahead.take([&](int value) {
            result = value;
            loop.quit();
        });
        if (result == 0) {
            QTimer::singleShot(10'000, &loop, &QEventLoop::quit); // gives up on work that never ends
            loop.exec();
        }
        return result;
    }

    /// Until the first run's result has come. Not from inside an event's handler: events posted meanwhile would
    /// wait for that handler to return, and so would the result.
    static void settle()
    {
        while (BackgroundWork::inProgress() > 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }

    QObject context;
    std::atomic<int> runs = 0;
};

TEST_F(AheadTest, GivesWhatItFoundWhileNobodyHasWrittenWhatMatters)
{
    Ahead<int> ahead = begin();
    settle();
    db.insert(syslog::table, {{syslog::inout, "запись журнала событий"}});
    EXPECT_EQ(taken(ahead), 1) << "found once, before it was asked for";
    EXPECT_EQ(runs, 1);
}

TEST_F(AheadTest, IsDoneAnewAfterAWriteThatMayChangeIt)
{
    const auto written = [this](const std::function<void()>& write) {
        runs = 0;
        Ahead<int> ahead = begin();
        settle();
        write();
        return taken(ahead);
    };
    EXPECT_EQ(written([this] { db.insert(tipdoc::table, {{tipdoc::ntip1, "П"}}); }), 2) << "here";
    EXPECT_EQ(written([this] { Store(db.path(), wholeSchema()).insert(syslog::table, {}); }), 2)
        << "by another workstation, whatever it wrote";
}

// Given from the event loop, where nobody asked for it, while another workstation holds the file: nothing tells of the
// busy file, and the work is done anew rather than given as though nobody had written.
TEST_F(AheadTest, IsDoneAnewWhereTheFileIsTooBusyToTellWhetherAnybodyHasWritten)
{
    Ahead<int> ahead = begin();
    settle();
    OtherWorkstation other(db.path(), clock);
    other.hold();
    int result = 0;
    ahead.take([&](int value) { result = value; });
    EXPECT_EQ(result, 0) << "not given at once";
    other.letGo();
    while (result == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    EXPECT_EQ(result, 2);
}

TEST_F(AheadTest, IsGivenWhenItComesWhenAskedForBeforehandByOneWhoHasLetItGo)
{
    std::latch asked(1);
    int result = 0;
    QEventLoop loop;
    begin([&asked] { asked.wait(); }).take([&](int value) {
        result = value;
        loop.quit();
    });
    EXPECT_EQ(result, 0);
    asked.count_down();
    QTimer::singleShot(10'000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(result, 1);
}

TEST_F(AheadTest, WorkNotYetBegunGoesWithTheDeskAndTheWorkUnderWayEndsBeforeIt)
{
    Workspace workspace;
    auto desk = std::make_unique<Desk>(db, Release::V29, clock, launcher, workspace);
    QThreadPool& pool = desk->sideBySide();
    const int threads = pool.maxThreadCount();
    std::latch begun(threads);
    std::latch released(1);
    std::atomic<int> ended = 0;
    const auto work = [&](bool waits) {
        return [&, waits] {
            if (waits) {
                begun.count_down();
                released.wait();
            }
            return ++ended; // reads nothing: the store's own connection is the interface thread's
        };
    };
    const int before = BackgroundWork::inProgress();
    std::vector<std::unique_ptr<Ahead<int>>> underWay;
    for (int thread = 0; thread < threads; ++thread)
        underWay.push_back(std::make_unique<Ahead<int>>(&context, db, Ahead<int>::anyOf({}), work(true), pool));
    Ahead<int> waiting(&context, db, Ahead<int>::anyOf({}), work(false), pool);
    begun.wait();
    // Released once the desk has let the last go, which that work's count shows; the bound only ends a failure.
    std::thread release([&] {
        for (int tries = 0; tries < 10'000 && BackgroundWork::inProgress() > before + threads; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        released.count_down();
    });
    desk.reset();
    EXPECT_EQ(ended, threads) << "the work under way ended before the desk was gone, and the last never began";
    release.join();
}

} // namespace
} // namespace tarvel
