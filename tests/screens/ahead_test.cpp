#include "data/assignments.h"
#include "data/correspondence.h"
#include "data/users.h"
#include "screens/ahead.h"
#include "support/workstation_test.h"

#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <latch>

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

    /// Until the first run's result has come.
    static void settle()
    {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&loop] {
            while (BackgroundWork::inProgress() > 0)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
            loop.quit();
        });
        loop.exec();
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

} // namespace
} // namespace tarvel
